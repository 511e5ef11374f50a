/*
 * Checks the conversion to synchronous code on short snippets of Rust, comparing text with text.
 * Most tests are tables of cases: expect_bodies puts each pair into a function and passes it to
 * expect_items, which expands the source as `must_be_sync` and compares the result with the
 * expected text, spaced the same way. `$( ... )` stands for a fragment that a macro has passed in.
 * The last test calls the rewriter directly, without the C interface.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/text_host.h"
#include "visit/async_await_removal.h"

namespace ambimode::testing {
namespace {

// `to` defaults to `from`, so a case with a single string says that the text comes back unchanged.
// `from` has to be declared first, because members are initialized in that order.
struct Case {
  std::string from;
  std::string to = from;
};

// A compile error or a panic comes back from expand() as text, so it shows up as a mismatch with
// its message.
void expect_items(const std::vector<Case>& cases) {
  for (const auto& [from, to] : cases) {
    EXPECT_EQ(expand(Attribute::MustBeSync, "", from), spaced(to)) << from;
  }
}

// The wrapper is an async function, so its own marker has to go in each case, even where the body
// stays the same.
void expect_bodies(const std::vector<Case>& cases) {
  for (const auto& [from, to] : cases) {
    expect_items({{"async fn f() {" + from + "}", "fn f() {" + to + "}"}});
  }
}

// Functions of a trait or impl lose their markers, but macro arguments and items nested in a body
// keep theirs. A nested `async fn g() { a.await }` keeps `async` and still loses the await. The
// declared return type `impl Future<Output = u8>` stays as well.
TEST(Markers, GoFromTheItemsOwnSignaturesOnly) {
  expect_items({
      {"#[a] pub async unsafe fn f() { #![b] }", "#[a] pub unsafe fn f() { #![b] }"},
      {"trait A { #![a] async fn f(); const N: u8; m! { async fn g(); } async fn h() { a.await } }",
       "trait A { #![a] fn f(); const N: u8; m! { async fn g(); } fn h() { a } }"},
      {"impl A { #[a] $(pub async fn f() {}) $() async fn g() { impl B { async fn h() {} } } }",
       "impl A { #[a] pub fn f() {} fn g() { impl B { async fn h() {} } } }"},
      {"#[a] $(async fn f() {})", "#[a] fn f() {}"},
      {"static A: fn() -> u8 = || async { a.await };", "static A: fn() -> u8 = || a;"},
      {"fn f() -> impl Future<Output = u8> { async fn g() { a.await } async |x| x.await }",
       "fn f() -> impl Future<Output = u8> { async fn g() { a } async |x| x }"},
  });
}

// In the third case the await on the macro call goes, while the one among its arguments stays. In
// `t.0. await` Rust lexes `0.` as one float literal, so the dot that has to go is inside a token.
TEST(Awaits, GoEverywhereButInMacroArguments) {
  expect_bodies({
      {"a.await.b().await?[c.await]", "a.b()?[c]"},
      {"let a: [u8; { b.await }] = $(c.await);", "let a: [u8; { b }] = c;"},
      {"m!(a.await, async { b }).await", "m!(a.await, async { b })"},
      {"t.0. await; t.0.1.await", "t.0; t.0.1"},
  });
}

// The braces go when the body is one expression, through nested blocks too: `async { async move {
// a.await } }` becomes `a`. They stay around an empty body, statements, items, a macro call with
// braces or a semicolon, and a fragment that holds a `let`.
TEST(AsyncBlocks, CollapseOnlyToALoneExpression) {
  expect_bodies({
      {"f(async { async move { a.await } }, async $({ b }), async { m!(c) }, async { if d {} })",
       "f(a, b, m!(c), if d {})"},
      {"f(async {}, async { a; }, async move { let a; a }, async { m! { a } }, async { m!(a); })",
       "f({}, { a; }, { let a; a }, { m! { a } }, { m!(a); })"},
      {"f(async { fn g() {} }, async { $(let a = 1) })", "f({ fn g() {} }, { $(let a = 1) })"},
  });
}

// `#[a] async { b = c }.await` needs parentheses in the result, since the attribute would
// otherwise apply to `b` alone. Blocks whose contents carry attributes of their own keep their
// braces.
TEST(Attributes, StayOnWhatReplacesTheirExpression) {
  expect_bodies({
      {"#[a] g().await;", "#[a] g();"},
      {"#[a] async { b = c }.await;", "#[a] (b = c);"},
      {"f(#[a] async { b }, async { #[a] b + c }, async { #![a] b }, async { match b { #![a] } })",
       "f(#[a] { b }, { #[a] b + c }, { #![a] b }, { match b { #![a] } })"},
  });
}

// A fragment in a rebuilt group loses the invisible delimiters that held it together, so visible
// ones must take over where the meaning would change. Without them `$(-1).abs()` would negate the
// result of `abs`, giving -1 and not 1. Types in expressions need `::<`, as in `Vec::<u8>::new()`.
// Where no help is needed, nothing is added: `$(1)..=$(2)` becomes `1..=2`. Groups without an
// await, and macro arguments, come back whole with their fragments, as the first two cases show.
TEST(Fragments, GetWhatTheyNeedInRebuiltGroupsOnly) {
  expect_bodies({
      {"$(1 + 1) * 2"},
      {"a.await; { $(1 + 1) * 2 } m!($(1 + 1) * 2)", "a; { $(1 + 1) * 2 } m!($(1 + 1) * 2)"},
      {"$($(a + b) * c.await) * $(-1).abs()", "(a + b) * c * (-1).abs()"},
      {"let a: &$(dyn A + B) = b.await as $(u8) < c as $(&dyn A) + d;",
       "let a: &(dyn A + B) = b as (u8) < c as (&dyn A) + d;"},
      {"let $(A | B) = |$(| C), d @ $(E | F), &$(1..=2), &$(mut g)| h.await;",
       "let (A | B) = |(| C), d @ (E | F), &(1..=2), &(mut g)| h;"},
      {"let &$(A | B) = a.await;", "let &(A | B) = a;"},
      {"match a { $(A | B) | $(| C) | $(D<u8>::E)(_) | $(1)..=$(2) => b.await }",
       "match a { A | B | (| C) | D::<u8>::E(_) | 1..=2 => b }"},
      {"$(Vec<u8>::new)().await; $(S<u8>) { a }; $(a < b)",
       "Vec::<u8>::new(); S::<u8> { a }; a < b"},
      {"f::<$(unsafe { 1 }), $({ 1 }), $(-1), $(N), $(Fn() -> u8)>().await",
       "f::<{ unsafe { 1 } }, { 1 }, -1, N, Fn() -> u8>()"},
      {"$(let a = b.await) $(c()) $(if d {}) $(struct E;) $(let f); $(g)",
       "let a = b; c(); if d {} struct E; let f; g"},
      {"$(a()) *b = c.await; $(a) { b; } $(a()) [1, 2]", "a(); *b = c; a; { b; } a(); [1, 2]"},
      {"f($(#[a::b] c,), $(Vec<&&u8>::new), $(a < b && c > ::d), d.await as fn($(e): A<$(B) = C>))",
       "f(#[a::b] c, Vec::<&&u8>::new, a < b && c > ::d, d as fn($(e): A<$(B) = C>))"},
      {"$('a): loop $({ break $('a) a.await })", "'a: loop { break 'a a }"},
  });
  // A where predicate may itself begin with `for<'a>`, so without parentheses the binder would
  // belong to the predicate and not to the function type.
  expect_items({{"async fn f() where $(<B>::C): D, $(for<'a> fn(&'a u8)): A {}",
                 "fn f() where (<B>::C): D, (for<'a> fn(&'a u8)): A {}"}});
}

// A parameter bound by `Future<Output = X>` leaves the generics, and its uses become X. In the
// first case T becomes u8: the bounds on `T` and `T::Output` vanish, while `Vec<T>: A` turns into
// `Vec<u8>: A`. Expressions need the `::<` form, as in `::io::Result::<u8>::Ok`. In a `use<...>`
// list the parameter gives way to the function's own parameters that its output names, without
// repeating any. `'static` and the `'x` bound by `for<'x>` are not among those.
TEST(Futures, AreReplacedByTheirOutputs) {
  expect_items({
      {"fn f<'a, T: Future<Output = u8>, const N: usize, U: From<T>,>(x: &'a T) -> [U; N] "
       "where T: Send, T::Output: Clone, Vec<T>: A, 'a: 'static, (T, U): A, {}",
       "fn f<'a, const N: usize, U: From<u8>>(x: &'a u8) -> [U; N] "
       "where Vec<u8>: A, 'a: 'static, (u8, U): A {}"},
      {"fn f<F>(&self, x: F) where F: Send + (core::future::Future<Foo = r#T>) {}",
       "fn f(&self, x: r#T) {}"},
      {"fn f<F: Future<Output = ::io::Result<u8>>>(x: F) { let F::Ok(_) = F::Ok(F { a }); }",
       "fn f(x: ::io::Result<u8>) "
       "{ let ::io::Result::<u8>::Ok(_) = ::io::Result::<u8>::Ok(::io::Result::<u8> { a }); }"},
      {"fn f<F: Future<Output = <A as B<u8>>::C>>(x: F) { F::new() }",
       "fn f(x: <A as B<u8>>::C) { <A as B<u8>>::C::new() }"},
      {"fn f<F>(x: $(F)) where $(F): $(Future<Output = $(Vec<u8>)>) {}", "fn f(x: Vec<u8>) {}"},
      {"fn f<'a, T, F: Future<Output = T>>() -> impl A + use<'a, F, T> {}",
       "fn f<'a, T>() -> impl A + use<'a, T> {}"},
      {"fn f<'a, $('b), 'c, 'd, F: Future<Output = P<'c, 'static, &$('a) d, for<'x> fn(&'x &'b "
       "T)>>>"
       "() -> (impl A + use<'_, $('c), F>, impl A + use<'d>) {}",
       "fn f<'a, 'b, 'c, 'd>() -> (impl A + use<'a, 'b, '_, 'c>, impl A + use<'d>) {}"},
      {"fn f<#[a] 'a, #[b] 'a, A: Future<Output = B>, B: Future<Output = P<'a>>>() -> impl C + "
       "use<A, B> {}",
       "fn f<#[a] 'a, #[b] 'a>() -> impl C + use<'a> {}"},
      {"fn f() where Vec<T>: Future<Output = u8> { let a: Vec<i8>; }", "fn f() { let a: u8; }"},
  });
}

TEST(Futures, ReplaceOnlyWhatNamesTheParameter) {
  // Here F is a later path segment, a method, an attribute, a macro, a variable or another item's
  // own parameter, so none of this text may change.
  const std::string others =
      "Grade::F; ::F::a(); r#F::a(); a.F::<A<F = B>>(); #[F] F![F]; let F = F(F);"
      "struct S<F>(F); fn g<F: Clone,>(x: F) {}";
  // In `<F as F>::F` the first F alone is the type, so it alone becomes u8. In the second case the
  // method in the impl keeps its parameter, while the function inside its body loses its own.
  expect_items({
      {"fn f<F: Future<Output = u8>>() { <F as F>::F;" + others + "}",
       "fn f() { <u8 as F>::F;" + others + "}"},
      {"impl A { fn f<F: Future<Output = u8>>(x: F) { fn g<F: Future<Output = i8>>(x: F) {} } }",
       "impl A { fn f<F: Future<Output = u8>>(x: F) { fn g(x: i8) {} } }"},
  });
}

// Each of these bounds leaves the function as it was: the first argument is missing, is not a
// binding of `Output`, or binds something other than a path, or the trait is not written as
// `Future<...>`. The where clause bounds `&'a F`, a different type, so it supplies no output for F
// either.
TEST(Futures, NeedAPathAsTheirFirstBinding) {
  for (const std::string bound :
       {"Future", "Future<>", "Future<u8>", "Future<'a, Output = u8>", "Future<Output: Send>",
        "Future<Output = ()>", "Future<Output = &str>", "future<Output = u8>", "Future(u8)",
        "Future<Output = Fn() -> u8>"}) {
    expect_items({{"fn f<F: " + bound + ",>(x: F) where &'a F: Future<Output = u8>, {}"}});
  }
}

// A stands for `Vec<B>` and B for u8, so `a: A` ends as `Vec<u8>`, whichever is declared first. Of
// several Future bounds the first counts. An output that names its own parameter is put in once,
// which leaves `Vec<T>` and no endless expansion.
TEST(Futures, ResolveThroughEachOtherInAnyOrder) {
  expect_items({
      {"fn f<A: Future<Output = Vec<B>>, B: Future<Output = u8>>(a: A) {}", "fn f(a: Vec<u8>) {}"},
      {"fn f<B: Future<Output = u8>, A: Future<Output = B>>(a: A) {}", "fn f(a: u8) {}"},
      {"fn f<T: Future<Output = u8> + Future<Output = i8>>(a: T) where T: Future<Output = B> {}",
       "fn f(a: u8) {}"},
      {"fn f<T: Future<Output = Vec<T>>>(a: T) {}", "fn f(a: Vec<T>) {}"},
  });
}

// The same name may be declared twice. If the declarations disagree, or one gives no output, the
// function stays unchanged in either order. The lifetime `'F` is a different name and survives
// each case.
TEST(Futures, DeclaredMoreThanOnceNeedOneOutput) {
  const std::string one = "#[a] F: Future<Output = Vec<(u8)>>";
  const auto function = [](const std::string& first, const std::string& second) {
    return "fn f<'F, " + first + ", " + second + ">(x: F)";
  };
  for (const char* other :
       {"F: Future<Output = Vec<(i8)>>", "F: Future<Output = Vec<[u8]>>",
        "F: Future<Output = Vec<(u8)>::A>", "F: Future<Output = ()>", "F", "const F: u8"}) {
    expect_items({{function(one, other) + "{}"}, {function(other, one) + "{}"}});
  }
  // Outputs are compared without regard to fragments and spacing, so `Vec<($(u8))> >` equals
  // `Vec<(u8)>`. In the second case the where clause decides, and x becomes T.
  expect_items({
      {function(one, "F: Send + Future<Output = Vec<($(u8))> >") + "{}",
       "fn f<'F>(x: Vec<(u8)>) {}"},
      {function(one, "F") + "where F: Future<Output = T> {}", "fn f<'F>(x: T) {}"},
  });
}

// Each level names the next one twice, so T0 would grow to 2^64 copies of the innermost name. The
// conversion has to stop with a message before it runs out of memory.
TEST(Futures, ThatDoubleWithEachParameterEndInAMessage) {
  for (const bool ascending : {true, false}) {
    std::string parameters;
    for (int level = 0; level < 64; ++level) {
      const std::string inner = "T" + std::to_string(level + 1);
      const std::string parameter =
          "T" + std::to_string(level) + ": Future<Output = P<" + inner + "," + inner + ">>,";
      // Inserting at the end or at the front declares the same chain in rising or falling order,
      // so the limit is tested for both.
      parameters.insert(ascending ? parameters.size() : 0, parameter);
    }
    EXPECT_THAT(expand(Attribute::MustBeSync, "", "fn f<" + parameters + ">(a: T0) {}"),
                ::testing::MatchesRegex("panic: .* too large .*"));
  }
}

// Two expressions side by side do not parse. The error arrives as a thrown Panic with a message in
// the form of Rust's `unwrap`, and FAIL() catches the case where nothing is thrown.
TEST(Rewriter, PanicsOnTokensThatAreNoSourceFile) {
  try {
    AsyncAwaitRemoval().remove_async_await(tokens_of("fn f() { a b }").value());
    FAIL();
  } catch (const Panic& panic) {
    EXPECT_EQ(panic.message,
              "called `Result::unwrap()` on an `Err` value: Error(\"expected `;`\")");
  }
}

}  // namespace
}  // namespace ambimode::testing
