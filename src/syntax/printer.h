#pragma once

#include "syntax/tree.h"
#include "tokens/token.h"

namespace ambimode {

// Appends the tokens of `node` to `stream` just as they stand in the tree.
void print_node(Node node, TokenStream& stream);

// The tokens of a file that has been rewritten, such that the compiler reads them as the tree has
// them. Empty generic parameter lists and where clauses are left out, and what the grammar needs
// around a node in a new place is added. The tree is changed to match.
TokenStream print_rewritten(Node file);

}  // namespace ambimode
