#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "ui/framework/Panel.h"

namespace engine {
class Slider;
}

namespace game {

class VoteCandidateCellPrefabView;

/// Shows the sprite of that name, or hides the image when the name is empty.
void ShowPicture(Ref<Image> image, const std::string& name);

/// The vote for the favourite hero. Every profile is a candidate, listed by its count of votes. The player
/// picks one and casts a daily vote, after agreeing once, or spends ballots on it in a chosen number. From
/// here the rankings, the shop and each candidate's profile open.
class VotePanel : public PanelOf<class VotePanelPrefabView> {
 public:
  static void Describe(TypeBuilder<VotePanel>& type);

  /// Keys of the preferences: the player who cast this device's daily votes, and whether the player has
  /// agreed to vote without being asked.
  static constexpr char VoterKey[] = "VoterIdentity";
  static constexpr char ConfirmedKey[] = "DailyVoteConfirmed";

  int HeaderMode() const override;
  std::string BackdropSpriteName() const override;
  std::vector<std::string> PreloadAssetPaths() override;

  void InitPanel() override;
  void OnInitPanel() override;
  void Initialise() override;
  void OnShowBegin() override;
  void CloseSelf() override;

  /// Asks for the counts again.
  void RequestCounts();

  /// Candidate id to its votes; ten times the id to its second count.
  const OrderedMap<int, int>& Counts() const { return counts; }
  int SelectedId() const { return selectedId; }
  int Quantity() const { return quantity; }

 private:
  void RefreshList();
  void FillCell(VoteCandidateCellPrefabView& cell, const Shared<ProfileRow>& candidate);
  void SelectCandidate(GameObject& cell);
  void OpenDetail(GameObject& button);
  void OpenRanking();
  void OpenShop();
  bool CheckFeature();
  void Vote();
  void OnVoteConfirmed();
  void OpenTicketPopup();
  void IncreaseQuantity();
  void DecreaseQuantity();
  void OnSliderChanged(float value);
  void SendTicketVote();
  void CloseTicketPopup();
  void OnCountsAnswer(const ResponseEnvelope& answer);
  void OnDailyVoteAnswer(const ResponseEnvelope& answer);
  void OnTicketVoteAnswer(const ResponseEnvelope& answer);
  void TakeCounts(const ResponseEnvelope& answer);
  void PlayCandidateSound() const;
  void ShowOwnedTickets();
  void ShowVotesLeft();
  void ShowQuantity();
  static int TicketsHeld();
  static std::string PlayerIdentity();

  OrderedMap<int, int> counts;
  int selectedId = 0;
  int quantity = 0;
  bool dataReady = false;
  bool viewReady = false;
  Ref<engine::Slider> slider;
};

}  // namespace game
