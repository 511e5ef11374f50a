/*
 * Decodes and encodes single UTF-8 characters and sorts characters into the classes that tokens
 * are made of. The class tests search tables of inclusive ranges, and encoder and decoder share
 * one calculation of a character's size. A failed decode has size 0, so a caller that advances by
 * the size must check for it.
 */
#include "tokens/unicode.h"

namespace ambimode {
namespace {

struct Range {
  char32_t first;
  char32_t last;
};

#include "tokens/identifier_ranges.inc"

template <size_t Size>
bool contains(const Range (&ranges)[Size], char32_t character) {
  // The ranges must be sorted and disjoint, because the first one that ends at or after the
  // character decides: 0x86 is refused at 0x200E to 0x200F without a look at the rest.
  for (const Range& range : ranges) {
    if (character <= range.last) return character >= range.first;
  }
  return false;
}

size_t utf8_size(char32_t character) {
  if (character < 0x80) return 1;
  if (character < 0x800) return 2;
  return character < 0x10000 ? 3 : 4;
}

}  // namespace

Decoded decode_utf8(std::string_view text) {
  constexpr Decoded kNothing{kNoChar, 0};
  if (text.empty()) return kNothing;
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1};

  // Counts the leading one bits: 0xE2 gives 3, and a stray continuation byte gives 1, which is
  // refused below.
  size_t size = 0;
  while ((lead & (0x80U >> size)) != 0) ++size;
  if (size > text.size()) return kNothing;
  char32_t character = lead & (0xFFU >> size);
  for (const char next : text.substr(1, size - 1)) {
    const auto byte = static_cast<unsigned char>(next);
    if ((byte & 0xC0U) != 0x80) return kNothing;
    character = character << 6U | (byte & 0x3FU);
  }
  // Only the shortest form is accepted: 0xC0 0x80 decodes to 0, whose size is 1 and not 2.
  const bool valid = size > 1 && is_scalar_value(character) && utf8_size(character) == size;
  return valid ? Decoded{character, size} : kNothing;
}

void append_utf8(std::string& text, char32_t character) {
  // Indexed by the number of continuation bytes. U+20AC has two, so 0xE0 | 0x2 gives 0xE2, and
  // 0x82 and 0xAC follow.
  constexpr char32_t kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  size_t following = utf8_size(character) - 1;
  text += static_cast<char>(kLeadBits[following] | character >> (6 * following));
  while (following-- > 0) text += static_cast<char>(0x80U | (character >> (6 * following) & 0x3FU));
}

bool is_scalar_value(char32_t character) {
  return character < 0xD800 || (character > 0xDFFF && character <= 0x10FFFF);
}

bool is_whitespace(char32_t character) {
  constexpr Range kWhitespace[] = {
      {'\t', '\r'}, {' ', ' '}, {0x85, 0x85}, {0x200E, 0x200F}, {0x2028, 0x2029}};
  return contains(kWhitespace, character);
}

bool starts_identifier(char32_t character) {
  return character == '_' || contains(kXidStart, character);
}

bool continues_identifier(char32_t character) {
  return starts_identifier(character) || contains(kXidContinueOnly, character);
}

unsigned digit_value(char32_t character) {
  if (character >= '0' && character <= '9') return character - '0';
  if (character >= 'a' && character <= 'f') return character - 'a' + 10;
  if (character >= 'A' && character <= 'F') return character - 'A' + 10;
  return 16;
}

}  // namespace ambimode
