#pragma once

#include "syntax/error.h"
#include "syntax/walker.h"

namespace ambimode {

// Turns asynchronous expressions into blocking ones, and type parameters of free functions that
// stand for futures into the futures' outputs. It leaves every `async` marker of a function or a
// closure alone.
class AsyncAwaitRemoval final : public Visitor {
 public:
  // Rewrites a whole source file. The one error is for input nested too deeply; input that is not a
  // source file is the caller's fault, and a `Panic`.
  Result<TokenStream> remove_async_await(TokenStream stream);

  void rewrite_item(Node item) override;
  void rewrite_expr(Node expr, Node parent) override;
};

}  // namespace ambimode
