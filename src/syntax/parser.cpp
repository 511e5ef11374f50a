/*
 * Runs the grammar on a cursor and turns its outcome into a result. The grammar records a failure
 * in the cursor instead of returning it, so the cursor is checked after each run and its failure
 * is made into an error with a span and a message.
 */
#include "syntax/parser.h"

#include "syntax/grammar/grammar.h"
#include "tokens/literal.h"

namespace ambimode {
namespace {

Error error_at(Lookahead position, const std::string& message) {
  const char* prefix = position.is(Symbol::End) ? "unexpected end of input, " : "";
  return new_error(position.token().span, prefix + message);
}

Result<Node> node_or_error(const ParseCursor& cursor, Node node) {
  if (cursor.failed()) return cursor_error(cursor);
  return node;
}

}  // namespace

Error error_at_cursor(const ParseCursor& cursor, const std::string& message) {
  return error_at(cursor.here(), message);
}

Error cursor_error(const ParseCursor& cursor) {
  const Failure& failure = cursor.failure();
  // The error points to where the failure was recorded.
  const Lookahead position(cursor.tree(), failure.position);
  std::string message = failure.message;
  // A failure from nesting too deeply keeps its bare message and is flagged in the error.
  if (failure.too_deep) return {position.token().span, message, true};
  // The message `expected` with the subject `::` reads "expected `::`", with the prefix from
  // error_at if the input ended there.
  if (!failure.subject.empty()) message.append(" `").append(failure.subject).append("`");
  return error_at(position, message);
}

Result<Node> parse_file(ParseCursor& cursor) {
  return node_or_error(cursor, grammar::file(cursor));
}

Result<Node> parse_meta(ParseCursor& cursor) {
  return node_or_error(cursor, grammar::meta(cursor));
}

std::optional<std::string> parse_optional_string_literal(ParseCursor& cursor) {
  if (!cursor.at(Symbol::Literal)) return std::nullopt;
  std::optional<std::string> value = string_literal_value(cursor.here().text());
  // A literal that gives no string value is left unread for the caller.
  if (value) cursor.bump();
  return value;
}

}  // namespace ambimode
