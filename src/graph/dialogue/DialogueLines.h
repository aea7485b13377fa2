#pragma once

// What a dialogue hands to whoever presents it.

#include <string>

#include "base/OrderedMap.h"
#include "engine/audio/AudioClip.h"
#include "graph/blackboard/Blackboard.h"
#include "graph/dialogue/Speakers.h"

namespace graph {

class IDialogueLine {
 public:
  virtual ~IDialogueLine() = default;

  virtual const std::string& GetText() const = 0;
  /// Null for a line that is only read.
  virtual Ref<AudioClip> GetAudio() const = 0;
  /// Free for the presenter's own use.
  virtual const std::string& GetMeta() const = 0;
};

/// In a file it may be written as its text alone.
class DialogueStatement final : public IDialogueLine {
 public:
  static void Describe(TypeBuilder<DialogueStatement>& type);
  explicit DialogueStatement(std::string text = {}, Ref<AudioClip> audio = nullptr, std::string meta = {})
      : text(std::move(text)), audio(audio), meta(std::move(meta)) {}

  const std::string& GetText() const override { return text; }
  Ref<AudioClip> GetAudio() const override { return audio; }
  const std::string& GetMeta() const override { return meta; }

  /// A copy in which each "[name]" or "[Global/name]" is that variable's value; without one, the bare name.
  Shared<DialogueStatement> WithBlackboardValues(Ref<IBlackboardStore> blackboard) const;

  std::string text;
  Ref<AudioClip> audio;
  std::string meta;
};

struct SubtitlesRequest {
  Held<ISpeaker> speaker;
  Shared<IDialogueLine> line;
  /// To be called once the line has been shown.
  Callback<> onShown;
};

struct ChoiceRequest {
  Held<ISpeaker> speaker;
  /// In the order to show them, each with the index to answer with.
  OrderedMap<Shared<IDialogueLine>, int> options;
  /// Seconds until the last option is taken; 0 for no limit.
  float availableTime = 0;
  /// Whether the line before stays in sight.
  bool showLastLine = false;
  Callback<int> onSelected;
};

}  // namespace graph
