/*
 * Makes the label style when a panel wakes, ahead of the panel's own waking, and holds the cursor
 * reset and the scene switch that panels call for themselves.
 */
#include "mobile/demo/panels/TestPanelBase.h"

#include <string>

#include "engine/assets/SceneManager.h"

namespace mobile {

void TestPanelBase::Describe(base::TypeBuilder<TestPanelBase>& type) {
  type.Base<engine::Behaviour>()
      .Field("ButtonWidth", &TestPanelBase::ButtonWidth)
      .Field("ButtonHeight", &TestPanelBase::ButtonHeight)
      .Field("StartX", &TestPanelBase::StartX)
      .Field("StartY", &TestPanelBase::StartY)
      .Field("ColumnStep", &TestPanelBase::ColumnStep)
      .Field("RowStep", &TestPanelBase::RowStep)
      .Field("TitleStep", &TestPanelBase::TitleStep);
}

void TestPanelBase::CreateLabelStyle() {
  LabelStyle = engine::GUIStyle{.fontSize = 16,
                                .fontStyle = engine::FontStyle::BoldAndItalic,
                                .alignment = engine::TextAnchor::UpperLeft,
                                .wordWrap = true,
                                .textColor = engine::Color::White()};
}

void TestPanelBase::OnStartup() { CreateLabelStyle(); }

// Final in the header, so a panel does its own waking in OnAwake, where LabelStyle is already
// made.
void TestPanelBase::Awake() {
  OnStartup();
  OnAwake();
}

// With the default fields this gives (10, 10), while a cursor that was never reset stands at (10,
// 20).
void TestPanelBase::ResetLayout() {
  CursorX = StartX;
  CursorY = StartY;
}

void TestPanelBase::LoadScene(std::string_view name) {
  engine::SceneManager::LoadScene(std::string(name), engine::LoadSceneMode::Single);
}

}  // namespace mobile
