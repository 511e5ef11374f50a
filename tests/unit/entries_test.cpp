/*
 * Feeds source text to the macro entries through expand and compares the printed result with the
 * expected tokens or with a message that starts with "error:". Expected code goes through spaced,
 * so a difference in layout does not count and a difference in tokens does. The optional last
 * argument of expand selects the is_sync build. In the source text, $(...) marks a group such as a
 * macro fragment leaves behind, and the entries have to see through it.
 */
#include <gtest/gtest.h>

#include "support/text_host.h"

namespace ambimode::testing {
namespace {

constexpr const char* kBadMode =
    "error: Only accepts `Send`, `?Send` or `AFIT` (native async function in trait)";

TEST(KeepAsync, PutsTheModesAttributeBeforeTraitsAndTheirImplsOnly) {
  // An empty mode acts like Send, and AFIT adds nothing because the trait keeps its native async
  // functions. The spaced spelling "Se nd" is accepted as Send too.
  const std::pair<const char*, std::string> modes[] = {
      {"", "#[async_trait::async_trait]"},
      {"Send", "#[async_trait::async_trait]"},
      {"Se nd", "#[async_trait::async_trait]"},
      {"?Send", "#[async_trait::async_trait(?Send)]"},
      {"AFIT", ""}};
  for (const auto& [mode, attribute] : modes) {
    for (const Attribute entry :
         {Attribute::Ambimode, Attribute::MustBeAsync, Attribute::AsyncImpl}) {
      // The attribute has to come before the whole item, including its doc comment and outer
      // attributes, even when the impl sits inside a group or follows an empty one.
      for (const char* item :
           {"/// Doc\n#[a] pub unsafe auto trait A { #![b] async fn f(); }", "impl<T> A for T {}",
            "unsafe impl !A for B {}", "default impl A for B {}", "#[a] $(#[b] impl A for B {})",
            "$() impl $(A) for $(B) {}"}) {
        EXPECT_EQ(expand(entry, mode, item), spaced(attribute + item));
      }
      // Inherent impls may also contain the word for, as in for<'a>, so finding that keyword is
      // not enough to recognise a trait impl.
      for (const char* item :
           {"impl<T> A<T> where for<'a> T: B { async fn f() {} }", "impl dyn for<'a> A<'a> {}",
            "$(pub(crate)) async fn f<>(&self,) where { #![a] g().await }",
            "pub static mut A: u8 = $(1 + 1) * 2;"}) {
        EXPECT_EQ(expand(entry, mode, item), spaced(item));
      }
    }
  }
}

TEST(Mode, IsCheckedBeforeTheItemInBothBuilds) {
  // The item struct S; is itself unacceptable, so getting the mode message proves that the mode is
  // checked first. This also holds for AsyncImpl in the is_sync build, where a valid call would
  // give empty output.
  for (const char* mode : {"send", "Sync", "Send,", "\"Send\"", "Send AFIT", "?"}) {
    for (const Attribute entry :
         {Attribute::Ambimode, Attribute::MustBeAsync, Attribute::AsyncImpl}) {
      EXPECT_EQ(expand(entry, mode, "struct S;", false), kBadMode) << mode;
      EXPECT_EQ(expand(entry, mode, "struct S;", true), kBadMode) << mode;
    }
    // MustBeSync takes no notice of its argument, so a bad mode does no harm here.
    EXPECT_EQ(expand(Attribute::MustBeSync, mode, "fn f() {}"), spaced("fn f() {}"));
  }
}

TEST(Item, IsExactlyOneImplTraitFunctionOrStatic) {
  for (const Attribute entry : {Attribute::MustBeAsync, Attribute::MustBeSync}) {
    // Several of these are near misses: a static without a value, an impl with a visibility, a
    // function without a body and a trait alias.
    for (const char* item : {"", "#[a]", "struct S;", "mod m {}", "const N: u8 = 1;",
                             "static X: u8;", "m! {}", "extern \"C\" {}", "pub impl A {}",
                             "async fn f(&self);", "trait A = B;", "$(enum E {})"}) {
      EXPECT_EQ(expand(entry, "", item), "error: expected impl, trait or fn") << item;
    }
    // The first function parses, so the complaint is about what is left over after it.
    EXPECT_EQ(expand(entry, "", "fn a() {} fn b() {}"), "error: unexpected token");
    EXPECT_EQ(expand(entry, "", "#[a = #[b] 1] fn f() {}"),
              "error: unexpected attribute inside of attribute");
  }
}

TEST(BuildSwitch, ChangesThreeEntries) {
  const char* item = "async fn f() { g().await }";
  const std::string kept = spaced(item);
  const std::string blocking = spaced("fn f() { g() }");
  // Each row holds the output without and with is_sync. SyncImpl and AsyncImpl keep or drop the
  // item whole, so the sync one returns even an async function unconverted.
  const std::tuple<Attribute, std::string, std::string> cases[] = {
      {Attribute::Ambimode, kept, blocking},
      {Attribute::MustBeAsync, kept, kept},
      {Attribute::MustBeSync, blocking, blocking},
      {Attribute::SyncImpl, "", kept},
      {Attribute::AsyncImpl, kept, ""}};
  for (const auto& [entry, by_default, with_is_sync] : cases) {
    EXPECT_EQ(expand(entry, "?Send", item, false), by_default);
    EXPECT_EQ(expand(entry, "?Send", item, true), with_is_sync);
  }
  // SyncImpl reads neither its argument nor its item, so text that is no valid mode and no valid
  // item passes through.
  EXPECT_EQ(expand(Attribute::SyncImpl, "any thing", "no item", true), spaced("no item"));
}

std::string test_attributes(const std::string& arguments) {
  return expand(Attribute::Test, arguments, "");
}

TEST(TestAttribute, PutsItsConditionsBeforeTheUnreadItem) {
  EXPECT_EQ(expand(Attribute::Test, "s,", "not an $(item)"),
            spaced("#[cfg(s)] #[cfg_attr(s, ambimode::must_be_sync, test)] not an $(item)"));
  // The first argument is the condition for the sync test and each async(...) adds a condition
  // with its runner. One condition goes straight into cfg, while several are wrapped in any, with
  // repeats kept: here a = "b", not(c), not(c).
  EXPECT_EQ(test_attributes("a = \"b\", async(not(c), ::d::e), async(not(c), unsafe(f),),"),
            spaced(R"(#[cfg(any(a = "b", not(c), not(c)))]
                      #[cfg_attr(a = "b", ambimode::must_be_sync, test)]
                      #[cfg_attr(not(c), ambimode::must_be_async, ::d::e)]
                      #[cfg_attr(not(c), ambimode::must_be_async, unsafe(f))])"));
  EXPECT_EQ(test_attributes("\"\""),
            spaced("#[cfg()] #[cfg_attr(, ambimode::must_be_sync, test)]"));
}

TEST(TestAttribute, TakesOperandsFromStringsAndFragments) {
  const std::string written = test_attributes(R"(a = "b", async(all(c, d), e::f(g)))");
  // A string operand is unescaped and then read as code: "a = \"\x62\"" becomes a = "b", and its
  // suffix is dropped. Groups around operands are dissolved, so both spellings give the same
  // tokens as the plain one.
  for (const char* arguments :
       {R"--("a = \"\x62\""suffix, async(r#"all(c, /* and */ d)"#, "e::f(g)"))--",
        R"--($(a = $("b")), async($("all(c, d)"), $(e::f)(g)))--"}) {
    EXPECT_EQ(test_attributes(arguments), written) << arguments;
  }
  // A runner's own arguments are not rebuilt, so a fragment in them keeps its grouping.
  EXPECT_NE(test_attributes("a, async(b, c($(1 + 1) * 2))").find("$("), std::string::npos);
}

}  // namespace
}  // namespace ambimode::testing
