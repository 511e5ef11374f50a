/*
 * Turns source text into a token stream, or into nothing at the first malformed piece. `lex_text`
 * checks the encoding, then `run` calls `token` until `rest_` is empty. `token` picks a rule by
 * what stands at the front, and the rule consumes its text and pushes its tokens. A rule that
 * fails may leave tokens behind, but `run` then returns no stream. `closers_` carries the open
 * groups from one rule to the next.
 */
#include "tokens/lexer.h"

#include "tokens/builder.h"
#include "tokens/literal.h"
#include "tokens/unicode.h"

namespace ambimode {
namespace {

constexpr size_t kNotFound = std::string_view::npos;
constexpr std::string_view kPunctuation = "!#$%&*+,-./:;<=>?@^|~";
// Both in the order of `Delimiter`.
constexpr std::string_view kOpeners = "([{";
constexpr std::string_view kClosers = ")]}";

// Decoding gives size 0 at the end and at a malformed sequence alike, so what is left over tells
// the two apart.
bool is_utf8(std::string_view text) {
  while (const size_t size = decode_utf8(text).size) text.remove_prefix(size);
  return text.empty();
}

bool can_be_raw(std::string_view name) {
  return !name.empty() && name != "_" && name != "crate" && name != "self" && name != "Self" &&
         name != "super";
}

// Each rule reads from the front of `rest_` and answers whether the text is well-formed.
class Lexer {
 public:
  explicit Lexer(std::string_view text) : rest_(text) {}

  std::optional<TokenStream> run() {
    while (!rest_.empty()) {
      if (!token()) return std::nullopt;
    }
    if (!closers_.empty()) return std::nullopt;
    return std::move(tokens_);
  }

 private:
  char32_t peek(size_t bytes_ahead = 0) const {
    return bytes_ahead < rest_.size() ? decode_utf8(rest_.substr(bytes_ahead)).character : kNoChar;
  }
  bool at(std::string_view text) const { return rest_.substr(0, text.size()) == text; }
  bool at_one_of(std::string_view set) const {
    return !rest_.empty() && set.find(rest_.front()) != kNotFound;
  }
  // `bytes` may be more than is left, even `npos` from a failed search; then the whole rest is
  // taken.
  std::string_view take(size_t bytes) {
    const std::string_view taken = rest_.substr(0, bytes);
    rest_.remove_prefix(taken.size());
    return taken;
  }
  void advance() { take(decode_utf8(rest_).size); }
  bool eat(std::string_view text) { return at(text) && !take(text.size()).empty(); }
  bool eat_one_of(std::string_view set) { return at_one_of(set) && !take(1).empty(); }
  std::string_view since(std::string_view start) const {
    return start.substr(0, start.size() - rest_.size());
  }

  bool token() {
    if (is_whitespace(peek())) {
      advance();
      return true;
    }
    if (at("//")) return line_comment();
    if (at("/*")) return block_comment();
    if (at_one_of(kOpeners) || at_one_of(kClosers)) return delimiter();
    if (at_one_of(kPunctuation)) return punctuation();
    // A `'` may start a lifetime or a character, and a `b` a name or a byte string, so these two
    // checks look further ahead before `literal` gets the rest.
    if (at_lifetime()) return lifetime();
    if (starts_identifier(peek()) && !at_literal_prefix()) return identifier();
    return literal();
  }

  bool line_comment() {
    const bool doc = at("//!") || (at("///") && !at("////"));
    std::string_view comment = take(rest_.find('\n'));
    // Before a `\n` the `\r` belongs to the line break. At the end of the input it stays, and
    // makes a doc comment malformed.
    if (!rest_.empty() && comment.back() == '\r') comment.remove_suffix(1);
    return !doc || doc_comment(comment[2], comment.substr(3));
  }

  bool block_comment() {
    const std::string_view start = rest_;
    const bool doc = at("/*!") || (at("/**") && !at("/***") && !at("/**/"));
    size_t depth = 0;
    do {
      if (rest_.empty()) return false;
      if (eat("/*")) {
        ++depth;
      } else if (eat("*/")) {
        --depth;
      } else {
        advance();
      }
    } while (depth > 0);
    const std::string_view comment = since(start);
    return !doc || doc_comment(comment[2], comment.substr(3, comment.size() - 5));
  }

  // #[doc = "text"]
  bool doc_comment(char style, std::string_view text) {
    TokenStream body = new_stream();
    append_identifier(body, "doc");
    append_punct(body, '=');
    append_literal(body, string_literal(text));
    append_punct(tokens_, '#');
    if (style == '!') append_punct(tokens_, '!');
    append_group(tokens_, Delimiter::Bracket, body);
    return text.find('\r') == kNotFound;
  }

  bool delimiter() {
    const char character = take(1).front();
    if (const size_t which = kOpeners.find(character); which != kNotFound) {
      closers_ += kClosers[which];
      tokens_.push({TokenKind::Open, static_cast<Delimiter>(which)});
      return true;
    }
    // A closer must fit the innermost open group: `([)]` fails at `)`, where `]` is due.
    if (closers_.empty() || closers_.back() != character) return false;
    closers_.pop_back();
    tokens_.push({TokenKind::Close, static_cast<Delimiter>(kClosers.find(character))});
    return true;
  }

