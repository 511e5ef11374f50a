// The arguments of the `test` attribute:
//
//     sync_condition, async(condition, test_attribute), async(...), ...
//
// Each operand is a meta item, or a string literal that holds its tokens.
#pragma once

#include "syntax/parser.h"

namespace ambimode {

// The arguments with every operand that came from a `macro_rules!` fragment as if written out.
// What stands in an operand's own parentheses is left untouched.
TokenStream without_operand_fragments(const TokenStream& arguments);

// The `cfg` and `cfg_attr` attributes that the arguments stand for.
Result<TokenStream> parse_test_cfg(ParseCursor& cursor);

// The tokens of one operand.
Result<TokenStream> parse_nested_meta_or_str(ParseCursor& input);

}  // namespace ambimode
