/*
 * Builds shell commands for cargo and rustc, runs them and returns their result, output and use of
 * resources. Commands go through run(), which captures output in files of a Scratch folder.
 * rustc() first makes sure that the macro libraries are built and returns the start of a command,
 * which check() and compile_and_run() complete. A command that fails is reported in the Run, and
 * must_run() turns that into an exception.
 */
#include "support/toolchain.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ambimode::testing {
namespace {

constexpr const char* kDebianCrates = "/usr/share/cargo/registry";

// For example, 1 second and 500000 microseconds give 1.5.
double seconds(timeval time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// Cargo locks the target folder, so tests that run side by side can all ask for this.
std::string built_macro(const std::string& name, const fs::path& package, Build build) {
  const bool is_sync = build == Build::IsSync;
  // Both variants produce a library of the same file name, so each gets a folder of its own and
  // neither overwrites the other.
  const fs::path target = lasting_target_dir(name + (is_sync ? "-is_sync" : ""));
  must_run(cargo(is_sync ? "build --features is_sync" : "build", package, target));
  return " --extern " + name + "=" + quoted(target / "debug" / ("lib" + name + ".so"));
}

}  // namespace

Scratch::Scratch() {
  // mkdtemp replaces the X's in place, so the pattern has to be a writable string, which
  // afterwards holds the real path.
  std::string pattern = fs::temp_directory_path() / "ambimode-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
  path_ = pattern;
}

Scratch::~Scratch() {
  // The overload with an error code reports failure without throwing, and an exception that left a
  // destructor would end the program.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path Scratch::write(std::string_view name, std::string_view contents) const {
  // The temporary stream is closed at the end of this statement, so the contents are on file
  // before the path is returned.
  std::ofstream(path_ / name) << contents;
  return path_ / name;
}

fs::path source_dir() { return SOURCE_DIR; }

std::string read_file(const fs::path& path) {
  const std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream contents;
  // Copying an empty file sets the fail bit of `contents`, but str() still returns an empty
  // string.
  contents << file.rdbuf();
  return contents.str();
}

// Makes one shell word. A quote inside ends the quoted part, adds an escaped quote and starts
// again: `it's` becomes `'it'\''s'`.
std::string quoted(const fs::path& path) {
  std::string word = "'";
  for (const char character : path.string()) {
    word += character == '\'' ? "'\\''" : std::string(1, character);
  }
  return word + "'";
}

std::string repeat(std::string_view text, size_t times) {
  std::string repeated;
  while (times-- > 0) repeated += text;
  return repeated;
}

Run run(const std::string& command) {
  const Scratch scratch;
  // The `exec` redirects the shell itself, so the capture covers the whole command, even several
  // programs joined by `&&`. The strings must be writable, since the spawn call takes `char*`
  // arguments.
  std::string words[] = {
      "sh", "-c",
      "exec >" + quoted(scratch / "out") + " 2>" + quoted(scratch / "err") + "; " + command};
  char* const arguments[] = {words[0].data(), words[1].data(), words[2].data(), nullptr};

  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  int status = 0;
  rusage usage{};
  // wait4 collects the child and reports its resource use in one call, including that of the
  // descendants that were waited for.
  if (posix_spawnp(&child, "sh", nullptr, nullptr, arguments, environ) != 0 ||
      wait4(child, &status, 0, &usage) != child) {
    throw std::runtime_error("cannot run " + command);
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  // The raw status is 0 after a normal exit with code 0, so a nonzero exit and death by a signal
  // both count as failure. The files are read before `scratch` is destroyed. Linux gives ru_maxrss
  // in kilobytes: 2048 becomes 2.
  return {status == 0,
          read_file(scratch / "out"),
          read_file(scratch / "err"),
          elapsed.count(),
          seconds(usage.ru_utime) + seconds(usage.ru_stime),
          static_cast<double>(usage.ru_maxrss) / 1024};
}

Run must_run(const std::string& command) {
  Run result = run(command);
  if (!result.succeeded) throw std::runtime_error(command + "\n" + result.err);
  return result;
}

std::vector<fs::path> debian_crates(std::string_view prefix) {
  std::vector<fs::path> found;
  for (const fs::directory_entry& entry : fs::directory_iterator(kDebianCrates)) {
    // Searching backwards from position 0 can match at the start and nowhere else, which makes
    // this a test for a prefix.
    if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
  }
  // An empty list would let a test pass without reading anything, so a missing package is an
  // error.
  if (found.empty()) throw std::runtime_error(std::string(prefix) + " is not installed");
  std::sort(found.begin(), found.end());
  return found;
}

std::vector<fs::path> files_under(const fs::path& folder, std::string_view suffix) {
  std::vector<fs::path> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string path = entry.path();
    if (path.size() > suffix.size() && path.substr(path.size() - suffix.size()) == suffix) {
      found.emplace_back(path);
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

// `--offline` keeps cargo off the network, and the two settings redirect crates.io to a local
// folder. Their values are TOML strings, so the single quotes around them keep the double quotes
// from the shell.
std::string cargo(std::string_view subcommand, const fs::path& folder, const fs::path& target_dir) {
  return "cargo " + std::string(subcommand) + " --offline --manifest-path " +
         quoted(folder / "Cargo.toml") + " --target-dir " + quoted(target_dir) +
         " --config 'source.crates-io.replace-with=\"debian\"'" +
         " --config 'source.debian.directory=\"" + kDebianCrates + "\"'";
}

fs::path lasting_target_dir(std::string_view name) { return fs::path(WORK_DIR) / name; }

// The static strings build each library once per process, at first use. Their initialization is
// thread-safe, so worker threads may call this together; the others wait. If a build throws, the
// next call tries again.
std::string rustc(Build build) {
  static const std::string recorder =
      built_macro("recorder", source_dir() / "tests/recorder", Build::Default);
  if (build == Build::IsSync) {
    static const std::string is_sync = built_macro("ambimode", source_dir(), Build::IsSync);
    // The feature is set for the compiled source too, besides being built into the macro library.
    return "rustc --cfg 'feature=\"is_sync\"'" + is_sync + recorder;
  }
  static const std::string plain = built_macro("ambimode", source_dir(), Build::Default);
  return "rustc" + plain + recorder;
}

// Emitting metadata alone checks the types without generating code.
Run check(std::string_view source, std::string_view options, Build build) {
  const Scratch scratch;
  const fs::path file = scratch.write("lib.rs", source);
  Run result = run(rustc(build) + " --crate-type lib --emit metadata --error-format short " +
                   std::string(options) + " -o " + quoted(scratch / "out") + " " + quoted(file));

  const std::string prefix = file.string() + ":";
  std::istringstream lines(result.err);
  result.err.clear();
  for (std::string line; std::getline(lines, line);) {
    // The closing summary and what follows it are dropped. Other lines lose the path of the
    // scratch file, which changes with each run: `/tmp/x/lib.rs:3:5: error` becomes `3:5: error`.
    if (line.rfind("error: aborting", 0) == 0) break;
    result.err += line.substr(line.rfind(prefix, 0) == 0 ? prefix.size() : 0) + "\n";
  }
  return result;
}

// The `&&` starts the program only after a successful compilation. Output and times in the Run
// cover both steps.
Run compile_and_run(const fs::path& file, Build build, std::string_view options) {
  const Scratch scratch;
  const std::string program = quoted(scratch / "program");
  return run(rustc(build) + " --edition 2024 " + std::string(options) + " -o " + program + " " +
             quoted(file) + " && " + program);
}

// Items are separated by zero bytes and so may contain line breaks. A zero byte at the end adds no
// empty item, and empty output gives an empty list.
std::vector<std::string> recorded(const Run& run) {
  std::vector<std::string> items;
  std::istringstream out(run.out);
  for (std::string item; std::getline(out, item, '\0');) items.push_back(item);
  return items;
}

}  // namespace ambimode::testing
