/*
 * Reads and edits a few kinds of syntax node by the position or kind of their children. Several
 * readers build on `list_elements`, which keeps the children that are nodes and drops the tokens,
 * or on `find`, which looks at direct children. `clear_async`, `replace_first_segment` and
 * `take_operand` splice the tree in place, so a child index taken before such a call may no longer
 * hold.
 */
#include "syntax/views.h"

#include "syntax/precedence.h"
#include "syntax/traverse.h"
#include "syntax/walker.h"

namespace ambimode {
namespace {

// `child` must be a direct child of `parent`, since nothing else ends the search. Ids are
// compared, not text, so a look-alike earlier in the list does not match.
size_t index_of(Node parent, Node child) {
  size_t index = 0;
  while (parent[index].id() != child.id()) ++index;
  return index;
}

// An outer attribute shows as a leading `#`. An inner one, as in `{ #![allow(x)] ... }`, stands
// inside the body, which is the last child of a block-like expression.
bool has_attribute(Node expr) {
  const bool has_body = is_block_like(expr);
  return expr.first_token().is(Symbol::Pound) ||
         (has_body && expr.unwrapped().back().unwrapped().find(Kind::InnerAttribute));
}

std::vector<Node> visible_tokens(Node node) {
  std::vector<Node> tokens;
  const auto enter = [&](Node entered) {
    // Invisible delimiters are dropped so that a fragment compares equal to the same code written
    // out.
    if (entered.is(Kind::Token) && !entered.token().is_invisible()) tokens.push_back(entered);
    return true;
  };
  traverse(node, enter, [](Node, Node) {});
  return tokens;
}

// The `T` of `#[attr] T: Clone`, the `N` of `const N: usize`, the `'` and the `a` of `'a: 'b`.
std::vector<Node> name_tokens(Node parameter) {
  std::vector<Node> tokens;
  for (const Node child : parameter) {
    if (!child.is(Kind::Token) || child.token().is_invisible() || child.is(Symbol::Const)) continue;
    tokens.push_back(child);
    if (child.token().kind == TokenKind::Ident) break;
  }
  return tokens;
}

}  // namespace

std::vector<Node> list_elements(Node list) {
  std::vector<Node> elements;
  for (const Node child : list) {
    if (!child.is(Kind::Token)) elements.push_back(child);
  }
  return elements;
}

Node list_from_elements(Tree& tree, const std::vector<Node>& elements) {
  std::vector<Node> children;
  for (const Node element : elements) {
    // The comma goes before each element but the first, so three elements give five children and
    // none trails.
    if (!children.empty()) children.push_back(tree.make_token({TokenKind::Punct}, ","));
    children.push_back(element);
  }
  return tree.make_node(Kind::List, children);
}

bool have_same_tokens(Node first, Node second) {
  const std::vector<Node> left = visible_tokens(first);
  const std::vector<Node> right = visible_tokens(second);
  if (left.size() != right.size()) return false;
  for (size_t index = 0; index < left.size(); ++index) {
    // A delimiter has no text, but its symbol tells it apart.
    if (left[index].text() != right[index].text()) return false;
    if (left[index].text().empty() && left[index].symbol() != right[index].symbol()) return false;
  }
  return true;
}

std::vector<Node> ItemWithMembers::members() const { return list_elements(node().back()); }

bool ImplBlock::has_trait() const { return bool(node().find(Symbol::For)); }

void Signature::clear_async() const {
  if (const Node marker = node().find(Symbol::Async)) {
    node().splice(index_of(node(), marker), 1, {});
  }
}

Node Signature::generic_params() const { return node().find(Kind::GenericParams).find(Kind::List); }

Node Signature::where_predicates() const { return node().find(Kind::WhereClause).find(Kind::List); }

std::string_view PathSegment::name() const { return identifier_text(node().front()); }

Node PathSegment::first_argument() const {
  const Node arguments = node().find(Kind::GenericArgs).find(Kind::List);
  return arguments.size() > 0 ? arguments.front() : node().tree().none();
}

PathSegment Path::first_segment() const {
  // With a trait in the qualified self, the search moves into the trait's path: `<X as
  // a::Tr>::Item` gives `a`. Without one it stays in the path itself.
  const Node qualified_self = node().find(Kind::QualifiedSelf);
  const Node trait = qualified_self.find(Kind::OtherPath);
  return PathSegment((trait ? trait : node()).find(Kind::PathSegment));
}

PathSegment Path::last_segment() const { return PathSegment(list_elements(node()).back()); }

size_t Path::segment_count() const {
  // A qualified self is a node too and would count as a segment: `<X as Tr>::Item` has two such
  // children but one segment.
  return list_elements(node()).size() - (has_qualified_self() ? 1 : 0);
}

bool Path::has_qualified_self() const { return bool(node().find(Kind::QualifiedSelf)); }

bool Path::starts_with_segment() const {
  size_t index = 0;
  while (node()[index].is(Symbol::Fragment)) ++index;
  return node()[index].is(Kind::PathSegment);
}

bool Path::names_lifetime(std::string_view lifetime) const {
  const std::vector<Node> tokens = visible_tokens(node());
  for (size_t index = 0; index + 1 < tokens.size(); ++index) {
    // A lifetime is two tokens, so `'a` matches a `'` followed by `a`; `substr(1)` takes the `'`
    // off the name sought.
    if (tokens[index].is(Symbol::Lifetime) &&
        identifier_text(tokens[index + 1]) == lifetime.substr(1)) {
      return true;
    }
  }
  return false;
}

// Splices in the children of a clone, separators included, so `replacement` keeps its own nodes:
// `Self::Item` with `a::B` becomes `a::B::Item`. The first segment must be a direct child of this
// path, which the `Tr` of `<X as Tr>::Item` is not.
void Path::replace_first_segment(Path replacement) const {
  std::vector<Node> copy;
  for (const Node child : clone_node(replacement.node())) copy.push_back(child);
  node().splice(index_of(node(), first_segment().node()), 1, copy);
}

std::string GenericParam::name() const {
  std::string name;
  for (const Node token : name_tokens(node())) name += token.text();
  return name;
}

Node GenericParam::to_capture() const {
  return node().tree().make_node(Kind::Capture, name_tokens(node()));
}

std::string_view TypeParam::name() const { return identifier_text(node().find(Symbol::Ident)); }

std::vector<Node> TypeParam::bounds() const { return list_elements(node().find(Kind::Bounds)); }

// The type comes before the `:` and the bounds.
Node TypePredicate::bounded_type() const { return node()[node().size() - 3]; }

std::vector<Node> TypePredicate::bounds() const { return list_elements(node().back()); }

Path TraitBound::path() const { return Path(node().find(Kind::TraitPath)); }

Node AssocBinding::value() const { return node().back(); }

Node AwaitExpr::take_operand() const {
  const Node operand = node().front();
  // Here the dot is a token of the await, so the operand is already whole.
  if (node().find(Symbol::Dot)) return operand;

  // In `pair.0. await` the await's dot is the end of the literal `0.`.
  const Node literal = operand.back();
  // Turns `0.` into `0`. The digits are copied out first because `make_token` adds to the same
  // tokens that the text is read from.
  std::vector<char> digits(literal.text().begin(), literal.text().end() - 1);
  Token index = literal.token();
  index.origin = Origin::Made;
  const Node undotted = node().tree().make_token(index, {digits.data(), digits.size()});
  // This changes the operand in place, so the await no longer has a dot of any kind.
  operand.splice(operand.size() - 1, 1, {undotted});
  return operand;
}

// `async { f().await }` gives `f().await`, while `async {}`, which has just its braces, and `async
// { f(); }` give no node.
Node AsyncBlock::sole_expression() const {
  const Node none = node().tree().none();
  const Node block = node().back().unwrapped();
  if (block.size() != 3) return none;  // Two braces and one statement.
  const Node statement = block[1];
  if (!statement.is(Kind::ExprStmt) || statement.find(Symbol::Semi)) return none;
  const Node expr = statement.front();
  // `name! { ... }` standing alone is a statement, which may expand to several.
  return is_braced_macro(expr) || has_attribute(expr) ? none : expr;
}

// The new node refers to the same block, not to a copy, and what stands before the block, such as
// `async move`, is left behind.
Node AsyncBlock::to_block_expr() const {
  return node().tree().make_node(Kind::BlockExpr, {node().back()});
}

}  // namespace ambimode
