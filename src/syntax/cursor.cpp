/*
 * Moves through the tokens of a tree and builds nodes from the bottom up. Tokens taken go onto a
 * stack of pending children that the cursors of a parse share, and finish replaces those above a
 * mark with one node. Each cursor has its own height on that stack, which is what makes a fork a
 * plain copy.
 */
#include "syntax/cursor.h"

namespace ambimode {
namespace {

// The compiler runs macros on a stack of 8 MiB. Measuring the stack, and not counting levels, keeps
// the bound true under any C++ compiler and flags.
constexpr uintptr_t kStackBudget = uintptr_t{2} << 20U;

// The address of the current frame serves as the measure of how much stack is in use.
uintptr_t stack_position() { return reinterpret_cast<uintptr_t>(__builtin_frame_address(0)); }

}  // namespace

std::string_view Lookahead::text() const { return tree_->tokens().text(token()); }

bool Lookahead::starts_with(Symbol symbol) const {
  return token().kind == TokenKind::Punct && text() == spelling(symbol);
}

bool Lookahead::is_word(std::string_view word) const { return is(Symbol::Ident) && text() == word; }

// The end stays where it is, so repeated calls cannot leave the group. A group is skipped whole:
// from an Open at 4 with size 3, the next position is 8.
Lookahead Lookahead::next() const {
  if (is(Symbol::End)) return *this;
  if (token().kind == TokenKind::Open) return {*tree_, position_ + token().size + 1};
  return {*tree_, position_ + (is(Symbol::Lifetime) ? 2 : symbol_width(symbol()))};
}

ParseState::ParseState(Tree& tree)
    : tree_(tree), stack_base_(stack_position()), failed_at_(tree.end_position()) {}

ParseState::~ParseState() = default;

// Slots above this cursor's height may hold what an abandoned fork left, so they are overwritten.
// If a fork grew the stack from 3 to 5 and failed, its origin next writes slot 3.
void ParseCursor::push(NodeId id) {
  std::vector<NodeId>& pending = state_->pending_;
  if (height_ == pending.size()) {
    pending.push_back(id);
  } else {
    pending[height_] = id;
  }
  ++height_;
}

void ParseCursor::take(uint32_t tokens) {
  for (; tokens > 0; --tokens) {
    push(Tree::token_id(here_.position()));
    here_ = here_.step();
  }
}

void ParseCursor::bump() { take(next().position() - here_.position()); }

bool ParseCursor::eat(Symbol symbol) {
  if (!at(symbol)) return false;
  bump();
  return true;
}

bool ParseCursor::eat_word(std::string_view word) {
  return here_.is_word(word) && eat(Symbol::Ident);
}

void ParseCursor::expect(Symbol symbol) {
  if (!eat(symbol)) fail("expected", spelling(symbol));
}

bool ParseCursor::eat_first(Symbol symbol) {
  if (!here_.starts_with(symbol)) return false;
  // Takes one token even if the operator is longer, so the second `>` of `>>` is left for the
  // outer list.
  take(1);
  return true;
}

void ParseCursor::expect_first(Symbol symbol) {
  if (!eat_first(symbol)) fail("expected", spelling(symbol));
}

void ParseCursor::open(Symbol group) {
  check_depth();
  if (at(group)) {
    // Takes the opening delimiter alone, where bump would take the whole group.
    take(1);
  } else {
    fail("expected", spelling(group));
  }
}

void ParseCursor::close() {
  if (!at_end()) fail("unexpected token");
  // After a failure the cursor is at the end of the input, where at_end holds as well. Without
  // this check it would step beyond the tokens.
  if (!failed()) take(1);
}

void ParseCursor::check_depth() {
  const uintptr_t position = stack_position();
  const uintptr_t base = state_->stack_base_;
  // The distance is taken in either direction, so it does not matter which way the stack grows.
  // Returning after a failure keeps too_deep from being set on an earlier, unrelated one.
  if (failed() || (position < base ? base - position : position - base) < kStackBudget) return;
  fail("this code is nested too deeply for ambimode to parse");
  failure_.too_deep = true;
}

Mark ParseCursor::mark() {
  check_depth();
  return {height_};
}

Node ParseCursor::finish(Mark start, Kind kind) {
  // Rules look into the nodes that they get, so a malformed one must not exist.
  if (failed()) return tree().none();
  // This points into the shared vector, so the node has to be made before push, which may
  // reallocate it. From height 5 and a mark at 2, three children become one node and the height
  // ends at 3.
  const NodeId* children = state_->pending_.data() + start.height;
  const Node node = tree().make_node(kind, children, height_ - start.height);
  height_ = start.height;
  push(node.id());
  return node;
}

void ParseCursor::fail(const char* message, std::string_view subject) {
  if (failed()) return;
  // The position is recorded before the jump to the end, so the error still points at the place
  // where reading stopped.
  failure_ = {message, subject, here_.position()};
  here_ = {tree(), tree().end_position()};
}

}  // namespace ambimode
