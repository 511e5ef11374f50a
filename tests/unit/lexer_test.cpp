/*
 * Compares the lexer's splitting of text with that of the Rust compiler, covering the tokens,
 * their spacing and the input it must refuse. Tokens are printed with a space after each, so every
 * split is visible in the expected text. The last test covers the step after lexing, where a
 * string token is turned into its value.
 */
#include "tokens/lexer.h"

#include <gtest/gtest.h>

#include "support/text_host.h"
#include "tokens/literal.h"

namespace ambimode::testing {
namespace {

TEST(Lexer, SplitsTextWhereTheCompilerDoes) {
  // A dot belongs to a number only if no second dot or name follows: 1. is a float, but 1..2 and
  // 1.max start with an integer. In t.0.1 the lexer yields the single float 0.1, so splitting the
  // two field accesses is left to later code.
  const std::pair<const char*, const char*> cases[] = {
      {"a/* x /* nested */ y */b // rest\nc", "a b c "},
      {"/**/ /***/ //// plain", ""},
      {"/// \"doc\"\n/*! inner */", R"(# [ doc = " \"doc\"" ] # ! [ doc = " inner " ] )"},
      {"'a 'static 'r#fn '_ 'a' '\\'' 'é'", "' a ' static ' r#fn ' _ 'a' '\\'' 'é' "},
      {"r#type größe 变量 _ _x br cr", "r#type größe 变量 _ _x br cr "},
      {"1..2 1.max 1._a 1. 1.5e-3f32 0xfe_u8 0b1 1E3 t.0.1",
       "1 . . 2 1 . max 1 . _a 1. 1.5e-3f32 0xfe_u8 0b1 1E3 t . 0.1 "},
      {R"(b'\xff' b"\xff" c"\u{e9}" r##"a"#b"## br"\" cr#"""# "a"suffix)",
       R"(b'\xff' b"\xff" c"\u{e9}" r##"a"#b"## br"\" cr#"""# "a"suffix )"},
      {"a\u2028b\u0085c", "a b c "},
  };
  for (const auto& [text, tokens] : cases) EXPECT_EQ(spaced(text), tokens) << text;
}

TEST(Lexer, JoinsOnlyAdjacentPunctuation) {
  std::string joints;
  const TokenStream tokens = lex_text("::< = =/**/= &'a").value();
  for (const Token& token : tokens) {
    joints += token.spacing == Spacing::Joint ? 'J' : '.';
  }
  // The nine tokens are : : < = = = & ' a. Both colons touch the next sign, a space or comment
  // separates the equals signs, and & is not joined to the quote of a lifetime, while that quote
  // is always joined to its name.
  EXPECT_EQ(joints, "JJ.....J.");
}

TEST(Lexer, RejectsWhatTheCompilerWouldReportOrPanicOn) {
  // The text "\xff" is a raw byte that is not valid UTF-8, while R"("\x80")" is an escape beyond
  // the ASCII range that a plain string allows.
  for (const char* text : {"(",           ")",           "(]",
                           "€",           "a€",          "\\",
                           "`",           "\xff",        "\"open",
                           "/* open",     "r#\"open\"",  "'",
                           "''",          "'ab'",        "'\n'",
                           "'1a",         "r#self",      "r#_",
                           "r#",          "'r#_",        "0x",
                           "0b12",        "0o8",         "0x1.5",
                           "1e",          "1.0e+",       R"("\q")",
                           R"("\x80")",   "b\"é\"",      "b'ab'",
                           R"(b"\u{1}")", R"(c"\0")",    R"("\u{d800}")",
                           R"("\u{}")",   R"("\u{_1}")", "\"\r\"",
                           "/// a\rb",    "\"a\"_",      "prefix\"a\"",
                           "k#word",      "\u0301a"}) {
    EXPECT_FALSE(lex_text(text)) << text;
  }
}

TEST(StringLiteral, HasItsEscapesResolvedUnlessRaw) {
  EXPECT_EQ(string_literal_value(R"("\x41\u{20_AC}\u{1F600}\t\\\"\'")"), "A€😀\t\\\"'");
  // A backslash at the end of a line skips all whitespace after it, further line breaks included,
  // and the suffix is not part of the value.
  EXPECT_EQ(string_literal_value("\"a\\\n \t\n b\"suffix"), "ab");
  EXPECT_EQ(string_literal_value(R"(r#"\n"a""#x)"), R"(\n"a")");
  for (const char* other : {R"(b"a")", R"(br"a")", R"(c"a")", "'a'", "1"}) {
    EXPECT_FALSE(string_literal_value(other)) << other;
  }
}

}  // namespace
}  // namespace ambimode::testing
