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
void expr_stmt(ParseCursor& p) {
  const Mark start = p.mark();
  const Lookahead first = after_attributes(p.here());
  const Node expr = statement_expression(p);
  const bool lone_fragment =
      first.is(Symbol::Fragment) && first.next().position() == p.here().position();
  if (p.at_end() || lone_fragment || is_block_like(expr) || is_braced_macro(expr)) {
    p.eat(Symbol::Semi);
  } else {
    p.expect(Symbol::Semi);
  }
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
