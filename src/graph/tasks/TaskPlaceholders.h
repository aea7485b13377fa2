#pragma once

// What a stored task loads as while its class is gone.

#include "graph/serializer/MissingTypeProcessor.h"
#include "graph/tasks/Task.h"

namespace graph {

template <class Kind>
class TaskPlaceholder : public Kind, public MissingTypePlaceholder {
 public:
  static void Describe(TypeBuilder<TaskPlaceholder>& type) {
    DescribePlaceholder(type.template Base<Kind>().Mark(ListingExcludedAttribute()));
  }

  std::string InfoText() const override { return MissingText(); }
};

class TypeNameAction final : public TaskPlaceholder<ActionTask> {};
class TypeNameCondition final : public TaskPlaceholder<ConditionTask> {};

}  // namespace graph
