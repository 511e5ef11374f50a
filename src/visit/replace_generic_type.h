#pragma once

#include <string_view>
#include <vector>

#include "syntax/views.h"
#include "syntax/walker.h"

namespace ambimode {

// One pass that eliminates a type parameter: the function loses the parameter and the where-clause
// predicates on it, and every path that starts with its name starts with `replacement` instead.
class ReplaceGenericType final : public Visitor {
 public:
  // `replacement` is no part of what is rewritten.
  ReplaceGenericType(std::string_view generic_name, Path replacement)
      : generic_name_(generic_name), replacement_(replacement) {}

  static void replace_generic_type(Node item, std::string_view generic_name, Path replacement);

  // A nested item cannot see the function's parameters, so the pass stays out of it.
  void rewrite_item(Node /*item*/) override {}
  void rewrite_path(Node node) override;
  void rewrite_captures(Node list) override;

 private:
  using Filter = bool (ReplaceGenericType::*)(Node) const;

  void filter_list(Node list, Filter keeps) const;
  bool keeps_generic_param(Node parameter) const;
  bool keeps_where_predicate(Node predicate) const;
  bool keeps_capture(Node capture) const;
  bool names_the_parameter(Path path) const;

  std::string_view generic_name_;
  Path replacement_;
  std::vector<GenericParam> lifetimes_;  // Those of the function that the replacement names.
};

// The path type that a where-clause predicate is on; false for any other predicate.
Path bounded_path(Node predicate);

}  // namespace ambimode
