#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Collections.h"
#include "base/Json.h"
#include "engine/Engine.h"

namespace engine {

class AudioMixerGroup;

/// A mix of the world's sounds: groups in a tree, each with a volume in decibels that scales the sources
/// that play into it and the groups below it. Snapshots hold a volume for each group, and the mixer glides
/// from one to another in unscaled time; a volume exposed under a name can be set over the snapshot.
class AudioMixer : public Object {
 public:
  static void Describe(TypeBuilder<AudioMixer>& type);

  struct Snapshot {
    std::string name;
    /// By group, in the order of `Groups`.
    std::vector<float> volumes;
  };

  /// The first is the master, above all the others.
  const std::vector<Ref<AudioMixerGroup>>& Groups() const { return groups; }
  /// Null for none of that name.
  Ref<AudioMixerGroup> FindGroup(std::string_view name) const;
  /// -1 for none.
  int FindSnapshot(std::string_view name) const;
  const Snapshot& GetSnapshot(int index) const { return At(snapshots, index); }

  /// Sets an exposed volume, in decibels, over whatever the snapshots say; false for an unknown name.
  bool SetFloat(std::string_view name, float decibels);
  /// False for an unknown name.
  bool GetFloat(std::string_view name, float& decibels) const;
  /// Gives an exposed volume back to the snapshots; false for an unknown name.
  bool ClearFloat(std::string_view name);

  /// Glides every group's volume, linearly in decibels, from where it is to the snapshot's over `seconds` of
  /// unscaled time.
  void TransitionToSnapshot(int snapshot, float seconds);
  /// A group's volume now, in decibels.
  float VolumeOf(const AudioMixerGroup& group) const;

 private:
  friend AudioMixer& ReadAudioMixer(std::string name, const Json& json);

  struct Exposed;
  int IndexOf(const AudioMixerGroup& group) const;
  float SnapshotVolume(int group) const;
  Exposed* FindExposed(std::string_view name);

  std::vector<Ref<AudioMixerGroup>> groups;
  std::vector<Snapshot> snapshots;
  /// Exposed names, each with the group it sets and the value set over the snapshots.
  struct Exposed {
    std::string name;
    int group = 0;
    std::optional<float> value;
  };
  std::vector<Exposed> exposed;
  /// The glide under way: the volumes it began at, the snapshot it goes to, and when.
  std::vector<float> fromVolumes;
  int targetSnapshot = 0;
  double transitionStart = 0;
  float transitionSeconds = 0;
};

/// Reads the text of a `*.mixer.json` file: `{ "groups": [{ "name": "Master", "exposed": "MasterVolume" },
/// { "name": "Music", "parent": "Master", "exposed": "MusicVolume" }], "snapshots": [{ "name": "Default",
/// "volumes": { "Music": 0 } }, { "name": "Quiet", "volumes": { "Music": -20 } }] }`. The first group is the
/// master and has no parent; the first snapshot is the one in force at first; a volume a snapshot leaves
/// out is 0 dB. Bad text fails at its place.
AudioMixer& ReadAudioMixer(std::string name, const Json& json);

}  // namespace engine
