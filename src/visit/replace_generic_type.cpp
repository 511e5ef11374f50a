#include "visit/replace_generic_type.h"

#include "syntax/error.h"

namespace ambimode {
namespace {

// Outputs that each name the next parameter twice double the code with every pass. No real function
// comes near this bound, and stopping there is better than using up the compiler's memory.
bool has_outgrown_its_input(const Tree& tree) {
  return tree.child_count() > (size_t{1} << 21U) + size_t{64} * tree.end_position();
}

std::vector<GenericParam> lifetimes_named_by(Path path, Signature signature) {
  std::vector<GenericParam> named;
  for (const Node element : list_elements(signature.generic_params())) {
    const GenericParam parameter(element);
    if (parameter.is_lifetime() && path.names_lifetime(parameter.name())) {
      named.push_back(parameter);
    }
  }
  return named;
}

bool captures(Node list, std::string_view name) {
  for (const Node capture : list_elements(list)) {
    if (GenericParam(capture).name() == name) return true;
  }
  return false;
}

}  // namespace

Path bounded_path(Node predicate) {
  const TypePredicate on_type(predicate);
  return Path(on_type ? on_type.bounded_type() : predicate.tree().none());
}

void ReplaceGenericType::replace_generic_type(Node item, std::string_view generic_name,
                                              Path replacement) {
  ReplaceGenericType pass(generic_name, replacement);
  if (const Signature signature{item}) {
    pass.lifetimes_ = lifetimes_named_by(replacement, signature);
    pass.filter_list(signature.generic_params(), &ReplaceGenericType::keeps_generic_param);
    pass.filter_list(signature.where_predicates(), &ReplaceGenericType::keeps_where_predicate);
  }
  walk_item(pass, item);
}

void ReplaceGenericType::rewrite_path(Node node) {
  const Path path(node);
  if (!names_the_parameter(path)) return;
  path.replace_first_segment(replacement_);
  if (has_outgrown_its_input(node.tree())) {
    throw Panic{"the outputs of this function's futures are too large to write out"};
  }
}

// The type and const parameters that the replacement names are captured already, since all must be
// listed. Its lifetimes need not be, so they are added, at the front where lifetimes belong.
void ReplaceGenericType::rewrite_captures(Node list) {
  if (captures(list, generic_name_)) {
    size_t added = 0;
    for (const GenericParam lifetime : lifetimes_) {
      if (!captures(list, lifetime.name())) list.splice(added++, 0, {lifetime.to_capture()});
    }
  }
  filter_list(list, &ReplaceGenericType::keeps_capture);
}

void ReplaceGenericType::filter_list(Node list, Filter keeps) const {
  if (!list) return;
  std::vector<Node> kept;
  for (const Node element : list_elements(list)) {
    if ((this->*keeps)(element)) kept.push_back(element);
  }
  list.replace_with(list_from_elements(list.tree(), kept));
}

bool ReplaceGenericType::keeps_generic_param(Node parameter) const {
  const TypeParam type_param(parameter);
  return !type_param || type_param.name() != generic_name_;
}

bool ReplaceGenericType::keeps_where_predicate(Node predicate) const {
  const Path path = bounded_path(predicate);
  return !path || path.first_segment().name() != generic_name_;
}

bool ReplaceGenericType::keeps_capture(Node capture) const {
  return GenericParam(capture).name() != generic_name_;
}

// Values, macros and attributes have namespaces of their own: `F(1)` and `F![]` are not the type.
bool ReplaceGenericType::names_the_parameter(Path path) const {
  if (!path.starts_with_segment() || path.first_segment().name() != generic_name_) return false;
  switch (path.node().kind()) {
    case Kind::OtherPath: return false;
    case Kind::ValuePath: return path.segment_count() > 1;
    case Kind::TraitPath: return !replacement_.has_qualified_self();
    default: return true;
  }
}

}  // namespace ambimode
