/*
 * Turns a parsed item into the tokens that replace it. The async form is the printed item behind
 * an optional attribute. The blocking form takes two steps: `async` is cleared from the signatures
 * in the tree, and the remaining removal works on the printed tokens.
 */
#include "lib/convert.h"

#include "syntax/printer.h"
#include "syntax/views.h"
#include "tokens/builder.h"
#include "visit/async_await_removal.h"

namespace ambimode {
namespace {

AsyncMode mode_for_trait_impl(ImplBlock impl, AsyncMode mode) {
  // An impl without a trait gets no attribute, whatever the mode says.
  return impl.has_trait() ? mode : AsyncMode::NativeTraitFns;
}

AsyncMode effective_mode(const Item& item, AsyncMode mode) {
  switch (item.variant()) {
    case Item::Variant::Trait: return mode;
    case Item::Variant::Impl: return mode_for_trait_impl(ImplBlock(item.node()), mode);
    default: return AsyncMode::NativeTraitFns;
  }
}

// #[async_trait::async_trait], #[async_trait::async_trait(?Send)] or nothing
TokenStream async_trait_attribute(AsyncMode mode) {
  TokenStream attribute = new_stream();
  if (mode == AsyncMode::NativeTraitFns) return attribute;

  TokenStream body = new_stream();
  append_identifier(body, "async_trait");
  append_path_separator(body);
  append_identifier(body, "async_trait");
  if (mode == AsyncMode::LocalFutures) {
    TokenStream argument = new_stream();
    append_punct(argument, '?');
    append_identifier(argument, "Send");
    append_group(body, Delimiter::Parenthesis, argument);
  }
  append_attribute(attribute, body);
  return attribute;
}

void clear_async_markers(const Item& item) {
  const ItemWithMembers container(item.node());
  // A lone function or static is no container, so the item itself is looked at. Members without a
  // signature are skipped.
  for (const Node declared : container ? container.members() : std::vector{item.node()}) {
    if (const Signature signature{declared}) signature.clear_async();
  }
}

TokenStream print_after(TokenStream stream, const Item& item) {
  stream.reserve(stream.size() + item.node().tree().tokens().size());
  print_node(item.node(), stream);
  return stream;
}

}  // namespace

TokenStream convert_async(const Item& item, AsyncMode mode) {
  return print_after(async_trait_attribute(effective_mode(item, mode)), item);
}

// The item must not be used after this call. The order matters: markers are cleared before
// printing, and the tree is released only once the printed stream no longer needs it.
Result<TokenStream> convert_sync(Item& item) {
  clear_async_markers(item);
  TokenStream printed = print_after(new_stream(), item);
  item.node().tree().release();
  return AsyncAwaitRemoval().remove_async_await(std::move(printed));
}

}  // namespace ambimode
