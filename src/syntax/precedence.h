// How tightly expressions bind. The parser and the printer both go by this file alone.
#pragma once

#include <cstdint>

#include "syntax/symbol.h"
#include "syntax/tree.h"

namespace ambimode {

enum class Precedence : uint8_t {
  None,
  Assign,
  Range,
  Or,
  And,
  Compare,
  BitOr,
  BitXor,
  BitAnd,
  Shift,
  Sum,
  Product,
  Cast,
  Prefix,
  Postfix,
};

// The loosest operator that the scrutinee of a `let` condition can hold.
constexpr Precedence kLetScrutinee = Precedence::Compare;

// The precedence of `symbol` between two operands; `None` if it cannot stand there.
Precedence infix_precedence(Symbol symbol);

// The loosest operator that each operand of an infix operator can hold.
Precedence left_operand(Precedence infix);
Precedence right_operand(Precedence infix);

// The precedence of an expression's outermost operator. Closures and jumps count as prefixes,
// although they also swallow every operator that follows them.
Precedence precedence_of(Node expr);

// Whether `expr` is a whole statement or match arm by itself, without `;` or `,`.
bool is_block_like(Node expr);

// `name! { ... }`, which is a whole statement but not a whole match arm.
bool is_braced_macro(Node expr);

}  // namespace ambimode
