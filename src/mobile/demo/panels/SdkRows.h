#pragma once

#include <string>
#include <string_view>

#include "base/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace mobile {

/// One row of a friend list: id, name, two flags shown by toggles, and a picture that is made once.
class SdkFriendRow : public engine::Behaviour {
 public:
  static constexpr std::string_view kEmptyText = "-";

  static void Describe(base::TypeBuilder<SdkFriendRow>& type);

  void Start() override { Refresh(); }
  /// The first picture becomes the row's sprite for good; a missing picture makes none.
  void Set(const std::string& id, const std::string& name, bool flagA, bool flagB,
           const base::Ref<engine::Texture2D>& picture);
  void Refresh();

  const std::string& Id() const { return id; }
  const std::string& PlayerName() const { return name; }
  bool FlagA() const { return flagA; }
  bool FlagB() const { return flagB; }
  base::Ref<engine::Sprite> GetSprite() const { return sprite; }

  base::Ref<engine::TextGraphic> idText;
  base::Ref<engine::TextGraphic> nameText;
  base::Ref<engine::Toggle> flagAToggle;
  base::Ref<engine::Toggle> flagBToggle;
  base::Ref<engine::Image> image;

 private:
  std::string id = std::string(kEmptyText);
  std::string name = std::string(kEmptyText);
  bool flagA = false;
  bool flagB = false;
  base::Ref<engine::Sprite> sprite;
};

/// One row of a score table: rank, score, name and the player's picture.
class SdkScoreRow : public engine::Behaviour {
 public:
  static constexpr std::string_view kClearedText = "-";

  static void Describe(base::TypeBuilder<SdkScoreRow>& type);

  /// Takes the image's sprite as the default.
  void Awake() override;
  /// Every text becomes the cleared text and the picture the default one.
  void Clear();
  /// A new player with a picture brings a new sprite; the same player keeps the one it has.
  void Set(const std::string& rank, const std::string& score, const std::string& playerId,
           const std::string& name, const base::Ref<engine::Texture2D>& picture);
  void Refresh();

  const std::string& Rank() const { return rank; }
  const std::string& Score() const { return score; }
  const std::string& PlayerId() const { return playerId; }
  const std::string& PlayerName() const { return name; }
  base::Ref<engine::Sprite> GetSprite() const { return sprite; }

  base::Ref<engine::TextGraphic> rankText;
  base::Ref<engine::TextGraphic> scoreText;
  base::Ref<engine::TextGraphic> nameText;
  base::Ref<engine::TextGraphic> idText;
  base::Ref<engine::Image> image;
  base::Ref<engine::Sprite> defaultSprite;

 private:
  std::string rank = std::string(kClearedText);
  std::string score = std::string(kClearedText);
  std::string playerId = std::string(kClearedText);
  std::string name = std::string(kClearedText);
  base::Ref<engine::Sprite> sprite;
};

/// Writes the text into the label; nothing when the scene gave none.
inline void SetLabelText(const base::Ref<engine::TextGraphic>& label, std::string_view text) {
  if (label) label->SetText(text);
}

/// The sprite of a whole texture, pivot in the middle, 100 pixels to the unit.
base::Ref<engine::Sprite> WholeTextureSprite(engine::Texture2D& texture);

}  // namespace mobile
