// Whole programs, through the real compiler.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/text_host.h"
#include "support/toolchain.h"

namespace ambimode::testing {
namespace {

using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::SizeIs;
using ::testing::StartsWith;

fs::path program(const char* name) { return source_dir() / "tests/compiler/programs" / name; }

TEST(Programs, MeanTheSameAsyncAndBlocking) {
  for (const Build build : {Build::Default, Build::IsSync}) {
    // Both builds are held to one expected output, so a difference between the async and the
    // blocking form fails in one of them.
    const auto result = compile_and_run(program("meaning.rs"), build);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, read_file(program("meaning.out")));
  }
}

TEST(Programs, TestIsBlockingAsyncOrAbsentByItsConditions) {
  const fs::path file = program("test_attribute.rs");
  const auto blocking = compile_and_run(file, Build::IsSync, "--test");
  EXPECT_THAT(blocking.out, HasSubstr("ok. 3 passed")) << blocking.err;

  // Denying `dead_code` makes an unused function left behind by a removed test an error.
  const auto absent = compile_and_run(file, Build::Default, "--test -D dead_code");
  EXPECT_THAT(absent.out, HasSubstr("ok. 0 passed")) << absent.err;

  const auto kept = check(read_file(file), "--edition 2024 --test --cfg runner");
  EXPECT_TRUE(kept.succeeded) << kept.err;
  // `Each` also holds for an empty list, so the number of recorded functions is checked first.
  EXPECT_THAT(recorded(kept), SizeIs(3));
  EXPECT_THAT(recorded(kept), Each(StartsWith("async fn")));
}

TEST(Programs, ExtremeShapesConvert) {
  // Each pair is a body and what must become of it. A chain of 50,000 calls nests as deeply as it
  // is long, so recursion per link would go 50,000 levels down.
  const std::pair<std::string, std::string> bodies[] = {
      {repeat("(", 1'000) + "a.await" + repeat(")", 1'000),
       repeat("(", 1'000) + "a" + repeat(")", 1'000)},
      {repeat("! ", 3'000) + "a.await", repeat("! ", 3'000) + "a"},
      {"a.await" + repeat(".b()", 50'000), "a" + repeat(".b()", 50'000)},
      {repeat("if a.await {} else ", 20'000) + "{}", repeat("if a {} else ", 20'000) + "{}"},
      {"m!" + repeat("(", 2'000) + repeat(")", 2'000) + ".await",
       "m!" + repeat("(", 2'000) + repeat(")", 2'000)},
  };
  for (const auto& [from, to] : bodies) {
    const auto result =
        check("#[ambimode::must_be_sync] #[recorder::take] async fn f() {" + from + "}");
    // A failure must end the test here, because the next line reads the first element.
    ASSERT_THAT(recorded(result), SizeIs(1)) << from.substr(0, 20) << result.err;
    // Comparing inside `EXPECT_TRUE` keeps a failure from printing both texts, which can run to
    // hundreds of thousands of characters.
    EXPECT_TRUE(spaced(recorded(result)[0]) == spaced("fn f() {" + to + "}")) << from.substr(0, 20);
  }
}

}  // namespace
}  // namespace ambimode::testing
