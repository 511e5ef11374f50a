// The six attributes. Each is a pure function of its two token streams and the build.
#pragma once

#include <string>

#include "tokens/token.h"

namespace ambimode {

// One of a call's two streams, still in the compiler's form. It costs nothing until it is read.
class CompilerStream {
 public:
  CompilerStream() = default;
  CompilerStream(const CompilerStream&) = delete;
  CompilerStream& operator=(const CompilerStream&) = delete;
  virtual ~CompilerStream() = default;

  // At most once for each stream.
  virtual TokenStream to_library_stream() = 0;
  // The stream as the compiler prints it.
  virtual std::string token_stream_text() = 0;
};

struct Call {
  CompilerStream& arguments;
  CompilerStream& item;
  bool is_sync;  // The package's feature.
};

// What replaces the item.
struct Expansion {
  TokenStream tokens;
  bool followed_by_item = false;  // The item's stream, exactly as the compiler gave it.
};

// An entry returns errors in the user's code as compile-error tokens, and may throw `Panic`.
namespace entries {

Expansion ambimode(const Call& call);
Expansion must_be_async(const Call& call);
Expansion must_be_sync(const Call& call);
Expansion sync_impl(const Call& call);
Expansion async_impl(const Call& call);
Expansion test(const Call& call);

using Entry = Expansion (*)(const Call&);

// In the order in which the bridge declares the attributes.
constexpr Entry kTable[] = {ambimode, must_be_async, must_be_sync, sync_impl, async_impl, test};

}  // namespace entries
}  // namespace ambimode
