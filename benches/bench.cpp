// Whole runs of rustc and cargo. The contenders take turns, and each one's best round counts.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <regex>

#include "support/toolchain.h"

namespace ambimode::testing {
namespace {

// Comes first in the attribute list of expansion(), so runs[0] is its time and the other times are
// divided by it.
constexpr const char* kBaseline = "recorder::read";
constexpr const char* kKeepAsync = "ambimode::must_be_async";
constexpr const char* kBlocking = "ambimode::must_be_sync";

// A round runs every command once before the next round starts, so a slow spell of the machine
// does not fall on one contender alone. The result keeps the order of `commands`. With no rounds
// it would be empty, and the callers read runs[0].
std::vector<Run> best_of(int rounds, const std::vector<std::string>& commands) {
  std::vector<Run> best;
  for (int round = 0; round < rounds; ++round) {
    for (size_t index = 0; index < commands.size(); ++index) {
      const Run result = must_run(commands[index]);
      // The first round fills the vector in index order, so best[index] exists for the comparison
      // below.
      if (round == 0) best.push_back(result);
      // The whole Run is replaced, so processor time and peak memory are those of the round with
      // the fewest seconds, not minima of their own.
      if (result.seconds < best[index].seconds) best[index] = result;
    }
  }
  return best;
}

// One compiler run for each attribute, which is put on a function around each body.
std::vector<Run> expansions(int rounds, const std::vector<const char*>& attributes,
                            const std::vector<std::string>& bodies, const std::string& options) {
  // The commands name files in this directory, so it has to live until best_of has run them.
  const Scratch scratch;
  std::vector<std::string> commands;
  for (const std::string attribute : attributes) {
    std::string source;
    for (const std::string& body : bodies) {
      // The outer attribute expands first and gets the discard attribute as part of its item.
      source += "#[" + attribute + "] #[recorder::discard] async fn f() {\n" + body + "\n}\n";
    }
    // The number of commands so far keeps the sources apart: lib0.rs, lib1.rs and so on.
    const fs::path file = scratch.write("lib" + std::to_string(commands.size()) + ".rs", source);
    commands.push_back(rustc() + options + " --edition 2018 --crate-type lib --emit metadata" +
                       " --cap-lints allow -o " + quoted(scratch / "out") + " " + quoted(file));
  }
  return best_of(rounds, commands);
}

fs::path reference_package() { return source_dir() / "benches/reference"; }

void expansion() {
  const fs::path target = lasting_target_dir("reference");
  must_run(cargo("build", reference_package(), target));
  const std::string options = " --extern reference=" + quoted(target / "debug/libreference.so");

  std::vector<std::string> bodies;
  long lines = 0;
  const fs::path tokio = debian_crates("tokio-").front();  // tokio-1.x sorts before tokio-macros.
  for (const fs::path& file : files_under(tokio / "tests", ".rs")) {
    std::string text = read_file(file);
    if (text.find(".await") == std::string::npos) continue;
    // Counted on the file as read, before the wrapper adds lines of its own.
    lines += std::count(text.begin(), text.end(), '\n');
    // Stable Rust does not let a macro's input declare a module in another file.
    text = std::regex_replace(text, std::regex(R"(\bmod (\w+);)"), "mod $1 {}");
    // In a module, a file's own `#![cfg(...)]` cannot remove the function before it is expanded.
    bodies.push_back("mod m {\n" + text + "\n}");
  }
  const std::vector<const char*> attributes = {kBaseline, kKeepAsync, kBlocking,
                                               "reference::round_trip"};
  const std::vector<Run> runs = expansions(21, attributes, bodies, options);
  std::printf("Expansion of %zu of tokio's test files, %ld lines\n", bodies.size(), lines);
  for (size_t index = 0; index < runs.size(); ++index) {
    std::printf("  %-24s %6.3f s  %5.2f x baseline\n", attributes[index], runs[index].seconds,
                runs[index].seconds / runs[0].seconds);
  }
}

void cold_build() {
  const Scratch scratch;
  // Both contenders build into the same directory. The removal is part of each command, so no
  // round finds what the one before it built.
  const std::string clean = "rm -rf " + quoted(scratch / "target") + "; ";
  const std::vector<Run> runs =
      best_of(3, {clean + cargo("build", reference_package(), scratch / "target"),
                  clean + cargo("build", source_dir(), scratch / "target")});
  std::printf("Cold build\n");
  for (size_t index = 0; index < runs.size(); ++index) {
    std::printf("  %-24s %6.2f s  %5.2f x reference   processor %5.2f s  %5.2f x\n",
                index == 0 ? "reference" : "ambimode", runs[index].seconds,
                runs[index].seconds / runs[0].seconds, runs[index].processor_seconds,
                runs[index].processor_seconds / runs[0].processor_seconds);
  }
}

void growth() {
  const std::vector<const char*> attributes = {"recorder::discard", kKeepAsync, kBlocking};
  std::printf("Growth: what one function adds to a run that only discards it\n");
  // The steps are tenfold so that the time for each statement can be compared: it stays level if
  // the cost is linear and rises if it is worse.
  for (const size_t statements : {1'000U, 10'000U, 100'000U}) {
    const std::string body = repeat("let value = client.get(key, 1).await?;\n", statements);
    const std::vector<Run> runs = expansions(3, attributes, {body}, "");
    for (size_t index = 1; index < runs.size(); ++index) {
      // The discarding run at index 0 is subtracted, which leaves the attribute's own share. With
      // 100,000 statements, 0.2 s more than that run is printed as 2.0 us each.
      const double seconds = runs[index].seconds - runs[0].seconds;
      std::printf("  %-24s %6zu statements  %6.3f s  %5.1f us each  %6.1f MB\n", attributes[index],
                  statements, seconds, seconds * 1e6 / static_cast<double>(statements),
                  runs[index].peak_megabytes - runs[0].peak_megabytes);
    }
  }
}

}  // namespace
}  // namespace ambimode::testing

// The handler covers the whole body, so an exception in one benchmark also skips those after it
// and makes the exit status 1.
int main() try {
  ambimode::testing::expansion();
  ambimode::testing::cold_build();
  ambimode::testing::growth();
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
