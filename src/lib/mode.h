#pragma once

#include <string>
#include <string_view>

#include "syntax/error.h"

namespace ambimode {

// How the async methods of a trait are made usable.
enum class AsyncMode { SendFutures, LocalFutures, NativeTraitFns };

// The compiler is free to print spaces between tokens, as in `? Send`.
std::string without_spaces(std::string_view text);

// The mode that an attribute's argument names, given as printed and without spaces.
Result<AsyncMode> async_mode(std::string_view text);

}  // namespace ambimode
