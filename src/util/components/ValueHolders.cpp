#include "util/components/ValueHolders.h"

#include "base/Describe.h"
#include "base/Text.h"

namespace util {

void Describe(TypeBuilder<SerializableQuaternion>& type) {
  using Stored = SerializableQuaternion;
  type.Field("x", &Stored::x).Field("y", &Stored::y).Field("z", &Stored::z).Field("w", &Stored::w);
}

void Describe(TypeBuilder<TintSettings>& type) {
  type.Field("name", &TintSettings::name)
      .Field("tint", &TintSettings::tint)
      .Field("step", &TintSettings::step);
}

void LoggedSwitch::SetEnabled(bool value) {
  enabled = value;
  Log::Info("The switch is {}", enabled ? "on" : "off");
}

void UnitValue::Describe(TypeBuilder<UnitValue>& type) {
  type.Base<Behaviour>().Field("amount", &UnitValue::amount).Field("label", &UnitValue::label);
}

void UnitValue::SetLabel(std::string_view value) { label = ToUpper(value); }

void UnitValue::AfterLoad() {
  SetAmount(amount);
  SetLabel(label);
}

void LogProbe::Describe(TypeBuilder<LogProbe>& type) {
  type.Base<Behaviour>().Method("LogFirst", &LogProbe::LogFirst).Method("LogSecond", &LogProbe::LogSecond);
}

void NoteSettings::Describe(TypeBuilder<NoteSettings>& type) {
  type.Base<Behaviour>().Field("text", &NoteSettings::text);
}

void CaptionSettings::Describe(TypeBuilder<CaptionSettings>& type) {
  type.Base<Behaviour>().Field("text", &CaptionSettings::text);
}

void SheetSettings::Describe(TypeBuilder<SheetSettings>& type) {
  type.Base<Behaviour>()
      .Field("text", &SheetSettings::text)
      .Field("columns", &SheetSettings::columns)
      .Field("rows", &SheetSettings::rows);
}

}  // namespace util
