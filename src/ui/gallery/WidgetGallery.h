#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Game.h"

namespace game {

/// Brings the scene that shows every widget to life. It needs nothing of the running game, so it carries its
/// own texts.
class WidgetGallery : public Behaviour {
 public:
  static void Describe(TypeBuilder<WidgetGallery>& type);

 private:
  void Start() override;

  /// The component at a path, each step of which names any descendant of the one before.
  template <class T>
  T& Part(std::string_view path) const;

  void ShowLanguage(int index);
  void ChooseCell(Ref<Transform> chosen);
  void Kindle();
  void Douse();
  void TweenLightTo(float share);

  /// By the path of a label: one text for each option of the language drop-down.
  std::map<std::string, std::vector<std::string>> texts;
};

}  // namespace game
