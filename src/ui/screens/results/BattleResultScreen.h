#pragma once

#include <string>
#include <string_view>

#include "ui/framework/Panel.h"

namespace game {

/// Values of `StageConfigRow::resultMode`.
namespace ResultMode {
inline constexpr int League = 2;
inline constexpr int Run = 3;
inline constexpr int Trial = 4;
inline constexpr int Event = 5;

/// The stages of chapters: every mode but those above.
constexpr bool IsStandard(int mode) { return mode < League || mode > Event; }
}  // namespace ResultMode

/// The stage of the battle that has just ended. Ask before the scene changes.
Shared<StageConfigRow> GetPlayedStage();

/// What the screens of a victory and of a defeat share: the battle's answer, an intro, the banner with the
/// ways on, and the way back.
class BattleResultScreen : public UIPanelBase {
 public:
  static void Describe(TypeBuilder<BattleResultScreen>& type);

  /// The answer to the battle's report; null when it had none.
  static Shared<ResponseEnvelope> GetBattleResult();
  /// The answer's value under an `AnswerFlag`; 0 when it has none.
  static int GetCounter(int flag);
  static std::string GetCounterText(int flag) { return std::to_string(GetCounter(flag)); }

  /// Changes to the scene that the player came from and, with `reopen`, to the screen. It answers the
  /// banner's `MessageName::CloseMessage`.
  virtual void LeaveResult(bool reopen);

  std::vector<std::string> PreloadAssetPaths() override { return {IntroPath(), BannerPath()}; }
  void OnInitPanel() override { stage = GetPlayedStage(); }

 protected:
  virtual std::string IntroPath() const = 0;
  virtual void OnIntroFinished() = 0;

  int GetResultMode() const;
  const Shared<StageConfigRow>& GetStage() const { return stage; }
  std::string BannerPath() const;
  /// It stays hidden until `ShowBanner`.
  void CreateBanner();
  void ShowBanner() { bannerObject->SetActive(true); }
  void CreateIntro(const ViewNode& holder);
  void PlayIntro(int soundId);
  /// As in "+30".
  static void ShowGain(ViewNode& label, int amount);

 private:
  void OnIntroComplete();
  void OpenReturnScreen();

  Shared<StageConfigRow> stage;
  Ref<GameObject> bannerObject;
  Ref<GameObject> introObject;
};

}  // namespace game
