// UTF-8, and the classes of characters that Rust's tokens are made of.
#pragma once

#include <string>
#include <string_view>

namespace ambimode {

// What `decode_utf8` gives at the end of the text and for a malformed sequence.
constexpr char32_t kNoChar = 0xFFFFFFFF;

struct Decoded {
  char32_t character;
  size_t size;
};

// The first character of `text`.
Decoded decode_utf8(std::string_view text);
void append_utf8(std::string& text, char32_t character);

bool is_scalar_value(char32_t character);
bool is_whitespace(char32_t character);
bool starts_identifier(char32_t character);
bool continues_identifier(char32_t character);

// The value of a hexadecimal digit, or 16 for any other character.
unsigned digit_value(char32_t character);

}  // namespace ambimode
