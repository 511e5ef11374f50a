// Calls the library through its C interface on text, with no compiler, so that it can run under
// sanitizers. In this text `$( ... )` is the invisible group of a `macro_rules!` fragment.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tokens/token.h"

namespace ambimode::testing {

enum class Attribute : uint8_t { Ambimode, MustBeAsync, MustBeSync, SyncImpl, AsyncImpl, Test };

struct Outcome {
  // As the compiler would see them: a fragment is gone unless the group around it came back whole.
  TokenStream tokens;
  // As the library wrote them, with every fragment.
  TokenStream written;
  std::optional<std::string> panic;

  bool is_error() const;
};

// Nothing if the text does not lex.
std::optional<TokenStream> tokens_of(std::string_view text);

// With a space after each token, so that texts compare however they were spaced.
std::string text_of(const TokenStream& tokens);
std::string spaced(std::string_view text);

Outcome expand(Attribute attribute, const TokenStream& arguments, const TokenStream& item,
               bool is_sync = false);

// The same from text that lexes to spaced text, or to "error: message" or "panic: message".
std::string expand(Attribute attribute, std::string_view arguments, std::string_view item,
                   bool is_sync = false);

}  // namespace ambimode::testing
