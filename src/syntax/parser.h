// The way into the grammar for code that wants a value or an error.
#pragma once

#include <vector>

#include "syntax/cursor.h"
#include "syntax/error.h"

namespace ambimode {

template <typename Value>
using NodeParser = Result<Value> (*)(ParseCursor&);

// An error at the next token. At the end of the input or of a group, it says so and stands at the
// call site or at the closing delimiter.
Error error_at_cursor(const ParseCursor& cursor, const std::string& message);

// The failure of a cursor that has failed.
Error cursor_error(const ParseCursor& cursor);

// Inner attributes, then items.
Result<Node> parse_file(ParseCursor& cursor);

// path, path(tokens), path = expression
Result<Node> parse_meta(ParseCursor& cursor);

// The value of the string literal here. If there is none, the cursor stays where it is.
std::optional<std::string> parse_optional_string_literal(ParseCursor& cursor);

// Runs `parser` over all the tokens of `tree`, and fails if it leaves any over.
template <typename Value>
Result<Value> parse_whole_stream(Tree& tree, NodeParser<Value> parser) {
  ParseState state(tree);
  ParseCursor cursor(state);
  Result<Value> result = parser(cursor);
  if (result && !cursor.at_end()) return error_at_cursor(cursor, "unexpected token");
  return result;
}

// Elements up to the end of the group, with a comma between them and at most one after the last.
template <typename Value>
Result<std::vector<Value>> parse_comma_list(ParseCursor& cursor, NodeParser<Value> parser) {
  std::vector<Value> elements;
  while (!cursor.at_end()) {
    Result<Value> element = parser(cursor);
    if (!element) return element.error();
    elements.push_back(std::move(*element));
    if (!cursor.at_end()) cursor.expect(Symbol::Comma);
  }
  if (cursor.failed()) return cursor_error(cursor);
  return elements;
}

}  // namespace ambimode
