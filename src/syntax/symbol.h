// What the parser sees at a position of a token stream. Keywords are those of every edition from
// 2018 on; a word that is a keyword only in some places or editions (`union`, `gen`) is an `Ident`.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tokens/token.h"

namespace ambimode {

// clang-format off
enum class Symbol : uint8_t {
  End,  // The end of the input or of the enclosing group.
  Other, Ident, Literal,
  Lifetime,  // Written out, or as a fragment.
  Paren, Bracket, Brace, Fragment,

  Abstract, As, Async, Await, Become, Box, Break, Const, Continue, Crate, Do, Dyn, Else, Enum,
  Extern, False, Final, Fn, For, If, Impl, In, Let, Loop, Macro, Match, Mod, Move, Mut, Override,
  Priv, Pub, Ref, Return, SelfType, SelfValue, Static, Struct, Super, Trait, True, Try, Type,
  Typeof, Underscore, Unsafe, Unsized, Use, Virtual, Where, While, Yield,

  And, At, Bang, Caret, Colon, Comma, Dot, Eq, Gt, Lt, Minus, Or, Percent, Plus, Pound, Question,
  Semi, Slash, Star, Tilde,

  AndAnd, AndEq, Arrow, CaretEq, DotDot, EqEq, FatArrow, Ge, Le, MinusEq, Ne, OrEq, OrOr, PathSep,
  PercentEq, PlusEq, Shl, Shr, SlashEq, StarEq,

  DotDotDot, DotDotEq, ShlEq, ShrEq,
};
// clang-format on

constexpr bool is_keyword(Symbol symbol) {
  return symbol >= Symbol::Abstract && symbol <= Symbol::Yield;
}

// The number of tokens in an operator, since each character is a token of its own; otherwise 1.
constexpr uint32_t symbol_width(Symbol symbol) {
  if (symbol >= Symbol::DotDotDot) return 3;
  return symbol >= Symbol::AndAnd ? 2 : 1;
}

template <typename Value, typename... Values>
constexpr bool is_one_of(Value value, Values... values) {
  return ((value == values) || ...);
}

// The text of a keyword or operator, or the opening delimiter of a group.
std::string_view spelling(Symbol symbol);

// The symbol at each position of `tokens`. Punctuation gets the longest operator that starts there,
// so the parser splits `>>=` simply by moving on one token.
std::vector<Symbol> classify(const TokenStream& tokens);

}  // namespace ambimode
