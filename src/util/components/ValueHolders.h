#pragma once

#include <string>
#include <string_view>

#include "util/Util.h"

// Small holders of values, for scenes and stored records.
namespace util {

struct IntValueHolder {
  int value = 0;
};

struct SerializableQuaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  SerializableQuaternion() = default;
  SerializableQuaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  SerializableQuaternion(Quaternion rotation)
      : SerializableQuaternion(rotation.x, rotation.y, rotation.z, rotation.w) {}
  operator Quaternion() const { return {x, y, z, w}; }
  void Set(Quaternion rotation) { *this = rotation; }
};

struct TintSettings {
  std::string name;
  Color tint = Color::White();
  float step = 0.05f;
};

void Describe(TypeBuilder<SerializableQuaternion>& type);
void Describe(TypeBuilder<TintSettings>& type);

/// A switch that logs each time it is set.
class LoggedSwitch {
 public:
  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);

 private:
  bool enabled = false;
};

/// An amount from 0 to 1, with a label in capitals.
class UnitValue : public Behaviour {
 public:
  static void Describe(TypeBuilder<UnitValue>& type);

  float Amount() const { return amount; }
  void SetAmount(float value) { amount = Mathf::Clamp01(value); }
  const std::string& Label() const { return label; }
  void SetLabel(std::string_view value);

  void AfterLoad() override;

 private:
  float amount = 0;
  std::string label;
};

/// Something to bind a button or a message to, to see in the log that it arrives.
class LogProbe : public Behaviour {
 public:
  static void Describe(TypeBuilder<LogProbe>& type);

  void LogFirst() const { Log::Info("The first probe was called"); }
  void LogSecond() const { Log::Info("The second probe was called"); }
};

/// A remark that a designer leaves on an object.
class NoteSettings : public Behaviour {
 public:
  static void Describe(TypeBuilder<NoteSettings>& type);
  std::string text = "Note";
};

class CaptionSettings : public Behaviour {
 public:
  static void Describe(TypeBuilder<CaptionSettings>& type);
  std::string text = "Caption";
};

class SheetSettings : public Behaviour {
 public:
  static void Describe(TypeBuilder<SheetSettings>& type);
  std::string text = "Sheet";
  int columns = 1;
  int rows = 1;
};

}  // namespace util
