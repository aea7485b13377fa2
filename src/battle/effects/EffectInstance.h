#pragma once

#include <optional>

#include "battle/Battle.h"

namespace engine {
class Renderer;
}

namespace game {

/// Whom or where an effect is about: a unit, a cell, a field object, or nothing. Each converts to it.
class EffectTarget {
 public:
  EffectTarget() = default;
  EffectTarget(std::nullptr_t) {}
  EffectTarget(Ref<UnitModel> unit) : unit(unit) {}
  EffectTarget(UnitModel& unit);
  EffectTarget(Cell cell) : cell(cell) {}
  EffectTarget(const FieldCell& ground);
  EffectTarget(const FieldObject& object);
  EffectTarget(const SkillOwner& owner);

  explicit operator bool() const { return unit || cell; }
  /// Null for anything else.
  Ref<UnitModel> Unit() const { return unit; }
  /// That of its cell; 0 for nothing.
  int GridSortingOrder() const;
  /// The order at which the target itself is drawn.
  int SortingBase() const;

 private:
  Ref<UnitModel> unit;
  std::optional<Cell> cell;
  int sortingOffset = 0;
};

/// One showing of an `EffectRow`. Make it, set what differs, and hand it to `EffectsManager::Spawn`.
class EffectInstance : public SharedObject {
 public:
  /// Throws `FormatError` when the row's offset is not two numbers.
  EffectInstance(int rowId, Ref<GameObject> parent, EffectTarget targetA = {}, EffectTarget targetB = {},
                 Callback<EffectInstance&> onLoaded = {}, Callback<> onFinished = {});

  /// Reads an offset of an effect row, `x*y` or `x|y`; zero for an empty text. Throws `FormatError`.
  static Vector3 ParseOffset(std::string_view text);

  /// Activates the object, starts its animation and places it.
  void Show();
  void ApplySortingOrders();
  void AttachToBone();
  /// Destroys the object; one that is still loading goes as soon as it arrives.
  void Dismiss();

  void InvokeLoaded() { onLoaded(*this); }
  void InvokeFinished() const { onFinished(); }

  bool Loops() const;
  /// It ends by itself.
  bool IsOneShot() const;
  bool IsDismissed() const { return dismissed; }

  /// The target whose actor holds `parent`, or null.
  Ref<UnitModel> owner;
  /// Null for an unknown id; such an effect is never spawned.
  Shared<EffectRow> row;
  Ref<GameObject> parent;
  /// The effect's own object; null until it has loaded.
  Ref<GameObject> instance;
  /// Of the owner's skeleton; empty for none.
  std::string followBone;
  EffectTarget targetA;
  EffectTarget targetB;
  /// When the object is destroyed.
  Callback<> onFinished;
  /// When it is loaded and placed.
  Callback<EffectInstance&> onLoaded;
  Vector3 offset;
  /// Free for callers.
  int userValue = 0;
  /// In turns of the battle's clock; 0 or less for no limit.
  float lifetime = 0;
  std::string prefabPath;

 private:
  struct SortedRenderer {
    Ref<Renderer> renderer;
    int authoredOrder;
  };

  void FindOwner();
  bool UsesAlternative() const;
  /// False when there is nothing new to play, and the object is to stay where it is.
  bool StartAnimation();
  void ApplyPlacement();
  Vector3 PickPosition() const;
  int BaseSortingOrder() const;

  std::optional<std::vector<SortedRenderer>> renderers;
  bool dismissed = false;
};

}  // namespace game
