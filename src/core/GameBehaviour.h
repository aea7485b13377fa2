#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/EventArgs.h"
#include "core/EventName.h"
#include "core/Game.h"
#include "core/root/GameRoot.h"

namespace game {

class ObjectValueTags;

/// Base of the game's components. It remembers what it registers with the game root and the routines that it
/// runs elsewhere, and takes all of it back when it is destroyed.
class GameBehaviour : public Behaviour {
 public:
  static void Describe(TypeBuilder<GameBehaviour>& type);

  static GameRoot& Root() { return GameRoot::Instance(); }
  static UiState& GetUiState() { return Root().GetUiState(); }

  // Listening

  /// `AddEventListener(EventName::OffersChanged, {this, &QuestList::Rebuild})`. One event may have several.
  void AddEventListener(std::string_view eventName, EventHandler handler);
  /// One for each kind: a second is ignored.
  void AddResponseListener(RequestKind kind, ResponseHandler handler);
  /// False when there was none.
  bool RemoveResponseListener(RequestKind kind);
  /// One for each name: a second is ignored.
  void AddNamedCallback(std::string_view name, NamedCallback callback);
  void RemoveNamedCallback(std::string_view name);
  void RemoveAllEventListeners();
  void RemoveAllResponseListeners();
  void RemoveAllNamedCallbacks();

  /// The clean-up at destruction. It never closes a panel.
  virtual void Close();

  // Routines

  /// With `runOnHost`, or while this object is inactive, the routine runs on the root object, so that it goes
  /// on whether this object is active or not. The handle is empty when it could run nowhere.
  Coroutine StartTrackedCoroutine(Routine routine, bool runOnHost = false);
  /// Stops those that run on the root object.
  void StopTrackedCoroutines();
  Coroutine StartDelayed(Callback<> callback, float seconds);
  static Routine MakeDelayRoutine(Callback<> callback, float seconds);
  /// Ignores the player's clicks while it runs.
  static Routine MakeInputBlockRoutine(float seconds);

  // Speaking to the rest of the game

  static void DispatchEvent(std::string_view eventName, const EventArgs& args = {}) {
    GameRoot::DispatchEvent(eventName, args);
  }
  static void ShowMessage(int textId, const TextArgs& args = {}) { GameRoot::ShowMessage(textId, args); }
  static void ShowMessage(int textId, int confirmTextId, Callback<> onConfirm, int cancelTextId = kNoButton,
                          int titleTextId = kDefaultLabel, const TextArgs& args = {}) {
    GameRoot::ShowMessage(textId, confirmTextId, std::move(onConfirm), cancelTextId, titleTextId, args);
  }
  /// A toast.
  static void ShowHint(int textId);
  /// Asks for the top bar, and leaves it `onBack`.
  static void AnnouncePanelOpened(int headerMode, Callback<> onBack, UIPanel& panel, int helpRowId,
                                  bool homeButton);
  /// Opens the preparation of a stage.
  static void OpenTaskDetail(const StageConfigRow& stage);

  /// A `SoundRow`.
  static void PlaySound(int soundId);
  /// The sound that a constant names; see ConstantId.h.
  static void PlaySoundByConstant(int constantId);

  // The player's state

  /// The template of a playable character, owned or not; null for any other id.
  static Shared<UnitTemplate> GetPlayerRecord(int characterId);
  /// Null when there is no such level.
  static Shared<LevelExpRow> TryGetIndexedRow(int level);
  /// Whether the stage is cleared.
  static bool HasConditionState(int stageId);
  /// Whether the stage is open.
  static bool HasEntry(int stageId);

  // Making and destroying objects

  /// For a prefab that is cached already, so preload it. Otherwise null, with an error line.
  static Ref<GameObject> InstantiateUnder(std::string_view path, Ref<Transform> parent) {
    return GameRoot::LoadPrefabSync(path, parent);
  }
  static GameObject& InstantiateUnder(GameObject& prefab, Ref<Transform> parent) {
    return GameRoot::InstantiateUnder(prefab, parent);
  }
  static void LoadAsset(std::string_view path, Ref<Transform> parent, LoadedHandler onLoaded) {
    GameRoot::LoadAsset(path, parent, std::move(onLoaded));
  }
  /// Takes the object from its parent first, so that the child count drops in this frame. Both ignore null.
  static void DestroyDetached(Ref<GameObject> object);
  static void DestroyChildren(Ref<GameObject> parent);
  /// Puts `child` at the origin of `parent`; with `tween` it glides there, by default in 0.2 seconds.
  static void MoveUnder(Ref<GameObject> child, Ref<GameObject> parent, bool tween = false, float seconds = 0);

