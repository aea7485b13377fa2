/*
 * Turns the JSON of a skeleton file into SkeletonData, resolving names to indices as it goes.
 * Reader takes the sections in a fixed order, because slots look up bones, skins look up slots,
 * and animations look up bones, slots and the skins' attachments. The attachments that slots show
 * at first are checked in a second pass, once the skins are there. The helpers report a mistake at
 * the JSON value where it was found.
 */
#include "engine/skeleton/SkeletonReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <span>

#include "base/Describe.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

using base::Json;
using base::MakeShared;
using base::Shared;

namespace {

// Used in an animation in place of a slot's name, to give all slots the same colour keys.
constexpr std::string_view kEverySlot = "*";

// A missing section reads as an empty one, so callers can loop without a check. The span points
// into `json`, which must outlive it.
std::span<const Json::Member> MembersOf(const Json& json, std::string_view key) {
  const Json* section = json.Find(key);
  return section ? std::span(section->Members()) : std::span<const Json::Member>();
}

// Searches only what has been read so far. While bones are being read, a parent must therefore
// come earlier in the file, which keeps `parentIndex` below the bone's own index and rules out
// cycles.
template <class Part>
int IndexOf(const std::vector<Part>& parts, std::string_view name, std::string_view kind, const Json& place) {
  const auto found = std::ranges::find(parts, name, &Part::name);
  if (found == parts.end()) place.Fail(fmt::format("no {} \"{}\" comes before this", kind, name));
  return static_cast<int>(found - parts.begin());
}

/// Two numbers, or one that stands for both.
Vector2 ReadPair(const Json& json) {
  if (json.IsNumber()) return {json.AsFloat(), json.AsFloat()};
  if (json.Size() != 2) json.Fail("expected [x, y]");
  return {json.At(0).AsFloat(), json.At(1).AsFloat()};
}

Color ReadColor(const Json& json) {
  // A bare number is the opacity of white: 0.5 gives white at half alpha.
  if (json.IsNumber()) return Color::White().WithAlpha(json.AsFloat());
  const std::optional<Color> color = Color::Parse(json.AsText());
  if (!color) json.Fail(fmt::format("\"{}\" is no colour", json.AsText()));
  return *color;
}

// A JSON null becomes the empty name, which shows nothing.
std::string ReadAttachmentName(const Json& json) { return json.IsNull() ? "" : json.AsText(); }

float ReadSeconds(const Json& json) {
  if (json.AsFloat() < 0) json.Fail("a time cannot be negative");
  return json.AsFloat();
}

Ease ReadEase(const Json& json) {
  const auto value = base::TypeOf<Ease>().FindEnumerator(json.AsText());
  if (!value) json.Fail(fmt::format("\"{}\" is no ease", json.AsText()));
  return static_cast<Ease>(*value);
}

// Parts that are absent keep the defaults of BonePose: no offset, no rotation and a scale of 1.
BonePose ReadPose(const Json& json) {
  BonePose pose{.rotation = json.Get("rotation", 0.f)};
  if (const Json* position = json.Find("position")) pose.position = ReadPair(*position);
  if (const Json* scale = json.Find("scale")) pose.scale = ReadPair(*scale);
  return pose;
}

/// Reads keys of the form [time, value] or [time, value, ease].
class KeyReader {
 public:
  explicit KeyReader(Ease defaultEase) : defaultEase(defaultEase) {}

  float LatestTime() const { return latestTime; }

  // The type of the keys follows from what `readValue` returns. It is called through std::invoke,
  // so it may also be a member function such as `&Json::AsFloat`. A missing channel gives no keys.
  template <class ReadValue>
  auto Read(const Json& owner, std::string_view channel, ReadValue readValue) {
    AnimationKeys<std::remove_cvref_t<std::invoke_result_t<ReadValue, const Json&>>> keys;
    const Json* list = owner.Find(channel);
    if (!list) return keys;
    for (const Json& key : list->Items()) {
      if (key.Size() < 2 || key.Size() > 3) key.Fail("a key is [time, value] or [time, value, ease]");
      const float time = ReadSeconds(key.At(0));
      // Equal times pass: keys at 0, 1, 1 are accepted, while 0, 2, 1 fails at the third.
      if (!keys.empty() && time < keys.back().time) key.Fail("keys must be in order of time");
      keys.push_back(
          {time, std::invoke(readValue, key.At(1)), key.Size() > 2 ? ReadEase(key.At(2)) : defaultEase});
      latestTime = std::max(latestTime, time);
    }
    return keys;
  }

 private:
  Ease defaultEase;
  // Runs on across all channels read with this reader, which is why an animation uses a single one
  // for its bones, slots and events.
  float latestTime = 0;
};

class Reader {
 public:
  Reader(std::string name, const SkeletonImageFinder& findImage)
      : data{.name = std::move(name)}, findImage(findImage) {}

