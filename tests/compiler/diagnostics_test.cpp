// Errors as users see them: the message, where it points, and that it stands alone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "support/toolchain.h"

namespace ambimode::testing {
namespace {

// One line of source, in which `^` stands before the token that the error must point at.
struct Case {
  // It must be a single line with a `^` in it, since the case's place in the list gives the line
  // number of the expected error.
  std::string source;
  // What follows the word `error` in the report, so it begins with `: ` or with a code such as
  // `[E0308]`.
  std::string message;
};

// The compiler's remarks after a message are not ours to check.
void expect_errors(const std::vector<Case>& cases, bool whole_message = true,
                   Build build = Build::Default) {
  std::string source;
  std::vector<::testing::Matcher<std::string>> expected;
  // The cases are copied, because each line loses its `^` before it joins the source.
  for (auto [line, message] : cases) {
    const size_t column = line.find('^');
    source += line.erase(column, 1) + "\n";
    // Lines and columns count from 1. A `^` at index 10 of the first case gives `1:11: error`,
    // where the token starts once the `^` is erased.
    const std::string error = std::to_string(expected.size() + 1) + ":" +
                              std::to_string(column + 1) + ": error" + message;
    expected.push_back(whole_message ? ::testing::Matcher<std::string>(error)
                                     : ::testing::StartsWith(error));
  }
  std::vector<std::string> reported;
  // All cases are compiled in one run. Warnings are silenced, since each would add lines that no
  // case expects.
  std::istringstream lines(check(source, "--edition 2024 -A warnings", build).err);
  for (std::string line; std::getline(lines, line);) reported.push_back(line);
  // The match is one to one but in no fixed order: a missing error fails the test, and so does any
  // further line that the compiler prints.
  EXPECT_THAT(reported, ::testing::UnorderedElementsAreArray(expected));
}

TEST(Diagnostics, BadModesAndItemsAreReportedAtTheAttribute) {
  const std::string mode =
      ": Only accepts `Send`, `?Send` or `AFIT` (native async function in trait)";
  const std::string item = ": expected impl, trait or fn";
  // `unknown` and `Unknown` are not defined, yet no case expects an error about them. The
  // attribute's own error has to be the only one.
  for (const Build build : {Build::Default, Build::IsSync}) {
    expect_errors({{"^#[ambimode::ambimode(send)] fn f() { unknown }", mode},
                   {"^#[ambimode::async_impl(Send,)] struct S(Unknown);", mode},
                   {"^#[ambimode::must_be_async(\"Send\")] fn g() {}", mode},
                   {"^#[ambimode::ambimode(? Send)] struct T(Unknown);", item},
                   {"^#[ambimode::must_be_sync] const N: u8 = unknown;", item},
                   {"trait A { ^#[ambimode::must_be_sync] async fn f(&self); }", item}},
                  true, build);
  }
}

TEST(Diagnostics, MalformedTestArgumentsAreReportedAtTheirToken) {
  const std::string list = "Must be list of metas like: `async(condition, async_test_macro)`";
  // The tests append the number of arguments found: `async(a,)` counts as 1, as a trailing comma
  // adds none.
  const std::string count =
      "Must pass two metas or string literals like `async(condition, async_test_macro)`, you "
      "passed ";
  const std::string end = "unexpected end of input, ";
  const std::string unlexable = "cannot parse string into token stream";
  // Without a `^`, the error stands at the attribute.
  std::vector<Case> cases = {
      {"", "Arguments cannot be empty, at least specify the condition for sync code"},
      {"s ^async(a, t)", "expected `,`"},
      {"s, async(a, t) ^async(b, u)", "expected `,`"},
      {"s, async(a ^t)", "expected `,`"},
      {"s,^,", list},
      {"s, ^\"async\"(a, t)", list},
      {"s, async ^= x", list},
      {"s, async^[a, t]", list},
      {"s, async", end + list},
      {"s, ^sync(a, t)", "Unknown path: `sync`, must be `async`"},
      {"s, ^r#async(a, t)", "Unknown path: `r#async`, must be `async`"},
      {"s, ^async()", count + "0 metas."},
      {"s, ^async(a,)", count + "1 metas."},
      {"s, async(a, t), ^async(a, t, u)", count + "3 metas."},
      {"s, async(a, t, ^!)", "expected identifier"},
      {"^b\"s\"", "expected identifier"},
      {"^(s)", "expected identifier"},
      {"^async(a, t)", "expected identifier, found keyword `async`"},
      {"::^unsafe", "expected identifier, found keyword `unsafe`"},
      {"a::^<b>", "expected path segment after `::`"},
      {"a::", end + "expected path segment after `::`"},
      {"s, async(a, t::^)", end + "expected path segment after `::`"},
      {"a = ^#[b] 1", "unexpected attribute inside of attribute"},
      {"a = ^, b", "expected an expression"},
      {"\"all(\"", unlexable},
      {"s, async(a, \"\\u{20ac}\")", unlexable},
      {"\"a = 0x\"", unlexable},
      {"\"r#self\"", unlexable},
  };
  for (auto& [source, message] : cases) {
    // The marker is chosen before the source is wrapped. `^(s)` becomes `#[ambimode::test(^(s))]
    // fn f() { unknown }`, and a source without a `^` gets one before the `#`.
    const char* marker = source.find('^') == std::string::npos ? "^" : "";
    source = marker + ("#[ambimode::test(" + source) + ")] fn f() { unknown }";
    message.insert(0, ": ");
  }
  expect_errors(cases);
}

TEST(Diagnostics, AFailedCallReachesTheUserWithItsMessage) {
  std::string parameters;
  // Each parameter's output names the next parameter twice, so full substitution would write `T64`
  // 2^64 times. The pass has to stop at its size bound long before that.
  for (int level = 0; level < 64; ++level) {
    const std::string inner = "T" + std::to_string(level + 1);
    parameters +=
        "T" + std::to_string(level) + ": Future<Output = P<" + inner + "," + inner + ">>,";
  }
  const Scratch scratch;
  const fs::path file =
      scratch.write("main.rs", "#[ambimode::must_be_sync]\nfn main<" + parameters + ">(a: T0) {}");
  EXPECT_THAT(compile_and_run(file, Build::Default).err,
              ::testing::ContainsRegex("main.rs:1:1.*message: the outputs of this function's "
                                       "futures are too large to write out"));
}

// Tokens must keep their positions when the code around them is rewritten. In the third case
// `true` leaves its async block, and in the last `Unknown` takes the place of `F` in the parameter
// list, but the error still belongs where the user wrote the token.
TEST(Diagnostics, TheCompilersOwnErrorsPointAtTheUsersTokens) {
  const std::string mismatch = "[E0308]: mismatched types";
  const std::vector<Case> cases = {
      {"#[ambimode::ambimode] async fn a() { let _: u8 = ^\"text\"; a().await }", mismatch},
      {"#[ambimode::ambimode] async fn b() { std::char::from_u32(^()); async {}.await }", mismatch},
      {"#[ambimode::must_be_sync] async fn c() -> u8 { async { ^true }.await }", mismatch},
      {"#[ambimode::must_be_sync] fn d() -> u8 { async { ^1i8 + 1 }.await * 2 }", mismatch},
      {"#[ambimode::must_be_sync] fn e<F: Future<Output = ^Unknown>>(_: F) {}", "[E0425]"},
  };
  // Only the start of each message is compared, because the rest is the compiler's wording. Both
  // builds must point at the same places.
  expect_errors(cases, false, Build::Default);
  expect_errors(cases, false, Build::IsSync);
}

}  // namespace
}  // namespace ambimode::testing
