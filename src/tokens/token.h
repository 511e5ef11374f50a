// The token model. A stream is one flat array in which a group is an `Open` token, its contents and
// a `Close` token, so nothing here recurses however deep the input nests. A stream owns the text of
// its tokens and is an ordinary value.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace ambimode {

enum class TokenKind : uint8_t { Ident, Punct, Literal, Open, Close };

// `None` is the invisible delimiter that the compiler puts around a `macro_rules!` fragment.
enum class Delimiter : uint8_t { Parenthesis, Bracket, Brace, None };

// `Joint` punctuation forms one operator with the punctuation after it.
enum class Spacing : uint8_t { Alone, Joint };

// A source position: the number of a token of the call's input. The tokens of an input stream are
// numbered consecutively, both delimiters of a group included; 0 is the attribute itself.
struct Span {
  uint32_t token = 0;
};

constexpr Span call_site_span() { return {}; }

// How a token relates to the input token that its span names.
enum class Origin : uint8_t {
  Made,     // A new token that takes over the span.
  Written,  // That very token, which can be handed back to the compiler as it came.
};

struct Token {
  TokenKind kind = TokenKind::Punct;
  Delimiter delimiter = Delimiter::None;
  Spacing spacing = Spacing::Alone;
  Origin origin = Origin::Made;
  Span span = call_site_span();
  // Set by the stream: where the text lies in it or, in `size` of an `Open` token, how far ahead
  // the `Close` is.
  uint32_t offset = 0;
  uint32_t size = 0;

  bool is_delimiter() const { return kind == TokenKind::Open || kind == TokenKind::Close; }
  bool is_invisible() const { return is_delimiter() && delimiter == Delimiter::None; }

  // Whether the user wrote this token directly after `previous`.
  bool follows(const Token& previous) const {
    return origin == Origin::Written && previous.origin == Origin::Written &&
           span.token == previous.span.token + 1;
  }
};

class TokenStream {
 public:
  TokenStream();
  TokenStream(const TokenStream& other);
  TokenStream(TokenStream&& other) noexcept;
  TokenStream& operator=(const TokenStream&) = delete;
  TokenStream& operator=(TokenStream&& other) noexcept;
  ~TokenStream();

  // Appends `token` with the text `text`, which must not lie in this stream. Punctuation that has
  // lost the neighbour it was written with is kept from fusing with its new one.
  void push(Token token, std::string_view text = {});
  void reserve(size_t tokens);

  size_t size() const { return tokens_.size(); }
  bool empty() const { return tokens_.empty(); }
  const Token& operator[](size_t index) const { return tokens_[index]; }
  const Token* begin() const { return tokens_.data(); }
  const Token* end() const { return tokens_.data() + tokens_.size(); }

  // The text of one of this stream's tokens as written, `r#` included; empty for a delimiter.
  std::string_view text(const Token& token) const {
    return token.is_delimiter() ? std::string_view()
                                : std::string_view(text_.data() + token.offset, token.size);
  }
  // The buffer that the tokens' offsets refer to.
  std::string_view all_text() const { return {text_.data(), text_.size()}; }

 private:
  std::vector<Token> tokens_;
  std::vector<char> text_;
  std::vector<uint32_t> open_groups_;
};

}  // namespace ambimode
