/*
 * Reads outer and inner attributes, each a `#`, perhaps a `!`, and a bracketed group whose
 * contents go to meta. Two of the entry points eat attributes at the cursor, while
 * after_attributes only looks past them, so a caller can choose a rule before they are read.
 */
#include "syntax/grammar/grammar.h"

namespace ambimode::grammar {
namespace {

bool starts_outer_attribute(Lookahead at) {
  return at.is(Symbol::Pound) && at.next().is(Symbol::Bracket);
}

void attribute_contents(ParseCursor& p) {
  if (p.at(Symbol::Fragment) && p.next().is(Symbol::End)) {
    fragment(p, attribute_contents);
  } else {
    meta(p);
  }
}

// #[inline], #![no_std]
void attribute(ParseCursor& p, Kind kind) {
  const Mark start = p.mark();
  p.expect(Symbol::Pound);
  if (kind == Kind::InnerAttribute) p.expect(Symbol::Bang);
  group(p, Symbol::Bracket, Kind::Group, attribute_contents);
  p.finish(start, kind);
}

}  // namespace

void outer_attributes(ParseCursor& p) {
  while (p.at(Symbol::Pound)) attribute(p, Kind::OuterAttribute);
}

// Looks for both tokens, so an outer attribute that belongs to the first item is left unread.
void inner_attributes(ParseCursor& p) {
  while (p.at(Symbol::Pound) && p.next().is(Symbol::Bang)) attribute(p, Kind::InnerAttribute);
}

Lookahead after_attributes(Lookahead at) {
  while (starts_outer_attribute(at)) at = at.next().next();
  return at;
}

// tokio::test, cfg(unix), unsafe(no_mangle), doc = "text"
Node meta(ParseCursor& p) {
  const Mark start = p.mark();
  // `unsafe` takes the place of the path; its parentheses are then the token tree below.
  if (!p.eat(Symbol::Unsafe)) simple_path(p);
  if (starts_token_tree(p.here())) {
    token_tree(p);
  } else if (p.eat_first(Symbol::Eq)) {
    // expression would accept an attribute here, so it has to be refused first.
    if (starts_outer_attribute(p.here())) p.fail("unexpected attribute inside of attribute");
    expression(p);
  }
  return p.finish(start, Kind::Meta);
}

}  // namespace ambimode::grammar