  bool punctuation() {
    const std::string_view text = take(1);
    // In `a += b` the `+` is joint and the `=` is not. A comment also starts with `/`, but it is
    // no token, so it does not make the character before it joint.
    const bool joint = at_one_of(kPunctuation) && !at("//") && !at("/*");
    tokens_.push({TokenKind::Punct, Delimiter::None, joint ? Spacing::Joint : Spacing::Alone},
                 text);
    return true;
  }

  std::string_view word() {
    const std::string_view start = rest_;
    if (starts_identifier(peek())) {
      while (continues_identifier(peek())) advance();
    }
    return since(start);
  }

  // name, r#name
  bool identifier(std::string_view reserved_after = "#\"'") {
    const std::string_view start = rest_;
    const bool raw = eat("r#");
    const std::string_view name = word();
    append_identifier(tokens_, since(start));
    // A plain name right before `#` or a quote, as in `foo"x"`, is a reserved prefix and fails. A
    // raw name is checked against the words that cannot be raw instead.
    return raw ? can_be_raw(name) : !at_one_of(reserved_after);
  }

  // 'a but not 'a'
  bool at_lifetime() const {
    if (!at("'")) return false;
    const Decoded first = decode_utf8(rest_.substr(1));
    return starts_identifier(first.character) && peek(1 + first.size) != '\'';
  }

  bool lifetime() {
    tokens_.push({TokenKind::Punct, Delimiter::None, Spacing::Joint}, take(1));
    return identifier("#'");
  }

  bool at_literal_prefix() const {
    for (const char* prefix : {"b'", "b\"", "c\"", "r\"", "br\"", "cr\"", "br#", "cr#"}) {
      if (at(prefix)) return true;
    }
    return at("r#") && !starts_identifier(peek(2));
  }

  bool literal() {
    const std::string_view start = rest_;
    const bool well_formed = digit_value(peek()) < 10 ? number() : quoted();
    // `word` takes the suffix, such as the `u8` of `1u8`, which becomes part of the literal. A
    // lone `_` is no suffix.
    if (!well_formed || word() == "_") return false;
    append_literal(tokens_, since(start));
    return true;
  }

  // 1_000, 0xff, 1., 2.5e-3
  bool number() {
    if (eat("0x")) return digits(16) && !at_fraction();
    if (eat("0o")) return digits(8) && !at_fraction() && !at_one_of("eE");
    if (eat("0b")) return digits(2) && !at_fraction() && !at_one_of("eE");
    digits(10);
    if (at_fraction()) {
      advance();
      digits(10);
    }
    if (!eat_one_of("eE")) return true;
    eat_one_of("+-");
    return digits(10);
  }

  // `1..2` is a range and `1.max(2)` a call, so there the dot is left for the next token.
  bool at_fraction() const { return at(".") && peek(1) != '.' && !starts_identifier(peek(1)); }

  bool digits(unsigned base) {
    bool any = false;
    for (; digit_value(peek()) < base || at("_"); advance()) any = any || !at("_");
    // A decimal digit left over is too large for the base, like the `2` of `0b12`, while a letter
    // may start a suffix. Underscores alone do not make a number.
    return any && digit_value(peek()) >= 10;
  }

  // 'c', b'c', "text", b"text", c"text", and the raw form of each string
  bool quoted() {
    Encoding encoding = Encoding::Text;
    if (eat("b")) {
      encoding = Encoding::Bytes;
    } else if (eat("c")) {
      encoding = Encoding::CString;
    }
    if (eat("r")) return raw_string(encoding);
    if (!at_one_of("\"'")) return false;

    const std::string_view quote = take(1);
    const std::string_view start = rest_;
    while (!rest_.empty() && !at(quote)) {
      // The character after a backslash is taken along with it, so an escaped quote does not end
      // the literal. Whether the escape is valid is left to `literal_value`.
      eat("\\");
      advance();
    }
    const std::string_view body = since(start);
    const std::optional<std::string> value = literal_value(body, encoding, false);
    if (!eat(quote) || !value) return false;
    if (quote == "\"") return true;
    // The value of `b'\xff'` is one byte that is not UTF-8, so for bytes the size is fixed, not
    // decoded.
    const size_t one_character = encoding == Encoding::Bytes ? 1 : decode_utf8(*value).size;
    // The test for an empty value is needed because in `''` both sizes are 0 and would agree.
    return !value->empty() && value->size() == one_character &&
           body.find_first_of("\n\t") == kNotFound;
  }

  // ##"text"##, after the r
  bool raw_string(Encoding encoding) {
    constexpr size_t kMostHashes = 255;
    const std::string_view hashes = take(rest_.find_first_not_of('#'));
    if (hashes.size() > kMostHashes || !eat("\"")) return false;
    const std::string terminator = std::string("\"").append(hashes);
    // Without a terminator this takes the whole rest, and `eat` then fails. In `r##"a"#b"##` the
    // inner `"#` has too few hashes to end the string, so the body is `a"#b`.
    const std::string_view body = take(rest_.find(terminator));
    return eat(terminator) && literal_value(body, encoding, true);
  }

  std::string_view rest_;
  TokenStream tokens_;
  std::string closers_;  // What the open groups are waiting for, innermost last.
};

}  // namespace

std::optional<TokenStream> lex_text(std::string_view text) {
  // `advance` moves by the decoded size, which is 0 for a malformed byte, so a loop such as the
  // one in `block_comment` would never get past it.
  if (!is_utf8(text)) return std::nullopt;
  return Lexer(text).run();
}

}  // namespace ambimode
