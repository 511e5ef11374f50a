// The rules of Rust's grammar that more than one file needs. A rule reads its production at the
// cursor and fails the cursor if that is not there; one that may find nothing starts with `opt_` or
// is named in the plural. Functions that take a `Lookahead` only look.
//
// The rules accept what the compiler's parser accepts, including what it rejects only later: such
// code is legal under a false `cfg`.
#pragma once

#include "syntax/cursor.h"

namespace ambimode::grammar {

using Rule = void (*)(ParseCursor&);

// groups.cpp

// A group whose contents `contents` reads.
Node group(ParseCursor& p, Symbol delimiter, Kind kind, Rule contents);
// A group of elements, with a comma between them and at most one after the last.
Node comma_group(ParseCursor& p, Symbol delimiter, Kind kind, Rule element);
// The same up to the `>` that ends a generic list.
void angle_elements(ParseCursor& p, Rule element);
// A group with visible delimiters, of any tokens.
void token_tree(ParseCursor& p);
bool starts_token_tree(Lookahead at);

// The compiler does not say which kind of `macro_rules!` fragment an invisible group is, so that is
// told from where it stands and what it holds.
Node fragment(ParseCursor& p, Rule contents);
Lookahead inside_fragments(Lookahead at);
// Whether a single token tree of that symbol is here, alone in any fragments around it.
bool is_or_holds(Lookahead at, Symbol symbol);
bool holds_path(Lookahead at);

// attributes.cpp
void outer_attributes(ParseCursor& p);
void inner_attributes(ParseCursor& p);
Lookahead after_attributes(Lookahead at);
Node meta(ParseCursor& p);

// paths.cpp
void name(ParseCursor& p);
bool is_path_segment(Lookahead at);
bool starts_path(Lookahead at);
// Without generic arguments.
void simple_path(ParseCursor& p);
// With arguments as in a type: `Vec<u8>`, `Fn(u8)`.
Node type_path(ParseCursor& p, Kind kind);
// With arguments after `::`, as in an expression or a pattern.
Node value_path(ParseCursor& p);
void generic_args(ParseCursor& p);
void const_arg(ParseCursor& p);
// The `!` and arguments that make a macro invocation of the path just read.
bool opt_macro_arguments(ParseCursor& p, Node path);

// generics.cpp
// At `<`: whether it opens generic parameters and not a qualified path.
bool starts_generic_params(Lookahead at);
void opt_generic_params(ParseCursor& p);
void opt_binder(ParseCursor& p);
void opt_where_clause(ParseCursor& p);
void bounds(ParseCursor& p);
void opt_single_bound(ParseCursor& p);
// `: bounds`
void opt_colon_bounds(ParseCursor& p);

// types.cpp
Node type(ParseCursor& p);
// A type that stops before `+`.
Node type_no_bounds(ParseCursor& p);
void opt_extern_abi(ParseCursor& p);

// patterns.cpp
void pattern(ParseCursor& p);
void pattern_no_top_alt(ParseCursor& p);

// expressions.cpp
void expression(ParseCursor& p);
// An expression at the start of a statement, where a leading block ends it.
Node statement_expression(ParseCursor& p);
// Attributes and an expression fragment, whatever follows.
void lone_fragment(ParseCursor& p);
bool is_literal(Lookahead at);
// 1, -1, "text", true
void signed_literal(ParseCursor& p);
void block_expr(ParseCursor& p);

// statements.cpp
bool starts_block(Lookahead at);
void block(ParseCursor& p);

// items.cpp
Node file(ParseCursor& p);
void item(ParseCursor& p);
// Whether an item other than a macro invocation starts here, after its attributes.
bool starts_item(Lookahead at);
bool starts_visibility(Lookahead at);
void opt_visibility(ParseCursor& p);
// Whether a fragment is here that holds a whole item.
bool holds_item(Lookahead at);

// Four kinds of item in their complete forms, with a body or a value, from after their outer
// attributes. The caller makes the node.
void parse_impl_block(ParseCursor& p);
void parse_trait(ParseCursor& p);
void parse_function(ParseCursor& p);
void parse_static(ParseCursor& p);

}  // namespace ambimode::grammar
