/*
 * Builds the flat token array: each push settles the spacing of the token before it, links a
 * group's delimiters and copies the text into one shared buffer.
 */
#include "tokens/token.h"

namespace ambimode {

// Out of line, so that the vectors' code is compiled once and not in every file.
TokenStream::TokenStream() = default;
TokenStream::TokenStream(const TokenStream& other) = default;
TokenStream::TokenStream(TokenStream&& other) noexcept = default;
TokenStream& TokenStream::operator=(TokenStream&& other) noexcept = default;
TokenStream::~TokenStream() = default;

void TokenStream::reserve(size_t tokens) { tokens_.reserve(tokens); }

void TokenStream::push(Token token, std::string_view text) {
  if (token.kind == TokenKind::Punct && !tokens_.empty()) {
    Token& previous = tokens_.back();
    if (previous.spacing == Spacing::Joint && previous.origin == Origin::Written &&
        !token.follows(previous)) {
      // A `+` written against `=` but now followed by another token becomes `Alone`, and `Made`
      // because it no longer equals the token that the user wrote.
      previous.spacing = Spacing::Alone;
      previous.origin = Origin::Made;
    }
  }

  const auto index = static_cast<uint32_t>(tokens_.size());
  if (token.kind == TokenKind::Open) {
    open_groups_.push_back(index);
  } else if (token.kind == TokenKind::Close && !open_groups_.empty()) {
    // For `(a)` at indices 4 to 6, the `Open` token gets size 2.
    tokens_[open_groups_.back()].size = index - open_groups_.back();
    open_groups_.pop_back();
  }

  token.offset = static_cast<uint32_t>(text_.size());
  token.size = static_cast<uint32_t>(text.size());
  text_.insert(text_.end(), text.begin(), text.end());
  tokens_.push_back(token);
}

}  // namespace ambimode