  SkeletonData Read(const Json& json) {
    json.AllowOnly({"pixelsPerUnit", "mix", "bones", "slots", "skins", "animations"});
    data.pixelsPerUnit = json.Get("pixelsPerUnit", data.pixelsPerUnit);
    if (data.pixelsPerUnit <= 0) json.At("pixelsPerUnit").Fail("must be above 0");
    defaultMix = json.Get("mix", 0.f);

    for (const auto& [name, bone] : json.At("bones").Members()) data.bones.push_back(ReadBone(name, bone));
    for (const auto& [name, slot] : MembersOf(json, "slots")) data.slots.push_back(ReadSlot(name, slot));
    for (const auto& [name, skin] : MembersOf(json, "skins")) data.skins.push_back(ReadSkin(name, skin));
    // Skins need the slots' indices, so these names can be checked only now. Only an attachment
    // that the file writes out is checked; a slot that falls back on its own name may have no
    // picture in any skin.
    for (int index = 0; const auto& [name, slot] : MembersOf(json, "slots")) {
      if (const Json* shown = slot.Find("attachment")) ReadKnownAttachment(index, *shown);
      ++index;
    }
    for (const auto& [name, animation] : MembersOf(json, "animations")) {
      data.animations.push_back(MakeShared<Animation>(ReadAnimation(name, animation)));
    }
    // Moves the result out, so a Reader is good for one call.
    return std::move(data);
  }

 private:
  BoneData ReadBone(const std::string& name, const Json& json) const {
    json.AllowOnly({"parent", "position", "rotation", "scale"});
    BoneData bone{.name = name, .setup = ReadPose(json)};
    if (const Json* parent = json.Find("parent")) {
      bone.parentIndex = IndexOf(data.bones, parent->AsText(), "bone", *parent);
    }
    return bone;
  }

  SlotData ReadSlot(const std::string& name, const Json& json) const {
    json.AllowOnly({"bone", "color", "attachment", "additive"});
    // Without "bone", the slot sits on the bone that has the slot's own name, and reading fails if
    // there is none.
    SlotData slot{.name = name,
                  .boneIndex = IndexOf(data.bones, json.Get("bone", name.c_str()), "bone", json)};
    if (const Json* color = json.Find("color")) slot.color = ReadColor(*color);
    const Json* attachment = json.Find("attachment");
    // Leaving "attachment" out and setting it to null differ: the first shows the attachment named
    // like the slot, the second shows nothing.
    slot.attachmentName = attachment ? ReadAttachmentName(*attachment) : name;
    slot.additive = json.Get("additive", false);
    return slot;
  }

  Shared<const Skin> ReadSkin(const std::string& name, const Json& json) {
    json.AllowOnly({"image", "like", "slots"});
    auto& layouts = skinLayouts[name];
    if (const Json* like = json.Find("like")) {
      if (!data.FindSkin(like->AsText())) {
        like->Fail(fmt::format("no skin \"{}\" comes before this", like->AsText()));
      }
      // Copies the list of sections, not the finished attachments. They are read again below with
      // this skin's "image", so a skin can take over another's layout and draw it from a different
      // picture; attachments that name their own image keep it.
      layouts = skinLayouts[like->AsText()];
    }
    // Comes last, so that the skin's own entries replace inherited ones with the same slot and
    // name. If C is like B and B is like A, the order for C is A, B, C.
    if (const Json* slots = json.Find("slots")) layouts.push_back(slots);

    const auto skin = MakeShared<Skin>(name);
    for (const Json* layout : layouts) {
      for (const auto& [slotName, attachments] : layout->Members()) {
        const int slotIndex = IndexOf(data.slots, slotName, "slot", attachments);
        for (const auto& [attachmentName, attachment] : attachments.Members()) {
          skin->SetAttachment(slotIndex, attachmentName, ReadAttachment(attachment, json));
        }
      }
    }
    return skin;
  }

