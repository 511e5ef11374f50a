// Drives text through the lexer and all six entries, in both builds. The text is an item, or
// arguments and an item with a form feed between them.
#include <cstdlib>
#include <iostream>

#include "support/text_host.h"

namespace ambimode::testing {
namespace {

void require(bool holds, const char* what, const Outcome& outcome) {
  if (holds) return;
  std::cerr << what << "\n" << outcome.panic.value_or(text_of(outcome.tokens)) << "\n";
  std::abort();
}

bool is_too_deep(const Outcome& outcome) {
  return outcome.is_error() && text_of(outcome.tokens).find("too deeply") != std::string::npos;
}

void check_conversions(const TokenStream& item) {
  static const TokenStream no_attribute = tokens_of("AFIT").value();
  const Outcome kept = expand(Attribute::MustBeAsync, no_attribute, item);
  require(!kept.panic, "keeping async panicked", kept);
  if (kept.is_error()) return;
  require(text_of(kept.tokens) == text_of(item), "the kept item changed", kept);

  const Outcome converted = expand(Attribute::MustBeSync, {}, item);
  const bool too_large = converted.panic && converted.panic->find("too large") != std::string::npos;
  if (too_large || is_too_deep(converted)) return;
  require(!converted.panic && !converted.is_error(), "an accepted item was not converted",
          converted);
  // The fragments stay in: the fuzzer makes some that no macro could, such as `$(pub()) fn`, and
  // their bare tokens need not parse.
  const Outcome again = expand(Attribute::MustBeAsync, no_attribute, converted.written);
  require(!again.is_error() || is_too_deep(again), "the output does not parse", converted);
}

void fuzz(std::string_view text) {
  const size_t split = text.find('\f');
  const bool has_arguments = split != std::string_view::npos;
  const std::optional<TokenStream> arguments = tokens_of(text.substr(0, has_arguments ? split : 0));
  const std::optional<TokenStream> item = tokens_of(text.substr(has_arguments ? split : 0));
  if (!arguments || !item) return;

  check_conversions(*item);
  for (const Attribute attribute :
       {Attribute::Ambimode, Attribute::SyncImpl, Attribute::AsyncImpl, Attribute::Test}) {
    expand(attribute, *arguments, *item, text.size() % 2 == 0);
  }
}

}  // namespace
}  // namespace ambimode::testing

// NOLINTNEXTLINE(readability-identifier-naming): libFuzzer's name
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ambimode::testing::fuzz({reinterpret_cast<const char*>(data), size});
  return 0;
}
