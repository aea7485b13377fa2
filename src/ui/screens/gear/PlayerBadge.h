#pragma once

#include "ui/framework/Panel.h"

namespace game {

/// The player's avatar, name and level in a corner of the hub; a click opens their profile.
class PlayerBadge : public WidgetOf<class PlayerBadgePrefabView> {
 public:
  static void Describe(TypeBuilder<PlayerBadge>& type);

  void Start() override;
  void Redraw();
};

}  // namespace game
