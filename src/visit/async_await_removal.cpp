/*
 * Parses a whole file into a tree, rewrites the tree in place and prints it back. At a function
 * item, type parameters bounded by `Future` are first replaced with their outputs, and then the
 * walk goes on into the item, where `.await` and async blocks are unwrapped. The substitutions are
 * all collected before the first is applied, because applying one removes the parameter's
 * declaration and the predicates on it.
 */
#include "visit/async_await_removal.h"

#include "syntax/parser.h"
#include "syntax/printer.h"
#include "syntax/views.h"
#include "visit/replace_generic_type.h"

namespace ambimode {
namespace {

struct GenericSubstitution {
  std::string generic_name;
  Path replacement;
};

// name: Future<Output = replacement>
std::optional<GenericSubstitution> search_trait_bound(std::string_view name, Node bound) {
  const TraitBound trait(bound);
  if (!trait) return std::nullopt;
  // Only the last segment counts, so `std::future::Future<Output = T>` is recognised too.
  const PathSegment last = trait.path().last_segment();
  if (last.name() != "Future") return std::nullopt;
  const AssocBinding binding(last.first_argument());
  if (!binding) return std::nullopt;
  const Path output(binding.value());
  // `Fn(u8) -> u8` is a trait object without its `dyn`, and cannot start another path.
  if (!output || output.last_segment().has_parenthesized_args()) return std::nullopt;
  // The output is cloned because the passes rewrite the function that the original lies in, and a
  // replacement must be no part of what is rewritten.
  return GenericSubstitution{std::string(name), Path(clone_node(output.node()))};
}

std::optional<GenericSubstitution> search_bounds(std::string_view name,
                                                 const std::vector<Node>& bounds) {
  for (const Node bound : bounds) {
    if (std::optional<GenericSubstitution> substitution = search_trait_bound(name, bound)) {
      return substitution;
    }
  }
  return std::nullopt;
}

// A name can be declared once for each of several `cfg`s. Which one is compiled is not known here,
// so they all have to agree.
std::optional<GenericSubstitution> search_declarations(std::string_view name,
                                                       const std::vector<Node>& parameters) {
  std::optional<GenericSubstitution> agreed;
  for (const Node parameter : parameters) {
    if (GenericParam(parameter).name() != name) continue;
    const TypeParam type_param(parameter);
    if (!type_param) return std::nullopt;
    std::optional<GenericSubstitution> own = search_bounds(name, type_param.bounds());
    // One declaration without a future's output rules the name out: with `F: Future<Output = u8>`
    // under one `cfg` and a plain `F` under another, nothing is substituted here.
    if (!own) return std::nullopt;
    if (!agreed) {
      agreed = std::move(own);
    } else if (!have_same_tokens(agreed->replacement.node(), own->replacement.node())) {
      return std::nullopt;
    }
  }
  return agreed;
}

std::vector<GenericSubstitution> find_substitutions(Signature signature) {
  std::vector<GenericSubstitution> found;
  const auto add = [&](std::optional<GenericSubstitution> substitution) {
    if (!substitution) return;
    // The first substitution found for a name wins, so the generic list takes precedence over the
    // where clause. A name declared twice passes through here twice and is added once.
    for (const GenericSubstitution& earlier : found) {
      if (earlier.generic_name == substitution->generic_name) return;
    }
    found.push_back(std::move(*substitution));
  };
  const std::vector<Node> parameters = list_elements(signature.generic_params());
  for (const Node parameter : parameters) {
    if (const TypeParam type_param{parameter}) {
      add(search_declarations(type_param.name(), parameters));
    }
  }
  for (const Node predicate : list_elements(signature.where_predicates())) {
    if (const Path path = bounded_path(predicate)) {
      add(search_bounds(path.first_segment().name(), TypePredicate(predicate).bounds()));
    }
  }
  return found;
}

void substitute_futures(Node function) {
  const std::vector<GenericSubstitution> substitutions = find_substitutions(Signature(function));
  // With `A: Future<Output = B>` and `B: Future<Output = u8>`, the first pass turns `A` into `B`,
  // and the second turns that `B` into `u8`.
  for (size_t index = 0; index < substitutions.size(); ++index) {
    const auto& [generic_name, replacement] = substitutions[index];
    ReplaceGenericType::replace_generic_type(function, generic_name, replacement);

    // A later output may name this parameter, which is gone by the time its turn comes.
    ReplaceGenericType pass(generic_name, replacement);
    for (size_t later = index + 1; later < substitutions.size(); ++later) {
      walk_node(pass, substitutions[later].replacement.node());
    }
  }
}

// Attributes need a node to stay on, so a block that has any keeps its braces.
Node without_async(AsyncBlock block, Node parent) {
  const Node sole = block.sole_expression();
  return sole && !parent.is(Kind::AttributedExpr) ? sole : block.to_block_expr();
}

}  // namespace

Result<TokenStream> AsyncAwaitRemoval::remove_async_await(TokenStream stream) {
  Tree tree(std::move(stream));
  Result<Node> file = parse_whole_stream(tree, parse_file);
  if (!file) {
    if (file.error().too_deep) return file.error();
    throw Panic{"called `Result::unwrap()` on an `Err` value: " + debugging_text(file.error())};
  }
  walk_file(*this, *file);
  return print_rewritten(*file);
}

void AsyncAwaitRemoval::rewrite_item(Node item) {
  // The substitution comes first, so that the walk sees the function with the outputs in place.
  // The walk has to be started here, since an override that does not call it keeps the visitor out
  // of the item.
  if (item.is(Kind::Function)) substitute_futures(item);
  walk_item(*this, item);
}

void AsyncAwaitRemoval::rewrite_expr(Node expr, Node parent) {
  if (const AwaitExpr awaited{expr}) {
    // The operand is taken out before the await expression around it is replaced, so `a.await`
    // becomes `a`.
    expr.replace_with(awaited.take_operand());
  } else if (const AsyncBlock block{expr}) {
    expr.replace_with(without_async(block, parent));
  }
}

}  // namespace ambimode
