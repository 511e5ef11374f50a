/*
 * Walks a tree, calling the visitor's hooks on the way back up, and makes deep copies with a work
 * list in place of recursion.
 */
#include "syntax/walker.h"

#include "syntax/traverse.h"

namespace ambimode {

void walk_node(Visitor& visitor, Node node) {
  const auto enter = [&](Node entered) {
    // The root is let through even if it is an item, or `walk_item` would hand it straight back to
    // `rewrite_item`.
    if (entered.id() == node.id() || !is_item(entered.kind())) return !entered.is(Kind::TokenTree);
    visitor.rewrite_item(entered);
    return false;
  };
  traverse(node, enter, [&](Node left, Node parent) {
    if (left.is(Kind::UseBound)) visitor.rewrite_captures(left.find(Kind::List));
    if (is_path(left.kind())) visitor.rewrite_path(left);
    if (is_expr(left.kind())) visitor.rewrite_expr(left, parent);
  });
}

Node clone_node(Node node) {
  Tree& tree = node.tree();
  const Node root = tree.shallow_copy(node);
  std::vector<Node> sharing_children{root};
  while (!sharing_children.empty()) {
    const Node copy = sharing_children.back();
    sharing_children.pop_back();
    std::vector<Node> children;
    // At this point the copy still lists the original's children. The iterator holds an index, so
    // `shallow_copy` may grow the tree during the loop.
    for (const Node child : copy) {
      children.push_back(child.is(Kind::Token) ? child : tree.shallow_copy(child));
      if (!child.is(Kind::Token)) sharing_children.push_back(children.back());
    }
    copy.set_children(children);
  }
  return root;
}

}  // namespace ambimode
