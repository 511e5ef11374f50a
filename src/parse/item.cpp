/*
 * Recognises the item under an attribute and makes one node of it, outer attributes included. An
 * item that a macro passed in as a fragment is parsed by recursion inside its group. Otherwise the
 * four rules are tried in turn on forks of the cursor, and the first that succeeds decides the
 * kind.
 */
#include "parse/item.h"

#include "syntax/grammar/grammar.h"

namespace ambimode {
namespace {

struct Attempt {
  grammar::Rule rule;
  Kind kind;
};

// An attempt at the wrong kind fails at its keyword, so no body is parsed twice.
constexpr Attempt kAttempts[] = {
    {grammar::parse_impl_block, Kind::Impl},
    {grammar::parse_trait, Kind::Trait},
    {grammar::parse_function, Kind::Function},
    {grammar::parse_static, Kind::Static},
};

}  // namespace

// Looks through the nodes that wrap a fragment. The default stands for a static, the only other
// kind that parse accepts.
Item::Variant Item::variant() const {
  switch (node_.unwrapped().kind()) {
    case Kind::Trait: return Variant::Trait;
    case Kind::Impl: return Variant::Impl;
    case Kind::Function: return Variant::Fn;
    default: return Variant::Static;
  }
}

Result<Item> Item::parse(ParseCursor& cursor) {
  // Set before the attributes, so that the finished node holds them too.
  const Mark start = cursor.mark();
  grammar::outer_attributes(cursor);

  // #[attribute] $item
  if (grammar::holds_item(cursor.here())) {
    const Mark fragment = cursor.mark();
    cursor.open(Symbol::Fragment);
    Result<Item> held = parse(cursor);
    if (!held) return held;
    cursor.close();
    cursor.finish(fragment, Kind::Fragment);
    const Node node = cursor.finish(start, Kind::Interpolated);
    // The node is empty if anything was left over in the fragment. The check below then reports
    // the failure.
    if (node) return Item(node);
  }
  if (cursor.failed()) return cursor_error(cursor);

  for (const Attempt& attempt : kAttempts) {
    ParseCursor fork = fork_cursor(cursor);
    attempt.rule(fork);
    // Excessive nesting does not mean the wrong kind, so the other rules are not tried and the
    // real reason is reported.
    if (fork.failure().too_deep) return cursor_error(fork);
    if (!fork.failed()) {
      // Takes over the fork's pending children, which the finish below gathers together with the
      // attributes.
      advance_cursor_to(cursor, fork);
      return Item(cursor.finish(start, attempt.kind));
    }
  }
  return new_error(call_site_span(), "expected impl, trait or fn");
}

}  // namespace ambimode
