/*
 * Reads delimited groups and looks into the invisible ones that macro fragments leave behind.
 * group and comma_group open a group, hand its contents to the caller's rule and close it again;
 * the other rules vary that for generic lists and for groups taken unread. The lookahead functions
 * move in two ways: step enters a group, next goes past it.
 */
#include "syntax/grammar/grammar.h"

namespace ambimode::grammar {

Node group(ParseCursor& p, Symbol delimiter, Kind kind, Rule contents) {
  const Mark start = p.mark();
  p.open(delimiter);
  // If the group did not open, the cursor is not inside it, and the contents rule would read the
  // wrong tokens.
  if (!p.failed()) contents(p);
  p.close();
  return p.finish(start, kind);
}

Node comma_group(ParseCursor& p, Symbol delimiter, Kind kind, Rule element) {
  const Mark start = p.mark();
  p.open(delimiter);
  while (!p.at_end()) {
    element(p);
    // Asked for after each element but the last, so one trailing comma passes, while a lone or
    // doubled one reaches `element` as its first token.
    if (!p.at_end()) p.expect(Symbol::Comma);
  }
  p.close();
  return p.finish(start, kind);
}

void angle_elements(ParseCursor& p, Rule element) {
  const Mark start = p.mark();
  // `starts_with` also sees the `>` at the front of `>>`, which closes two lists at once.
  while (!p.at_end() && !p.here().starts_with(Symbol::Gt)) {
    element(p);
    if (!p.eat(Symbol::Comma)) break;
  }
  p.finish(start, Kind::List);
}

bool starts_token_tree(Lookahead at) {
  return at.is(Symbol::Paren, Symbol::Bracket, Symbol::Brace);
}

void token_tree(ParseCursor& p) {
  const Mark start = p.mark();
  if (!starts_token_tree(p.here())) p.fail("expected a delimited group");
  p.bump();
  p.finish(start, Kind::TokenTree);
}

Node fragment(ParseCursor& p, Rule contents) {
  return group(p, Symbol::Fragment, Kind::Fragment, contents);
}

Lookahead inside_fragments(Lookahead at) {
  while (at.is(Symbol::Fragment)) at = at.step();
  return at;
}

bool is_or_holds(Lookahead at, Symbol symbol) {
  while (at.is(Symbol::Fragment) && at.step().next().is(Symbol::End)) at = at.step();
  return at.is(symbol);
}

// A `path` or `ty` fragment is spelled as in a type wherever it is used, so `Vec<u8>::new` has to
// be told from the expression `a < b`: outside angle brackets it holds only names and `::`.
bool holds_path(Lookahead at) {
  if (!at.is(Symbol::Fragment)) return false;
  // The position after the fragment bounds the walk, which enters nested fragments and so cannot
  // stop at the first End it meets.
  const uint32_t end = at.next().position();
  int angles = 0;
  bool after_segment = false;
  for (; at.position() < end; at = at.is(Symbol::Fragment, Symbol::End) ? at.step() : at.next()) {
    // `>>` closes two levels and `<<` opens two. In `Vec<Vec<u8>>::new` the depth goes 1, 2, then
    // 0 at `>>`.
    const auto width = static_cast<int>(symbol_width(at.symbol()));
    if (at.is(Symbol::Lt, Symbol::Shl)) {
      angles += width;
    } else if (at.is(Symbol::Gt, Symbol::Shr) && angles >= width) {
      angles -= width;
      after_segment = true;
    } else if (angles > 0) {
      // `a < b && c > ::d`, unlike `Vec<&&u8>::new`
      const bool after_operand = at.step_back().is(Symbol::Ident, Symbol::Literal, Symbol::End);
      if (after_operand && at.is(Symbol::AndAnd, Symbol::OrOr, Symbol::Or)) return false;
    } else if (at.is(Symbol::PathSep) || (is_path_segment(at) && !after_segment)) {
      // True after a name and false after `::`, so two names in a row end in the `return false`
      // below.
      after_segment = !at.is(Symbol::PathSep);
    } else if (!at.is(Symbol::Fragment, Symbol::End)) {
      return false;
    }
  }
  // The path must end in a name or its arguments with every `<` closed. `a < b` ends at depth 1
  // and is therefore an expression.
  return angles == 0 && after_segment;
}

}  // namespace ambimode::grammar
