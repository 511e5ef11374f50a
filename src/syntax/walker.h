// The walk that rewrites a tree in place. It never enters a macro's arguments, since those are not
// parsed, and never walks a node that a hook has put in place.
#pragma once

#include "syntax/tree.h"

namespace ambimode {

class Visitor {
 public:
  Visitor() = default;
  Visitor(const Visitor&) = delete;
  Visitor& operator=(const Visitor&) = delete;
  virtual ~Visitor() = default;

  // Called instead of walking an item: the hook goes into it with `walk_item`, or stays out.
  // Members of traits and impl blocks are not items.
  virtual void rewrite_item(Node item) = 0;

  // Called once everything beneath the node has been walked, which lets the walk be a loop.
  virtual void rewrite_expr(Node /*expr*/, Node /*parent*/) {}
  virtual void rewrite_path(Node /*path*/) {}
  // The list in `use<...>`.
  virtual void rewrite_captures(Node /*list*/) {}
};

// Walks everything beneath `node`, then `node` itself unless it is an item.
void walk_node(Visitor& visitor, Node node);

inline void walk_file(Visitor& visitor, Node file) { walk_node(visitor, file); }
inline void walk_item(Visitor& visitor, Node item) { walk_node(visitor, item); }

// A deep copy, with the same tokens and so the same spans.
Node clone_node(Node node);

}  // namespace ambimode
