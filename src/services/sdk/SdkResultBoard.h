#pragma once

#include <string>

#include "core/Game.h"

namespace game {

/// Shows on its text label the latest event of the native SDK's receivers, such as "E10 sword" or
/// "E11 1001". The receiver's test scene uses it, so that a script can see what a phone's answer raised.
class SdkResultBoard : public Behaviour {
 public:
  static void Describe(TypeBuilder<SdkResultBoard>& type);

  void Start() override;

 private:
  void Show(std::string line);
  void ShowStatus(std::string_view event, const struct SdkStatus& status);
};

}  // namespace game
