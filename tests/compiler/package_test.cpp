// The package as Cargo and a user meet it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/toolchain.h"

namespace ambimode::testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

Run run_cargo(const std::string& subcommand, const fs::path& package, const char* target) {
  return run(cargo(subcommand, package, lasting_target_dir(target)));
}

TEST(Package, AUserOfTokioAndAsyncTraitPassesInBothBuilds) {
  // The leading space lets the feature flag be appended to a subcommand as it is; the empty string
  // stands for the default build.
  for (const std::string features : {"", " --features is_sync"}) {
    const auto result = run_cargo("test" + features, source_dir() / "tests/user", "user");
    EXPECT_TRUE(result.succeeded) << result.err << result.out;
    // The count is checked because a run whose tests were all compiled out would succeed as well.
    EXPECT_THAT(result.out, HasSubstr("ok. 5 passed"));
  }
}

TEST(Package, DoctestsAndTheExampleRunInBothBuilds) {
  const std::pair<std::string, std::string> builds[] = {{"", "async"},
                                                        {" --features is_sync", "blocking"}};
  for (const auto& [features, form] : builds) {
    const auto doctests = run_cargo("test --doc" + features, source_dir(), "docs");
    EXPECT_TRUE(doctests.succeeded) << doctests.err << doctests.out;
    // The space before the 0 keeps a count such as `10 passed` from matching.
    EXPECT_THAT(doctests.out, Not(HasSubstr(" 0 passed")));
    // The whole output is compared, and only its first line may differ between the builds.
    EXPECT_EQ(run_cargo("run --example weather" + features, source_dir(), "docs").out,
              "form: " + form + "\nOslo: -3.5 °C\nLima: 24 °C\nAtlantis: not found\n");
  }
}

TEST(Package, VerifiesWithClangAndHoldsNoTests) {
  const Scratch scratch;
  const std::string package = cargo("package --allow-dirty", source_dir(), scratch / "target");
  // Cargo verifies a package by building the packed files, so success shows that no file needed
  // for the build was left out.
  const auto verified = run("CXX=clang++ " + package);
  EXPECT_TRUE(verified.succeeded) << verified.err;
  EXPECT_THAT(run(package + " --list").out,
              AllOf(HasSubstr("examples/weather.rs"), Not(HasSubstr("tests/")),
                    Not(HasSubstr("CMake")), Not(HasSubstr("scripts/"))));
}

TEST(BuildScript, NamesAMissingOrFailingCompilerAndSaysWhatToDo) {
  const Scratch scratch;
  // The first compiler cannot be started, while `false` starts and reports failure. Both must lead
  // to the same advice.
  for (const std::string compiler : {"no-such-compiler", "false"}) {
    const auto result = run("CXX=" + compiler + " " + cargo("build", source_dir(), scratch / "t"));
    EXPECT_FALSE(result.succeeded);
    EXPECT_THAT(result.err, AllOf(HasSubstr("the C++ compiler `" + compiler + "`"),
                                  HasSubstr("Install g++ or clang++")));
  }
}

TEST(BuildScript, PassesOverFlagsMeantForTheUsersOwnCode) {
  const Scratch scratch;
  const std::string example = cargo("run --example weather", source_dir(), scratch / "target");
  // These flags must not reach the library's build: `-fno-exceptions` alone would make its `throw`
  // statements fail to compile.
  const auto ambient = run("CXXFLAGS='-flto=auto -fsanitize=address -fno-exceptions' " + example);
  EXPECT_TRUE(ambient.succeeded) << ambient.err;

  // This compiler only prints its arguments to standard error and fails, which brings the flags
  // into the build's error output.
  const fs::path echo = scratch.write("echo", "echo \"flags: $*\" >&2; false");
  const std::pair<std::string, std::string> cases[] = {
      {"HOST_CXXFLAGS=-g", "-g -std=c++17"},
      {"CXXSTDLIB=c++", "-stdlib=libc++ -std=c++17"},
      {"CXXSTDLIB=stdc++", "-std=c++17"}};
  // The expected flags have to follow `flags: ` directly, so a `-flto` taken over from `CXXFLAGS`
  // in front of them fails the test. `stdc++` adds no flag.
  for (const auto& [setting, flags] : cases) {
    const auto result =
        run(setting + " CXXFLAGS='-flto -stdlib=libc++' CXX='sh " + echo.string() + "' " + example);
    EXPECT_THAT(result.err, HasSubstr("flags: " + flags));
  }
}

TEST(BuildScript, PassesOverACrossCompilerAndBuildsOnce) {
  const Scratch scratch;
  // The script names a foreign target when asked for its machine and fails on any other call, so
  // the build can succeed only with another compiler.
  const fs::path cross =
      scratch.write("cross", "[ \"$1\" = -dumpmachine ] && echo riscv32-unknown-elf");
  const std::string build = "CXXFLAGS=-march=rv32i CXX='sh " + cross.string() + "' " +
                            cargo("build", source_dir(), scratch / "target");
  const auto first = run(build);
  EXPECT_TRUE(first.succeeded) << first.err;
  // Cargo prints `Compiling` for each package that it builds, so the repeated command must find
  // everything up to date.
  EXPECT_THAT(run(build).err, Not(HasSubstr("Compiling")));
}

}  // namespace
}  // namespace ambimode::testing