  // Finding. Searches go depth first from the root itself, and include inactive objects.

  static Ref<GameObject> FindChildComponentByName(GameObject& root, std::string_view name);
  Ref<GameObject> FindChildByName(std::string_view name) {
    return FindChildComponentByName(GetGameObject(), name);
  }

  template <class T>
  static Ref<T> GetComponentOrLog(Ref<GameObject> object) {
    Ref<T> component = object ? object->GetComponent<T>() : nullptr;
    if (!component) LogMissingComponent(object, typeid(T));
    return component;
  }
  template <class T>
  static Ref<T> FindChildComponent(GameObject& root, std::string_view name) {
    return GetComponentOrLog<T>(FindChildComponentByName(root, name));
  }
  template <class T>
  Ref<T> FindOwnChildComponent(std::string_view name) {
    return FindChildComponent<T>(GetGameObject(), name);
  }

  static ObjectValueTags& GetValueTags(GameObject& object);

  /// Of this object alone. The first call also settles the layer that `RestoreLayer` goes back to: the one
  /// given or, for `LayerName::Marked`, the one that the object had.
  static void SetLayerByName(GameObject& object, std::string_view layerName);
  static void RestoreLayer(GameObject& object);

  // Looks

  /// False greys the object's image, and with `includeChildren` all below it, and dims their colour effects.
  static void SetEnabledLook(Ref<GameObject> object, bool enabled, bool includeChildren = false,
                             std::optional<Color> color = {});
  /// All images from the object down.
  static void SetImagesGray(Ref<GameObject> object, bool gray, std::optional<Color> color = {});
  static Color GetGradeColor(int grade);

  static void SetIconById(Ref<Image> image, int id);
  /// Into the object's sprite renderer, or else its image.
  static void SetSpriteByName(Ref<GameObject> object, std::string_view spriteName, float sizeMode = 0);
  /// Fills an item icon with a row's picture, frame and a count; a count of 0 shows none.
  static void ShowItemIcon(GameObject& root, int rowId, int count);
  /// The item cell at `index` below `parent`, made if there are not that many, and set up as in
  /// `ItemCell::Setup`. An id of 0 only hides it. Call it with rising indices to fill a row.
  static ItemCell& GetItemCell(Ref<GameObject> parent, int itemId, int count = 0, bool clickable = true,
                               bool selectMode = false, Value record = {}, bool checked = false,
                               int index = 0, bool stateMarker = false);
  /// Draws an area on a grid of 15 by 7 images, column by column, around the centre.
  static void BuildGridLayout(Ref<Transform> container, std::string_view cellText,
                              std::string_view spriteName);
  /// Fills the labels named after a text id.
  static void LocalizeLabels(GameObject& root);

  /// Activates the object and plays `name`, then `nextName` in a loop if `name` does not loop. False when the
  /// object has no skeleton. An unknown name is logged for a world skeleton, and throws for a UI one.
  static bool PlaySkeletonAnimation(Ref<GameObject> object, int track, std::string_view name, bool loop,
                                    std::string_view nextName = {});
  static bool PlayGraphicAnimation(Ref<GameObject> object, int track, std::string_view name, bool loop,
                                   std::string_view nextName = {});

  // Texts

  /// Empty for 0 and below.
  static std::string IdToString(int id);
  /// `x|y|z` or `x*y*z`; what is missing or no number is 0.
  static Vector3 ParseVector(std::string_view text);
  static std::string FormatByKind(const FormatArg& value, int quality) {
    return GameRoot::FormatByKind(value, quality);
  }
  /// The name of the icon that stands for an attribute.
  static std::string GetAttributeText(int attributeId);
  /// An avatar's portrait sprite; the default avatar's for an unknown id.
  static std::string GetRowText(int avatarId);

 protected:
  void OnDestroy() override { Close(); }
  /// The first and the last step of `Close`.
  virtual void OnClosing() {}
  virtual void OnClosed() {}

 private:
  static void LogMissingComponent(const Ref<GameObject>& object, const std::type_info& componentClass);

  std::vector<std::pair<std::string, EventHandler>> eventListeners;
  std::vector<std::pair<RequestKind, ResponseHandler>> responseListeners;
  std::vector<std::pair<std::string, NamedCallback>> namedCallbacks;
  std::vector<Coroutine> trackedCoroutines;
};

}  // namespace game
