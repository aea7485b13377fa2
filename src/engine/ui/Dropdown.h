#pragma once

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

/// Chooses one of a list of texts or pictures.
///
/// Its template is an inactive child with one toggle in it, the item. A click shows a copy named "Dropdown
/// List" over everything else, with an item named "Item 0", "Item 1"... for each option.
class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    Ref<Sprite> image;
  };

  static void Describe(TypeBuilder<Dropdown>& type);

  const std::vector<OptionData>& Options() const { return options; }
  void AddOptions(const std::vector<OptionData>& added);
  void AddOptions(const std::vector<std::string>& texts);
  /// Also goes back to value 0, without the event.
  void ClearOptions();

  /// The index of the chosen option. Setting another raises the event.
  int GetValue() const { return value; }
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  Ref<RectTransform> Template() const { return listTemplate; }
  Ref<TextGraphic> CaptionText() const { return captionText; }
  Ref<Image> CaptionImage() const { return captionImage; }

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(list); }

  void OnPointerClick(PointerEventData& event) override;

  Event<int> onValueChanged;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshShownValue();
  void FillList(RectTransform& shown);
  void AddItem(const Toggle& model, int index);
  void CreateBlocker(Canvas& root);

  Ref<RectTransform> listTemplate;
  Ref<TextGraphic> captionText;
  Ref<Image> captionImage;
  /// Direct children of the template's item.
  Ref<TextGraphic> itemText;
  Ref<Image> itemImage;
  std::vector<OptionData> options;
  int value = 0;

  Ref<GameObject> list;
  Ref<GameObject> blocker;
};

void Describe(TypeBuilder<Dropdown::OptionData>& type);

}  // namespace engine
