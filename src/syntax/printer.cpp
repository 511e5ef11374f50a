#include "syntax/printer.h"

#include "syntax/place.h"
#include "syntax/precedence.h"
#include "syntax/traverse.h"

namespace ambimode {
namespace {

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

Node implied_token(Node near, Token token, std::string_view text = {}) {
  token.origin = Origin::Implied;
  token.span = near.last_token().token().span;
  return near.tree().make_token(token, text);
}

// Puts `node` between delimiters and returns what it was.
Node enclose(Node node, Delimiter delimiter) {
  const Node inner = node.tree().shallow_copy(node);
  const Node open = implied_token(node, {TokenKind::Open, delimiter});
  const Node close = implied_token(node, {TokenKind::Close, delimiter});
  node.set_kind(Kind::Group);
  node.set_children({open, inner, close});
  return inner;
}

// `Vec<u8>::new` from a type or a fragment is `Vec::<u8>::new` in an expression or a pattern.
void add_turbofish(Node path) {
  for (const Node segment : path) {
    if (!segment.is(Kind::PathSegment) || segment.size() != 2) continue;
    const Node name = segment.front();
    const Token joint{TokenKind::Punct, Delimiter::None, Spacing::Joint};
    segment.splice(1, 0, {implied_token(name, joint, ":"), implied_token(name, {}, ":")});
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

// The compiler disregards the invisible delimiters of a fragment once the group around it has been
// rebuilt. So outside intact groups, what a fragment holds is in a new place just as a moved node
// is.
void restore_grammar(Node file) {
  const std::vector<bool> intact = find_intact_groups(file);
  std::vector<Placed> pending{{file, Place()}};
  while (!pending.empty()) {
    auto [node, place] = pending.back();
    pending.pop_back();
    if (intact[node.id()]) continue;
    if (place.displaced && !node.is(Kind::Fragment) && !fits({node, place})) {
      const bool const_arg = place.parent == Kind::ConstArg;
      node = enclose(node, const_arg ? Delimiter::Brace : Delimiter::Parenthesis);
      place = Place();
    }
    place_children({node, place}, pending);
    if (node.is(Kind::ValuePath) || node.is(Kind::StructPath)) add_turbofish(node);
    if (lacks_semicolon(node, place)) node.splice(node.size(), 0, {implied_token(node, {}, ";")});
  }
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
