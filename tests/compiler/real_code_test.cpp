// Every source file of tokio, futures, async-trait and the standard library, read where it is
// installed, goes through both conversions in the real compiler.
#include <gtest/gtest.h>

#include <atomic>
#include <iostream>
#include <sstream>
#include <thread>

#include "support/text_host.h"
#include "support/toolchain.h"
#include "syntax/symbol.h"

namespace ambimode::testing {
namespace {

// The source that a page of rustdoc shows, without the markup and the line numbers.
std::string source_of_page(std::string_view page) {
  constexpr std::pair<std::string_view, char> kEntities[] = {
      {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&#39;", '\''}};
  // The view runs from the first `<code>` to the last `</code>`. The opening tag is still inside
  // it and is dropped by the loop like other markup.
  page.remove_prefix(page.find("<code>"));
  page = page.substr(0, page.rfind("</code>"));
  std::string source;
  while (!page.empty()) {
    size_t taken = 1;
    if (page.front() == '<') {
      taken = page.find('>') + 1;
      // A tag marked `data-nosnippet` opens a line number, so the number is skipped along with it.
      // The skip stops in front of `</a>`, which the next round drops as a plain tag.
      if (page.substr(0, taken).find("data-nosnippet") != std::string::npos) {
        taken = page.find("</a>");
      }
    } else {
      // The character goes in first and is overwritten if an entity starts here: `&lt;` adds `&`,
      // turns it into `<` and takes 4 characters. Entities are matched against the page and not
      // against the decoded text, so `&amp;lt;` gives `&lt;`. An `&` that starts none of the
      // listed entities stays as it is.
      source += page.front();
      for (const auto& [entity, character] : kEntities) {
        if (page.front() != '&' || page.substr(0, entity.size()) != entity) continue;
        source.back() = character;
        taken = entity.size();
      }
    }
    page.remove_prefix(taken);
  }
  return source;
}

// Feature gates say nothing about whether the compiler could parse the file.
std::string syntax_errors(const Run& result) {
  std::string errors;
  std::istringstream lines(result.err);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("error[E0658]") == std::string::npos) errors += line + "\n";
  }
  return errors;
}

// The tokens that the conversion may neither add nor remove, and the awaits outside macros.
struct Census {
  std::string fixed_tokens;
  size_t awaits = 0;
  bool mentions_future = false;
};

Census census_of(const std::string& text) {
  const TokenStream tokens = tokens_of(text).value();
  const std::vector<Symbol> symbols = classify(tokens);
  // Looking back past the first token gives Symbol::End, so the tests below need no special case
  // at the start of the text.
  const auto before = [&](size_t index, size_t distance) {
    return index < distance ? Symbol::End : symbols[index - distance];
  };
  Census census;
  size_t macro_end = 0;
  for (size_t index = 0; index < tokens.size(); ++index) {
    // `m!(` counts as an invocation. `macro m(` and `macro_rules! m {` count as definitions.
    const bool invoked = before(index, 1) == Symbol::Bang && before(index, 2) == Symbol::Ident;
    const bool defined = before(index, 1) == Symbol::Ident &&
                         (before(index, 2) == Symbol::Macro ||
                          (before(index, 2) == Symbol::Bang && before(index, 3) == Symbol::Ident));
    // The first condition keeps a nested call such as `n!(a)` in `m!(n!(a), b.await)` from moving
    // the end forward to its own closing token, which would count the await after it.
    if (index >= macro_end && tokens[index].kind == TokenKind::Open && (invoked || defined)) {
      macro_end = index + tokens[index].size;
    }
    const Symbol symbol = symbols[index];
    const std::string_view word = tokens.text(tokens[index]);
    // Macro contents are kept word for word, an `await` among them included, because the
    // conversion has to leave them alone. Outside macros, names and literals are kept, while
    // punctuation, delimiters and keywords may change.
    if (index < macro_end || symbol == Symbol::Ident || symbol == Symbol::Literal) {
      census.fixed_tokens.append(word).append(" ");
    } else if (symbol == Symbol::Await) {
      ++census.awaits;
    }
    census.mentions_future = census.mentions_future || word == "Future";
  }
  return census;
}

// One instance is shared by the worker threads of check_files, hence the atomics.
struct Totals {
  std::atomic<size_t> checked{0};
  std::atomic<size_t> unparsed{0};
  std::atomic<size_t> awaits{0};
};

// The same item is compiled three times in one crate: as written, under `must_be_async` and under
// `must_be_sync`. The ambimode attribute stands before the recorder's and so expands first, which
// means that the recorder receives its output. The recorded items are then compared by position.
void check_file(const fs::path& path, const std::string& edition, Totals& totals) {
  const std::string text = read_file(path);
  const std::string source = path.extension() == ".html" ? source_of_page(text) : text;
  // The line break before the closing braces keeps a line comment at the end of the source from
  // swallowing them.
  const std::string item = "#[recorder::take] fn f() { mod m {\n" + source + "\n} }\n";
  const std::string options = "--cap-lints allow --edition " + edition;
  const Run result = check(
      item + "#[ambimode::must_be_async]" + item + "#[ambimode::must_be_sync]" + item, options);
  // The file counts as unparsed if the plain item fails as well. If it fails with the attributes
  // alone, the assertion below reports it as an error of the conversion.
  if (!syntax_errors(result).empty() && !syntax_errors(check(item, options)).empty()) {
    ++totals.unparsed;
    std::cout << "rustc does not parse " + path.string() + "\n";
    return;
  }
  ASSERT_EQ(syntax_errors(result), "") << path;
  const std::vector<std::string> items = recorded(result);
  ASSERT_EQ(items.size(), 3U) << path;
  EXPECT_TRUE(items[1] == items[0]) << path << " changed although it was kept async";

  const Census written = census_of(items[0]);
  const Census converted = census_of(items[2]);
  EXPECT_EQ(converted.awaits, 0U) << path;
  // Where `Future` is mentioned, type parameters may be replaced by their outputs, which changes
  // names, so the tokens are not compared.
  EXPECT_TRUE(written.mentions_future || converted.fixed_tokens == written.fixed_tokens) << path;
  ++totals.checked;
  totals.awaits += written.awaits;
}

// Returns the number of awaits that were removed.
size_t check_files(const std::vector<fs::path>& files, const std::string& edition) {
  Totals totals;
  std::atomic<size_t> next{0};
  std::vector<std::thread> workers;
  // hardware_concurrency() may return 0, and one worker is started then.
  while (workers.size() < std::max(1U, std::thread::hardware_concurrency())) {
    workers.emplace_back([&] {
      // The atomic increment gives each index to one worker, and a worker stops at its first index
      // past the end.
      for (size_t index = next++; index < files.size(); index = next++) {
        check_file(files[index], edition, totals);
      }
    });
  }
  // The workers use locals of this function by reference, so they have to end before it returns
  // and before the totals are read.
  for (std::thread& worker : workers) worker.join();
  std::cout << totals.checked << " files checked, " << totals.awaits << " awaits removed, "
            << totals.unparsed << " files that rustc does not parse\n";
  // The comparison is strict, so an empty list of files fails too (0 > 0). With one unparsed file,
  // 11 checked files pass and 10 do not.
  EXPECT_GT(totals.checked, 10 * totals.unparsed);
  return totals.awaits;
}

TEST(RealCode, OurOwnTourOfTheSyntax) {
  check_files({source_dir() / "tests/compiler/programs/syntax.rs"}, "2024");
}

TEST(RealCode, TokioFuturesAndAsyncTrait) {
  std::vector<fs::path> files;
  for (const char* family : {"tokio-", "futures-", "async-trait-"}) {
    for (const fs::path& crate : debian_crates(family)) {
      for (fs::path& file : files_under(crate, ".rs")) files.push_back(std::move(file));
    }
  }
  EXPECT_GT(check_files(files, "2018"), 0U);
}

TEST(RealCode, TheStandardLibrary) {
  std::string sysroot = must_run("rustc --print sysroot").out;
  // The command ends its output with a line break, which must not become part of the path.
  sysroot.pop_back();
  check_files(files_under(sysroot + "/share/doc/rust/html/src", ".rs.html"), "2024");
}

}  // namespace
}  // namespace ambimode::testing
