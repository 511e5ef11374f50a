/*
 * Keeps a syntax tree in flat arrays of tokens, symbols, node records and child ids, with `Node`
 * as a light handle of tree and id. A record names a run in the array of child ids. Edits append a
 * new run and point the record at it, so a node keeps its id and its parents need no update.
 * Tokens have ids too, marked by a bit, but no record.
 */
#include "syntax/tree.h"

#include <utility>

namespace ambimode {

std::string_view Node::text() const { return tree_->tokens_.text(token()); }

Symbol Node::symbol() const {
  return is(Kind::Token) ? tree_->symbol(id_ & ~Tree::kTokenBit) : Symbol::Other;
}

Node Node::find(Kind kind) const {
  for (const Node child : *this) {
    if (child.is(kind)) return child;
  }
  return tree_->none();
}

Node Node::find(Symbol symbol) const {
  for (const Node child : *this) {
    if (child.is(symbol)) return child;
  }
  return tree_->none();
}

bool Node::is_group() const {
  return size() > 0 && is_one_of(front().symbol(), Symbol::Paren, Symbol::Bracket, Symbol::Brace);
}

Node Node::unwrapped() const {
  Node node = *this;
  while (node.is(Kind::Fragment) || node.is(Kind::Interpolated)) {
    node = node.is(Kind::Fragment) ? node[1] : node.back();
  }
  return node;
}

Node Node::first_token() const {
  Node node = *this;
  while (node.size() > 0) {
    size_t index = 0;
    while (index + 1 < node.size() && node[index].is(Symbol::Fragment)) ++index;
    node = node[index];
  }
  return node;
}

Node Node::last_token() const {
  Node node = *this;
  while (node.size() > 0) {
    // An empty list of bounds has no token to offer.
    const auto passed_over = [](Node child) {
      // Invisible closing delimiters are skipped as well, so the answer is the last token that
      // shows in the source.
      return child.is(Kind::Token) ? child.token().is_invisible() : child.size() == 0;
    };
    size_t index = node.size() - 1;
    while (index > 0 && passed_over(node[index])) --index;
    node = node[index];
  }
  return node;
}

// A token must be ruled out first, since its id is no index into `nodes_`.
bool Node::moved() const { return !is(Kind::Token) && tree_->nodes_[id_].moved; }

void Node::set_kind(Kind kind) const { tree_->nodes_[id_].kind = kind; }

void Node::set_children(const std::vector<Node>& children) const {
  Tree::Record& record = tree_->nodes_[id_];
  // The new run goes to the end and the old one stays behind unused. Another node that shares the
  // old run is therefore not affected.
  record.first_child = static_cast<uint32_t>(tree_->children_.size());
  record.child_count = static_cast<uint32_t>(children.size());
  for (const Node child : children) tree_->children_.push_back(child.id_);
}

void Node::splice(size_t index, size_t removed, const std::vector<Node>& inserted) const {
  // The list is built in full while the old run is still in force. Removing one child at index 2
  // of four keeps 0, 1 and 3.
  std::vector<Node> children;
  for (size_t before = 0; before < index; ++before) children.push_back((*this)[before]);
  for (const Node child : inserted) children.push_back(child);
  for (size_t after = index + removed; after < size(); ++after) children.push_back((*this)[after]);
  set_children(children);
}

void Node::replace_with(Node other) const {
  tree_->nodes_[id_] = tree_->nodes_[other.id_];
  // Set after the copy, which overwrites the whole record. Both nodes now share their children,
  // and `other` must not be a token.
  tree_->nodes_[id_].moved = true;
}

Tree::Tree(TokenStream tokens)
    : tokens_(std::move(tokens)), end_position_(static_cast<uint32_t>(tokens_.size())) {
  // With a closing token at the end, the end of the input reads as `End`, just like the end of a
  // group.
  tokens_.push({TokenKind::Close});
  symbols_ = classify(tokens_);
  // About what ordinary code needs; growing step by step would raise the peak.
  nodes_.reserve(tokens_.size());
  children_.reserve(2 * tokens_.size());
  make_node(Kind::None, nullptr, 0);
}

Tree::~Tree() = default;

Node Tree::make_token(const Token& token, std::string_view text) {
  const auto position = static_cast<uint32_t>(tokens_.size());
  tokens_.push(token, text);
  // Keeps the two arrays in step. An added token is `Other` whatever its text, so an added `;` is
  // not found as `Semi`.
  symbols_.push_back(Symbol::Other);
  return {*this, token_id(position)};
}

Node Tree::make_node(Kind kind, const NodeId* children, size_t count) {
  nodes_.push_back(
      {kind, false, static_cast<uint32_t>(children_.size()), static_cast<uint32_t>(count)});
  for (size_t index = 0; index < count; ++index) children_.push_back(children[index]);
  return {*this, static_cast<NodeId>(nodes_.size() - 1)};
}

Node Tree::make_node(Kind kind, const std::vector<Node>& children) {
  const Node node = make_node(kind, nullptr, 0);
  node.set_children(children);
  return node;
}

Node Tree::shallow_copy(Node node) {
  // The copy shares the children of `node`. `enclose` relies on this: the original becomes the
  // group, under the id that its parent knows, and the copy goes inside.
  const Record record = nodes_[node.id()];
  nodes_.push_back(record);
  return {*this, static_cast<NodeId>(nodes_.size() - 1)};
}

void Tree::release() {
  // Assigning empty containers gives the memory back, which `clear` would not. Nodes of this tree
  // must not be used afterwards.
  tokens_ = TokenStream();
  symbols_ = std::vector<Symbol>();
  nodes_ = std::vector<Record>();
  children_ = std::vector<NodeId>();
}

}  // namespace ambimode
