// Whether an expression, type or pattern keeps its meaning where it stands without delimiters
// around it. Code that was parsed in its place always does; the question is for displaced nodes.
#pragma once

#include <vector>

#include "syntax/precedence.h"
#include "syntax/tree.h"

namespace ambimode {

// Before which operators a leading block is the end of the expression. At the start of a statement
// `{ a } - b` is two statements, `-{ a }[0]` is an error, and `{ a }.b()` is one expression.
enum class BlockEnds : uint8_t { Never, BeforeGroup, BeforeAllButDot };

// What the surroundings demand of a node.
struct Place {
  // The node was moved here, or is what a fragment holds.
  bool displaced = false;

  // Of the node itself.
  Kind parent = Kind::None;  // Fragments aside.
  Precedence loosest = Precedence::None;

  // Of its left edge.
  bool starts_statement = false;
  BlockEnds block_ends = BlockEnds::Never;
  bool no_label = false;  // After `break`, which would take the label.
  bool no_brace = false;  // Where a `{` would start the body of the enclosing `if` or loop.

  // Of its right edge: the symbol that follows.
  Symbol next = Symbol::End;

  // Of all that no delimiter shields.
  bool no_struct = false;
};

struct Placed {
  Node node;
  Place place;
};

// Appends the child nodes of `parent`, each with its place.
void place_children(Placed parent, std::vector<Placed>& children);

// Displaced nodes within `displaced` are taken to fit: they are asked about in their turn.
bool fits(Placed displaced);

}  // namespace ambimode
