/*
 * Plays the compiler's side of the C interface on plain text. Text is lexed into token streams, a
 * TextHost lends these to the library through callbacks, and what the library writes back is
 * gathered in an Outcome. Input tokens are numbered as they are lent, and the library names an
 * input tree by that number when it returns one unchanged. The text form of expand wraps the
 * stream form and folds panics and compile errors into its string.
 */
#include "support/text_host.h"

#include <vector>

#include "ffi/interface.h"
#include "tokens/builder.h"
#include "tokens/lexer.h"
#include "tokens/literal.h"

namespace ambimode::testing {
namespace {

// Where the name and the message stand in `::core::compile_error! { "message" }`.
constexpr size_t kErrorName = 5;
constexpr size_t kErrorMessage = 8;

// Serves one expansion: it keeps references to both streams, which have to outlive it, and run()
// moves the outcome out.
class TextHost {
 public:
  TextHost(const TokenStream& arguments, const TokenStream& item)
      : arguments_(arguments), item_(item) {
    append_punct(inputs_, '#');  // Number 0 is the call site.
  }

  Outcome run(Attribute attribute, bool is_sync) {
    // The lambdas capture nothing, so that they convert to C function pointers, and find the host
    // through `context`. Releasing the tokens assigns a new vector, because clear() would keep the
    // storage and a sanitizer could miss a later read.
    const AmbimodeHost host{
        this,
        [](void* context, AmbimodeStream stream) { return of(context).read(stream); },
        [](void* context, AmbimodeStream stream) { return of(context).print(stream); },
        [](void* context) { of(context).lent_tokens_ = std::vector<AmbimodeToken>(); },
        [](void* context, AmbimodeTokens output) { of(context).write(output); },
        [](void* context, AmbimodeText text) {
          of(context).outcome_.panic.emplace(text.data, text.size);
        }};
    ambimode_expand(static_cast<uint8_t>(attribute), is_sync, &host);
    return std::move(outcome_);
  }

 private:
  static TextHost& of(void* context) { return *static_cast<TextHost*>(context); }

  const TokenStream& stream(AmbimodeStream which) const {
    return which == kAmbimodeItem ? item_ : arguments_;
  }

  // A token's span is its index in inputs_, taken before the push, so the first token lent gets 1.
  // inputs_ grows and is not cleared between reads, so numbers from the arguments and the item
  // stay distinct and valid. The lent array itself lasts until the next read or the release.
  AmbimodeTokens read(AmbimodeStream which) {
    const TokenStream& tokens = stream(which);
    lent_tokens_.clear();
    for (const Token& token : tokens) {
      lent_tokens_.push_back(
          {static_cast<AmbimodeTokenKind>(token.kind), static_cast<uint8_t>(token.delimiter),
           token.spacing == Spacing::Joint, false, static_cast<uint32_t>(inputs_.size()),
           token.offset, static_cast<uint32_t>(tokens.text(token).size())});
      inputs_.push(token, tokens.text(token));
    }
    const std::string_view text = tokens.all_text();
    return {lent_tokens_.data(), lent_tokens_.size(), {text.data(), text.size()}};
  }

  // The text stays valid until the next print, which overwrites the same string.
  AmbimodeText print(AmbimodeStream which) {
    lent_text_ = text_of(stream(which));
    return {lent_text_.data(), lent_text_.size()};
  }

  // The library answers with three kinds of entry: the whole item, one input tree named by its
  // span, or a new token whose text lies in the output's own buffer.
  void write(AmbimodeTokens output) {
    for (size_t index = 0; index < output.size; ++index) {
      const AmbimodeToken& token = output.data[index];
      if (token.kind == kAmbimodeItemStream) {
        for (const Token& original : item_) emit(original, item_.text(original), false);
      } else if (token.kind == kAmbimodeInputTree) {
        write_input_tree(token.span);
      } else {
        const Token made{static_cast<TokenKind>(token.kind),
                         static_cast<Delimiter>(token.delimiter),
                         token.joint ? Spacing::Joint : Spacing::Alone};
        emit(made, {output.text.data + token.text_offset, token.text_size}, true);
      }
    }
  }

