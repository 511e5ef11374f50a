#include "syntax/grammar/grammar.h"
#include "syntax/precedence.h"

namespace ambimode::grammar {
namespace {

// A `stmt` fragment is a whole statement without its `;`.
enum class Terminator { Required, Optional };

void statement(ParseCursor& p, Terminator terminator);

bool starts_let(Lookahead at) {
  return at.is(Symbol::Let) || (at.is(Symbol::Super) && at.next().is(Symbol::Let));
}

// Whether a fragment is here that holds a statement other than an expression.
bool holds_statement(Lookahead at) {
  if (!at.is(Symbol::Fragment)) return false;
  if (holds_item(at)) return true;
  while (at.is(Symbol::Fragment)) at = after_attributes(at.step());
  return starts_let(at);
}

// let Some(x): Option<u8> = next() else { return };
void let_stmt(ParseCursor& p, Terminator terminator) {
  const Mark start = p.mark();
  outer_attributes(p);
  p.eat(Symbol::Super);
  p.expect(Symbol::Let);
  pattern_no_top_alt(p);
  if (p.eat(Symbol::Colon)) type(p);
  if (p.eat(Symbol::Eq)) {
    expression(p);
    if (p.eat(Symbol::Else)) block(p);
  }
  if (terminator == Terminator::Required || !p.at_end()) p.expect(Symbol::Semi);
  p.finish(start, Kind::LetStmt);
}

// run();   if ready { run() }   println! { "done" }
Node expr_stmt(ParseCursor& p) {
  const Mark start = p.mark();
  const Lookahead first = after_attributes(p.here());
  const Node expr = statement_expression(p);
  const bool only_a_fragment =
      first.is(Symbol::Fragment) && first.next().position() == p.here().position();
  if (p.at_end() || only_a_fragment || is_block_like(expr) || is_braced_macro(expr)) {
    p.eat(Symbol::Semi);
  } else {
    p.expect(Symbol::Semi);
  }
  p.finish(start, Kind::ExprStmt);
  return expr;
}

// `a * b = c`, which can only be meant as `a` and then `*b = c`.
bool assigns_to_an_operation(Node expr) {
  return precedence_of(expr) == Precedence::Assign && expr.front().is(Kind::BinaryExpr);
}

// `$expr [0]` is one statement and `$stmt [0, 1]` is two, and the fragments look alike. The longer
// reading wins if it makes sense. Its failure is remembered, or nested blocks that each start this
// way would take exponential time.
void fragment_led_stmt(ParseCursor& p) {
  const uint32_t position = p.here().position();
  if (!p.state().has_failed_at(position)) {
    ParseCursor longer = fork_cursor(p);
    const Node expr = expr_stmt(longer);
    if (longer.failed() ? longer.failure().too_deep : !assigns_to_an_operation(expr)) {
      return advance_cursor_to(p, longer);
    }
    p.state().remember_failure_at(position);
  }
  const Mark start = p.mark();
  lone_fragment(p);
  p.finish(start, Kind::ExprStmt);
}

// #[cfg(unix)] $statement
void interpolated_stmt(ParseCursor& p) {
  const Mark start = p.mark();
  outer_attributes(p);
  fragment(p, [](ParseCursor& p) { statement(p, Terminator::Optional); });
  p.finish(start, Kind::Interpolated);
}

void statement(ParseCursor& p, Terminator terminator) {
  if (p.eat(Symbol::Semi)) return;
  const Lookahead first = after_attributes(p.here());
  if (starts_let(first)) {
    let_stmt(p, terminator);
  } else if (starts_item(first)) {
    item(p);
  } else if (holds_statement(first)) {
    interpolated_stmt(p);
  } else if (first.is(Symbol::Fragment)) {
    fragment_led_stmt(p);
  } else {
    expr_stmt(p);
  }
}

}  // namespace

bool starts_block(Lookahead at) { return is_or_holds(at, Symbol::Brace); }

// { #![allow(unused)] let x = 1; x }
void block(ParseCursor& p) {
  if (p.at(Symbol::Fragment)) {
    fragment(p, block);
    return;
  }
  group(p, Symbol::Brace, Kind::Block, [](ParseCursor& p) {
    inner_attributes(p);
    while (!p.at_end()) statement(p, Terminator::Required);
  });
}

}  // namespace ambimode::grammar
