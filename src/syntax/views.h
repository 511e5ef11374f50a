// Typed views of the few kinds of node that are rewritten, so that only the syntax library knows
// where a child stands. A view of a node of another kind is false, and every view looks through
// fragments.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "syntax/tree.h"

namespace ambimode {

// The elements of a list, without its separators.
std::vector<Node> list_elements(Node list);
// A new list with a fresh comma between each two elements.
Node list_from_elements(Tree& tree, const std::vector<Node>& elements);

// The text of an identifier as written, `r#` included.
inline std::string_view identifier_text(Node identifier) { return identifier.text(); }

// Whether two nodes read the same, token for token. Spacing and fragments make no difference.
bool have_same_tokens(Node first, Node second);

template <Kind... Kinds>
class View {
 public:
  explicit View(Node node) : node_(node.unwrapped()) {}
  explicit operator bool() const { return is_one_of(node_.kind(), Kinds...); }
  Node node() const { return node_; }

 private:
  Node node_;
};

struct ItemWithMembers : View<Kind::Trait, Kind::Impl> {
  using View::View;
  std::vector<Node> members() const;
};

struct ImplBlock : View<Kind::Impl> {
  using View::View;
  bool has_trait() const;
};

struct Signature : View<Kind::Function, Kind::Method> {
  using View::View;
  void clear_async() const;
  // Lists, or no node where the function has none.
  Node generic_params() const;
  Node where_predicates() const;
};

struct PathSegment : View<Kind::PathSegment> {
  using View::View;
  std::string_view name() const;
  // Fn(u8) -> u8
  bool has_parenthesized_args() const { return bool(node().find(Kind::ParenthesizedArgs)); }
  // The first argument in angle brackets, or no node.
  Node first_argument() const;
};

struct Path
    : View<Kind::TypePath, Kind::TraitPath, Kind::OtherPath, Kind::StructPath, Kind::ValuePath> {
  using View::View;
  // `Tr` in `<X as Tr>::Item`, `Item` in `<X>::Item`.
  PathSegment first_segment() const;
  PathSegment last_segment() const;
  size_t segment_count() const;
  bool has_qualified_self() const;
  // Whether neither `::` nor a qualified self comes before the first segment.
  bool starts_with_segment() const;
  // Whether `lifetime`, given with its `'`, is written anywhere in the path.
  bool names_lifetime(std::string_view lifetime) const;
  // Puts a copy of the whole of `replacement` in the place of the segment that the path starts
  // with.
  void replace_first_segment(Path replacement) const;
};

// A parameter of any kind, where it is declared or in `use<...>`.
struct GenericParam : View<Kind::TypeParam, Kind::OtherGenericParam, Kind::Capture> {
  using View::View;
  bool is_lifetime() const { return bool(node().find(Symbol::Lifetime)); }
  // The name of a lifetime includes its `'`.
  std::string name() const;
  // A new element for `use<...>` that names this parameter.
  Node to_capture() const;
};

struct TypeParam : View<Kind::TypeParam> {
  using View::View;
  std::string_view name() const;
  std::vector<Node> bounds() const;
};

struct TypePredicate : View<Kind::TypePredicate> {
  using View::View;
  Node bounded_type() const;
  std::vector<Node> bounds() const;
};

struct TraitBound : View<Kind::TraitBound> {
  using View::View;
  Path path() const;
};

// Output = u8
struct AssocBinding : View<Kind::AssocBinding> {
  using View::View;
  Node value() const;
};

struct AwaitExpr : View<Kind::AwaitExpr> {
  using View::View;
  // The operand, ready to stand by itself. The await must not be used afterwards.
  Node take_operand() const;
};

struct AsyncBlock : View<Kind::AsyncBlock> {
  using View::View;
  // The block's expression if it holds just that, with no `;` and no attribute; or no node.
  Node sole_expression() const;
  // A new block expression with this block's braces and statements.
  Node to_block_expr() const;
};

}  // namespace ambimode
