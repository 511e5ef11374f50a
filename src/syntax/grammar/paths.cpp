/*
 * Reads paths and their generic arguments into nodes. The three public path readers share one
 * routine and differ in the style they pass, which decides whether a segment may have arguments
 * and whether these need `::` first, and in the kind they give the node. Arguments are types or
 * constants, which may hold paths again, so the reading recurses. Some nodes get their final kind
 * only once a later token shows what the path names.
 */
#include "syntax/grammar/grammar.h"

namespace ambimode::grammar {
namespace {

// Which generic arguments a segment may have.
enum class Style { Simple, Value, Type };

// `<<` counts too, since `Vec<<T as Iterator>::Item>` opens two lists with one token. The readers
// that follow take a single `<` through expect_first.
bool starts_angle(Lookahead at) { return at.is(Symbol::Lt, Symbol::Shl); }

void expected_identifier(ParseCursor& p) {
  if (is_keyword(p.peek())) {
    p.fail("expected identifier, found keyword", spelling(p.peek()));
  } else {
    p.fail("expected identifier");
  }
}

// (u8, u8) -> bool, (..)
void parenthesized_args(ParseCursor& p) {
  const Mark start = p.mark();
  comma_group(p, Symbol::Paren, Kind::Group, [](ParseCursor& p) {
    if (!p.eat(Symbol::DotDot)) type(p);
  });
  // A `+` after the return type is left alone, so in `Fn(u8) -> A + Send` the bound `Send` goes to
  // what surrounds the arguments.
  if (p.eat(Symbol::Arrow)) type_no_bounds(p);
  p.finish(start, Kind::ParenthesizedArgs);
}

// Vec<u8>, collect::<Vec<_>>, Fn(u8)
void path_segment(ParseCursor& p, Style style) {
  const Mark start = p.mark();
  if (!is_path_segment(p.here())) expected_identifier(p);
  p.bump();
  // The `::` is taken only if arguments follow it. In `a::b` it stays for the loop in
  // path_segments, and in a value `a < b` the `<` is left as an operator.
  const bool turbofish = style != Style::Simple && p.at(Symbol::PathSep) &&
                         (starts_angle(p.next()) || p.next().is(Symbol::Paren));
  if (turbofish) p.bump();
  if (turbofish || style == Style::Type) {
    if (starts_angle(p.here())) {
      generic_args(p);
    } else if (p.at(Symbol::Paren)) {
      parenthesized_args(p);
    }
  }
  p.finish(start, Kind::PathSegment);
}

// <Vec<u8> as IntoIterator>
void qualified_self(ParseCursor& p) {
  const Mark start = p.mark();
  p.expect_first(Symbol::Lt);
  type(p);
  if (p.eat(Symbol::As)) type_path(p, Kind::OtherPath);
  p.expect_first(Symbol::Gt);
  p.finish(start, Kind::QualifiedSelf);
  if (!p.at(Symbol::PathSep)) p.fail("expected", "::");
}

// The invisible delimiters of a fragment become children of the path itself, so that a path's
// segments are always its own children.
void path_segments(ParseCursor& p, Style style) {
  if (p.at(Symbol::Fragment)) {
    p.open(Symbol::Fragment);
    // The fragment's own segments are read as in a type, whatever the outer style, so it may hold
    // `Vec<u8>` without `::`. The loop below then goes on in the outer style.
    path_segments(p, Style::Type);
    p.close();
  } else if (style != Style::Simple && starts_angle(p.here())) {
    qualified_self(p);
  } else if (!p.at(Symbol::PathSep) || is_keyword(p.next().symbol())) {
    p.eat(Symbol::PathSep);
    path_segment(p, style);
  }
  while (p.eat(Symbol::PathSep)) {
    if (!is_path_segment(p.here())) p.fail("expected path segment after", "::");
    path_segment(p, style);
  }
}

Node path(ParseCursor& p, Style style, Kind kind) {
  const Mark start = p.mark();
  path_segments(p, style);
  return p.finish(start, kind);
}

// u8, 3, { N + 1 }. A lone `N` reads as a type.
Node type_or_const(ParseCursor& p) {
  const Lookahead first = inside_fragments(p.here());
  // `unsafe` or `const` alone settles nothing: `unsafe fn()` must stay a type.
  const Lookahead block = first.is(Symbol::Unsafe, Symbol::Const) ? first.next() : first;
  if (!is_literal(first) && !first.is(Symbol::Minus) && !starts_block(block)) return type(p);
  const_arg(p);
  // The empty node keeps generic_arg from taking a constant for the name of an associated item.
  return p.tree().none();
}

// 'a, u8, 3, Item = u8, Item: Send
void generic_arg(ParseCursor& p) {
  const Mark start = p.mark();
  // In `'a + Send` the lifetime is the first bound of a type, so it falls through to the type
  // reader.
  if (p.at(Symbol::Lifetime) && !p.next().is(Symbol::Plus)) {
    p.bump();
    p.finish(start, Kind::OtherGenericArg);
    return;
  }
  const Node first = type_or_const(p).unwrapped();
  // `Item = u8` is first read as the type `Item`; only the `=` or `:` after it shows that it was a
  // name, and its kind is then changed. Any other argument stands as it was read.
  if (!first.is(Kind::TypePath) || !p.at(Symbol::Eq, Symbol::Colon)) return;
  first.set_kind(Kind::OtherPath);
  if (p.eat(Symbol::Eq)) {
    type_or_const(p);
    p.finish(start, Kind::AssocBinding);
  } else {
    opt_colon_bounds(p);
    p.finish(start, Kind::OtherGenericArg);
  }
}

}  // namespace

void name(ParseCursor& p) {
  if (!p.eat(Symbol::Ident)) expected_identifier(p);
}

bool is_path_segment(Lookahead at) {
  return at.is(Symbol::Ident, Symbol::SelfValue, Symbol::SelfType, Symbol::Super, Symbol::Crate);
}

bool starts_path(Lookahead at) {
  return is_path_segment(at) || at.is(Symbol::PathSep) || starts_angle(at) || holds_path(at);
}

void simple_path(ParseCursor& p) { path(p, Style::Simple, Kind::OtherPath); }

Node type_path(ParseCursor& p, Kind kind) { return path(p, Style::Type, kind); }

Node value_path(ParseCursor& p) { return path(p, Style::Value, Kind::ValuePath); }

// <'a, u8, Item = u8>
void generic_args(ParseCursor& p) {
  const Mark start = p.mark();
  p.expect_first(Symbol::Lt);
  angle_elements(p, generic_arg);
  // Takes one `>` at a time, so the `>>` of `Vec<Vec<u8>>` closes both lists.
  p.expect_first(Symbol::Gt);
  p.finish(start, Kind::GenericArgs);
}

// -3, N, { N + 1 }
void const_arg(ParseCursor& p) {
  const Mark start = p.mark();
  // This test must precede starts_path, which also accepts a fragment that holds a path.
  if (p.at(Symbol::Fragment)) {
    fragment(p, expression);
  } else if (p.at(Symbol::Brace, Symbol::Const)) {
    block_expr(p);
  } else if (starts_path(p.here())) {
    value_path(p);
  } else {
    signed_literal(p);
  }
  p.finish(start, Kind::ConstArg);
}

// Consumes nothing when it returns false. On success the caller still has to finish the node
// around the path and its arguments.
bool opt_macro_arguments(ParseCursor& p, Node path) {
  if (!p.at(Symbol::Bang) || !starts_token_tree(p.next())) return false;
  path.set_kind(Kind::OtherPath);
  p.bump();
  token_tree(p);
  return true;
}

}  // namespace ambimode::grammar
