#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace mobile {

/// One method by which the phone's native half answers, and the object that receives it.
struct MessageMethod {
  const char* receiver;
  const char* method;
  /// The receiving object, made on first use.
  std::function<engine::GameObject&()> object;
};

/// Every message method of the hubs and receivers; those without a parameter ignore the text.
const std::vector<MessageMethod>& MessageMethods();

}  // namespace mobile
