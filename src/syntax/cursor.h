// The parser's position in a tree's tokens, and the nodes that it has built up to there.
//
// A failure is not thrown or returned. The cursor remembers the first one and jumps to the end of
// the input, where every rule finds nothing more to read and returns. So a rule needs no error
// handling, as long as each of its loops stops at `Symbol::End`.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "syntax/symbol.h"
#include "syntax/tree.h"

namespace ambimode {

// A position to read ahead from. It builds nothing and never leaves its group by `next`.
class Lookahead {
 public:
  Lookahead(const Tree& tree, uint32_t position) : tree_(&tree), position_(position) {}

  uint32_t position() const { return position_; }
  const Token& token() const { return tree_->tokens()[position_]; }
  std::string_view text() const;
  Symbol symbol() const { return tree_->symbol(position_); }

  template <typename... Symbols>
  bool is(Symbols... symbols) const {
    return is_one_of(symbol(), symbols...);
  }
  // Whether the operator here begins with the one-character operator `symbol`.
  bool starts_with(Symbol symbol) const;
  bool is_word(std::string_view word) const;

  // After the operator, lifetime, group or single token here.
  Lookahead next() const;
  // One token on: inside a group from its start, and out of it from its end.
  Lookahead step() const { return {*tree_, position_ + 1}; }
  // One token back.
  Lookahead step_back() const { return {*tree_, position_ - 1}; }

 private:
  const Tree* tree_;
  uint32_t position_;
};

struct Failure {
  const char* message = nullptr;
  std::string_view subject;  // Quoted after the message, if there is one.
  uint32_t position = 0;
  bool too_deep = false;  // No other reading of the input is worth trying.
};

// What the cursors of one parse share.
class ParseState {
 public:
  explicit ParseState(Tree& tree);
  ~ParseState();

  // For the one place where the grammar has to try a reading to know whether it is the right one.
  bool has_failed_at(uint32_t position) const { return failed_at_[position]; }
  void remember_failure_at(uint32_t position) { failed_at_[position] = true; }

 private:
  friend class ParseCursor;

  Tree& tree_;
  uintptr_t stack_base_;
  std::vector<NodeId> pending_;  // The children of the nodes that are not finished yet.
  std::vector<bool> failed_at_;
};

// Where a node starts. One mark can start several nodes, each holding the one before.
struct Mark {
  uint32_t height;
};

class ParseCursor {
 public:
  explicit ParseCursor(ParseState& state) : state_(&state), here_(state.tree_, 0) {}

  ParseState& state() const { return *state_; }
  Tree& tree() const { return state_->tree_; }

  Lookahead here() const { return here_; }
  Lookahead next() const { return here_.next(); }
  Symbol peek() const { return here_.symbol(); }
  template <typename... Symbols>
  bool at(Symbols... symbols) const {
    return here_.is(symbols...);
  }
  bool at_end() const { return at(Symbol::End); }

  // Takes the operator, lifetime, group or single token here.
  void bump();
  bool eat(Symbol symbol);
  bool eat_word(std::string_view word);
  void expect(Symbol symbol);
  // The same for the first character of an operator: one `>` of `>>`.
  bool eat_first(Symbol symbol);
  void expect_first(Symbol symbol);

  // Moves into the group here, and out of it again once its contents have been read.
  void open(Symbol group);
  void close();

  // Fails if the stack is running out, which is all that bounds the parser's recursion.
  Mark mark();
  // Makes one node of everything read since `start`.
  Node finish(Mark start, Kind kind);

  void fail(const char* message, std::string_view subject = {});
  bool failed() const { return failure_.message != nullptr; }
  const Failure& failure() const { return failure_; }

 private:
  void take(uint32_t tokens);
  void push(NodeId id);
  void check_depth();

  ParseState* state_;
  Lookahead here_;
  uint32_t height_ = 0;  // How much of the pending children is this cursor's.
  Failure failure_;
};

// Nothing that a fork reads reaches its origin, provided that it finishes no mark of the origin's.
inline ParseCursor fork_cursor(const ParseCursor& cursor) { return cursor; }
inline void advance_cursor_to(ParseCursor& cursor, const ParseCursor& fork) { cursor = fork; }

}  // namespace ambimode
