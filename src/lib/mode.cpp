/*
 * Reads an attribute's printed argument as a mode, with no argument meaning the same as `Send`.
 */
#include "lib/mode.h"

namespace ambimode {

std::string without_spaces(std::string_view text) {
  std::string compact;
  for (const char character : text) {
    if (character != ' ') compact += character;
  }
  return compact;
}

// The comparison is exact, so `? Send` is accepted only after without_spaces has joined it.
Result<AsyncMode> async_mode(std::string_view text) {
  if (text.empty() || text == "Send") return AsyncMode::SendFutures;
  if (text == "?Send") return AsyncMode::LocalFutures;
  if (text == "AFIT") return AsyncMode::NativeTraitFns;
  return new_error(call_site_span(),
                   "Only accepts `Send`, `?Send` or `AFIT` (native async function in trait)");
}

}  // namespace ambimode
