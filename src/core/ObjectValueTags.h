/*
 * Keeps small numbers, flags and texts on an object under string keys. The named accessors are
 * shorthands that pass a fixed key to the generic getters and setters, and those read and write
 * one map per value type. A getter cannot tell an absent tag from one that was stored as 0, false
 * or the empty text.
 */
#pragma once

#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "core/Game.h"

namespace game {

/// Small named values on an object: a screen tags a list entry with what it shows, and reads the tag back on
/// a click. An absent tag reads as 0, false or the empty text. See `GameBehaviour::GetValueTags`.
class ObjectValueTags : public Behaviour {
 public:
  // The constants serve as keys in all three maps. `kEntryValueTagKey` has no named accessor, so
  // callers pass it to the generic ones.
  static constexpr std::string_view kPrimaryTagKey = "Primary";
  static constexpr std::string_view kSecondaryTagKey = "Secondary";
  static constexpr std::string_view kExtraFlagTagKey = "ExtraFlag";
  static constexpr std::string_view kSavedLayerTagKey = "SavedLayer";
  static constexpr std::string_view kEntryValueTagKey = "EntryValue";

  Value value;

  int GetInt(std::string_view key) const { return ints.GetOr(key); }
  void SetInt(std::string_view key, int number) { ints.Set(key, number); }
  bool GetBool(std::string_view key) const { return flags.GetOr(key); }
  void SetBool(std::string_view key, bool flag) { flags.Set(key, flag); }
  std::string GetString(std::string_view key) const { return texts.GetOr(key); }
  void SetString(std::string_view key, std::string_view text) { texts.Set(key, std::string(text)); }

  int GetPrimaryInt() const { return GetInt(kPrimaryTagKey); }
  void SetPrimaryInt(int number) { SetInt(kPrimaryTagKey, number); }
  int GetSecondaryInt() const { return GetInt(kSecondaryTagKey); }
  void SetSecondaryInt(int number) { SetInt(kSecondaryTagKey, number); }
  bool GetPrimaryBool() const { return GetBool(kPrimaryTagKey); }
  void SetPrimaryBool(bool flag) { SetBool(kPrimaryTagKey, flag); }
  bool GetSecondaryBool() const { return GetBool(kSecondaryTagKey); }
  void SetSecondaryBool(bool flag) { SetBool(kSecondaryTagKey, flag); }
  bool GetExtraFlag() const { return GetBool(kExtraFlagTagKey); }
  void SetExtraFlag(bool flag) { SetBool(kExtraFlagTagKey, flag); }
  std::string GetPrimaryString() const { return GetString(kPrimaryTagKey); }
  void SetPrimaryString(std::string_view text) { SetString(kPrimaryTagKey, text); }
  // An empty result means that no layer name was stored, or that an empty one was.
  std::string GetSavedLayer() const { return GetString(kSavedLayerTagKey); }
  void SetSavedLayer(std::string_view layerName) { SetString(kSavedLayerTagKey, layerName); }

 private:
  // The maps are independent, so one key can hold a value of each type at once: after
  // SetPrimaryInt(7), GetPrimaryInt returns 7 while GetPrimaryBool still returns false and
  // GetPrimaryString the empty text.
  OrderedMap<std::string, int> ints;
  OrderedMap<std::string, bool> flags;
  OrderedMap<std::string, std::string> texts;
};

}  // namespace game
