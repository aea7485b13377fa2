#pragma once

#include <string>
#include <vector>

#include "core/GameBehaviour.h"

namespace game {

/// Shows a list of sprites in its object's image, one after another and round again. It is idle until set up.
class SpriteCycler : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<SpriteCycler>& type);

  /// The `SpriteCycleRow` gives the pace. The first sprite shows at once.
  void Setup(int newRowId, std::vector<std::string> names);
  void ShowNext();
  /// These two keep its place in the list, and its clock.
  void Stop() { playing = false; }
  void Play() { playing = true; }

  Ref<Image> image;  ///< The object's own, unless set.
  int rowId = 0;
  std::vector<std::string> spriteNames;
  Shared<SpriteCycleRow> row;
  int index = 0;  ///< Of the next sprite.
  bool playing = false;
  float lastSwitchTime = 0;

 protected:
  void Update() override;
};

}  // namespace game
