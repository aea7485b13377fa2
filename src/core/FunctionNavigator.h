#pragma once

#include <string_view>

#include "core/GameBehaviour.h"

namespace game {

/// Knows which chapters are unlocked, and follows the links in rows; see `GameRoot::GetFunctionNavigator`.
///
/// A link is a number: a stage, a chapter, or from 1 to 100 a tab of the chapter list. Or it is
/// `panel key|mode|argument|condition*text id`, of which only the key is needed:
///   - mode 1 closes the calling panel, 2 closes all panels, and any other opens on top;
///   - the argument goes to `UIPanel::ApplyArgument`;
///   - condition -1 always refuses, a small one is a player level, and any other a stage that must be
///   cleared.
///     A refusal shows the text, if there is one.
///
/// A screen that follows a link is where the opened panel goes back to: a panel's registered way back, or
/// for a stage the stage page's return key.
class FunctionNavigator : public GameBehaviour {
 public:
  void EnsureSetUp();

  static bool IsFunctionUnlocked(int chapterId);

  /// `onBefore` runs just before a stage or a chapter opens.
  void FollowLink(std::string_view link, Callback<> onBefore = {}, Ref<UIPanel> caller = {});
  void FollowLinkById(int id, Callback<> onBefore = {}, Ref<UIPanel> caller = {});

  /// Fetches the chapter's stages first, if they have not been; `onBefore` is then dropped.
  void OpenEntryOrRequest(int chapterId, Callback<> onBefore = {});
  static void OpenEntry(int chapterId, Callback<> onBefore = {});
  /// Tabs count from 0. Opens nothing while the player has no chapter.
  static void OpenFunctionList(int tab);
  static void OpenFunctionListAfter(const Callback<>& onBefore);

 private:
  void OnEntryRequestAnswer(const ResponseEnvelope& answer);
};

}  // namespace game
