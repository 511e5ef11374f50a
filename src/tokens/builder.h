// Appends new tokens to a stream. They carry the call-site span unless another is given.
#pragma once

#include <string_view>

#include "tokens/token.h"

namespace ambimode {

inline TokenStream new_stream() { return {}; }

void append_identifier(TokenStream& stream, std::string_view text, Span span = call_site_span());
void append_literal(TokenStream& stream, std::string_view text, Span span = call_site_span());
void append_punct(TokenStream& stream, char character, Span span = call_site_span());
void append_path_separator(TokenStream& stream, Span span = call_site_span());
void append_group(TokenStream& stream, Delimiter delimiter, const TokenStream& inner,
                  Span span = call_site_span());

// #[body]
void append_attribute(TokenStream& stream, const TokenStream& body);

// Appends a copy of every token of `other`, each with its own span.
void extend_stream(TokenStream& stream, const TokenStream& other);

}  // namespace ambimode
