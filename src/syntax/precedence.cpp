/*
 * Puts operators and whole expressions on one scale, so that comparing two values tells whether an
 * operand needs delimiters. An operator's symbol gives its rank, the two operand functions turn
 * that rank into the least that each side accepts, and `precedence_of` ranks the expression that
 * is to stand there.
 */
#include "syntax/precedence.h"

namespace ambimode {
namespace {

// Relies on the enumerators running from loosest to tightest without gaps. `Postfix` has no
// successor and must not be passed in.
Precedence tighter_than(Precedence precedence) {
  return static_cast<Precedence>(static_cast<uint8_t>(precedence) + 1);
}

Node without_attributes(Node expr) { return expr.is(Kind::AttributedExpr) ? expr.back() : expr; }

}  // namespace

Precedence infix_precedence(Symbol symbol) {
  switch (symbol) {
    case Symbol::Eq:
    case Symbol::PlusEq:
    case Symbol::MinusEq:
    case Symbol::StarEq:
    case Symbol::SlashEq:
    case Symbol::PercentEq:
    case Symbol::AndEq:
    case Symbol::OrEq:
    case Symbol::CaretEq:
    case Symbol::ShlEq:
    case Symbol::ShrEq: return Precedence::Assign;
    case Symbol::DotDot:
    case Symbol::DotDotEq: return Precedence::Range;
    case Symbol::OrOr: return Precedence::Or;
    case Symbol::AndAnd: return Precedence::And;
    case Symbol::EqEq:
    case Symbol::Ne:
    case Symbol::Lt:
    case Symbol::Le:
    case Symbol::Gt:
    case Symbol::Ge: return Precedence::Compare;
    case Symbol::Or: return Precedence::BitOr;
    case Symbol::Caret: return Precedence::BitXor;
    case Symbol::And: return Precedence::BitAnd;
    case Symbol::Shl:
    case Symbol::Shr: return Precedence::Shift;
    case Symbol::Plus:
    case Symbol::Minus: return Precedence::Sum;
    case Symbol::Star:
    case Symbol::Slash:
    case Symbol::Percent: return Precedence::Product;
    case Symbol::As: return Precedence::Cast;
    default: return Precedence::None;
  }
}

Precedence left_operand(Precedence infix) {
  // For `Sum` the left side accepts `Sum`, so `a - b - c` needs no parentheses. For `Compare` both
  // sides demand `BitOr`, as comparisons do not chain. `Assign` demands `Range` on its left but
  // accepts itself on its right, so `a = b = c` groups to the right.
  const bool left_associative =
      !is_one_of(infix, Precedence::Assign, Precedence::Range, Precedence::Compare);
  return left_associative ? infix : tighter_than(infix);
}

Precedence right_operand(Precedence infix) {
  return infix == Precedence::Assign ? infix : tighter_than(infix);
}

Precedence precedence_of(Node expr) {
  switch (expr.kind()) {
    // Child 1 is the first token of the operator, and its symbol covers the whole operator, such
    // as `Shl` for `<<`.
    case Kind::BinaryExpr: return infix_precedence(expr[1].symbol());
    case Kind::RangeExpr: return Precedence::Range;
    case Kind::CastExpr: return Precedence::Cast;
    case Kind::AttributedExpr:
    case Kind::PrefixExpr:
    case Kind::LetExpr:
    case Kind::ClosureExpr:
    case Kind::JumpExpr: return Precedence::Prefix;
    default: return Precedence::Postfix;
  }
}

bool is_block_like(Node expr) {
  // Attributes and fragments can enclose each other in any order, so both are peeled off until
  // neither is left.
  while (expr.is(Kind::AttributedExpr) || expr.is(Kind::Fragment)) {
    expr = without_attributes(expr).unwrapped();
  }
  return expr.is(Kind::BlockExpr) || expr.is(Kind::ControlExpr);
}

bool is_braced_macro(Node expr) {
  expr = without_attributes(expr);
  return expr.is(Kind::MacroExpr) && expr.back().front().is(Symbol::Brace);
}

}  // namespace ambimode
