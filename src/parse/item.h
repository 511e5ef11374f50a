#pragma once

#include "syntax/parser.h"

namespace ambimode {

// The annotated item, with its outer and inner attributes each in its place.
class Item {
 public:
  enum class Variant { Trait, Impl, Fn, Static };

  static Result<Item> parse(ParseCursor& cursor);

  Variant variant() const { return variant_; }
  Node node() const { return node_; }

 private:
  Item(Variant variant, Node node) : variant_(variant), node_(node) {}

  Variant variant_;
  Node node_;
};

}  // namespace ambimode
