#pragma once

#include "battle/Battle.h"
#include "core/GameBehaviour.h"

namespace game {

class FieldObjectView;

struct FieldObjectRecord {
  /// A `FieldObjectRow`.
  int id = 0;
  /// On the battle's clock; a duration of 0 or less has no end.
  float startTime = 0;
  float duration = 0;
  int x = 0;
  int y = 0;
  int side = 0;
};

/// A trap, a bomb or a pick-up that lies on a cell for some turns. The cell holds it as its `reservation`.
class FieldObject : public SharedObject {
 public:
  explicit FieldObject(Shared<FieldObjectRecord> record);
  /// Starts now, and enters the battle's state. `kAnyCell` draws a cell; a duration of 0 is the row's.
  FieldObject(int rowId, Cell cell, float duration);

  int GetId() const { return record->id; }
  int GetSide() const { return record->side; }
  float GetStartTime() const { return record->startTime; }
  float GetDuration() const { return record->duration; }
  Cell GetCell() const { return cell; }
  void SetCell(Cell value);
  Shared<FieldObjectRow> GetRow() const;
  int GetRemainingTurns() const;

  void SpawnEffects();
  /// Takes it off the field.
  void RemoveView();

  SkillList CreateSkills();
  Shared<ActionBatch> CreateBatch();
  /// When its time is up it leaves, or answers with what it does before it leaves. Else null.
  Shared<ActionBatch> TryExpire();

  const Shared<FieldObjectRecord> record;
  Ref<FieldObjectView> view;
  Shared<EffectInstance> effect;

 private:
  void OnEffectCreated(EffectInstance& created);

  Cell cell;
};

/// Sits on the effect that shows a field object.
class FieldObjectView : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<FieldObjectView>& type);

  /// Goes after its animation `finish`, or at once without one.
  void PlayFinish();
  void Remove();

  Ref<FieldObject> owner;

 private:
  Routine WaitThenDestroy(float seconds);
};

}  // namespace game
