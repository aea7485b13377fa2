/*
 * Registers the fields of both parameter types by name, the transform as well as the fixed values
 * and their space, so a description covers them whichever source is in use.
 */
#include "cutscene/core/PositionParameter.h"

#include "base/Describe.h"

namespace cutscene {

void Describe(TypeBuilder<PositionParameter>& type) {
  type.Field("transform", &PositionParameter::transform)
      .Field("vector", &PositionParameter::vector)
      .Field("space", &PositionParameter::space);
}

void Describe(TypeBuilder<TransformationParameter>& type) {
  type.Field("transform", &TransformationParameter::transform)
      .Field("position", &TransformationParameter::position)
      .Field("rotation", &TransformationParameter::rotation)
      .Field("space", &TransformationParameter::space);
}

}  // namespace cutscene
