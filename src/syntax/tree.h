// The lossless syntax tree. A node is a kind and a list of children, each a token or a node, and
// every token of the input is in the tree exactly once, in order. A group with visible delimiters
// is always one node, whose first and last children are those delimiters.
//
// A `Tree` owns all nodes and tokens and frees them at once; a `Node` is a handle into it. Chains
// such as `a.b().c()` make a tree of any depth, so code that descends one must not recurse.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "syntax/kind.h"
#include "syntax/symbol.h"
#include "tokens/token.h"

namespace ambimode {

class Tree;

// A token or a node within its tree.
using NodeId = uint32_t;

class Node {
 public:
  class Iterator;

  Node(Tree& tree, NodeId id) : tree_(&tree), id_(id) {}

  Tree& tree() const { return *tree_; }
  NodeId id() const { return id_; }
  Kind kind() const;
  bool is(Kind kind) const { return this->kind() == kind; }
  explicit operator bool() const { return !is(Kind::None); }

  // Of a token. The symbol of a node is `Other`.
  const Token& token() const;
  std::string_view text() const;
  Symbol symbol() const;
  bool is(Symbol symbol) const { return this->symbol() == symbol; }

  // The children. A token has none.
  size_t size() const;
  Node operator[](size_t index) const;
  Node front() const { return (*this)[0]; }
  Node back() const { return (*this)[size() - 1]; }
  Iterator begin() const;
  Iterator end() const;

  // The first such child, or no node.
  Node find(Kind kind) const;
  Node find(Symbol symbol) const;

  // Whether this is a group with visible delimiters.
  bool is_group() const;
  // What this node holds once the fragments around it are looked through.
  Node unwrapped() const;
  // The outermost tokens of an expression, type or pattern, invisible delimiters aside.
  Node first_token() const;
  Node last_token() const;

  // Whether `replace_with` has put this node in another's place.
  bool moved() const;

  void set_kind(Kind kind) const;
  void set_children(const std::vector<Node>& children) const;
  // Puts `inserted` in the place of the `removed` children from `index` on.
  void splice(size_t index, size_t removed, const std::vector<Node>& inserted) const;
  // Puts `other`, which must not be used afterwards, in this node's place.
  void replace_with(Node other) const;

 private:
  Tree* tree_;
  NodeId id_;
};

class Node::Iterator {
 public:
  Iterator(Node parent, size_t index) : parent_(parent), index_(index) {}
  Node operator*() const { return parent_[index_]; }
  void operator++() { ++index_; }
  bool operator!=(const Iterator& other) const { return index_ != other.index_; }

 private:
  Node parent_;
  size_t index_;
};

class Tree {
 public:
  explicit Tree(TokenStream tokens);
  Tree(const Tree&) = delete;
  Tree& operator=(const Tree&) = delete;
  ~Tree();

  // The input, then one `Close` token that marks its end, then the tokens made since.
  const TokenStream& tokens() const { return tokens_; }
  Symbol symbol(uint32_t position) const { return symbols_[position]; }
  uint32_t end_position() const { return end_position_; }
  size_t node_count() const { return nodes_.size(); }
  // The children of all the nodes ever made, which is what the tree's memory grows with.
  size_t child_count() const { return children_.size(); }

  static constexpr NodeId token_id(uint32_t position) { return position | kTokenBit; }

  Node none() { return {*this, 0}; }
  Node make_token(const Token& token, std::string_view text = {});
  Node make_node(Kind kind, const NodeId* children, size_t count);
  Node make_node(Kind kind, const std::vector<Node>& children);
  // A new node with the same children as `node`.
  Node shallow_copy(Node node);

  // Frees everything. No node of the tree may be used afterwards.
  void release();

 private:
  friend class Node;

  static constexpr NodeId kTokenBit = 1U << 31U;

  struct Record {
    Kind kind;
    bool moved;
    uint32_t first_child;
    uint32_t child_count;
  };

  TokenStream tokens_;
  uint32_t end_position_;
  std::vector<Symbol> symbols_;
  std::vector<Record> nodes_;
  std::vector<NodeId> children_;
};

inline Kind Node::kind() const {
  return (id_ & Tree::kTokenBit) != 0 ? Kind::Token : tree_->nodes_[id_].kind;
}

inline const Token& Node::token() const { return tree_->tokens_[id_ & ~Tree::kTokenBit]; }

inline size_t Node::size() const {
  return (id_ & Tree::kTokenBit) != 0 ? 0 : tree_->nodes_[id_].child_count;
}

inline Node Node::operator[](size_t index) const {
  return {*tree_, tree_->children_[tree_->nodes_[id_].first_child + index]};
}

inline Node::Iterator Node::begin() const { return {*this, 0}; }
inline Node::Iterator Node::end() const { return {*this, size()}; }

}  // namespace ambimode
