/*
 * Carries one attribute call across the C interface. The host's tokens are copied into a library
 * stream when an entry asks for them, the entry from the table runs, and its expansion goes back
 * as a mix of new tokens and references to the input. The span numbers tie the two sides together:
 * they show which stretches of the output are still the input as it came. HostStream therefore
 * outlives the entry's run, since it remembers where its stream began and how long it was.
 */
#include "ffi/interface.h"

#include <exception>

#include "lib/entries.h"
#include "syntax/error.h"

namespace ambimode {
namespace {

// Kinds are cast in both directions, so the two enums must give the shared kinds the same values.
static_assert(static_cast<int>(TokenKind::Close) == kAmbimodeClose, "the kinds are cast");

class HostStream final : public CompilerStream {
 public:
  HostStream(const AmbimodeHost& host, AmbimodeStream stream) : host_(host), stream_(stream) {}

  // Everything needed from `input` has to be taken before the release, which ends the loan of its
  // buffers.
  TokenStream to_library_stream() override {
    const AmbimodeTokens input = host_.read(host_.context, stream_);
    TokenStream tokens;
    tokens.reserve(input.size + 1);  // The parser adds an end marker.
    for (size_t index = 0; index < input.size; ++index) {
      const AmbimodeToken& token = input.data[index];
      tokens.push({static_cast<TokenKind>(token.kind),
                   static_cast<Delimiter>(token.delimiter),
                   token.joint ? Spacing::Joint : Spacing::Alone,
                   Origin::Written,
                   {token.span}},
                  {input.text.data + token.text_offset, token.text_size});
    }
    host_.release(host_.context);
    // An empty stream gets 0, which is no input token's number, as those start at 1.
    first_span_ = tokens.empty() ? 0 : tokens[0].span.token;
    size_ = tokens.size();
    return tokens;
  }

  std::string token_stream_text() override {
    // The host lends this text only until the next callback, so it is copied into the returned
    // string.
    const AmbimodeText text = host_.print(host_.context, stream_);
    return {text.data, text.size};
  }

  // Whether the `count` consecutive input tokens from `first` on are the whole of this stream.
  bool is_exactly(const Token& first, size_t count) const {
    // Start and length are enough because the run is consecutive. If the item has 12 tokens and
    // starts at span 4, a run of 11 from span 4 does not match.
    return first.span.token == first_span_ && count == size_;
  }

 private:
  const AmbimodeHost& host_;
  AmbimodeStream stream_;
  uint32_t first_span_ = 0;
  size_t size_ = 0;
};

// Where the run of consecutive input tokens that starts at `index` ends.
size_t written_run_end(const TokenStream& tokens, size_t index) {
  // An empty run makes the caller's test for a tree inside the run fail, so this token is made
  // anew.
  if (tokens[index].origin != Origin::Written) return index;
  while (index + 1 < tokens.size() && tokens[index + 1].follows(tokens[index])) ++index;
  return index + 1;
}

AmbimodeToken original(AmbimodeTokenKind kind, Span span = {}) {
  return {kind, 0, false, false, span.token, 0, 0};
}

// For a delimiter, `size` counts tokens up to its partner and not bytes of text, so the text size
// is sent as 0.
AmbimodeToken made_anew(const Token& token) {
  return {static_cast<AmbimodeTokenKind>(token.kind),
          static_cast<uint8_t>(token.delimiter),
          token.spacing == Spacing::Joint,
          token.origin == Origin::Written,
          token.span.token,
          token.offset,
          token.is_delimiter() ? 0 : token.size};
}

// Hands back the largest pieces of the input that are unchanged. Only an original keeps all that
// the compiler knows: the hygiene of `$crate`, the spans of delimiters, the grouping of fragments.
std::vector<AmbimodeToken> to_compiler_stream(const Expansion& expansion, const HostStream& item) {
  const TokenStream& tokens = expansion.tokens;
  std::vector<AmbimodeToken> output;
  size_t run_end = 0;
  for (size_t index = 0; index < tokens.size();) {
    const Token& token = tokens[index];
    if (index >= run_end) run_end = written_run_end(tokens, index);
    // One past the last token of the tree here. An Open at index 5 with size 3 has its Close at 8,
    // so its tree ends at 9.
    const size_t tree_end = index + 1 + (token.kind == TokenKind::Open ? token.size : 0);
    // A group with a change inside reaches beyond the run, so only its Open is made anew and the
    // loop goes on into its contents. A Close met here belongs to such a group and has to be made
    // anew too.
    if (tree_end > run_end || token.kind == TokenKind::Close) {
      output.push_back(made_anew(token));
      ++index;
    } else if (item.is_exactly(token, run_end - index)) {
      output.push_back(original(kAmbimodeItemStream));
      index = run_end;
    } else {
      output.push_back(original(kAmbimodeInputTree, token.span));
      index = tree_end;
    }
  }
  if (expansion.followed_by_item) output.push_back(original(kAmbimodeItemStream));
  return output;
}

AmbimodeText lend(std::string_view text) { return {text.data(), text.size()}; }

void expand(entries::Entry entry, bool is_sync, const AmbimodeHost& host) {
  HostStream arguments(host, kAmbimodeArguments);
  HostStream item(host, kAmbimodeItem);
  const Expansion expansion = entry({arguments, item, is_sync});
  const std::vector<AmbimodeToken> output = to_compiler_stream(expansion, item);
  // The host borrows both `output` and the expansion's text, so they must live until this call
  // returns.
  host.write(host.context, {output.data(), output.size(), lend(expansion.tokens.all_text())});
}

}  // namespace
}  // namespace ambimode

// `attribute` indexes the table directly, so it must be below 6, the number of entries.
void ambimode_expand(uint8_t attribute, bool is_sync, const AmbimodeHost* host) noexcept {
  using namespace ambimode;
  // Writing is the last step of expand, so when an entry throws nothing has been written yet, and
  // `fail` is the call's one ending.
  try {
    expand(entries::kTable[attribute], is_sync, *host);
  } catch (const Panic& panic) {
    host->fail(host->context, lend(panic.message));
  } catch (const std::exception& exception) {
    host->fail(host->context, lend(exception.what()));
  }
}
