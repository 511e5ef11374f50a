// Every kind of expression is moved into every kind of place. The parser is the judge: the output
// must have the shape that the expression has there in parentheses, and may use them only if the
// bare expression would not.
#include <gtest/gtest.h>

#include "support/text_host.h"
#include "syntax/parser.h"

namespace ambimode::testing {
namespace {

// clang-format off
constexpr const char* kExpressions[] = {
    "a", "1", "-a", "&a", "a * b", "a + b", "a << b", "a < b", "a && b", "a || b", "a = b", "a..b",
    "a..", "..b", "a as u8", "a + b as u8", "a as Vec<u8>", "a.b", "a.0", "a.b()", "a?", "|| a",
    "a + || b", "return", "return a", "break", "continue", "S { a }", "S { a }.b", "a == S { b }",
    "-S { a }", "|| S { a }", "{ a; }", "unsafe { a }", "match a {}", "match a {}.b()",
    "if a {} else {}", "a + loop {}", "'l: loop {}", "m!(a)", "m! { a }.b",
};

// The @ marks where the expression goes, and each place must have exactly one, because filled
// replaces the first and throws if there is none.
constexpr const char* kPlaces[] = {
    "@;", "@ * x;", "x * @;", "x - @ - y;", "@ + x;", "@ << x;", "@ < x;", "@ <= x;", "x == @;",
    "@ && x;", "x || @;", "@ = x;", "x = @;", "@..x;", "x..@;", "@ as u8;", "-@;", "& @ + x;",
    "@.x;", "@.x() - y;", "@?;", "@(x);", "@[x];", "x(@, y);", "|| @;", "return @;",
    "break @;", "break @.x;", "break 'l @;", "let x = @;", "let x = @ else {};",
    "let x = y + @ else {};", "let x = @.y else {};", "if @ {}", "if x && @.y {}", "if x(@) {}",
    "if let x = @ {}", "if let x = @ && y {}", "while @ {}", "for x in @ {}", "for x in y..@ {}",
    "match @ {}", "match x { y => @, }", "match x { y => @ - z, }", "match x { y => @.z, }",
    "match x { y if @ => z }", "S { x: @, ..y };",
};
// clang-format on

std::string filled(std::string place, const std::string& expression) {
  return "fn f() {" + place.replace(place.find('@'), 1, expression) + "}";
}

bool is_parenthesized(Node node) {
  // The three children are the opening parenthesis, the expression at index 1 and the closing
  // parenthesis.
  return node.is(Kind::OtherExpr) && node.size() == 3 && node.front().is(Symbol::Paren);
}

// Writes the tree as nested text with the kind of each node and leaves parentheses out at every
// depth. Two pieces of code therefore get the same text if they group alike: (a) * b equals a * b,
// but (a + b) * c differs from a + b * c.
std::string shape(Node node) {
  if (node.is(Kind::Token)) return std::string(node.text());
  if (is_parenthesized(node)) return shape(node[1]);
  std::string text = "<" + std::to_string(static_cast<int>(node.kind()));
  for (const Node child : node) text += " " + shape(child);
  return text + ">";
}

std::string shape(TokenStream tokens) {
  Tree tree(std::move(tokens));
  Result<Node> file = parse_whole_stream(tree, parse_file);
  // Code that does not parse gets a fixed text, so a bare expression that is invalid in its place
  // simply counts as having a different shape.
  return file ? shape(*file) : "no shape";
}

// The parser takes some code bare that the language's stated grammar does not, or that the compiler
// rejects only after parsing.
bool is_laxly_parsed(const std::string& place, const std::string& expression) {
  // A search from position 0 with rfind is a prefix test, so return also covers return a, while
  // break has to match as a whole. For these pairs the shape is still checked but the exact text
  // is not.
  const bool jump = expression.rfind("return", 0) == 0 || expression == "break";
  return jump || expression == "continue" || expression.rfind("..", 0) == 0 ||
         place.find(" else {};") != std::string::npos;
}

TEST(Parentheses, AreAddedWhereTheShapeNeedsThemAndOnlyThere) {
  for (const std::string place : kPlaces) {
    for (const std::string expression : kExpressions) {
      const TokenStream bare = tokens_of(filled(place, expression)).value();
      const TokenStream enclosed = tokens_of(filled(place, "(" + expression + ")")).value();
      const std::string intended = shape(enclosed);
      // Without this check, a place that cannot be parsed even with parentheses would compare "no
      // shape" with itself and pass.
      ASSERT_NE(intended, "no shape") << filled(place, expression);

      // Conversion removes the .await and the async block or group around the expression, which
      // leaves it exposed to the operators of its new place. Both forms must end up with the same
      // result.
      for (const std::string& moved :
           {"async { " + expression + " }.await", "$(" + expression + ").await"}) {
        const std::string item = filled(place, moved);
        const Outcome outcome = expand(Attribute::MustBeSync, {}, tokens_of(item).value());
        EXPECT_EQ(shape(outcome.tokens), intended) << item << "\n" << text_of(outcome.tokens);
        if (is_laxly_parsed(place, expression)) continue;
        // Moving a + b into @ * x; would group as a + b * x when bare, so the enclosed form is
        // expected. Moving a * b into @ + x; keeps its shape, so added parentheses would be a
        // failure.
        EXPECT_EQ(text_of(outcome.tokens), text_of(shape(bare) == intended ? bare : enclosed));
      }
    }
  }
}

TEST(Parentheses, FollowTheRulesThatParsingAloneDoesNotShow) {
  // The let-else rows fill the gap left by the loop above, which skips exact text there: before
  // else, the language forbids a bare && and a closing brace at the end of the value. In the m! {
  // a } row, the braces would end the statement early and turn - b into a new one. The last row
  // shows the opposite case, where a return at the end of an assignment needs no parentheses.
  const std::pair<const char*, const char*> cases[] = {
      {"let A = async { a && b }.await else {};", "let A = (a && b) else {};"},
      {"let A = async { a == b }.await else {};", "let A = a == b else {};"},
      {"let A = match a {}.await else {};", "let A = (match a {}) else {};"},
      {"let A = -async { a; }.await else {};", "let A = -({ a; }) else {};"},
      {"let A = async { a; }.await.b else {};", "let A = { a; }.b else {};"},
      {"m! { a }.await - b;", "(m! { a }) - b;"},
      {"&async { a; }.await[0];", "&({ a; })[0];"},
      {"*async { a; }.await = 0;", "*{ a; } = 0;"},
      {"0..async { a; }.await + 1", "0..({ a; }) + 1"},
      {"async { continue }.await as u8;", "(continue) as u8;"},
      {"if return a.await {}", "if return (a) {}"},
      {"#[a] m!().await;", "#[a] (m!());"},
      {"a = async { return b }.await;", "a = return b;"},
  };
  for (const auto& [from, to] : cases) {
    // The place here is just @, so each case is the whole function body.
    EXPECT_EQ(expand(Attribute::MustBeSync, "", filled("@", from)), spaced(filled("@", to)));
  }
}

}  // namespace
}  // namespace ambimode::testing