  // Regions and pivots are measured as an image editor shows them, from the image's top left.
  Shared<const Attachment> ReadAttachment(const Json& json, const Json& skin) const {
    json.AllowOnly({"image", "region", "pivot", "position", "rotation", "scale"});
    const auto [sprite, size] = findImage(json.Has("image") ? json.At("image") : skin.At("image"));
    // Without a "region" the attachment is the whole image.
    Rect area({}, size);
    if (const Json* region = json.Find("region")) {
      if (region->Size() != 4) region->Fail("a region is [left, top, width, height]");
      area = {region->At(0).AsFloat(), region->At(1).AsFloat(), region->At(2).AsFloat(),
              region->At(3).AsFloat()};
      if (area.IsEmpty() || area.x < 0 || area.y < 0 || area.XMax() > size.x || area.YMax() > size.y) {
        region->Fail(fmt::format("the region is not inside the image, which is {} x {}", size.x, size.y));
      }
    }

    // The pivot is in pixels of the image, not of the region. For the region [10, 20, 30, 40] the
    // default is its centre, (25, 40).
    const Vector2 pivot = json.Has("pivot") ? ReadPair(json.At("pivot")) : area.Center();
    const BoneSpace placement = BoneSpace::Of(ReadPose(json));
    // Y points down in the image and up in the bone's space, hence the swapped subtraction. With
    // the pivot at (25, 40), the corner (10, 60) becomes (-15, -20) before the placement is
    // applied.
    const auto corner = [&](float x, float y) {
      return placement.TransformPoint({x - pivot.x, pivot.y - y});
    };
    // The region is turned into fractions from the bottom left: in an image of 100 x 200, [10, 20,
    // 30, 40] becomes 0.1, 0.7, 0.3, 0.2. `YMax` is the lower edge here, so the corners start at
    // the bottom left and go clockwise.
    return MakeShared<Attachment>(Attachment{
        .image = sprite,
        .region = {area.x / size.x, 1 - area.YMax() / size.y, area.width / size.x, area.height / size.y},
        .corners = {corner(area.XMin(), area.YMax()), corner(area.XMin(), area.YMin()),
                    corner(area.XMax(), area.YMin()), corner(area.XMax(), area.YMax())}});
  }

  // One skin that has the attachment is enough, whichever skin is worn later. The empty name
  // passes, as it shows nothing. The name is returned so that this can also read the values of
  // keys.
  std::string ReadKnownAttachment(int slotIndex, const Json& json) const {
    const std::string name = ReadAttachmentName(json);
    const auto hasIt = [&](const auto& skin) {
      return static_cast<bool>(skin->GetAttachment(slotIndex, name));
    };
    if (!name.empty() && std::ranges::none_of(data.skins, hasIt)) {
      json.Fail(
          fmt::format("no skin has an attachment \"{}\" for the slot {}", name, data.slots[slotIndex].name));
    }
    return name;
  }

  void ReadSlotTimelines(const std::string& slotName, const Json& channels, KeyReader& keys,
                         std::vector<SlotTimeline>& timelines) const {
    const AnimationKeys<Color> colors = keys.Read(channels, "color", ReadColor);
    if (slotName == kEverySlot) {
      channels.AllowOnly({"color"});
      // Each slot gets its own timeline with a copy of the colour keys and no attachment keys.
      for (int index = 0; index < std::ssize(data.slots); ++index) timelines.push_back({index, colors});
      return;
    }
    channels.AllowOnly({"color", "attachment"});
    const int index = IndexOf(data.slots, slotName, "slot", channels);
    const auto readShown = [&](const Json& shown) { return ReadKnownAttachment(index, shown); };
    timelines.push_back({index, colors, keys.Read(channels, "attachment", readShown)});
  }

  Animation ReadAnimation(const std::string& name, const Json& json) const {
    json.AllowOnly({"duration", "mix", "ease", "bones", "slots", "events"});
    Animation animation{.name = name, .mixDuration = json.Get("mix", defaultMix)};
    // Applies to keys that give no ease of their own.
    KeyReader keys(json.Has("ease") ? ReadEase(json.At("ease")) : Ease::InOutSine);

    for (const auto& [boneName, channels] : MembersOf(json, "bones")) {
      channels.AllowOnly({"move", "rotate", "scale"});
      animation.bones.push_back(
          {IndexOf(data.bones, boneName, "bone", channels), keys.Read(channels, "move", ReadPair),
           keys.Read(channels, "rotate", &Json::AsFloat), keys.Read(channels, "scale", ReadPair)});
    }
    for (const auto& [slotName, channels] : MembersOf(json, "slots")) {
      ReadSlotTimelines(slotName, channels, keys, animation.slots);
    }
    for (const auto& key : keys.Read(json, "events", &Json::AsText)) {
      animation.events.push_back({key.value, key.time});
    }

    // Must follow all the channels, since only then is the latest time final. With last keys at
    // 0.5 and 1.2 the default is 1.2; a longer duration is accepted, a shorter one fails.
    animation.duration = json.Get("duration", keys.LatestTime());
    if (animation.duration < keys.LatestTime()) json.At("duration").Fail("ends before the last key");
    return animation;
  }

  SkeletonData data;
  // Held by reference, so the finder must outlive the reader.
  const SkeletonImageFinder& findImage;
  // The file's own "mix", for animations that give none.
  float defaultMix = 0;
  /// For each skin, the "slots" sections that make it up, inherited ones first.
  std::map<std::string, std::vector<const Json*>> skinLayouts;
};

}  // namespace

Shared<const SkeletonData> ReadSkeleton(std::string name, const Json& json,
                                        const SkeletonImageFinder& findImage) {
  return MakeShared<SkeletonData>(Reader(std::move(name), findImage).Read(json));
}

}  // namespace engine
