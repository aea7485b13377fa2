#include "util/components/AnimatorProbe.h"

#include "base/Describe.h"
#include "engine/animation/Animator.h"

namespace util {

void AnimatorProbe::Describe(TypeBuilder<AnimatorProbe>& type) {
  type.Base<Behaviour>()
      .Field("floatParameter", &AnimatorProbe::floatParameter)
      .Field("intParameter", &AnimatorProbe::intParameter)
      .Field("boolParameter", &AnimatorProbe::boolParameter)
      .Field("triggerParameter", &AnimatorProbe::triggerParameter)
      .Method("Probe", &AnimatorProbe::Probe);
}

void AnimatorProbe::Awake() { animator = GetComponent<Animator>(); }

void AnimatorProbe::Probe() {
  Log::Info("{}", animator->GetFloat(floatParameter));
  Log::Info("{}", animator->GetInteger(intParameter));
  Log::Info("{}", animator->GetBool(boolParameter));
  animator->SetTrigger(triggerParameter);
}

}  // namespace util
