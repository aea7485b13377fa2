#pragma once

#include <string>

#include "cutscene/Cutscene.h"

namespace cutscene {

/// What happens when playback reaches the end of a section. Only `Loop` does anything.
enum class SectionExitMode { Continue, Loop, Custom };
void Describe(TypeBuilder<SectionExitMode>& type);

/// A named marker on the timeline. Its section lasts until the next marker.
class Section : public SharedObject {
 public:
  static constexpr Color kDefaultColor = {0, 0, 0, 0.4f};

  static void Describe(TypeBuilder<Section>& type);

  explicit Section(std::string name = {}, float time = 0);

  /// The default one in place of a colour too faint to see.
  Color GetColor() const;
  void SetColor(Color value) { color = value; }

  void ResetLoops() { loopCounter = 0; }
  /// Lets playback through until `ResetLoops`, even if the section loops without limit.
  void DisableLoops() { loopCounter = kIntMax; }
  /// Whether to go round once more; counts that round.
  bool TryLoop();

  std::string ToString() const override;

  std::string uid;
  std::string name;
  float time;
  SectionExitMode exitMode = SectionExitMode::Continue;
  /// How often it loops back; 0 or less for no limit.
  int loopCount = 0;
  /// For the author's own use.
  bool flag = false;
  int loopCounter = 0;

 private:
  Color color = kDefaultColor;
};

}  // namespace cutscene
