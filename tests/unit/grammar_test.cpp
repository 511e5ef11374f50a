/*
 * Sends Rust code through the parser by way of two entries and judges it by the text that comes
 * back. One entry returns an accepted item unchanged, which shows that no token was lost, and the
 * other removes async and await, which exercises the rewriting as well. Most inputs are statements
 * wrapped in a function body, since the entries take whole items. The later tests repeat
 * constructs thousands of times to separate nesting, which has a limit, from chains, which must
 * not have one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/text_host.h"
#include "support/toolchain.h"

namespace ambimode::testing {
namespace {

using ::testing::StartsWith;

// Malformed code inside a function gives the same message as an item of the wrong kind, so a match
// here does not tell which rule was broken.
constexpr const char* kRejected = "error: expected impl, trait or fn";
constexpr const char* kTooDeep = "error: this code is nested too deeply for ambimode to parse";

// AFIT adds no attribute, so an accepted item must come back token for token.
std::string kept(const std::string& item) { return expand(Attribute::MustBeAsync, "AFIT", item); }
std::string converted(const std::string& item) { return expand(Attribute::MustBeSync, "", item); }
std::string in_body(const std::string& statements) { return "fn f() {" + statements + "}"; }

TEST(Grammar, ReadsTheWholeLanguageAndLosesNothing) {
  const std::string item = in_body(read_file(source_dir() / "tests/compiler/programs/syntax.rs"));
  EXPECT_EQ(kept(item), spaced(item));
  // The converted text differs from the input, so only its start is checked, which is enough to
  // tell it from an error message.
  EXPECT_THAT(converted(item), StartsWith("fn f"));
}

TEST(Grammar, RejectsMalformedCode) {
  // Some of these look valid at first sight. Comparisons do not chain, a < after a cast type opens
  // generic arguments, a struct literal cannot stand bare in a condition, and the fragment $(1 +)
  // must be complete by itself.
  for (const char* statements : {"a b",
                                 "let x = 1",
                                 "let = 1;",
                                 "1 +",
                                 "a == b == c",
                                 "a as u8 < b;",
                                 "if a {} else b",
                                 "if S { a: 1 } {}",
                                 "(let a = b);",
                                 "match a { b => 1 c => 2 }",
                                 "f(a,,)",
                                 "[a; 1, 2]",
                                 "a.;",
                                 "a..=;",
                                 "#[a]",
                                 "let a: = 1;",
                                 "let a: &dyn A + B;",
                                 "let a: *u8;",
                                 "let a | b;",
                                 "struct S",
                                 "struct S { a }",
                                 "enum E { A B }",
                                 "use a::;",
                                 "fn g(u8) {}",
                                 "fn g<T() {}",
                                 "fn g(a: u8, self: B) {}",
                                 "impl A { let a; }",
                                 "mod m { m!() }",
                                 "a; #![b]",
                                 "let fn;",
                                 "$(1 +) 2"}) {
    EXPECT_EQ(kept(in_body(statements)), kRejected) << statements;
  }
}

// Each entry is a prefix, a core and a suffix that nest to any depth.
constexpr const char* kNestings[][3] = {
    {"(", "a", ")"},
    {"{", "a", "}"},
    {"[", "a", "]"},
    {"!", "a", ""},
    {"|| ", "a", ""},
    {"a = ", "a", ""},
    {"return ", "a", ""},
    {"async {", "a", "}"},
    {"f(", "a.await", ")"},
    {"$(", "a", " + 1)"},
    {"if ", "a", " {}"},
    {"fn f() {", "", "}"},
    {"mod m {", "", "}"},
    {"S { a: ", "a", "}"},
    {"match a { _ => ", "a", "}"},
    {"f::<$({", "1", "})>()"},
    {"$(a) [{", "a", "}, 1]"},
};
// Types, patterns, use trees and attributes need fixed text around the nesting, so the first and
// last columns are written once. At depth 2 the first row gives let a: Vec<Vec<a>>;.
constexpr const char* kInnerNestings[][5] = {
    {"let a: ", "Vec<", "a", ">", ";"},  {"let a: ", "& ", "a", "", ";"},
    {"let a: ", "A<B: ", "a", ">", ";"}, {"let a: ", "Vec<$(", "a", ")>", ";"},
    {"let ", "Some(", "a", ")", ";"},    {"let ", "a @ ", "a", "", ";"},
    {"use ", "a::{", "a", "}", ";"},     {"#[", "$(", "a", ")", "] a"},
};

std::vector<std::string> nested_items(size_t depth) {
  std::vector<std::string> items;
  for (const auto& [prefix, core, suffix] : kNestings) {
    // At depth 2 the row with f( gives f(f(a.await)) inside the function body.
    items.push_back(in_body(repeat(prefix, depth) + core + repeat(suffix, depth)));
  }
  for (const auto& [before, prefix, core, suffix, after] : kInnerNestings) {
    items.push_back(in_body(before + repeat(prefix, depth) + core + repeat(suffix, depth) + after));
  }
  return items;
}

TEST(Depth, AnyNestingWorksTo256Levels) {
  // A level is one repetition of a row, and a row such as f::<$({ opens three brackets, so the
  // real bracket depth can be well above 256.
  for (const std::string& item : nested_items(256)) {
    EXPECT_EQ(kept(item), spaced(item));
    EXPECT_THAT(converted(item), StartsWith("fn f"));
  }
}

TEST(Depth, NestingBeyondTheStackIsAnErrorThatSaysSo) {
  for (const std::string& item : nested_items(30'000)) {
    // The expected message is shorter than 100 characters, so the cut still compares it in full.
    // It keeps a huge output from flooding the report if the conversion unexpectedly succeeds.
    EXPECT_EQ(converted(item).substr(0, 100), kTooDeep) << item.substr(0, 40);
  }
}

TEST(Depth, ChainsAndMacroArgumentsHaveNoLimit) {
  // This is more than the 30,000 levels that fail when nested, so method chains, operator chains
  // and else-if chains must not use up stack for each link.
  const size_t length = 50'000;
  const auto expect_converts = [](const std::string& from, const std::string& to) {
    // Comparing inside EXPECT_TRUE avoids printing both texts on failure, which run to hundreds of
    // kilobytes.
    EXPECT_TRUE(converted(in_body(from)) == spaced(in_body(to))) << from.substr(0, 40);
  };
  expect_converts("a" + repeat(".b().await", length), "a" + repeat(".b()", length));
  expect_converts("a" + repeat(" + b.await", length), "a" + repeat(" + b", length));
  expect_converts(repeat("if a.await {} else ", length) + "{}",
                  repeat("if a {} else ", length) + "{}");
  // Macro arguments are left as they are, so the inner a.await survives and only the .await after
  // the macro call is removed.
  const std::string arguments = "m!" + repeat("(", length) + "a.await" + repeat(")", length);
  expect_converts(arguments + ".await", arguments);
}

}  // namespace
}  // namespace ambimode::testing
