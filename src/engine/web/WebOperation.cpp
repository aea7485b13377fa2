/*
 * Polls the operations under way once a frame from a list that shares ownership of them, and drops
 * each one when it is done.
 */
#include "engine/web/WebOperation.h"

#include <vector>

#include "engine/scene/World.h"

namespace engine {

struct WebOperation::Running : Tracked {
  struct Entry {
    Shared<WebOperation> operation;
    int firstFrame = 0;
  };

  Running() { World::Current().On(FrameStep::Loads).Add({this, &Running::PollAll}); }

  void PollAll() {
    // Loops over a copy, since polling one operation may begin another and grow `entries`; one
    // that was ended meanwhile is skipped by its `done`.
    for (const auto& [operation, firstFrame] : std::vector(entries)) {
      if (!operation->done && firstFrame <= Time::FrameCount()) operation->Poll();
    }
    std::erase_if(entries, [](const Entry& entry) { return entry.operation->done; });
  }

  std::vector<Entry> entries;
};

float WebOperation::TransferProgress() const { return done ? 1 : transfer ? transfer->Progress() : 0; }

void WebOperation::Begin(TransferOrder order) {
  transfer = std::make_unique<Transfer>(std::move(order));
  WorldState<Running>().entries.push_back({SharedFrom(*this), Time::FrameCount() + 1});
}

void WebOperation::End(TransferOutcome outcome) {
  transfer.reset();
  // Set before OnEnded, so code run from there sees the operation as done.
  done = true;
  OnEnded(std::move(outcome));
}

void WebOperation::Poll() {
  if (auto outcome = transfer->Poll()) End(std::move(*outcome));
}

}  // namespace engine
