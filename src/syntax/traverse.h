#pragma once

#include <vector>

#include "syntax/tree.h"

namespace ambimode {

// Visits `root` and all its tokens and nodes in source order, without recursion.
//
// `enter(node)` answers whether to go into a node's children. If so, `leave(node, parent)` is
// called after them. Either may change the node that it is given.
template <typename Enter, typename Leave>
void traverse(Node root, Enter enter, Leave leave) {
  struct Level {
    Node node;
    size_t next_child;
  };
  std::vector<Level> levels;
  if (enter(root)) levels.push_back({root, 0});
  while (!levels.empty()) {
    const Node node = levels.back().node;
    if (levels.back().next_child < node.size()) {
      const Node child = node[levels.back().next_child++];
      if (enter(child) && !child.is(Kind::Token)) levels.push_back({child, 0});
    } else {
      levels.pop_back();
      leave(node, levels.empty() ? root.tree().none() : levels.back().node);
    }
  }
}

}  // namespace ambimode
