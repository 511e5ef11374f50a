#include "syntax/printer.h"

#include "syntax/place.h"
#include "syntax/precedence.h"
#include "syntax/traverse.h"

namespace ambimode {
namespace {

constexpr Token kJoint{TokenKind::Punct, Delimiter::None, Spacing::Joint};

bool is_empty_list(Node node) {
  return (node.is(Kind::GenericParams) || node.is(Kind::WhereClause)) &&
         node.find(Kind::List).size() == 0;
}

void drop_empty_lists(Node file) {
  const auto enter = [](Node node) {
    if (is_empty_list(node)) node.set_children({});
    return !node.is(Kind::TokenTree);
  };
  traverse(file, enter, [](Node, Node) {});
}

// Which groups, by node, still hold exactly the tokens that they were written with. Those go back
// to the compiler whole, so the fragments in them keep their grouping.
std::vector<bool> find_intact_groups(Node file) {
  std::vector<bool> intact(file.tree().node_count());
  Token previous;
  uint32_t position = 0;
  uint32_t last_break = 0;  // The position of the last token that is not where it was written.
  std::vector<uint32_t> group_starts;
  const auto enter = [&](Node node) {
    if (node.is(Kind::Token)) {
      ++position;
      if (!node.token().follows(previous)) last_break = position;
      previous = node.token();
    } else if (node.is_group()) {
      group_starts.push_back(position + 1);
    }
    return true;
  };
  traverse(file, enter, [&](Node node, Node) {
    if (!node.is_group()) return;
    intact[node.id()] = last_break <= group_starts.back();
    group_starts.pop_back();
  });
  return intact;
}

// Added tokens take the span of one of the user's. That decides more than where a diagnostic
// points: with the call site's, a `let` chain or a closure that holds them would get ambimode's
// edition.
Node token_beside(Node neighbour, Token token, std::string_view text = {}) {
  token.span = neighbour.token().span;
  return neighbour.tree().make_token(token, text);
}

void enclose(Placed misfit) {
  const Node node = misfit.node;
  const Delimiter delimiter =
      misfit.place.parent == Kind::ConstArg ? Delimiter::Brace : Delimiter::Parenthesis;
  // `unused_parens` wrongly objects to `break ('a: loop {})`, except in generated code.
  const Span span =
      misfit.place.parent == Kind::JumpExpr ? call_site_span() : node.first_token().token().span;
  const auto made = [&](TokenKind kind) {
    return node.tree().make_token({kind, delimiter, Spacing::Alone, Origin::Made, span});
  };
  node.set_children(
      {made(TokenKind::Open), node.tree().shallow_copy(node), made(TokenKind::Close)});
  node.set_kind(Kind::Group);
}

// `Vec<u8>::new` from a type or a fragment is `Vec::<u8>::new` in an expression or a pattern.
void add_turbofish(Node path) {
  for (const Node segment : path) {
    if (!segment.is(Kind::PathSegment) || segment.size() != 2) continue;
    const Node name = segment.front();
    segment.splice(1, 0, {token_beside(name, kJoint, ":"), token_beside(name, {}, ":")});
  }
}

// A `stmt` fragment is a whole statement without a `;`. Its bare tokens are not.
bool lacks_semicolon(Node node, Place place) {
  if (!node.is(Kind::LetStmt) && !node.is(Kind::ExprStmt)) return false;
  if (node.back().is(Symbol::Semi) || place.next == Symbol::Semi) return false;
  if (node.is(Kind::LetStmt)) return true;
  const Node expr = node.front();
  return place.next != Symbol::End && !is_block_like(expr) && !is_braced_macro(expr);
}

bool ends_in_joint_dots(Node node) {
  return node.size() >= 2 && node[node.size() - 2].is(Symbol::DotDot) &&
         node.back().token().spacing == Spacing::Joint;
}

// What the compiler took in its stride while it knew where each fragment began and ended.
void mend_fragment_edges(Node node, Place place) {
  if (lacks_semicolon(node, place)) {
    node.splice(node.size(), 0, {token_beside(node.last_token(), {}, ";")});
  } else if (node.is(Kind::Fragment) && node[2].is(Symbol::Comma)) {
    node.splice(2, 1, {});  // The macro's separator, which came along with the expression.
  } else if (node.is(Kind::BinaryExpr) && node[1].is(Symbol::Lt) &&
             node[1].token().spacing == Spacing::Joint) {
    node.splice(1, 1, {token_beside(node[1], {}, "<")});  // `a $op -1` must not become `a <- 1`.
  } else if (place.next == Symbol::FatArrow && ends_in_joint_dots(node)) {
    // `1 $dots =>` must not become `1 ..= >`.
    const size_t dots = node.size() - 2;
    node.splice(dots, 2,
                {token_beside(node[dots], kJoint, "."), token_beside(node.back(), {}, ".")});
  }
}

// The compiler disregards the invisible delimiters of a fragment once the group around it has been
// rebuilt. So outside intact groups, what a fragment holds is in a new place just as a moved node
// is.
void restore_grammar(Node file) {
  const std::vector<bool> intact = find_intact_groups(file);
  std::vector<Placed> misfits;
  std::vector<Placed> pending{{file, Place()}};
  while (!pending.empty()) {
    auto [node, place] = pending.back();
    pending.pop_back();
    if (intact[node.id()]) continue;
    if (place.displaced && !node.is(Kind::Fragment) && !fits({node, place})) {
      misfits.push_back({node, place});
      place = Place();
    }
    place_children({node, place}, pending);
    if (node.is(Kind::ValuePath) || node.is(Kind::StructPath)) add_turbofish(node);
    mend_fragment_edges(node, place);
  }
  // Innermost first, so that the way to a first token stays short in a chain of misfits.
  for (; !misfits.empty(); misfits.pop_back()) enclose(misfits.back());
}

}  // namespace

void print_node(Node node, TokenStream& stream) {
  const auto enter = [&](Node entered) {
    if (entered.is(Kind::Token)) stream.push(entered.token(), entered.text());
    return true;
  };
  traverse(node, enter, [](Node, Node) {});
}

TokenStream print_rewritten(Node file) {
  drop_empty_lists(file);
  restore_grammar(file);
  TokenStream stream;
  stream.reserve(file.tree().tokens().size());
  print_node(file, stream);
  return stream;
}

}  // namespace ambimode
