/*
 * Reads patterns by looking at the next few tokens and handing over to a reader for that form. The
 * outermost reader collects alternatives around `|`; the one below it reads a single alternative
 * and leaves any `|` to its caller. Nested patterns call back into one or the other, depending on
 * whether a bare `|` may stand there. Ranges are recognized late, after their start has been read,
 * and wrap it by reusing its mark.
 */
#include "syntax/grammar/grammar.h"

namespace ambimode::grammar {
namespace {

bool is_pattern_range(Lookahead at) {
  return at.is(Symbol::DotDot, Symbol::DotDotEq, Symbol::DotDotDot);
}

// The `..= 9` of a range, whose start may have been read. A lone `..` is the rest pattern.
void range_pat(ParseCursor& p, Mark start, bool has_start) {
  // Only `..` may lack an end; `..=` and `...` fall through to signed_literal, which demands one.
  const bool end_is_optional = p.at(Symbol::DotDot);
  bool has_end = true;
  p.bump();
  if (starts_path(p.here())) {
    value_path(p);
  } else if (p.at(Symbol::Fragment)) {
    fragment(p, pattern);
  } else if (!end_is_optional || is_literal(p.here()) || p.at(Symbol::Minus)) {
    signed_literal(p);
  } else {
    has_end = false;
  }
  // `0..` has a start and `..=9` an end, so both are ranges. A bare `..` has neither and becomes
  // OtherPat.
  p.finish(start, has_start || has_end ? Kind::RangePat : Kind::OtherPat);
}

void opt_range_after(ParseCursor& p, Mark start) {
  if (is_pattern_range(p.here())) range_pat(p, start, true);
}

// ref mut name @ Some(_)
void binding_pat(ParseCursor& p) {
  const Mark start = p.mark();
  p.eat(Symbol::Mut);
  if (p.eat(Symbol::Ref)) p.eat(Symbol::Mut);
  if (!p.eat(Symbol::SelfValue)) name(p);
  // In `x @ A | B` the `|` ends the binding, so `B` is an alternative to the whole of `x @ A`.
  if (p.eat(Symbol::At)) pattern_no_top_alt(p);
  p.finish(start, Kind::BindingPat);
}

// &mut x, box x
void ref_pat(ParseCursor& p) {
  const Mark start = p.mark();
  // Of `&&x` only the first `&` is taken here; the nested call reads the second, giving two RefPat
  // nodes. The `mut` of `&mut x` belongs to the reference and not to a binding.
  if (p.eat_first(Symbol::And)) {
    p.eat(Symbol::Mut);
  } else {
    p.expect(Symbol::Box);
  }
  pattern_no_top_alt(p);
  p.finish(start, Kind::RefPat);
}

// x: 0, 0: first, ref y, ..
void struct_pat_field(ParseCursor& p) {
  outer_attributes(p);
  if (p.eat(Symbol::DotDot)) return;
  // The colon tells `x: 0` from the shorthand `x`. A literal serves as the field name in `0:
  // first`.
  if (p.at(Symbol::Ident, Symbol::Literal) && p.next().is(Symbol::Colon)) {
    p.bump();
    p.bump();
    pattern(p);
  } else {
    p.eat(Symbol::Box);
    binding_pat(p);
  }
}

// None, Some(x), Point { x, .. }, pat!(...), u8::MIN..=9
void path_pat(ParseCursor& p) {
  const Mark start = p.mark();
  const Node path = value_path(p);
  if (p.at(Symbol::Paren)) {
    comma_group(p, Symbol::Paren, Kind::Group, pattern);
  } else if (p.at(Symbol::Brace)) {
    path.set_kind(Kind::StructPath);
    comma_group(p, Symbol::Brace, Kind::Group, struct_pat_field);
  } else if (is_pattern_range(p.here())) {
    // range_pat finishes the node from the same mark, so the finish below must be skipped.
    return range_pat(p, start, true);
  } else {
    // The result does not matter: with or without macro arguments, the path ends up in an
    // OtherPat.
    opt_macro_arguments(p, path);
  }
  p.finish(start, Kind::OtherPat);
}

// A lone name binds, as far as syntax can tell.
bool starts_binding(Lookahead at) {
  if (!at.is(Symbol::Ident)) return at.is(Symbol::Ref, Symbol::Mut);
  const Lookahead next = at.next();
  // These tokens show that the name is a path, as in `Some(x)` or `MIN..=9`. `None` alone has
  // nothing after it to tell, so it becomes a BindingPat.
  return !next.is(Symbol::PathSep, Symbol::Paren, Symbol::Brace, Symbol::Bang) &&
         !is_pattern_range(next);
}

}  // namespace

void pattern_no_top_alt(ParseCursor& p) {
  const Mark start = p.mark();
  // The order counts. An identifier also starts a path, so bindings are tried first, and a
  // fragment that holds a path must reach path_pat before the general fragment case.
  if (starts_binding(p.here())) {
    binding_pat(p);
  } else if (starts_path(p.here())) {
    path_pat(p);
  } else if (p.at(Symbol::Paren, Symbol::Bracket)) {
    comma_group(p, p.peek(), Kind::OtherPat, pattern);
  } else if (p.at(Symbol::And, Symbol::AndAnd, Symbol::Box)) {
    ref_pat(p);
  } else if (p.eat(Symbol::Underscore) || p.eat(Symbol::Bang)) {
    p.finish(start, Kind::OtherPat);
  } else if (is_pattern_range(p.here())) {
    range_pat(p, start, false);
  } else if (p.at(Symbol::Fragment)) {
    fragment(p, pattern);
    opt_range_after(p, start);
  } else if (is_literal(p.here()) || p.at(Symbol::Minus)) {
    signed_literal(p);
    p.finish(start, Kind::OtherPat);
    // For `0..=9` the `0` is already a finished OtherPat, and the RangePat from the same mark
    // encloses it.
    opt_range_after(p, start);
  } else {
    p.fail("expected a pattern");
  }
}

// | Some(0) | None
void pattern(ParseCursor& p) {
  const Mark start = p.mark();
  // A leading `|` makes an OrPat even of one alternative, while a lone pattern without it gets no
  // extra node.
  bool alternatives = p.eat(Symbol::Or);
  pattern_no_top_alt(p);
  while (p.eat(Symbol::Or)) {
    alternatives = true;
    pattern_no_top_alt(p);
  }
  if (alternatives) p.finish(start, Kind::OrPat);
}

}  // namespace ambimode::grammar
