#pragma once

#include <stdexcept>

namespace base {

/// A failure. The frame loop catches these around each callback and routine step, logs them and goes on.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A null or dead reference was followed.
class NullError : public Error {
 public:
  using Error::Error;
};

/// A value or an object is not of the type asked for.
class CastError : public Error {
 public:
  using Error::Error;
};

class ArgumentError : public Error {
 public:
  using Error::Error;
};

/// An index or a number is out of bounds, or a key is missing.
class RangeError : public Error {
 public:
  using Error::Error;
};

/// The operation is not allowed in the object's present state.
class StateError : public Error {
 public:
  using Error::Error;
};

/// A text or a file does not have the expected form.
class FormatError : public Error {
 public:
  using Error::Error;
};

class IoError : public Error {
 public:
  using Error::Error;
};

}  // namespace base
