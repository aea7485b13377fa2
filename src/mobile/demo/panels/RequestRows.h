#pragma once

#include <string>
#include <string_view>

#include "base/Describe.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "mobile/hubs/BoardRecords.h"

namespace mobile {

/// One row of the request list of the hub panels: the member's name and id.
class SdkRequestRow : public engine::Behaviour {
 public:
  static void Describe(base::TypeBuilder<SdkRequestRow>& type);

  void Set(const SdkProfileCard& request);

  base::Ref<engine::TextGraphic> nameText;
  base::Ref<engine::TextGraphic> idText;
};

/// One row that shows a text.
class SdkTextRow : public engine::Behaviour {
 public:
  static void Describe(base::TypeBuilder<SdkTextRow>& type);

  void Set(std::string_view text);

  base::Ref<engine::TextGraphic> text;
};

}  // namespace mobile
