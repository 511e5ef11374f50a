// Errors as values, on their way to the compiler.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "tokens/token.h"

namespace ambimode {

struct Error {
  Span span;
  std::string message;
  bool too_deep = false;  // The input may well be valid, but the parser's stack cannot hold it.
};

inline Error new_error(Span span, std::string message) { return {span, std::move(message)}; }

// Tokens that make the compiler report the error at its span, and that define nothing.
TokenStream compile_error_tokens(const Error& error);

// Error("the message")
std::string debugging_text(const Error& error);

template <typename Value>
class Result {
 public:
  Result(Value value) : value_(std::move(value)) {}
  Result(Error error) : error_(std::move(error)) {}

  explicit operator bool() const { return value_.has_value(); }
  Value& operator*() { return *value_; }
  const Error& error() const { return error_; }

 private:
  std::optional<Value> value_;
  Error error_;
};

// Thrown to end the call with no tokens at all. The compiler reports that the attribute failed.
struct Panic {
  std::string message;
};

}  // namespace ambimode
