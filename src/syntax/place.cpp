/*
 * Works out what a position in the tree demands of the node in it, and tests displaced nodes
 * against those demands. A `Place` is derived from the parent's on the way down: limits on the
 * left edge go to the first child, the symbol after the parent goes to the last, and visible
 * delimiters cut off the rest. `fits` sends a type or a pattern to one test, but walks down an
 * expression through its undelimited operands, since one of these can clash with the surroundings
 * by itself.
 */
#include "syntax/place.h"

namespace ambimode {
namespace {

// The symbol that follows the child at `index`, if any does within `parent`.
Symbol symbol_after(Node parent, size_t index, Symbol after_parent) {
  // The last child ends where its parent ends: in `a + b` before `*`, `b` is followed by `*` too.
  // The closing delimiter of a fragment is invisible, so it is passed over.
  if (index + 1 == parent.size() || parent.is(Kind::Fragment)) return after_parent;
  const Node next = parent[index + 1];
  if (next.is(Kind::Token)) return next.symbol();
  const Node held = next.unwrapped();
  if (held.is(Kind::Block)) return Symbol::Brace;
  return held.is_group() ? held.front().symbol() : Symbol::Other;
}

// Narrows `place` for the child at `index` by the rule of its parent.
void apply_rule(Placed placed_parent, size_t index, Place& place) {
  const Node parent = placed_parent.node;
  const bool first = index == 0;
  const bool block_can_end = placed_parent.place.block_ends != BlockEnds::Never;
  switch (parent.kind()) {
    case Kind::BinaryExpr:
      // `a - b` demands at least `Sum` on its left and `Product` on its right, so a moved `c - d`
      // fits on the left alone.
      place.loosest = (first ? left_operand : right_operand)(precedence_of(parent));
      break;
    case Kind::RangeExpr:
      place.loosest = (first ? left_operand : right_operand)(Precedence::Range);
      if (!first) place.no_brace = place.no_struct;
      if (block_can_end) place.block_ends = BlockEnds::BeforeAllButDot;
      break;
    case Kind::PrefixExpr:
      if (block_can_end) place.block_ends = BlockEnds::BeforeGroup;
      [[fallthrough]];
    case Kind::CastExpr:
    case Kind::AttributedExpr:
    case Kind::AwaitExpr:
    case Kind::FieldExpr:
    case Kind::PostfixExpr: place.loosest = precedence_of(parent); break;
    case Kind::LetExpr: place.loosest = kLetScrutinee; break;
    case Kind::JumpExpr:
      if (parent.front().is(Symbol::Break)) {
        place.no_label = index == 1;
        place.no_brace = place.no_struct;
      }
      // The value of a jump may hold a struct literal even in a condition. This comes last, as
      // `no_brace` above needs the inherited value.
      place.no_struct = false;
      break;
    case Kind::ControlExpr: place.no_struct = true; break;
    case Kind::ExprStmt:
      place.starts_statement = true;
      place.block_ends = BlockEnds::BeforeAllButDot;
      place.next = Symbol::End;
      break;
    case Kind::MatchArm:
      if (!first && parent[index - 1].is(Symbol::Gt)) {
        place.block_ends = BlockEnds::BeforeAllButDot;
        place.next = Symbol::End;
      }
      break;
    default: break;
  }
}

Place place_of_child(Placed parent, size_t index) {
  const auto& [node, outer] = parent;
  Place place;
  if (node.is(Kind::Fragment)) {
    place = outer;
    place.displaced = true;
    return place;
  }
  place.displaced = node[index].moved();
  place.parent = node.kind();
  place.next = symbol_after(node, index, outer.next);
  // Delimiters shield the child: it knows the symbol after it but inherits no limit from outside
  // the group.
  if (node.is_group()) return place;

  place.no_struct = outer.no_struct;
  // An attribute does not stop the expression behind it from leading a statement, so that child
  // inherits these two although it is not the first.
  if (index == 0 || node.is(Kind::AttributedExpr)) {
    place.starts_statement = outer.starts_statement;
    place.block_ends = outer.block_ends;
  }
  if (index == 0) {
    place.no_label = outer.no_label;
    place.no_brace = outer.no_brace;
  }
  // Has to come last, because it replaces some of what was just inherited.
  apply_rule(parent, index, place);
  return place;
}

bool is_operator(Symbol next) {
  return infix_precedence(next) != Precedence::None ||
         is_one_of(next, Symbol::Dot, Symbol::Question, Symbol::Paren, Symbol::Bracket);
}

// `dyn A`, `&dyn A` and `fn() -> impl A` all take a following `+`.
bool ends_with_bounds(Node type) {
  while (type.is(Kind::PointerType) || type.is(Kind::FnPointerType)) type = type.back().unwrapped();
  return type.is(Kind::BoundsType);
}

// Whether the end of `type` would take the operator `next` as part of itself.
bool type_swallows(Node type, Symbol next) {
  if (next == Symbol::Plus) return ends_with_bounds(type.unwrapped());
  // After a type that ends in a name, `<` opens generic arguments, so `a as usize < b` is no
  // comparison. After the `>` of `Vec<u8>` it can only be an operator.
  return is_one_of(next, Symbol::Lt, Symbol::Shl) &&
         is_one_of(type.last_token().symbol(), Symbol::Ident, Symbol::SelfType);
}

bool type_fits(Node type, Place place) {
  if (type_swallows(type, place.next)) return false;
  if (place.parent == Kind::TypePredicate) {
    // `for<'a>` would bind over the bounds too, and `where <T>` reads as generic parameters.
    const Node qualified_self = type.find(Kind::QualifiedSelf);
    return !type.first_token().is(Symbol::For) &&
           (!qualified_self || qualified_self.find(Symbol::As));
  }
  // `dyn A` can follow `&` as it is, but `dyn A + B` needs parentheses there. The `+` may stand in
  // the type itself or in its last child.
  const bool has_plus =
      type.is(Kind::BoundsType) && (type.find(Symbol::Plus) || type.back().find(Symbol::Plus));
  return !has_plus || !is_one_of(place.parent, Kind::PointerType, Kind::FnPointerType,
                                 Kind::ParenthesizedArgs, Kind::CastExpr);
}

bool pattern_fits(Node pattern, Place place) {
  if (pattern.is(Kind::OrPat)) {
    if (place.parent == Kind::OrPat) return !pattern.front().is(Symbol::Or);
    return !is_one_of(place.parent, Kind::RefPat, Kind::BindingPat, Kind::Param, Kind::LetStmt);
  }
  // Without its parentheses, `&(mut a)` would be the pattern `&mut a`, and a range cannot stand
  // directly after `&`.
  return place.parent != Kind::RefPat ||
         !(pattern.is(Kind::RangePat) || pattern.front().is(Symbol::Mut));
}

bool left_edge_fits(Node expr, Place place) {
  const bool is_block = expr.is(Kind::BlockExpr) || expr.is(Kind::ControlExpr);
  if (is_block && place.no_label && expr.front().is(Symbol::Lifetime)) return false;
  if (is_block && place.no_brace && expr.front().unwrapped().is(Kind::Block)) return false;
  if (!is_block && !(place.starts_statement && is_braced_macro(expr))) return true;
  switch (place.block_ends) {
    case BlockEnds::Never: return true;
    case BlockEnds::BeforeGroup: return !is_one_of(place.next, Symbol::Paren, Symbol::Bracket);
    default:
      return !is_operator(place.next) || is_one_of(place.next, Symbol::Dot, Symbol::Question);
  }
}

bool right_edge_fits(Node expr, Place place) {
  // The compiler takes any word after a bare `continue` for a misspelled label.
  if (expr.back().is(Symbol::Continue)) return !is_keyword(place.next);
  // In `let ... else`, the grammar allows neither a bare `&&` or `||` as the initializer nor a `}`
  // just before `else`. The second test goes by the last token, so it also catches `a + S {}`.
  if (place.next == Symbol::Else) {
    const bool lazy = is_one_of(precedence_of(expr), Precedence::And, Precedence::Or);
    const Token& last = expr.last_token().token();
    return !(lazy && place.parent == Kind::LetStmt) &&
           !(last.kind == TokenKind::Close && last.delimiter == Delimiter::Brace);
  }
  // Only under a `return` or `break` in a condition can a block follow where a struct may stand.
  const bool takes_block = place.next == Symbol::Brace && !place.no_struct;
  switch (expr.kind()) {
    // Precedence does not catch this: a closure ranks as `Prefix` and would pass as the left
    // operand of `+`, but in `|x| x + 1` the sum is its body.
    case Kind::ClosureExpr: return !is_operator(place.next);
    case Kind::JumpExpr: return !is_operator(place.next) && place.next != Symbol::Brace;
    case Kind::RangeExpr: return !is_operator(place.next) && !takes_block;
    case Kind::ValuePath: return !takes_block;
    case Kind::CastExpr: return !type_swallows(expr.back(), place.next);
    // `(a.f)(x)` calls what the field holds; without the parentheses it is a method call.
    case Kind::FieldExpr: return place.next != Symbol::Paren;
    default: return true;
  }
}

bool expr_fits(Node expr, Place place) {
  if (place.parent == Kind::ConstArg) return !expr.is(Kind::BlockExpr) || expr.size() == 1;
  // The compiler drops most attributes that stand directly on a macro invocation.
  if (place.parent == Kind::AttributedExpr && expr.is(Kind::MacroExpr)) return false;
  return precedence_of(expr) >= place.loosest && !(place.no_struct && expr.is(Kind::StructExpr)) &&
         left_edge_fits(expr, place) && right_edge_fits(expr, place);
}

}  // namespace

void place_children(Placed parent, std::vector<Placed>& children) {
  for (size_t index = 0; index < parent.node.size(); ++index) {
    const Node child = parent.node[index];
    if (!child.is(Kind::Token)) children.push_back({child, place_of_child(parent, index)});
  }
}

bool fits(Placed displaced) {
  if (is_type(displaced.node.kind())) return type_fits(displaced.node, displaced.place);
  if (is_pattern(displaced.node.kind())) return pattern_fits(displaced.node, displaced.place);

  // An operand shares its edges with the expression: `a == S {}` is no condition, as `S {}` is
  // none.
  displaced.place.displaced = false;
  // The flag is cleared first because the loop skips displaced nodes and would otherwise pass over
  // the very node in question.
  std::vector<Placed> exposed{displaced};
  while (!exposed.empty()) {
    const auto [expr, place] = exposed.back();
    exposed.pop_back();
    if (place.displaced || !is_expr(expr.kind())) continue;
    if (!expr_fits(expr, place)) return false;
    // `a && return` moved to the left of `|| b` passes by precedence, as `And` is tighter than
    // `Or`. Its last operand then has `||` as its next symbol, which `return` would swallow, so
    // the whole does not fit.
    if (!expr.is_group() && !is_block_like(expr)) place_children({expr, place}, exposed);
  }
  return true;
}

}  // namespace ambimode
