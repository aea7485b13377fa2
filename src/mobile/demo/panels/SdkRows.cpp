/*
 * Holds what a friend row or a score row shows and copies it into the row's widgets. Set and Clear
 * change the stored values first and then call Refresh, which writes them to those widgets that
 * the scene supplied. Sprites are made from textures only when needed, so setting the same player
 * again does not build another one.
 */
#include "mobile/demo/panels/SdkRows.h"

namespace mobile {

base::Ref<engine::Sprite> WholeTextureSprite(engine::Texture2D& texture) {
  const engine::Rect whole(0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height()));
  return engine::Sprite::Create(texture, whole, {0.5f, 0.5f}, engine::Sprite::kDefaultPixelsPerUnit);
}

// Friend rows

void SdkFriendRow::Describe(base::TypeBuilder<SdkFriendRow>& type) {
  type.Base<engine::Behaviour>()
      .Field("idText", &SdkFriendRow::idText)
      .Field("nameText", &SdkFriendRow::nameText)
      .Field("flagAToggle", &SdkFriendRow::flagAToggle)
      .Field("flagBToggle", &SdkFriendRow::flagBToggle)
      .Field("image", &SdkFriendRow::image)
      .Method("Refresh", &SdkFriendRow::Refresh);
}

void SdkFriendRow::Set(const std::string& newId, const std::string& newName, bool newFlagA, bool newFlagB,
                       const base::Ref<engine::Texture2D>& picture) {
  id = newId;
  name = newName;
  flagA = newFlagA;
  flagB = newFlagB;
  // Tested on the sprite and not on the id, so later calls with another picture change the texts
  // and flags alone.
  if (!sprite && picture) sprite = WholeTextureSprite(*picture);
  Refresh();
}

void SdkFriendRow::Refresh() {
  if (idText) idText->SetText(id);
  if (nameText) nameText->SetText(name);
  if (flagAToggle) flagAToggle->SetIsOn(flagA);
  if (flagBToggle) flagBToggle->SetIsOn(flagB);
  // Until a picture has come, the image keeps what the scene gave it.
  if (sprite && image) image->SetSprite(sprite);
}

// Score rows

void SdkScoreRow::Describe(base::TypeBuilder<SdkScoreRow>& type) {
  type.Base<engine::Behaviour>()
      .Field("rankText", &SdkScoreRow::rankText)
      .Field("scoreText", &SdkScoreRow::scoreText)
      .Field("nameText", &SdkScoreRow::nameText)
      .Field("idText", &SdkScoreRow::idText)
      .Field("image", &SdkScoreRow::image)
      .Field("defaultSprite", &SdkScoreRow::defaultSprite)
      .Method("Clear", &SdkScoreRow::Clear)
      .Method("Refresh", &SdkScoreRow::Refresh);
}

void SdkScoreRow::Awake() {
  // A default set in the scene wins. Otherwise the image must be read here, before a Clear or Set
  // replaces its sprite.
  if (!defaultSprite && image) defaultSprite = image->GetSprite();
}

void SdkScoreRow::Clear() {
  // The player id is reset too, so the next Set takes its player as new and builds the sprite
  // again, even for the player shown before.
  rank = score = playerId = name = std::string(kClearedText);
  sprite = defaultSprite;
  Refresh();
}

void SdkScoreRow::Set(const std::string& newRank, const std::string& newScore, const std::string& newPlayerId,
                      const std::string& newName, const base::Ref<engine::Texture2D>& picture) {
  rank = newRank;
  score = newScore;
  name = newName;
  // The comparison needs the old id, so playerId is assigned only after it.
  if (newPlayerId != playerId && picture) sprite = WholeTextureSprite(*picture);
  playerId = newPlayerId;
  Refresh();
}

void SdkScoreRow::Refresh() {
  if (rankText) rankText->SetText(rank);
  if (scoreText) scoreText->SetText(score);
  if (nameText) nameText->SetText(name);
  if (idText) idText->SetText(playerId);
  // Unlike the friend row, a null sprite is written as well, so clearing a row that has no default
  // removes the old picture.
  if (image) image->SetSprite(sprite);
}

}  // namespace mobile
