/*
 * Converts between the written form of a literal and the value it stands for. `literal_value`
 * reads the body from the front and passes what follows a backslash to `escape`; the helpers
 * shorten the same view and append to the same value. When one of them fails, the value built so
 * far is dropped. `string_literal` goes the other way with the same table of escapes.
 */
#include "tokens/literal.h"

#include "tokens/unicode.h"

namespace ambimode {
namespace {

// The escapes of one letter, and what each stands for.
constexpr std::string_view kEscapeLetters = "nrt0\\\"'";
// The length is given because the values include a zero byte, at which a plain C string would end.
// Both tables must keep the same order.
constexpr std::string_view kEscapeValues{"\n\r\t\0\\\"'", kEscapeLetters.size()};

char take(std::string_view& rest) {
  // A zero byte stands for the end. No escape accepts it, so one that is cut short fails.
  if (rest.empty()) return '\0';
  const char first = rest.front();
  rest.remove_prefix(1);
  return first;
}

// 7f, after \x
bool hex_escape(std::string_view& rest, Encoding encoding, std::string& value) {
  const unsigned high = digit_value(static_cast<unsigned char>(take(rest)));
  const unsigned low = digit_value(static_cast<unsigned char>(take(rest)));
  value += static_cast<char>(high * 16 + low);
  // In text `\x7f` is the highest, since a larger byte is not UTF-8 by itself. Byte and C strings
  // go up to `\xff`.
  return high < (encoding == Encoding::Text ? 8 : 16) && low < 16;
}

// {1f_600}, after \u
bool unicode_escape(std::string_view& rest, std::string& value) {
  if (take(rest) != '{') return false;
  char32_t character = 0;
  int digits = 0;
  for (char next = take(rest); next != '}'; next = take(rest)) {
    if (next == '_' && digits > 0) continue;
    const unsigned digit = digit_value(static_cast<unsigned char>(next));
    // The limit of six digits also keeps `character` from overflowing.
    if (digit >= 16 || ++digits > 6) return false;
    character = character * 16 + digit;
  }
  if (digits == 0 || !is_scalar_value(character)) return false;
  append_utf8(value, character);
  return true;
}

// Whatever follows a backslash.
bool escape(std::string_view& rest, Encoding encoding, std::string& value) {
  const char letter = take(rest);
  if (letter == 'x') return hex_escape(rest, encoding, value);
  if (letter == 'u') return encoding != Encoding::Bytes && unicode_escape(rest, value);
  if (letter == '\n') {
    const size_t resumed = rest.find_first_not_of(" \t\n\r");
    rest.remove_prefix(resumed == std::string_view::npos ? rest.size() : resumed);
    return true;
  }
  const size_t known = kEscapeLetters.find(letter);
  if (known == std::string_view::npos) return false;
  value += kEscapeValues[known];
  return true;
}

}  // namespace

std::optional<std::string> literal_value(std::string_view body, Encoding encoding, bool raw) {
  std::string value;
  while (!body.empty()) {
    const char next = take(body);
    const bool ascii = static_cast<unsigned char>(next) < 0x80;
    if (next == '\r' || (encoding == Encoding::Bytes && !ascii)) return std::nullopt;
    if (raw || next != '\\') {
      value += next;
    } else if (!escape(body, encoding, value)) {
      return std::nullopt;
    }
  }
  // Tested on the finished value, so that a zero written as `\0` or `\x00` counts as well.
  if (encoding == Encoding::CString && value.find('\0') != std::string::npos) return std::nullopt;
  return value;
}

std::optional<std::string> string_literal_value(std::string_view literal) {
  if (literal.empty() || (literal.front() != '"' && literal.front() != 'r')) return std::nullopt;
  // Searching from both ends leaves out the `r`, the hashes and a suffix: in `r#"a"#` the body
  // starts at 3 and stops before the quote at 4.
  const size_t start = literal.find('"') + 1;
  const std::string_view body = literal.substr(start, literal.rfind('"') - start);
  return literal_value(body, Encoding::Text, literal.front() == 'r');
}

std::string string_literal(std::string_view value) {
  std::string literal = "\"";
  for (const char next : value) {
    const size_t known = kEscapeValues.find(next);
    // `'` is in the table but needs no escape between double quotes.
    if (known == std::string_view::npos || next == '\'') {
      literal += next;
    } else {
      literal += '\\';
      literal += kEscapeLetters[known];
    }
  }
  return literal += '"';
}

}  // namespace ambimode
