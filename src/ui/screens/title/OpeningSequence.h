#pragma once

#include "core/GameBehaviour.h"

namespace game {

/// Walks a new player from the title into the first run: it plays the opening video, records that as seen,
/// starts a run of the easiest kind and opens its screen. Each answer sets off the next request.
class OpeningSequence : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<OpeningSequence>& type);

 protected:
  void Start() override;

 private:
  void OnVideoFinished();
  void OnVideoRecorded();
  void OnRunStarted();
  void OnRunResumed();
};

}  // namespace game
