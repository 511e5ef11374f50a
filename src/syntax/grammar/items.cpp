/*
 * Reads items and the members of impls, traits and extern blocks. item and member both read
 * attributes and hand over to item_after_attributes, which takes visibility and `default` or
 * `final`, asks item_rule for the rule and kind, and falls back to a macro invocation. Bodies lead
 * back to item or member through item_list, so nesting is plain recursion. The parse_ functions at
 * the end start after the attributes and accept less: they demand the body or value that the
 * general rules leave optional.
 */
#include "syntax/grammar/grammar.h"

namespace ambimode::grammar {
namespace {

// Declared early because members and the lists that hold them call each other.
void member(ParseCursor& p);

// { #![attr] fn a() {} fn b() {} }
void item_list(ParseCursor& p, Rule element) {
  const Mark start = p.mark();
  p.open(Symbol::Brace);
  inner_attributes(p);
  while (!p.at_end()) element(p);
  p.close();
  p.finish(start, Kind::Group);
}

void name_or_underscore(ParseCursor& p) {
  if (!p.eat(Symbol::Underscore)) name(p);
}

void opt_rename(ParseCursor& p) {
  if (p.eat(Symbol::As)) name_or_underscore(p);
}

// self, mut self, &'a mut self
bool starts_self_param(Lookahead at) {
  // Skips `&`, a lifetime after it, and `mut`, without reading them.
  if (at.is(Symbol::And)) at = at.next().is(Symbol::Lifetime) ? at.next().next() : at.next();
  if (at.is(Symbol::Mut)) at = at.next();
  // `self::Name` is a path in a pattern and no receiver.
  return at.is(Symbol::SelfValue) && !at.next().is(Symbol::PathSep);
}

// &mut self, self: Box<Self>
void self_param(ParseCursor& p) {
  outer_attributes(p);
  const bool by_reference = p.eat(Symbol::And);
  p.eat(Symbol::Lifetime);
  p.eat(Symbol::Mut);
  p.expect(Symbol::SelfValue);
  // Only a receiver without `&` can have a type written out; after `&self` a colon is left unread.
  if (!by_reference && p.eat(Symbol::Colon)) type(p);
}

// (a, b): (u8, u8), args: ..., ...
void function_param(ParseCursor& p) {
  const Mark start = p.mark();
  outer_attributes(p);
  // function_params has already dealt with a first `self`, so one that turns up here is out of
  // place.
  if (starts_self_param(p.here())) p.fail("`self` must be the first parameter");
  // A variadic parameter is either a bare `...` or a pattern with `...` for its type.
  if (!p.eat(Symbol::DotDotDot)) {
    pattern_no_top_alt(p);
    p.expect(Symbol::Colon);
    if (!p.eat(Symbol::DotDotDot)) type(p);
  }
  p.finish(start, Kind::Param);
}

void function_params(ParseCursor& p) {
  // Looks past the attributes without eating them, as whichever rule is chosen reads them itself.
  if (starts_self_param(after_attributes(p.here()))) {
    self_param(p);
  } else if (!p.at_end()) {
    function_param(p);
  }
  while (p.eat(Symbol::Comma) && !p.at_end()) function_param(p);
}

// const async unsafe extern "C" fn name<T>(x: T) -> T where T: Copy
void signature(ParseCursor& p) {
  p.eat(Symbol::Const);
  p.eat(Symbol::Async);
  // `safe` is an ordinary word elsewhere, so it is matched by its text, and only if `unsafe` is
  // absent.
  if (!p.eat(Symbol::Unsafe)) p.eat_word("safe");
  opt_extern_abi(p);
  p.expect(Symbol::Fn);
  name(p);
  opt_generic_params(p);
  group(p, Symbol::Paren, Kind::Group, function_params);
  if (p.eat(Symbol::Arrow)) type(p);
  opt_where_clause(p);
}

void function(ParseCursor& p) {
  signature(p);
  // Trait methods and foreign functions have no body. The rule allows that anywhere, as a later
  // stage can judge it.
  if (!p.eat(Symbol::Semi)) block(p);
}

// unsafe auto trait Name<T>: Send
void trait_header(ParseCursor& p) {
  p.eat(Symbol::Unsafe);
  p.eat_word("auto");
  p.expect(Symbol::Trait);
  name(p);
  opt_generic_params(p);
  opt_colon_bounds(p);
}

void trait_body(ParseCursor& p) {
  opt_where_clause(p);
  item_list(p, member);
}

// const trait Name { ... }, trait Alias = Read + Write;
void trait_or_alias(ParseCursor& p) {
  p.eat(Symbol::Const);
  trait_header(p);
  // An alias is known only by the `=` after the header, so both forms share the header up to here.
  if (!p.eat(Symbol::Eq)) return trait_body(p);
  bounds(p);
  opt_where_clause(p);
  p.expect(Symbol::Semi);
}

// unsafe impl<T> !Send for Name<T> where T: Copy { ... }
void impl_block(ParseCursor& p) {
  p.eat(Symbol::Unsafe);
  p.expect(Symbol::Impl);
  // In `impl <T as Trait>::Item { ... }` the `<` opens a type, so opt_generic_params must not be
  // called for just any `<`.
  if (starts_generic_params(p.here())) opt_generic_params(p);
  p.eat(Symbol::Const);
  // `!` is also a type of its own. If `{`, `where` or `for` comes right after it, it is left for
  // type to read; in `impl !Send for Name` it is the negation.
  const bool negative =
      !p.next().is(Symbol::Brace, Symbol::Where, Symbol::For) && p.eat(Symbol::Bang);
  type(p);
  // Whether the first type was the trait or the type itself shows only now. A negated impl has to
  // name a trait, so there the `for` is required.
  if (negative || p.at(Symbol::For)) {
    p.expect(Symbol::For);
    type(p);
  }
  opt_where_clause(p);
  item_list(p, member);
}

void impl_item(ParseCursor& p) {
  p.eat(Symbol::Const);
  impl_block(p);
}

// static mut NAME: u8
void static_header(ParseCursor& p) {
  p.expect(Symbol::Static);
  p.eat(Symbol::Mut);
  name(p);
  p.expect(Symbol::Colon);
  type(p);
}

// safe static NAME: u8;   static NAME: u8 = 0;
void static_item(ParseCursor& p) {
  if (!p.eat(Symbol::Unsafe)) p.eat_word("safe");
  static_header(p);
  // Foreign statics have no value, so it may be missing here; parse_static insists on it.
  if (p.eat(Symbol::Eq)) expression(p);
  p.expect(Symbol::Semi);
}

// const NAME: u8 = 0;
void const_item(ParseCursor& p) {
  p.expect(Symbol::Const);
  name_or_underscore(p);
  opt_generic_params(p);
  p.expect(Symbol::Colon);
  type(p);
  if (p.eat(Symbol::Eq)) expression(p);
  opt_where_clause(p);
  p.expect(Symbol::Semi);
}

// type Item<'a>: Send = &'a u8 where Self: 'a;
void type_alias(ParseCursor& p) {
  p.expect(Symbol::Type);
  // `type const N: usize = 3;` goes on as a constant from its `const`.
  if (p.at(Symbol::Const)) return const_item(p);
  name(p);
  opt_generic_params(p);
  opt_colon_bounds(p);
  // The where clause may stand before the `=` or after it, so both places are tried.
  opt_where_clause(p);
  if (p.eat(Symbol::Eq)) type(p);
  opt_where_clause(p);
  p.expect(Symbol::Semi);
}

// { pub x: u8, y: u8 = 0 }
void named_fields(ParseCursor& p) {
  comma_group(p, Symbol::Brace, Kind::Group, [](ParseCursor& p) {
    outer_attributes(p);
    opt_visibility(p);
    p.eat(Symbol::Unsafe);
    name(p);
    p.expect(Symbol::Colon);
    type(p);
    if (p.eat(Symbol::Eq)) expression(p);
  });
}

// (pub u8, u8)
void tuple_fields(ParseCursor& p) {
  comma_group(p, Symbol::Paren, Kind::Group, [](ParseCursor& p) {
    outer_attributes(p);
    opt_visibility(p);
    type(p);
  });
}

// struct Unit;   struct Pair<T>(T, T);   union Bits { ... }
void struct_or_union(ParseCursor& p) {
  p.bump();
  name(p);
  opt_generic_params(p);
  // Remembered because the where clause comes after a tuple's fields but before named ones. A
  // tuple or unit struct then needs its semicolon, and named fields return without one.
  const bool tuple = p.at(Symbol::Paren);
  if (tuple) tuple_fields(p);
  opt_where_clause(p);
  if (!tuple && p.at(Symbol::Brace)) return named_fields(p);
  p.expect(Symbol::Semi);
}

// Move { x: u8 }, Write(String), Quit = 1
void enum_variant(ParseCursor& p) {
  outer_attributes(p);
  opt_visibility(p);
  name(p);
  if (p.at(Symbol::Brace)) {
    named_fields(p);
  } else if (p.at(Symbol::Paren)) {
    tuple_fields(p);
  }
  // Accepted after any shape of variant and not just after a bare name.
  if (p.eat(Symbol::Eq)) expression(p);
}

void enum_item(ParseCursor& p) {
  p.expect(Symbol::Enum);
  name(p);
  opt_generic_params(p);
  opt_where_clause(p);
  comma_group(p, Symbol::Brace, Kind::Group, enum_variant);
}

// std::io::{self, Read as _, prelude::*}
void use_tree(ParseCursor& p) {
  p.eat(Symbol::PathSep);
  // Each turn takes a segment, or a whole path fragment, and its `::`. For `std::io::{self, Read
  // as _}` two turns leave the cursor at the brace, and the group calls this rule again for each
  // element. A path that ends without `::` is a single import and may be renamed.
  while (is_path_segment(p.here()) || holds_path(p.here())) {
    p.bump();
    if (!p.eat(Symbol::PathSep)) return opt_rename(p);
  }
  if (!p.eat(Symbol::Star)) comma_group(p, Symbol::Brace, Kind::Group, use_tree);
}

void use_declaration(ParseCursor& p) {
  p.expect(Symbol::Use);
  use_tree(p);
  p.expect(Symbol::Semi);
}

// mod name;   mod name { ... }
void module(ParseCursor& p) {
  p.eat(Symbol::Unsafe);
  p.expect(Symbol::Mod);
  name(p);
  if (!p.eat(Symbol::Semi)) item_list(p, item);
}

// extern crate self as name;
void extern_crate(ParseCursor& p) {
  p.expect(Symbol::Extern);
  p.expect(Symbol::Crate);
  if (!p.eat(Symbol::SelfValue)) name(p);
  opt_rename(p);
  p.expect(Symbol::Semi);
}

// unsafe extern "C" { ... }
void extern_block(ParseCursor& p) {
  p.eat(Symbol::Unsafe);
  opt_extern_abi(p);
  item_list(p, member);
}

// { ... } or ( ... );
void macro_item_body(ParseCursor& p) {
  const bool braced = p.at(Symbol::Brace);
  token_tree(p);
  // A macro with braces ends itself; one with parentheses or brackets needs the semicolon.
  if (!braced) p.expect(Symbol::Semi);
}

// thread_local! { ... }
void macro_invocation(ParseCursor& p) {
  simple_path(p);
  p.expect(Symbol::Bang);
  macro_item_body(p);
}

// macro_rules! name { ... }
void macro_rules(ParseCursor& p) {
  p.bump();
  p.expect(Symbol::Bang);
  // The name is taken whatever token it is: item_rule sends nothing here that has an opening
  // delimiter in its place.
  p.bump();
  macro_item_body(p);
}

// macro name($x:expr) { ... }
void macro_definition(ParseCursor& p) {
  p.expect(Symbol::Macro);
  name(p);
  // With parameters there are two groups, the first in parentheses; without them the body is the
  // only one.
  if (p.at(Symbol::Paren)) token_tree(p);
  token_tree(p);
}

// `default` or `final`, which may come before any other qualifier.
bool is_defaultness(Lookahead at) {
  // `default` can also be a plain name, as in `default!()`, so the keyword after it has to confirm
  // it.
  return at.is(Symbol::Final) ||
         (at.is_word("default") &&
          at.next().is(Symbol::Fn, Symbol::Const, Symbol::Async, Symbol::Unsafe, Symbol::Extern,
                       Symbol::Impl, Symbol::Type));
}

// `auto` and `safe` are plain names too and count only before the keywords they qualify.
bool is_qualifier(Lookahead at) {
  return at.is(Symbol::Const, Symbol::Async, Symbol::Unsafe) ||
         (at.is_word("auto") && at.next().is(Symbol::Trait)) ||
         (at.is_word("safe") && at.next().is(Symbol::Fn, Symbol::Static, Symbol::Extern));
}

// A null `rule` means that no known item starts here. Rules given without a kind share OtherItem.
struct ItemRule {
  Rule rule = nullptr;
  Kind kind = Kind::OtherItem;
};

// The rule for the item that starts here, after its visibility and defaultness. There is none for a
// macro invocation, nor for the blocks and closures that start with an item's keyword.
ItemRule item_rule(Lookahead at) {
  // Noted before the loop skips it: for `const N: u8 = 0;` the loop stops at the name, and only
  // this tells a constant from a macro's path.
  const bool starts_const = at.is(Symbol::Const);
  while (is_qualifier(at)) at = at.next();
  const Lookahead next = at.next();
  switch (at.symbol()) {
    case Symbol::Fn: return {function, Kind::Function};
    case Symbol::Trait: return {trait_or_alias, Kind::Trait};
    case Symbol::Impl: return {impl_item, Kind::Impl};
    case Symbol::Static:
      // `static || x` and `static move || x` are closures, so a name or `mut` must follow.
      return next.is(Symbol::Ident, Symbol::Mut) ? ItemRule{static_item, Kind::Static} : ItemRule{};
    case Symbol::Type: return {type_alias};
    case Symbol::Struct: return {struct_or_union};
    case Symbol::Enum: return {enum_item};
    case Symbol::Use: return {use_declaration};
    case Symbol::Mod: return {module};
    case Symbol::Macro: return {macro_definition};
    case Symbol::Extern:
      if (next.is(Symbol::Crate)) return {extern_crate};
      // The brace comes straight after `extern` or after its ABI string. Otherwise the word
      // belongs to a function.
      if (next.is(Symbol::Brace) || next.next().is(Symbol::Brace)) return {extern_block};
      return {function, Kind::Function};
    case Symbol::Ident:
    case Symbol::Underscore:
      if (starts_const) return {const_item};
      if (at.is_word("union") && next.is(Symbol::Ident)) return {struct_or_union};
      // Without a name before the delimiter, `macro_rules! { ... }` is an ordinary invocation.
      if (at.is_word("macro_rules") && next.is(Symbol::Bang) && !starts_token_tree(next.next())) {
        return {macro_rules};
      }
      return {};
    default: return {};
  }
}

// An item from after its attributes.
Kind item_after_attributes(ParseCursor& p, Rule in_fragment) {
  // A fragment here is normally a whole item. One that holds a visibility or a path is just the
  // start of an item, as in `$vis fn f() {}` or `$path! { ... }`, and goes on below.
  if (p.at(Symbol::Fragment) && !starts_visibility(p.here()) && !holds_path(p.here())) {
    fragment(p, in_fragment);
    return Kind::Interpolated;
  }
  opt_visibility(p);
  if (is_defaultness(p.here())) p.bump();
  // Without a rule the item is read as a macro invocation, which fails the cursor if there is no
  // path and `!`.
  const ItemRule found = item_rule(p.here());
  (found.rule != nullptr ? found.rule : macro_invocation)(p);
  return found.kind;
}

void member(ParseCursor& p) {
  const Mark start = p.mark();
  outer_attributes(p);
  Kind kind = item_after_attributes(p, member);
  // Turns an item's kind into a member's. Functions stay recognizable, while the other kinds of
  // item become one.
  if (is_item(kind)) kind = kind == Kind::Function ? Kind::Method : Kind::OtherMember;
  p.finish(start, kind);
}

// (crate), (in a::b), but not the type in `struct Pair(pub (u8, u8));`
bool is_restriction(Lookahead at) {
  if (!at.is(Symbol::Paren)) return false;
  const Lookahead first = at.step();
  // `in` cannot start a type, so it settles the matter. The other words need the group to end
  // right after them: `pub (crate)` is a restriction, `pub (crate::A, u8)` a type.
  return first.is(Symbol::In) || (first.is(Symbol::Crate, Symbol::SelfValue, Symbol::Super) &&
                                  first.next().is(Symbol::End));
}

}  // namespace

bool starts_visibility(Lookahead at) {
  // Outside a fragment only a `pub` counts, as nothing at all is also a valid visibility.
  if (!at.is(Symbol::Fragment)) return at.is(Symbol::Pub);
  while (at.is(Symbol::Fragment) && at.step().next().is(Symbol::End)) at = at.step();
  // What is left is an empty fragment's end, the one token it holds, or a fragment of several.
  if (!at.is(Symbol::Fragment)) return at.is(Symbol::End, Symbol::Pub);
  const Lookahead restriction = at.step().next();
  // The only longer contents accepted are `pub` and one parenthesized group, as in `pub(crate)`. A
  // fragment with `pub struct A;` is an item and gives false.
  return at.step().is(Symbol::Pub) && restriction.is(Symbol::Paren) &&
         restriction.next().is(Symbol::End);
}

// pub, pub(crate), $vis
void opt_visibility(ParseCursor& p) {
  if (!starts_visibility(p.here())) return;
  const Mark start = p.mark();
  // A `pub` from a fragment brought its restriction along. Parentheses after the fragment then
  // belong to a field's type, so they are looked at only after a `pub` that stands here itself.
  const bool written_out = p.at(Symbol::Pub);
  p.bump();
  if (written_out && is_restriction(p.here())) {
    group(p, Symbol::Paren, Kind::Group, [](ParseCursor& p) {
      p.eat(Symbol::In);
      simple_path(p);
    });
  }
  p.finish(start, Kind::Visibility);
}

bool starts_item(Lookahead at) {
  return starts_visibility(at) || is_defaultness(at) || item_rule(at).rule != nullptr;
}

bool holds_item(Lookahead at) {
  if (!at.is(Symbol::Fragment) || starts_visibility(at)) return false;
  // Steps back from the token after the fragment, and then past invisible delimiters, to the last
  // token that is really written.
  Lookahead last = at.next().step_back();
  while (last.token().is_invisible()) last = last.step_back();
  while (at.is(Symbol::Fragment) && !starts_visibility(at)) at = after_attributes(at.step());
  // item_rule knows nothing of macro invocations, so `m!(x);` is recognized by its final
  // semicolon.
  return starts_item(at) || last.is(Symbol::Semi);
}

void item(ParseCursor& p) {
  const Mark start = p.mark();
  outer_attributes(p);
  // The argument reads the item before finish runs, so the node covers attributes and item and
  // gets the kind just found.
  p.finish(start, item_after_attributes(p, item));
}

Node file(ParseCursor& p) {
  const Mark start = p.mark();
  inner_attributes(p);
  while (!p.at_end()) item(p);
  return p.finish(start, Kind::File);
}

void parse_impl_block(ParseCursor& p) {
  if (inside_fragments(p.here()).is(Symbol::End)) opt_visibility(p);  // An empty `$vis`.
  // Only `default` is taken here. Without the step in impl_item, a `const` before `impl` fails the
  // cursor.
  p.eat_word("default");
  impl_block(p);
}

void parse_trait(ParseCursor& p) {
  // Goes straight from header to body, so an alias with `=` fails when the brace is expected.
  opt_visibility(p);
  trait_header(p);
  trait_body(p);
}

void parse_function(ParseCursor& p) {
  opt_visibility(p);
  // signature would accept `safe`, which the general rule needs, so it is refused beforehand.
  if (p.here().is_word("safe")) p.fail("expected", "fn");
  signature(p);
  block(p);
}

// Takes neither `safe` nor `unsafe`, unlike static_item, and requires the value.
void parse_static(ParseCursor& p) {
  opt_visibility(p);
  static_header(p);
  p.expect(Symbol::Eq);
  expression(p);
  p.expect(Symbol::Semi);
}

}  // namespace ambimode::grammar
