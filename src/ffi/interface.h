// The C interface between the Rust bridge and the library; `bridge/ffi.rs` mirrors it.
//
// Each side owns the buffers that it fills and only lends them. Nothing unwinds across, in either
// direction.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

enum AmbimodeStream : uint8_t { kAmbimodeArguments, kAmbimodeItem };

enum AmbimodeTokenKind : uint8_t {
  kAmbimodeIdent,
  kAmbimodePunct,
  kAmbimodeLiteral,
  kAmbimodeOpen,
  kAmbimodeClose,
  // These two are only written, never read.
  kAmbimodeInputTree,   // The input's token or whole group that `span` numbers, as it came.
  kAmbimodeItemStream,  // The whole item as it came. Never inside a group.
};

struct AmbimodeToken {
  AmbimodeTokenKind kind;
  uint8_t delimiter;  // 0 parenthesis, 1 bracket, 2 brace, 3 none.
  bool joint;
  bool whole_group;  // Whether `span` means the whole group, and not only the delimiter that opens
                     // it.
  uint32_t span;     // The tokens that one call reads are numbered from 1 on; 0 is the call site.
  uint32_t text_offset;
  uint32_t text_size;
};

// UTF-8, not terminated.
struct AmbimodeText {
  const char* data;
  size_t size;
};

struct AmbimodeTokens {
  const AmbimodeToken* data;
  size_t size;
  AmbimodeText text;
};

// The compiler's side of one call. What `read` and `print` return is valid until the next callback.
// The call ends with exactly one `write` or `fail`, whose argument is valid until it returns.
struct AmbimodeHost {
  void* context;
  AmbimodeTokens (*read)(void* context, AmbimodeStream stream);
  AmbimodeText (*print)(void* context, AmbimodeStream stream);
  void (*release)(void* context);  // Ends the loan, so that a large buffer is freed early.
  void (*write)(void* context, AmbimodeTokens output);
  void (*fail)(void* context, AmbimodeText message);
};

// Runs the attribute at position `attribute` of the declaration table.
void ambimode_expand(uint8_t attribute, bool is_sync, const AmbimodeHost* host) noexcept;
}
