// The values of quoted literals.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ambimode {

// What a quoted literal holds, which decides the characters and escapes that it may contain.
enum class Encoding { Text, Bytes, CString };

// The value of the text between a literal's quotes; nothing if that text is not allowed there.
std::optional<std::string> literal_value(std::string_view body, Encoding encoding, bool raw);

// The value of a plain or raw string literal, without its suffix; nothing for any other literal.
std::optional<std::string> string_literal_value(std::string_view literal);

// A string literal whose value is `value`.
std::string string_literal(std::string_view value);

}  // namespace ambimode
