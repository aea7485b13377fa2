#pragma once

#include <exception>
#include <string>

#include "base/Errors.h"

namespace util {

/// A failed check. Each family has a class of its own, so that a handler can tell them apart.
template <char Family>
class CheckException : public base::Error, public std::nested_exception {
 public:
  explicit CheckException(const std::string& message = {}, std::exception_ptr inner = nullptr)
      : Error(message.empty() ? std::string("Check ") + Family + " failed" : message),
        nested_exception(Nest(inner)) {}

 private:
  // The standard class nests whatever is being handled when it is made.
  static std::nested_exception Nest(std::exception_ptr inner) {
    try {
      if (inner) std::rethrow_exception(inner);
    } catch (...) {
      return {};
    }
    return {};
  }
};

using CheckAException = CheckException<'A'>;
using CheckBException = CheckException<'B'>;
using CheckCException = CheckException<'C'>;
using CheckDException = CheckException<'D'>;

/// Each check throws its family's exception when its condition is false, unless checks are silenced.
namespace AssertUtil {

bool Silent();
void SetSilent(bool silent);
inline bool IsActive() { return !Silent(); }

void CheckA(bool condition, const std::string& message = {}, std::exception_ptr inner = nullptr);
void CheckB(bool condition, const std::string& message = {}, std::exception_ptr inner = nullptr);
void CheckC(bool condition, const std::string& message = {}, std::exception_ptr inner = nullptr);
void CheckD(bool condition, const std::string& message = {}, std::exception_ptr inner = nullptr);

}  // namespace AssertUtil
}  // namespace util
