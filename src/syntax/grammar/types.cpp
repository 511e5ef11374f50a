/*
 * Reads types, choosing the form by the first token. A flag travels down with each choice and says
 * whether a `+` after the type continues it as a list of bounds or is left for the caller. Forms
 * whose beginning is ambiguous are read as a plain type first and enclosed in a larger node if a
 * `+` follows. For this the start mark is taken before anything is read and passed to the helpers.
 */
#include "syntax/grammar/grammar.h"

namespace ambimode::grammar {
namespace {

// Whether a `+` belongs to the type being read or to what surrounds it.
enum class Plus { Taken, Left };

void type_element(ParseCursor& p) { type(p); }

// &'a mut T, *const T
Node pointer_type(ParseCursor& p) {
  const Mark start = p.mark();
  // `&&T` is read as two nested references, one `&` at each level.
  if (p.eat_first(Symbol::And)) {
    p.eat(Symbol::Lifetime);
    p.eat(Symbol::Mut);
  } else {
    p.expect(Symbol::Star);
    if (!p.eat(Symbol::Mut)) p.expect(Symbol::Const);
  }
  // In `&A + B` the `+` is not part of the pointee; it stays for what encloses the pointer.
  type_no_bounds(p);
  return p.finish(start, Kind::PointerType);
}

// [u8], [u8; 4]
Node slice_or_array_type(ParseCursor& p) {
  return group(p, Symbol::Bracket, Kind::OtherType, [](ParseCursor& p) {
    type(p);
    if (p.eat(Symbol::Semi)) expression(p);
  });
}

// u8, len: usize, ...
void fn_pointer_param(ParseCursor& p) {
  outer_attributes(p);
  // Looks past one `mut`, `&` or `&&` for a name and its colon. `&x: u8` thus has a pattern, while
  // in `&u8` no colon follows and the whole is a type.
  const Lookahead name = p.at(Symbol::Mut, Symbol::And, Symbol::AndAnd) ? p.next() : p.here();
  if (name.next().is(Symbol::Colon)) {
    pattern_no_top_alt(p);
    p.expect(Symbol::Colon);
  }
  if (!p.eat(Symbol::DotDotDot)) type(p);
}

// unsafe extern "C" fn(u8) -> u8
Node fn_pointer_type(ParseCursor& p, Mark start) {
  p.eat(Symbol::Unsafe);
  opt_extern_abi(p);
  p.expect(Symbol::Fn);
  comma_group(p, Symbol::Paren, Kind::Group, fn_pointer_param);
  if (p.eat(Symbol::Arrow)) type_no_bounds(p);
  return p.finish(start, Kind::FnPointerType);
}

// The bounds of `dyn Read + Send` or `impl Display`.
Node bounds_type(ParseCursor& p, Mark start, Plus plus) {
  if (plus == Plus::Taken) {
    bounds(p);
  } else {
    // With the `+` left, `&dyn Read + Send` takes only `Read` as its bound.
    opt_single_bound(p);
  }
  return p.finish(start, Kind::BoundsType);
}

// Read + Send, a trait object of Rust 2018, once its first bound has been read as a type.
Node opt_more_bounds(ParseCursor& p, Mark start, Node first, Plus plus) {
  // The flag is tested before the `+` is eaten, so a refused `+` stays in the input. In `Read +
  // Send` the finished path `Read` becomes part of a BoundsType that begins at its mark.
  if (plus == Plus::Left || !p.eat(Symbol::Plus)) return first;
  return bounds_type(p, start, plus);
}

// Vec<u8>, <T as Iterator>::Item, ty!(...)
Node path_type(ParseCursor& p, Plus plus) {
  const Mark start = p.mark();
  const Node path = type_path(p, Kind::TypePath);
  if (opt_macro_arguments(p, path)) return p.finish(start, Kind::OtherType);
  return opt_more_bounds(p, start, path, plus);
}

Node any_type(ParseCursor& p, Plus plus) {
  const Mark start = p.mark();
  switch (p.peek()) {
    case Symbol::Bang:
    case Symbol::Underscore: p.bump(); return p.finish(start, Kind::OtherType);
    case Symbol::And:
    case Symbol::AndAnd:
    case Symbol::Star: return pointer_type(p);
    case Symbol::Bracket: return slice_or_array_type(p);
    case Symbol::Paren: {
      const Node tuple = comma_group(p, Symbol::Paren, Kind::OtherType, type_element);
      // A parenthesized type may itself be the first bound, as in `(Read) + Send`.
      return opt_more_bounds(p, start, tuple, plus);
    }
    case Symbol::Fn:
    case Symbol::Extern:
    case Symbol::Unsafe: return fn_pointer_type(p, start);
    case Symbol::For:
      opt_binder(p);
      // A binder may precede a function pointer, `for<'a> fn(&'a u8)`, or a bound, `for<'a> Fn(&'a
      // u8)`; the token after it decides.
      if (p.at(Symbol::Fn, Symbol::Unsafe, Symbol::Extern)) return fn_pointer_type(p, start);
      return bounds_type(p, start, plus);
    case Symbol::Dyn:
    case Symbol::Impl: p.bump(); return bounds_type(p, start, plus);
    case Symbol::Lifetime:
    case Symbol::Question: return bounds_type(p, start, plus);
    case Symbol::Fragment:
      // A path in a fragment may go on outside it, as in `$t::Item` or `$name!(...)`, and is then
      // read by path_type. Otherwise the fragment is a complete type.
      if (p.next().is(Symbol::PathSep, Symbol::Bang) && holds_path(p.here())) break;
      return opt_more_bounds(p, start, fragment(p, type_element), plus);
    default:
      if (!starts_path(p.here())) p.fail("expected a type");
  }
  return path_type(p, plus);
}

}  // namespace

Node type(ParseCursor& p) { return any_type(p, Plus::Taken); }

Node type_no_bounds(ParseCursor& p) { return any_type(p, Plus::Left); }

// extern "C"
void opt_extern_abi(ParseCursor& p) {
  // The ABI string is optional, so `extern fn()` passes, and without `extern` nothing is consumed.
  if (p.eat(Symbol::Extern) && is_or_holds(p.here(), Symbol::Literal)) p.bump();
}

}  // namespace ambimode::grammar
