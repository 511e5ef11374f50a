/*
 * Gives each position of a token stream the symbol that the parser sees there. `classify` asks
 * `symbol_at` about one position after another; words and punctuation are looked up in a hash
 * table built from the spellings, while groups and lifetimes are told by their delimiters or
 * neighbours. The same spellings turn a symbol back into text.
 */
#include "syntax/symbol.h"

namespace ambimode {
namespace {

// In the order of `Symbol`, from `Paren` on.
// clang-format off
constexpr std::string_view kSpellings[] = {
  "(", "[", "{", "",

  "abstract", "as", "async", "await", "become", "box", "break", "const", "continue", "crate", "do",
  "dyn", "else", "enum", "extern", "false", "final", "fn", "for", "if", "impl", "in", "let", "loop",
  "macro", "match", "mod", "move", "mut", "override", "priv", "pub", "ref", "return", "Self",
  "self", "static", "struct", "super", "trait", "true", "try", "type", "typeof", "_", "unsafe",
  "unsized", "use", "virtual", "where", "while", "yield",

  "&", "@", "!", "^", ":", ",", ".", "=", ">", "<", "-", "|", "%", "+", "#", "?", ";", "/", "*",
  "~",

  "&&", "&=", "->", "^=", "..", "==", "=>", ">=", "<=", "-=", "!=", "|=", "||", "::", "%=", "+=",
  "<<", ">>", "/=", "*=",

  "...", "..=", "<<=", ">>=",
};
// clang-format on

constexpr auto kFirstSpelled = static_cast<size_t>(Symbol::Paren);
constexpr auto kLastSpelled = static_cast<size_t>(Symbol::ShrEq);
// Catches a spelling that was added or left out without its enumerator. Two swapped entries would
// go unnoticed, so the order has to be kept by hand.
static_assert(kSpellings[kLastSpelled - kFirstSpelled] == ">>=");

// A hash table of the keywords and operators, filled at compile time: every token is looked up.
class SymbolTable {
 public:
  constexpr SymbolTable() {
    // Starts after the delimiters and the empty spelling of `Fragment`, which are not looked up by
    // text. `End` is the zero value and marks a free slot.
    for (auto code = static_cast<size_t>(Symbol::Abstract); code <= kLastSpelled; ++code) {
      size_t slot = hash(kSpellings[code - kFirstSpelled]);
      while (slots_[slot] != Symbol::End) slot = (slot + 1) % kSlots;
      slots_[slot] = static_cast<Symbol>(code);
    }
  }

  Symbol find(std::string_view text, Symbol otherwise) const {
    // The search ends at the first free slot, so the table must never fill up; `kSlots` is far
    // above the number of spellings.
    for (size_t slot = hash(text); slots_[slot] != Symbol::End; slot = (slot + 1) % kSlots) {
      if (spelling(slots_[slot]) == text) return slots_[slot];
    }
    return otherwise;
  }

 private:
  static constexpr size_t kSlots = 1024;

  static constexpr size_t hash(std::string_view text) {
    size_t value = 0;
    // "as" gives 97 * 31 + 115 = 3122, which is slot 50 of 1024. A long identifier may overflow
    // `value`, which merely wraps as it is unsigned.
    for (const char character : text) value = value * 31 + static_cast<unsigned char>(character);
    return value % kSlots;
  }

  Symbol slots_[kSlots] = {};
};

constexpr SymbolTable kTable;

bool is_lifetime(const TokenStream& tokens, size_t index) {
  return index + 1 < tokens.size() && tokens[index + 1].kind == TokenKind::Ident &&
         tokens.text(tokens[index]) == "'";
}

Symbol longest_operator(const TokenStream& tokens, size_t index) {
  char text[3];
  size_t size = 0;
  Symbol found = Symbol::Other;
  while (size < sizeof text && index < tokens.size() && tokens[index].kind == TokenKind::Punct) {
    text[size++] = tokens.text(tokens[index]).front();
    // An unknown text leaves `found` as it was, so the longest match so far survives: a joined
    // `<-` yields `Lt`. For `>>=` the matches are `Gt`, `Shr` and at last `ShrEq`.
    found = kTable.find({text, size}, found);
    if (tokens[index++].spacing == Spacing::Alone) return found;
  }
  // A macro can hand over `..` still joined to the `=>` after it, and no range ends in `>`.
  const bool before_arrow =
      found == Symbol::DotDotEq && index < tokens.size() && tokens.text(tokens[index]) == ">";
  return before_arrow ? Symbol::DotDot : found;
}

Symbol group_symbol(const TokenStream& tokens, size_t index) {
  switch (tokens[index].delimiter) {
    case Delimiter::Parenthesis: return Symbol::Paren;
    case Delimiter::Bracket: return Symbol::Bracket;
    case Delimiter::Brace: return Symbol::Brace;
    case Delimiter::None: break;
  }
  // The size counts one delimiter along with the contents, so 3 means two tokens, as in a fragment
  // that holds `'a`.
  const bool holds_two_tokens = tokens[index].size == 3;
  return holds_two_tokens && is_lifetime(tokens, index + 1) ? Symbol::Lifetime : Symbol::Fragment;
}

Symbol symbol_at(const TokenStream& tokens, size_t index) {
  switch (tokens[index].kind) {
    case TokenKind::Ident: return kTable.find(tokens.text(tokens[index]), Symbol::Ident);
    case TokenKind::Literal: return Symbol::Literal;
    case TokenKind::Open: return group_symbol(tokens, index);
    case TokenKind::Close: return Symbol::End;
    case TokenKind::Punct: break;
  }
  return is_lifetime(tokens, index) ? Symbol::Lifetime : longest_operator(tokens, index);
}

}  // namespace

std::string_view spelling(Symbol symbol) {
  const auto code = static_cast<size_t>(symbol);
  return code < kFirstSpelled ? std::string_view() : kSpellings[code - kFirstSpelled];
}

std::vector<Symbol> classify(const TokenStream& tokens) {
  std::vector<Symbol> symbols(tokens.size());
  // Positions within an operator get symbols of their own: `>>=` yields `ShrEq`, `Ge` and `Eq`.
  for (size_t index = 0; index < tokens.size(); ++index) symbols[index] = symbol_at(tokens, index);
  return symbols;
}

}  // namespace ambimode
