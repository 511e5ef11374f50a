/*
 * Decides, from the attribute and the build, whether the item is converted, dropped or passed on
 * untouched. The converting entries parse the item into a tree that lives until the result is
 * made. A failed step ends the call with a compile error as the whole expansion.
 */
#include "lib/entries.h"

#include "lib/convert.h"
#include "lib/mode.h"
#include "lib/test_cfg.h"
#include "tokens/builder.h"

namespace ambimode::entries {
namespace {

// An error stands alone in the item's place.
Expansion report(const Error& error) { return {compile_error_tokens(error)}; }

// Works on the printed text, so the arguments are never turned into library tokens here.
Result<AsyncMode> read_mode(const Call& call) {
  return async_mode(without_spaces(call.arguments.token_stream_text()));
}

}  // namespace

// With `is_sync` the mode has no effect, but it is still read so that a typo shows in both builds.
Expansion ambimode(const Call& call) {
  if (!call.is_sync) return must_be_async(call);
  const Result<AsyncMode> mode = read_mode(call);
  return mode ? must_be_sync(call) : report(mode.error());
}

Expansion must_be_async(const Call& call) {
  // The mode comes first, so a wrong argument is reported without reading the item.
  Result<AsyncMode> mode = read_mode(call);
  if (!mode) return report(mode.error());
  Tree tree(call.item.to_library_stream());
  Result<Item> item = parse_whole_stream(tree, Item::parse);
  if (!item) return report(item.error());
  return {convert_async(*item, *mode)};
}

Expansion must_be_sync(const Call& call) {
  Tree tree(call.item.to_library_stream());
  Result<Item> item = parse_whole_stream(tree, Item::parse);
  if (!item) return report(item.error());
  Result<TokenStream> converted = convert_sync(*item);
  if (!converted) return report(converted.error());
  return {std::move(*converted)};
}

// The sync build leaves the item to the compiler unread. The async build returns nothing at all,
// which removes the item.
Expansion sync_impl(const Call& call) { return {new_stream(), call.is_sync}; }

Expansion async_impl(const Call& call) {
  if (!call.is_sync) return must_be_async(call);
  const Result<AsyncMode> mode = read_mode(call);
  return mode ? Expansion{new_stream()} : report(mode.error());
}

Expansion test(const Call& call) {
  // Only the arguments are parsed. The item follows the new attributes in the compiler's own form.
  Tree tree(without_operand_fragments(call.arguments.to_library_stream()));
  Result<TokenStream> attributes = parse_whole_stream(tree, parse_test_cfg);
  if (!attributes) return report(attributes.error());
  return {std::move(*attributes), true};
}

}  // namespace ambimode::entries
