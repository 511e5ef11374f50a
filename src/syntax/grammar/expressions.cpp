/*
 * Reads expressions by climbing precedence. binary_expr reads one operand and folds onto it the
 * operators that bind tightly enough; the operand comes from prefix_expr, which goes down through
 * postfix_expr to primary_expr, where the first token picks the rule. A node is made by finishing
 * a mark taken before its first token, so an operand already read ends up inside the node finished
 * later. A Context goes down by value with the calls and settles what the tokens alone do not:
 * whether `{` may open a struct literal, whether `let` is allowed, and whether a leading block
 * ends the expression.
 */
#include "syntax/grammar/grammar.h"
#include "syntax/precedence.h"

namespace ambimode::grammar {
namespace {

// What the expression is the start of. A block at the start of these two is all of it.
enum class Start : uint8_t { Nothing, Statement, MatchArm };

struct Context {
  bool no_struct = false;  // A `{` after a path starts the body of the enclosing `if` or loop.
  bool allow_let = false;
  Start start = Start::Nothing;

  // What an operand inherits. In `if a == b { ... }` the `{` must stay out of reach of `b` too, so
  // no_struct is kept, while `let` and the early end at a block are dropped.
  Context operand() const { return {no_struct}; }
};

constexpr Context kScrutinee{true, false};
constexpr Context kCondition{true, true};
// A guard ends at `=>` and not at a block, so struct literals stay allowed in it.
constexpr Context kGuard{false, true};

Node binary_expr(ParseCursor& p, Precedence loosest, Context context);

Node expression_in(ParseCursor& p, Context context) {
  return binary_expr(p, Precedence::Assign, context);
}

// Whether the expression ends here although an operator seems to follow. In the statements `if a
// {} *b = 1;` the `*` starts a new statement and is no product. A macro with braces ends a
// statement in the same way but not a match arm, where operators may still follow it.
bool is_complete(Node expr, Context context) {
  if (context.start == Start::Nothing) return false;
  return is_block_like(expr) || (context.start == Start::Statement && is_braced_macro(expr));
}

bool is_range_operator(Lookahead at) { return at.is(Symbol::DotDot, Symbol::DotDotEq); }

// Whether an operand follows an operator that can do without one.
bool starts_operand(Lookahead at, Context context) {
  // In `for x in 0.. { ... }` the brace is the loop's body and not the end of the range.
  if (at.is(Symbol::Brace)) return !context.no_struct;
  return is_literal(at) || is_range_operator(at) ||
         at.is(Symbol::Fragment, Symbol::Paren, Symbol::Bracket, Symbol::Lifetime, Symbol::Pound,
               Symbol::Bang, Symbol::Minus, Symbol::Star, Symbol::And, Symbol::AndAnd, Symbol::Or,
               Symbol::OrOr, Symbol::Underscore, Symbol::Async, Symbol::Become, Symbol::Break,
               Symbol::Const, Symbol::Continue, Symbol::Do, Symbol::For, Symbol::If, Symbol::Loop,
               Symbol::Match, Symbol::Move, Symbol::Return, Symbol::Static, Symbol::Try,
               Symbol::Unsafe, Symbol::While, Symbol::Yield) ||
         starts_path(at);
}

// (a, b)
void call_arguments(ParseCursor& p) { comma_group(p, Symbol::Paren, Kind::Group, expression); }

// [a, b], [0; 8]
Node array_expr(ParseCursor& p) {
  return group(p, Symbol::Bracket, Kind::OtherExpr, [](ParseCursor& p) {
    if (p.at_end()) return;
    expression(p);
    // After `[value;` exactly one more expression is read, the length; a comma list is tried only
    // without the semicolon.
    if (p.eat(Symbol::Semi)) return expression(p);
    while (p.eat(Symbol::Comma) && !p.at_end()) expression(p);
  });
}

// x: 1, 0: first, y, ..base
void struct_expr_field(ParseCursor& p) {
  outer_attributes(p);
  // The base may be missing, as in `Point { x, .. }`.
  if (p.eat(Symbol::DotDot)) {
    if (!p.at_end()) expression(p);
  } else if (p.eat(Symbol::Literal)) {
    // A field named by an index has no shorthand, so its colon is required; after a name the colon
    // is optional.
    p.expect(Symbol::Colon);
    expression(p);
  } else {
    name(p);
    if (p.eat(Symbol::Colon)) expression(p);
  }
}

// Vec::<u8>::new, vec![1], Point { x: 1, y }
Node path_expr(ParseCursor& p, Context context) {
  const Mark start = p.mark();
  if (p.here().is_word("builtin") && p.next().is(Symbol::Pound)) {  // builtin # offset_of(T, x)
    p.bump();
    p.bump();
    name(p);
    token_tree(p);
    return p.finish(start, Kind::OtherExpr);
  }
  const Node path = value_path(p);
  if (opt_macro_arguments(p, path)) return p.finish(start, Kind::MacroExpr);
  // With no_struct the brace is left for the caller, so in `if x == y { ... }` the path `y` is
  // returned alone.
  if (!p.at(Symbol::Brace) || context.no_struct) return path;
  // The path was finished before the brace was seen, so its node is given its new kind afterwards.
  path.set_kind(Kind::StructPath);
  comma_group(p, Symbol::Brace, Kind::Group, struct_expr_field);
  return p.finish(start, Kind::StructExpr);
}

// #[attr] (a, b): (u8, u8)
void closure_param(ParseCursor& p) {
  const Mark start = p.mark();
  outer_attributes(p);
  pattern_no_top_alt(p);
  if (p.eat(Symbol::Colon)) type(p);
  p.finish(start, Kind::Param);
}

// Looks past the modifiers, in their fixed order and at most one of each, for a bar. `async move
// |x| x` is a closure, `async move { ... }` is not. A `for` counts only if generic parameters
// follow, which tells the binder in `for<'a> |x| ...` from a loop.
bool starts_closure(Lookahead at) {
  if (at.is(Symbol::For)) return starts_generic_params(at.next());
  for (const Symbol modifier : {Symbol::Const, Symbol::Static, Symbol::Async, Symbol::Move}) {
    if (at.is(modifier)) at = at.next();
  }
  return at.is(Symbol::Or, Symbol::OrOr);
}

// async move |x| x + 1, |x: u8| -> u8 { x }
Node closure_expr(ParseCursor& p, Context context) {
  const Mark start = p.mark();
  opt_binder(p);
  for (const Symbol modifier : {Symbol::Const, Symbol::Static, Symbol::Async, Symbol::Move}) {
    p.eat(modifier);
  }
  // Empty parameters may come as the single token `||`. This takes its first half, the loop then
  // sees a bar at once and reads nothing, and the second expect_first takes the other half.
  p.expect_first(Symbol::Or);
  while (!p.at_end() && !p.here().starts_with(Symbol::Or)) {
    closure_param(p);
    if (!p.eat(Symbol::Comma)) break;
  }
  p.expect_first(Symbol::Or);
  // A closure with a return type must have a block as its body; without one, any expression will
  // do, and that still may not take a brace the enclosing condition needs.
  if (p.eat(Symbol::Arrow)) {
    type(p);
    block(p);
  } else {
    expression_in(p, context.operand());
  }
  return p.finish(start, Kind::ClosureExpr);
}

// async move { ... }
Node async_block(ParseCursor& p) {
  const Mark start = p.mark();
  p.expect(Symbol::Async);
  p.eat(Symbol::Move);
  block(p);
  return p.finish(start, Kind::AsyncBlock);
}

// if a { ... } else if let Some(b) = c { ... } else { ... }
Node if_expr(ParseCursor& p) {
  const Mark start = p.mark();
  // Each `else if` is one more turn of the loop, so the whole chain becomes a single flat
  // ControlExpr and not a nest of them. The loop is left only after an `else` that no `if`
  // follows, and so a last block is due.
  while (p.eat(Symbol::If)) {
    expression_in(p, kCondition);
    block(p);
    if (!p.eat(Symbol::Else)) return p.finish(start, Kind::ControlExpr);
  }
  block(p);
  return p.finish(start, Kind::ControlExpr);
}

// Some(x) if x > 0 => x,
void match_arm(ParseCursor& p) {
  const Mark start = p.mark();
  outer_attributes(p);
  pattern(p);
  if (p.eat(Symbol::If)) expression_in(p, kGuard);
  p.expect(Symbol::FatArrow);
  // With Start::MatchArm a leading block ends the body, so in `A => {} (b, c) => 1` the
  // parentheses belong to the next pattern and are not call arguments.
  const Node body = expression_in(p, {false, false, Start::MatchArm});
  // The comma may be left out after the last arm and after a block-like body. In other cases the
  // expect is there to fail, as eat has already found no comma.
  if (!p.eat(Symbol::Comma) && !p.at_end() && !is_block_like(body)) p.expect(Symbol::Comma);
  p.finish(start, Kind::MatchArm);
}

// match value { ... }
Node match_expr(ParseCursor& p) {
  const Mark start = p.mark();
  p.expect(Symbol::Match);
  expression_in(p, kScrutinee);
  group(p, Symbol::Brace, Kind::Group, [](ParseCursor& p) {
    inner_attributes(p);
    while (!p.at_end()) match_arm(p);
  });
  return p.finish(start, Kind::ControlExpr);
}

// 'outer: for x in xs { ... }, while a { ... }, loop { ... }, unsafe { ... }, { ... }
Node loop_or_block_expr(ParseCursor& p) {
  const Mark start = p.mark();
  Kind kind = Kind::ControlExpr;
  if (p.eat(Symbol::Lifetime)) p.expect(Symbol::Colon);
  if (p.eat(Symbol::While)) {
    expression_in(p, kCondition);
  } else if (p.eat(Symbol::For)) {
    pattern(p);
    p.expect(Symbol::In);
    expression_in(p, kScrutinee);
  } else if (!p.eat(Symbol::Loop)) {
    // No loop keyword was found, so this is a block, perhaps labeled or after one of the three
    // keywords below. A label is accepted before any of these forms.
    kind = Kind::BlockExpr;
    if (p.at(Symbol::Unsafe, Symbol::Const, Symbol::Try)) p.bump();
  }
  block(p);
  return p.finish(start, kind);
}

// return x, break 'outer x, yield x, become f(), do yeet error
Node jump_expr(ParseCursor& p, Context context) {
  const Mark start = p.mark();
  // `break` keeps the caller's context for the test below, so the block in `while break { ... }`
  // stays the loop's body. After the other keywords a `{` starts the operand.
  if (p.eat(Symbol::Break)) {
    p.eat(Symbol::Lifetime);
  } else {
    context = {};  // Only `break` leaves a following block to the enclosing `if` or loop.
    if (!p.eat(Symbol::Do)) {
      p.bump();
    } else if (!p.eat_word("yeet")) {
      p.fail("expected", "yeet");
    }
  }
  if (starts_operand(p.here(), context)) expression(p);
  return p.finish(start, Kind::JumpExpr);
}

// let Some(x) = next(), in a condition
Node let_expr(ParseCursor& p, Context context) {
  const Mark start = p.mark();
  p.expect(Symbol::Let);
  pattern(p);
  p.expect(Symbol::Eq);
  // kLetScrutinee limits how loose an operator the scrutinee may hold. In Rust's grammar the `&&`
  // in `let a = b && let c = d` joins two conditions and is not part of `b`.
  binary_expr(p, kLetScrutinee, context.operand());
  return p.finish(start, Kind::LetExpr);
}

// When the expression has a tool's attribute or a `cfg_attr`, the compiler also puts the comma that
// followed it in the macro's input into the fragment.
void fragment_contents(ParseCursor& p) {
  const bool attributed = p.at(Symbol::Pound);
  expression(p);
  if (attributed) p.eat(Symbol::Comma);
}

// The order of the tests matters. Closures can start with `async`, `const` or `for`, as blocks and
// loops do, so they are ruled out first and the cases below may take those keywords at face value.
// On failure the node returned is the tree's none().
Node primary_expr(ParseCursor& p, Context context) {
  if (starts_path(p.here())) return path_expr(p, context);
  if (starts_closure(p.here())) return closure_expr(p, context);
  const Mark start = p.mark();
  switch (p.peek()) {
    case Symbol::Literal:
    case Symbol::True:
    case Symbol::False:
    case Symbol::Underscore: p.bump(); return p.finish(start, Kind::OtherExpr);
    // Grouping parentheses, tuples and `()` are all read as a comma list of this one kind.
    case Symbol::Paren: return comma_group(p, Symbol::Paren, Kind::OtherExpr, expression);
    case Symbol::Bracket: return array_expr(p);
    case Symbol::Fragment: return fragment(p, fragment_contents);
    case Symbol::Async: return async_block(p);
    case Symbol::If: return if_expr(p);
    case Symbol::Match: return match_expr(p);
    case Symbol::Lifetime:
    case Symbol::While:
    case Symbol::For:
    case Symbol::Loop:
    case Symbol::Unsafe:
    case Symbol::Const:
    case Symbol::Try:
    case Symbol::Brace: return loop_or_block_expr(p);
    case Symbol::Return:
    case Symbol::Break:
    case Symbol::Yield:
    case Symbol::Become:
    case Symbol::Do: return jump_expr(p, context);
    case Symbol::Continue:
      p.bump();
      p.eat(Symbol::Lifetime);
      return p.finish(start, Kind::OtherExpr);
    default:
      // Outside a condition, or after an operator other than `&&` in one, `let` falls through to
      // the failure.
      if (p.at(Symbol::Let) && context.allow_let) return let_expr(p, context);
      p.fail("expected an expression");
      return p.tree().none();
  }
}

// What follows a dot: await, field, 0, method::<T>(x)
Node member_expr(ParseCursor& p, Mark start) {
  // In `pair.0. await` the second dot is part of the literal.
  while (p.at(Symbol::Literal) && p.here().text().back() == '.') {
    // The literal's text already ends in the dot that leads to the next member, so the loop goes
    // straight on without a separate Dot token. Each turn wraps all that was read since `start` in
    // one more node.
    p.bump();
    p.finish(start, Kind::PostfixExpr);
  }
  if (p.eat(Symbol::Await)) return p.finish(start, Kind::AwaitExpr);
  if (is_or_holds(p.here(), Symbol::Literal)) {
    p.bump();
    return p.finish(start, Kind::PostfixExpr);
  }
  if (is_path_segment(p.here())) {
    p.bump();
  } else {
    name(p);
  }
  // After a turbofish a call must follow; without one, a name that no parenthesis follows is a
  // field.
  if (p.eat(Symbol::PathSep)) {
    generic_args(p);
  } else if (!p.at(Symbol::Paren)) {
    return p.finish(start, Kind::FieldExpr);
  }
  call_arguments(p);
  return p.finish(start, Kind::PostfixExpr);
}

// f(x)?.field[0].await
Node postfix_expr(ParseCursor& p, Context context) {
  // One mark serves the whole chain, so each step wraps what came before: in `a.b(c)?` the call is
  // a node around `a` and its arguments, and the `?` makes another around that.
  const Mark start = p.mark();
  Node expr = primary_expr(p, context);
  while (true) {
    if (p.eat(Symbol::Dot)) {
      expr = member_expr(p, start);
      continue;
    }
    if (!p.eat(Symbol::Question)) {
      // Tested only after the dot and the question mark: these go on even after a leading block,
      // as in `match x { ... }.f()`, while a parenthesis or bracket there starts the next
      // statement or pattern.
      if (!p.at(Symbol::Paren, Symbol::Bracket) || is_complete(expr, context)) return expr;
      if (p.at(Symbol::Paren)) {
        call_arguments(p);
      } else {
        group(p, Symbol::Bracket, Kind::Group, expression);
      }
    }
    expr = p.finish(start, Kind::PostfixExpr);
  }
}

// The `..end` of a range, whose start may have been read.
Node range_expr(ParseCursor& p, Mark start, Context context) {
  const bool inclusive = p.at(Symbol::DotDotEq);
  p.bump();
  // `..=` must have an end, while `..` may stand alone, as in `a[1..]`.
  if (inclusive || starts_operand(p.here(), context)) {
    binary_expr(p, right_operand(Precedence::Range), context.operand());
  }
  return p.finish(start, Kind::RangeExpr);
}

// !, -, *, &mut, &raw const
bool opt_prefix_operator(ParseCursor& p) {
  if (p.at(Symbol::Bang, Symbol::Minus, Symbol::Star)) return p.eat(p.peek());
  if (!p.at(Symbol::And, Symbol::AndAnd)) return false;
  // `&&` is a single token here but two borrows; a `mut` after it belongs to the inner one, and
  // both share one PrefixExpr.
  p.bump();
  // `raw` is an ordinary name unless `const` or `mut` follows it, so `&raw` borrows a variable and
  // `&raw const x` makes a pointer. The lookahead has to come before the word is eaten.
  if (p.next().is(Symbol::Const, Symbol::Mut) && p.eat_word("raw")) {
    p.bump();
  } else {
    p.eat(Symbol::Mut);
  }
  return true;
}

// Attributes bind like a prefix operator: in `#[attr] a.b + c` they cover `a.b`.
Node prefix_expr(ParseCursor& p, Context context) {
  const Mark start = p.mark();
  if (p.at(Symbol::Pound)) {
    outer_attributes(p);
    // The context is passed on whole, so `let` and a leading block are treated as if the
    // attributes were not there.
    prefix_expr(p, context);
    return p.finish(start, Kind::AttributedExpr);
  }
  if (!opt_prefix_operator(p)) return postfix_expr(p, context);
  // Lets an operator apply to a range that has no start, as in `&..5`. Ranges are otherwise read
  // by binary_expr, which the operand does not pass through.
  if (is_range_operator(p.here())) {
    range_expr(p, p.mark(), context);
  } else {
    prefix_expr(p, context.operand());
  }
  return p.finish(start, Kind::PrefixExpr);
}

// Operands joined by operators that bind at least as tightly as `loosest`.
Node binary_expr(ParseCursor& p, Precedence loosest, Context context) {
  const Mark start = p.mark();
  if (is_range_operator(p.here())) return range_expr(p, start, context);
  Node left = prefix_expr(p, context);
  if (is_complete(left, context)) return left;
  while (true) {
    const Precedence infix = infix_precedence(p.peek());
    // Too loose an operator is left unread for a caller further up, whose own limit may admit it.
    if (infix < loosest) return left;
    // A range ends the loop: its end takes the tighter operators, and nothing more is folded onto
    // it at this level.
    if (infix == Precedence::Range) return range_expr(p, start, context);
    // `a < b < c` fails, as the left side is itself a bare comparison. In `(a < b) < c` the left
    // side is a parenthesized node, so that passes.
    if (infix == Precedence::Compare && precedence_of(left) == infix) {
      p.fail("comparison operators cannot be chained");
    }
    p.bump();
    if (infix == Precedence::Cast) {
      // The type stops before `+`, so `x as u8 + 1` is an addition and not a type with bounds.
      type_no_bounds(p);
      left = p.finish(start, Kind::CastExpr);
    } else {
      // `let` stays allowed along a chain of `&&` only: `a && let b = c` is read, `a || let b = c`
      // is not.
      const bool let_chain = context.allow_let && infix == Precedence::And;
      // The operator's own level sets the limit for its right side. In `a - b * c` that side takes
      // the product; in `a - b - c` it has to stop at the second minus, which this loop then folds
      // onto `a - b`.
      binary_expr(p, right_operand(infix), {context.no_struct, let_chain});
      left = p.finish(start, Kind::BinaryExpr);
    }
  }
}

}  // namespace

void expression(ParseCursor& p) { expression_in(p, {}); }

Node statement_expression(ParseCursor& p) {
  return expression_in(p, {false, false, Start::Statement});
}

void lone_fragment(ParseCursor& p) {
  const Mark start = p.mark();
  const bool attributed = p.at(Symbol::Pound);
  outer_attributes(p);
  fragment(p, fragment_contents);
  // Without attributes the Fragment node stands alone. Operators after the fragment are left to
  // the caller.
  if (attributed) p.finish(start, Kind::AttributedExpr);
}

bool is_literal(Lookahead at) { return at.is(Symbol::Literal, Symbol::True, Symbol::False); }

void signed_literal(ParseCursor& p) {
  p.eat(Symbol::Minus);
  // Only the look goes inside the fragments; the bump below takes the outermost one whole.
  if (!is_literal(inside_fragments(p.here()))) p.fail("expected a literal");
  p.bump();
}

void block_expr(ParseCursor& p) { loop_or_block_expr(p); }

}  // namespace ambimode::grammar
