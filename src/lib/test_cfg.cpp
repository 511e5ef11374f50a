/*
 * Builds the attributes that let one test run in several builds. The arguments are first freed of
 * invisible groups, then parsed into one sync condition and any number of async entries. Each of
 * these becomes a cfg_attr that picks a conversion and a test attribute, and the conditions
 * together form a cfg in front. Some syntax errors are returned at once, while others stay on the
 * cursor until the loop has ended.
 */
#include "lib/test_cfg.h"

#include "syntax/printer.h"
#include "tokens/builder.h"
#include "tokens/lexer.h"

namespace ambimode {
namespace {

constexpr const char* kExpectedEntry =
    "Must be list of metas like: `async(condition, async_test_macro)`";

// name(arguments)
TokenStream list_meta(std::string_view name, const TokenStream& arguments) {
  TokenStream meta = new_stream();
  append_identifier(meta, name);
  append_group(meta, Delimiter::Parenthesis, arguments);
  return meta;
}

// #[cfg_attr(condition, ambimode::conversion, test)]
void append_variant(TokenStream& attributes, const TokenStream& condition,
                    std::string_view conversion, const TokenStream& test) {
  // A copy, because the caller still needs the condition for the cfg.
  TokenStream arguments = condition;
  append_punct(arguments, ',');
  append_identifier(arguments, "ambimode");
  append_path_separator(arguments);
  append_identifier(arguments, conversion);
  append_punct(arguments, ',');
  extend_stream(arguments, test);
  append_attribute(attributes, list_meta("cfg_attr", arguments));
}

// async(condition, test), as its two operands
Result<std::vector<TokenStream>> parse_async_entry(ParseCursor& cursor) {
  // Kept so that the count error below can point at `async` after the cursor has moved past the
  // entry.
  const Lookahead keyword = cursor.here();
  if (keyword.token().kind != TokenKind::Ident) return error_at_cursor(cursor, kExpectedEntry);
  if (!cursor.eat(Symbol::Async)) {
    return error_at_cursor(cursor,
                           "Unknown path: `" + std::string(keyword.text()) + "`, must be `async`");
  }
  if (!cursor.at(Symbol::Paren)) return error_at_cursor(cursor, kExpectedEntry);

  cursor.open(Symbol::Paren);
  Result<std::vector<TokenStream>> operands = parse_comma_list(cursor, parse_nested_meta_or_str);
  if (!operands) return operands;
  // A failure here stays on the cursor. It ends the loop in parse_test_cfg, which then reports it.
  cursor.close();
  // The caller reads operands 0 and 1 without a check of its own.
  if ((*operands).size() == 2) return operands;
  return new_error(keyword.token().span,
                   "Must pass two metas or string literals like "
                   "`async(condition, async_test_macro)`, you passed " +
                       std::to_string((*operands).size()) + " metas.");
}

}  // namespace

TokenStream without_operand_fragments(const TokenStream& arguments) {
  TokenStream flat = new_stream();
  size_t untouched_end = 0;
  for (size_t index = 0; index < arguments.size(); ++index) {
    const Token& token = arguments[index];
    if (index >= untouched_end) {
      // Drops only the invisible delimiters. The tokens between them are still visited and kept.
      if (token.is_invisible()) continue;
      // The parentheses after `async` hold operands, so their contents are flattened as well.
      // Other groups belong to an operand.
      const bool after_async = !flat.empty() && flat.text(flat[flat.size() - 1]) == "async";
      // This is the index of the matching Close. For an Open at index 4 with size 5, tokens 5 to 8
      // are copied as they are, and the Close at 9 is handled normally again.
      if (token.kind == TokenKind::Open && !after_async) untouched_end = index + token.size;
    }
    flat.push(token, arguments.text(token));
  }
  return flat;
}

Result<TokenStream> parse_test_cfg(ParseCursor& cursor) {
  if (cursor.at_end()) {
    return new_error(call_site_span(),
                     "Arguments cannot be empty, at least specify the condition for sync code");
  }
  Result<TokenStream> sync_condition = parse_nested_meta_or_str(cursor);
  if (!sync_condition) return sync_condition;

  TokenStream standard_test = new_stream();
  append_identifier(standard_test, "test");
  TokenStream variants = new_stream();
  append_variant(variants, *sync_condition, "must_be_sync", standard_test);

  // For the arguments `unix, async(windows, tokio::test)` the conditions grow to `unix, windows`.
  // The result is `#[cfg(any(unix, windows))]`, then `#[cfg_attr(unix, ambimode::must_be_sync,
  // test)]` and `#[cfg_attr(windows, ambimode::must_be_async, tokio::test)]`.
  TokenStream conditions = *sync_condition;
  bool has_async_entries = false;
  while (!cursor.at_end()) {
    cursor.expect(Symbol::Comma);
    // Allows a trailing comma. It also leaves the loop when the comma was missing, since that
    // failure moves the cursor to the end.
    if (cursor.at_end()) break;
    Result<std::vector<TokenStream>> entry = parse_async_entry(cursor);
    if (!entry) return entry.error();
    const TokenStream& condition = (*entry)[0];
    append_variant(variants, condition, "must_be_async", (*entry)[1]);
    append_punct(conditions, ',');
    extend_stream(conditions, condition);
    has_async_entries = true;
  }
  if (cursor.failed()) return cursor_error(cursor);

  // A single condition goes into the cfg as it is, without `any`.
  if (has_async_entries) conditions = list_meta("any", conditions);
  TokenStream attributes = new_stream();
  append_attribute(attributes, list_meta("cfg", conditions));
  extend_stream(attributes, variants);
  return attributes;
}

// The text of a string literal is only lexed, not checked to be a meta item. Both forms end as
// plain tokens, so the callers need not tell them apart.
Result<TokenStream> parse_nested_meta_or_str(ParseCursor& input) {
  if (const std::optional<std::string> value = parse_optional_string_literal(input)) {
    if (std::optional<TokenStream> tokens = lex_text(*value)) return std::move(*tokens);
    return new_error(call_site_span(), "cannot parse string into token stream");
  }
  Result<Node> meta = parse_meta(input);
  if (!meta) return meta.error();
  TokenStream tokens = new_stream();
  print_node(*meta, tokens);
  return tokens;
}

}  // namespace ambimode
