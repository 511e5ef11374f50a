// Runs the real cargo and rustc on the package, for the tests and the benchmark.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ambimode::testing {

namespace fs = std::filesystem;

struct Run {
  bool succeeded = false;
  std::string out;
  std::string err;
  double seconds = 0;
  double processor_seconds = 0;
  double peak_megabytes = 0;
};

enum class Build { Default, IsSync };

// A folder that is removed with all that it holds.
class Scratch {
 public:
  Scratch();
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch();

  fs::path operator/(std::string_view name) const { return path_ / name; }
  fs::path write(std::string_view name, std::string_view contents) const;

 private:
  fs::path path_;
};

fs::path source_dir();
std::string read_file(const fs::path& path);
std::string quoted(const fs::path& path);
std::string repeat(std::string_view text, size_t times);

// Runs a shell command, and the same but throws its messages if it fails.
Run run(const std::string& command);
Run must_run(const std::string& command);

// The folders of Debian's crates whose names start so, and the files under a folder, both sorted.
std::vector<fs::path> debian_crates(std::string_view prefix);
std::vector<fs::path> files_under(const fs::path& folder, std::string_view suffix);

// A cargo command on the package in `folder`, with outside crates taken from Debian's packages.
std::string cargo(std::string_view subcommand, const fs::path& folder, const fs::path& target_dir);
// A target folder that lasts from run to run.
fs::path lasting_target_dir(std::string_view name);

// The start of a rustc command in which `ambimode` and the tests' `recorder` can be used.
std::string rustc(Build build = Build::Default);

// Type-checks `source` as a library. Each line of `err` is "line:column: message".
Run check(std::string_view source, std::string_view options = "--edition 2024",
          Build build = Build::Default);

// Compiles the program in `file` and runs it.
Run compile_and_run(const fs::path& file, Build build, std::string_view options = "");

// What each `recorder::take` received during a run, in order.
std::vector<std::string> recorded(const Run& run);

}  // namespace ambimode::testing
