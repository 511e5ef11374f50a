#pragma once

#include "syntax/parser.h"

namespace ambimode {

// The annotated item, with its outer and inner attributes each in its place.
class Item {
 public:
  enum class Variant { Trait, Impl, Fn, Static };

  static Result<Item> parse(ParseCursor& cursor);

  Variant variant() const;
  Node node() const { return node_; }

 private:
  explicit Item(Node node) : node_(node) {}

  Node node_;
};

}  // namespace ambimode
