#pragma once

#include <optional>
#include <string_view>

#include "tokens/token.h"

namespace ambimode {

// The tokens of `text`, all at the call site, in the shape in which the compiler would hand them to
// a macro; nothing if the text does not lex. Every identifier and literal is checked in full,
// because the compiler answers a malformed one with a panic or a diagnostic of its own.
std::optional<TokenStream> lex_text(std::string_view text);

}  // namespace ambimode
