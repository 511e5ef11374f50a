/*
 * Reads the parts of a declaration that deal with generics: parameter lists, `for<...>` binders,
 * bounds and where clauses. Parameters and predicates both come down to bounds, which repeats
 * bound, and that leads to trait_reference for all but lifetimes and `use<...>`. The rules call
 * one another in a circle, since a bound can have a binder and a binder has parameters with
 * bounds. starts_generic_params only looks, for callers to whom a `<` may also mean a qualified
 * path.
 */
#include "syntax/grammar/grammar.h"

namespace ambimode::grammar {
namespace {

// 'a: 'b, T: Clone = u8, const N: usize = 3
void generic_param(ParseCursor& p) {
  const Mark start = p.mark();
  Kind kind = Kind::OtherGenericParam;
  outer_attributes(p);
  if (p.eat(Symbol::Lifetime)) {
    opt_colon_bounds(p);
  } else if (p.eat(Symbol::Const)) {
    name(p);
    p.expect(Symbol::Colon);
    type(p);
    // The default of a const parameter is a generic argument and not a free expression, as a bare
    // `>` must end the list.
    if (p.eat(Symbol::Eq)) const_arg(p);
  } else {
    kind = Kind::TypeParam;
    name(p);
    opt_colon_bounds(p);
    if (p.eat(Symbol::Eq)) type(p);
  }
  p.finish(start, kind);
}

void generic_param_list(ParseCursor& p) {
  p.expect_first(Symbol::Lt);
  angle_elements(p, generic_param);
  // Takes only the first character of the token where it is a longer one. In `<T: Into<U>>` the
  // `>>` closes two lists, and in `<T>=` the `=` is still needed.
  p.expect_first(Symbol::Gt);
}

// 'a: 'b, for<'a> &'a T: Add
void where_predicate(ParseCursor& p) {
  const Mark start = p.mark();
  outer_attributes(p);
  // Decides both the reading and the kind: a lifetime has neither a binder nor a type before its
  // colon.
  const bool on_lifetime = p.eat(Symbol::Lifetime);
  if (!on_lifetime) {
    opt_binder(p);
    type(p);
  }
  p.expect(Symbol::Colon);
  bounds(p);
  p.finish(start, on_lifetime ? Kind::LifetimePredicate : Kind::TypePredicate);
}

// const, ~const, [const]
void opt_constness(ParseCursor& p) {
  if (p.at(Symbol::Bracket)) {
    group(p, Symbol::Bracket, Kind::Group, [](ParseCursor& p) { p.expect(Symbol::Const); });
  } else if (p.eat(Symbol::Tilde)) {
    p.expect(Symbol::Const);
  } else {
    p.eat(Symbol::Const);
  }
}

// for<'a> Fn(&'a u8), ?Sized
void trait_reference(ParseCursor& p) {
  opt_binder(p);
  opt_constness(p);
  p.eat(Symbol::Async);
  // At most one of the two modifiers is taken.
  if (!p.eat(Symbol::Question)) p.eat(Symbol::Bang);
  // The binder is accepted before the modifiers or after them.
  opt_binder(p);
  type_path(p, Kind::TraitPath);
}

// A path may be hidden in fragments, so that test looks inside them; the keywords and signs have
// to stand here themselves.
bool starts_bound(Lookahead at) {
  const Lookahead first = inside_fragments(at);
  return is_path_segment(first) || first.is(Symbol::PathSep) ||
         at.is(Symbol::Lifetime, Symbol::Use, Symbol::Paren, Symbol::For, Symbol::Question,
               Symbol::Bang, Symbol::Const, Symbol::Tilde, Symbol::Bracket, Symbol::Async);
}

// 'a, use<'a, T>, Clone, (?Sized)
void bound(ParseCursor& p) {
  const Mark start = p.mark();
  if (p.eat(Symbol::Lifetime)) {
    p.finish(start, Kind::LifetimeBound);
  } else if (p.eat(Symbol::Use)) {
    p.expect_first(Symbol::Lt);
    angle_elements(p, [](ParseCursor& p) {
      const Mark capture = p.mark();
      // Lifetimes and `Self` are no plain names, so they are tried first.
      if (!p.eat(Symbol::Lifetime) && !p.eat(Symbol::SelfType)) name(p);
      p.finish(capture, Kind::Capture);
    });
    p.expect_first(Symbol::Gt);
    p.finish(start, Kind::UseBound);
  } else if (p.at(Symbol::Paren)) {
    group(p, Symbol::Paren, Kind::TraitBound, trait_reference);
  } else {
    trait_reference(p);
    p.finish(start, Kind::TraitBound);
  }
}

}  // namespace

bool starts_generic_params(Lookahead at) {
  if (!at.is(Symbol::Lt)) return false;
  const Lookahead first = at.next();
  // One name is not enough: `<T>` and `<T: Copy>` declare, but `<T as Trait>::Item` is a path.
  // What follows the name tells them apart. An empty `<>` counts as parameters.
  if (first.is(Symbol::Ident, Symbol::Lifetime)) {
    const Lookahead second = first.next();
    return second.starts_with(Symbol::Gt) || second.is(Symbol::Comma, Symbol::Colon, Symbol::Eq);
  }
  return first.starts_with(Symbol::Gt) || first.is(Symbol::Pound, Symbol::Const);
}

// <'a, T: Clone>
void opt_generic_params(ParseCursor& p) {
  if (!p.at(Symbol::Lt)) return;
  const Mark start = p.mark();
  generic_param_list(p);
  p.finish(start, Kind::GenericParams);
}

// for<'a>
void opt_binder(ParseCursor& p) {
  const Mark start = p.mark();
  if (!p.eat(Symbol::For)) return;
  generic_param_list(p);
  p.finish(start, Kind::Binder);
}

// where T: Clone, 'a: 'b
void opt_where_clause(ParseCursor& p) {
  const Mark start = p.mark();
  if (!p.eat(Symbol::Where)) return;
  const Mark predicates = p.mark();
  // The clause may be empty or end in a comma, so the loop stops at whatever can follow it: the
  // body, a `;`, a `=` or the end of the tokens. The List node is made even when it holds nothing.
  while (!p.at(Symbol::End, Symbol::Semi, Symbol::Eq) && !starts_block(p.here())) {
    where_predicate(p);
    if (!p.eat(Symbol::Comma)) break;
  }
  p.finish(predicates, Kind::List);
  p.finish(start, Kind::WhereClause);
}

// Clone + 'static
void bounds(ParseCursor& p) {
  const Mark start = p.mark();
  // Reads no bounds in `T:` and allows a trailing `+`. The Bounds node is made in each case, empty
  // if need be.
  while (starts_bound(p.here())) {
    bound(p);
    if (!p.eat_first(Symbol::Plus)) break;
  }
  p.finish(start, Kind::Bounds);
}

// Gives the same Bounds node as bounds does, but leaves a `+` unread.
void opt_single_bound(ParseCursor& p) {
  const Mark start = p.mark();
  if (starts_bound(p.here())) bound(p);
  p.finish(start, Kind::Bounds);
}

void opt_colon_bounds(ParseCursor& p) {
  if (p.eat(Symbol::Colon)) bounds(p);
}

}  // namespace ambimode::grammar