  // An opening token's size is the distance to its closing token; any other token is a tree of its
  // own. The two ends count as part of a rebuilt group and what lies between them does not: `$(1)`
  // loses its invisible delimiters, while `{ $(1) }` keeps the inner ones.
  void write_input_tree(size_t first) {
    const size_t last = first + (inputs_[first].kind == TokenKind::Open ? inputs_[first].size : 0);
    for (size_t index = first; index <= last; ++index) {
      emit(inputs_[index], inputs_.text(inputs_[index]), index == first || index == last);
    }
  }

  // `written` receives each token, and `tokens` leaves out invisible delimiters that stand
  // directly in a rebuilt group.
  void emit(const Token& token, std::string_view text, bool in_rebuilt_group) {
    outcome_.written.push(token, text);
    if (!in_rebuilt_group || !token.is_invisible()) outcome_.tokens.push(token, text);
  }

  const TokenStream& arguments_;
  const TokenStream& item_;
  TokenStream inputs_;
  std::vector<AmbimodeToken> lent_tokens_;
  std::string lent_text_;
  Outcome outcome_;
};

}  // namespace

// A `::` is two tokens, so the name is token 5, `!` 6, `{` 7, the message 8 and `}` 9, which makes
// 10 in all.
bool Outcome::is_error() const {
  return tokens.size() == kErrorMessage + 2 && tokens.text(tokens[kErrorName]) == "compile_error";
}

// Drops each `$` that stands before a parenthesis and makes that pair invisible. In `$(a)` the
// lexer gives `$`, `(`, `a`, `)`. Index 0 is the dollar, so 1 and 1 + 2 = 3 are marked. A `$`
// before anything else stays a token.
std::optional<TokenStream> tokens_of(std::string_view text) {
  const std::optional<TokenStream> lexed = lex_text(text);
  if (!lexed) return std::nullopt;
  const auto is_dollar = [&](size_t index) {
    return index + 1 < lexed->size() && lexed->text((*lexed)[index]) == "$" &&
           (*lexed)[index + 1].kind == TokenKind::Open &&
           (*lexed)[index + 1].delimiter == Delimiter::Parenthesis;
  };
  std::vector<bool> invisible(lexed->size());
  TokenStream tokens;
  for (size_t index = 0; index < lexed->size(); ++index) {
    if (is_dollar(index)) {
      invisible[index + 1] = true;
      invisible[index + 1 + (*lexed)[index + 1].size] = true;
      continue;
    }
    Token token = (*lexed)[index];
    if (invisible[index]) token.delimiter = Delimiter::None;
    // Punctuation such as the `&` in `&$(a)` may be joint with the `$`. Once that is dropped, a
    // group follows, so the spacing must be Alone.
    if (is_dollar(index + 1)) token.spacing = Spacing::Alone;
    tokens.push(token, lexed->text(token));
  }
  return tokens;
}

std::string text_of(const TokenStream& tokens) {
  // The tables are indexed by the numeric value of the delimiter, so their order has to follow
  // that enum.
  constexpr const char* kOpeners[] = {"(", "[", "{", "$("};
  constexpr const char* kClosers[] = {")", "]", "}", ")"};
  std::string text;
  for (const Token& token : tokens) {
    const auto delimiter = static_cast<size_t>(token.delimiter);
    if (token.kind == TokenKind::Open) text += kOpeners[delimiter];
    if (token.kind == TokenKind::Close) text += kClosers[delimiter];
    text.append(tokens.text(token)).append(" ");
  }
  return text;
}

// Text that does not lex throws here, because value() is called on an empty optional.
std::string spaced(std::string_view text) { return text_of(tokens_of(text).value()); }

Outcome expand(Attribute attribute, const TokenStream& arguments, const TokenStream& item,
               bool is_sync) {
  return TextHost(arguments, item).run(attribute, is_sync);
}

std::string expand(Attribute attribute, std::string_view arguments, std::string_view item,
                   bool is_sync) {
  const Outcome outcome =
      expand(attribute, tokens_of(arguments).value(), tokens_of(item).value(), is_sync);
  if (outcome.panic) return "panic: " + *outcome.panic;
  if (!outcome.is_error()) return text_of(outcome.tokens);
  // The token is a literal with quotes and escapes, so it is decoded before it is shown.
  const std::string_view message = outcome.tokens.text(outcome.tokens[kErrorMessage]);
  return "error: " + string_literal_value(message).value();
}

}  // namespace ambimode::testing
