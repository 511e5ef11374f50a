#pragma once

#include "lib/mode.h"
#include "parse/item.h"

namespace ambimode {

// The item as it is, after the `async_trait` attribute that `mode` asks for if it is a trait or an
// impl of one.
TokenStream convert_async(const Item& item, AsyncMode mode);

// The item as blocking code. Its tree is released on the way, to halve the peak of memory.
Result<TokenStream> convert_sync(Item& item);

}  // namespace ambimode
