// The kinds of node. Syntax that nothing needs to tell apart shares a kind.
#pragma once

#include <cstdint>

namespace ambimode {

enum class Kind : uint8_t {
  None,  // No node: nothing was found, or the parse has failed.
  Token,
  File,
  Group,      // A delimited group that is only part of its parent's syntax.
  TokenTree,  // A group that is not parsed, such as a macro's arguments.
  Fragment,   // An invisible group around one node.
  List,       // Nodes separated by commas.
  OuterAttribute,
  InnerAttribute,
  Meta,
  Visibility,

  // Items. Each starts with its outer attributes.
  Function,
  Trait,
  Impl,
  Static,
  OtherItem,

  // What stands in a trait, an impl block or an extern block. These are not items.
  Method,
  OtherMember,

  // A fragment that holds an item, a member or a `let`, after any attributes written outside it.
  Interpolated,

  Param,  // Of a function or a closure.
  Binder,
  GenericParams,
  TypeParam,
  OtherGenericParam,
  WhereClause,
  TypePredicate,
  LifetimePredicate,
  Bounds,
  TraitBound,
  UseBound,
  Capture,  // One of the parameters in `use<...>`.
  LifetimeBound,

  PathSegment,
  QualifiedSelf,
  GenericArgs,
  ParenthesizedArgs,
  ConstArg,
  AssocBinding,
  OtherGenericArg,

  Block,
  LetStmt,
  ExprStmt,
  MatchArm,

  OrPat,
  RefPat,  // `&` or `box` and a pattern.
  BindingPat,
  RangePat,
  OtherPat,

  PointerType,  // A reference or a raw pointer.
  FnPointerType,
  BoundsType,  // `dyn`, `impl` or nothing, and bounds.
  OtherType,

  // Paths, by what they name. The first is also a type and the last also an expression.
  TypePath,
  TraitPath,
  OtherPath,   // Of a macro, an attribute, a module or an associated item, or a trait after `as`.
  StructPath,  // Before the braces of a struct expression or pattern.
  ValuePath,

  AttributedExpr,
  BinaryExpr,
  RangeExpr,
  CastExpr,
  PrefixExpr,
  LetExpr,
  ClosureExpr,
  JumpExpr,  // `return`, `break` and their like, with or without a value.
  AwaitExpr,
  FieldExpr,
  PostfixExpr,  // A call, a method call, an index, a tuple index or `?`.
  AsyncBlock,
  BlockExpr,    // With or without a label, `unsafe`, `const` or `try`.
  ControlExpr,  // `match`, a loop, or `if` with its whole chain of `else if`.
  StructExpr,
  MacroExpr,
  OtherExpr,
};

constexpr bool is_item(Kind kind) { return kind >= Kind::Function && kind <= Kind::OtherItem; }
constexpr bool is_pattern(Kind kind) { return kind >= Kind::OrPat && kind <= Kind::OtherPat; }
constexpr bool is_type(Kind kind) { return kind >= Kind::PointerType && kind <= Kind::TypePath; }
constexpr bool is_path(Kind kind) { return kind >= Kind::TypePath && kind <= Kind::ValuePath; }
constexpr bool is_expr(Kind kind) { return kind >= Kind::ValuePath; }

}  // namespace ambimode
