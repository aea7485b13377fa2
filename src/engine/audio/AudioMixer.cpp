/*
 * Works out how loud each group of a mixer is and reads mixers from JSON. A group's volume is the
 * value set over its exposed name if there is one, else the snapshot's, which may be partway
 * through a glide. Nothing is updated from frame to frame: a glide is only its starting volumes,
 * target and start time, and the volume is computed from the clock when asked for. Groups,
 * snapshot volumes and exposed entries refer to each other by index, so the order of the groups
 * must not change after reading.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "base/Describe.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void AudioMixerGroup::Describe(TypeBuilder<AudioMixerGroup>& type) { type.Base<ScriptableObject>(); }

float AudioMixerGroup::Gain() const {
  float gain = 1;
  for (const AudioMixerGroup* group = this; group; group = group->parent.Get()) {
    // Decibels become an amplitude factor, and factors multiply up the tree: a group at -20 dB
    // under a master at -20 dB gives 0.1 * 0.1 = 0.01. A group without a mixer counts as 1.
    if (group->audioMixer) gain *= std::pow(10.0f, group->audioMixer->VolumeOf(*group) / 20);
  }
  return gain;
}

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type) { type.Base<Object>(); }

Ref<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
  for (const Ref<AudioMixerGroup>& group : groups) {
    if (group && group->Name() == name) return group;
  }
  return nullptr;
}

int AudioMixer::FindSnapshot(std::string_view name) const {
  for (size_t i = 0; i < snapshots.size(); ++i) {
    if (snapshots[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

AudioMixer::Exposed* AudioMixer::FindExposed(std::string_view name) {
  for (Exposed& entry : exposed) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
  Exposed* entry = FindExposed(name);
  if (entry) entry->value = decibels;
  return entry;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
  const Exposed* entry = const_cast<AudioMixer*>(this)->FindExposed(name);
  // With no value set over it, the answer is the snapshot's volume at this moment, even in the
  // middle of a glide. For an unknown name `decibels` keeps what it had.
  if (entry) decibels = entry->value ? *entry->value : SnapshotVolume(entry->group);
  return entry;
}

bool AudioMixer::ClearFloat(std::string_view name) {
  Exposed* entry = FindExposed(name);
  if (entry) entry->value = std::nullopt;
  return entry;
}

void AudioMixer::TransitionToSnapshot(int snapshot, float seconds) {
  std::vector<float> now;
  // Measured before the fields below change, because `SnapshotVolume` reads them. A transition
  // that interrupts another thus begins at the volumes reached so far, without a jump. Values set
  // over exposed names are not part of this.
  for (int group = 0; group < static_cast<int>(groups.size()); ++group) now.push_back(SnapshotVolume(group));
  fromVolumes = std::move(now);
  At(snapshots, snapshot);
  targetSnapshot = snapshot;
  transitionStart = Time::UnscaledTime();
  transitionSeconds = std::max(seconds, 0.0f);
}

float AudioMixer::SnapshotVolume(int group) const {
  if (snapshots.empty()) return 0;
  const float target = At(snapshots[targetSnapshot].volumes, group);
  // Before the first transition there are no starting volumes, and a transition of 0 seconds takes
  // effect at once, which also avoids dividing by zero.
  if (fromVolumes.empty() || transitionSeconds <= 0) return target;
  const float share =
      Mathf::Clamp01(static_cast<float>((Time::UnscaledTime() - transitionStart) / transitionSeconds));
  // From 0 dB to -20 dB over 2 seconds, the share after half a second is 0.25 and the volume -5
  // dB. Past the end the share stays 1.
  return Mathf::LerpUnclamped(At(fromVolumes, group), target, share);
}

int AudioMixer::IndexOf(const AudioMixerGroup& group) const {
  for (size_t i = 0; i < groups.size(); ++i) {
    if (groups[i].Get() == &group) return static_cast<int>(i);
  }
  return -1;
}

float AudioMixer::VolumeOf(const AudioMixerGroup& group) const {
  const int index = IndexOf(group);
  // 0 dB is a factor of 1, so a group that is not in this mixer is left unchanged.
  if (index < 0) return 0;
  for (const Exposed& entry : exposed) {
    if (entry.group == index && entry.value) return *entry.value;
  }
  return SnapshotVolume(index);
}

AudioMixer& ReadAudioMixer(std::string name, const Json& json) {
  json.AllowOnly({"groups", "snapshots"});
  AudioMixer& mixer = CreateObject<AudioMixer>();
  mixer.SetName(name);
  for (const Json& entry : json.At("groups").Items()) {
    entry.AllowOnly({"name", "parent", "exposed"});
    AudioMixerGroup& group = CreateObject<AudioMixerGroup>();
    group.SetName(entry.At("name").AsText());
    group.audioMixer = mixer;
    // The new group is not in the list yet, so this lookup and the one for the parent see only
    // earlier groups. A parent therefore comes before its children and the tree read here has no
    // cycles, which the loop in `Gain` needs to end.
    if (mixer.FindGroup(group.Name())) entry.At("name").Fail("Two groups have this name");
    if (const Json* parent = entry.Find("parent")) {
      group.parent = mixer.FindGroup(parent->AsText());
      if (!group.parent) parent->Fail("No group above of this name");
    } else if (!mixer.groups.empty()) {
      entry.Fail("Only the first group, the master, has no parent");
    }
    if (const Json* exposedName = entry.Find("exposed")) {
      // The current size is the index that the group gets when it is added below.
      mixer.exposed.push_back({exposedName->AsText(), static_cast<int>(mixer.groups.size()), std::nullopt});
    }
    mixer.groups.push_back(group);
  }
  if (mixer.groups.empty()) json.At("groups").Fail("A mixer has at least its master group");
  if (const Json* snapshots = json.Find("snapshots")) {
    for (const Json& entry : snapshots->Items()) {
      entry.AllowOnly({"name", "volumes"});
      AudioMixer::Snapshot snapshot{entry.At("name").AsText(), std::vector<float>(mixer.groups.size(), 0)};
      if (const Json* volumes = entry.Find("volumes")) {
        for (const auto& [groupName, value] : volumes->Members()) {
          const Ref<AudioMixerGroup> group = mixer.FindGroup(groupName);
          if (!group) value.Fail("No group of this name");
          snapshot.volumes[mixer.IndexOf(*group)] = value.AsFloat();
        }
      }
      mixer.snapshots.push_back(std::move(snapshot));
    }
  }
  // Ensures that the initial target, index 0, exists.
  if (mixer.snapshots.empty())
    mixer.snapshots.push_back({"Snapshot", std::vector<float>(mixer.groups.size(), 0)});
  return mixer;
}

}  // namespace engine
