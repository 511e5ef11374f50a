/*
 * Renders an Error in two forms, the tokens of a `::core::compile_error!` invocation and a line of
 * debugging text. Both turn the message into a quoted literal with string_literal.
 */
#include "syntax/error.h"

#include "tokens/builder.h"
#include "tokens/literal.h"

namespace ambimode {

// ::core::compile_error! { "the message" }
TokenStream compile_error_tokens(const Error& error) {
  TokenStream message = new_stream();
  append_literal(message, string_literal(error.message), error.span);

  TokenStream tokens = new_stream();
  // The separator goes before each segment, which gives the path its leading `::`.
  for (const char* segment : {"core", "compile_error"}) {
    append_path_separator(tokens, error.span);
    append_identifier(tokens, segment, error.span);
  }
  append_punct(tokens, '!', error.span);
  append_group(tokens, Delimiter::Brace, message, error.span);
  return tokens;
}

std::string debugging_text(const Error& error) {
  return "Error(" + string_literal(error.message) + ")";
}

}  // namespace ambimode
