/*
 * Appends tokens to the end of a stream. New ones go through `made`, which marks them as made,
 * while `extend_stream` passes on tokens that exist already; groups and attributes are put
 * together from both.
 */
#include "tokens/builder.h"

namespace ambimode {
namespace {

Token made(TokenKind kind, Span span, Delimiter delimiter = Delimiter::None) {
  return {kind, delimiter, Spacing::Alone, Origin::Made, span};
}

}  // namespace

void append_identifier(TokenStream& stream, std::string_view text, Span span) {
  stream.push(made(TokenKind::Ident, span), text);
}

void append_literal(TokenStream& stream, std::string_view text, Span span) {
  stream.push(made(TokenKind::Literal, span), text);
}

void append_punct(TokenStream& stream, char character, Span span) {
  stream.push(made(TokenKind::Punct, span), {&character, 1});
}

void append_path_separator(TokenStream& stream, Span span) {
  // The first colon is joint so that the two read as one `::`; the second stands alone.
  Token first = made(TokenKind::Punct, span);
  first.spacing = Spacing::Joint;
  stream.push(first, ":");
  append_punct(stream, ':', span);
}

// Both delimiters get `span`, while the tokens of `inner` keep theirs. `inner` must not be
// `stream` itself, which grows while `inner` is read.
void append_group(TokenStream& stream, Delimiter delimiter, const TokenStream& inner, Span span) {
  stream.push(made(TokenKind::Open, span, delimiter));
  extend_stream(stream, inner);
  stream.push(made(TokenKind::Close, span, delimiter));
}

void append_attribute(TokenStream& stream, const TokenStream& body) {
  append_punct(stream, '#');
  append_group(stream, Delimiter::Bracket, body);
}

void extend_stream(TokenStream& stream, const TokenStream& other) {
  for (const Token& token : other) stream.push(token, other.text(token));
}

}  // namespace ambimode
