/*
 * Turns failed conditions into exceptions, one class for each family. The four public checks
 * forward to one template, which differs between them in nothing but the exception type it throws.
 * A flag kept in the world's state silences them together.
 */
#include "util/diagnostics/AssertUtil.h"

#include "engine/scene/WorldState.h"

namespace util::AssertUtil {
namespace {

struct Switch {
  bool silent = false;
};

template <class Failure>
void Check(bool condition, const std::string& message, std::exception_ptr inner) {
  // The condition is tested first, so a check that holds does not look up the world's state.
  if (!condition && IsActive()) throw Failure(message, inner);
}

}  // namespace

bool Silent() { return engine::WorldState<Switch>().silent; }
void SetSilent(bool silent) { engine::WorldState<Switch>().silent = silent; }

void CheckA(bool condition, const std::string& message, std::exception_ptr inner) {
  Check<CheckAException>(condition, message, inner);
}
void CheckB(bool condition, const std::string& message, std::exception_ptr inner) {
  Check<CheckBException>(condition, message, inner);
}
void CheckC(bool condition, const std::string& message, std::exception_ptr inner) {
  Check<CheckCException>(condition, message, inner);
}
void CheckD(bool condition, const std::string& message, std::exception_ptr inner) {
  Check<CheckDException>(condition, message, inner);
}

}  // namespace util::AssertUtil
