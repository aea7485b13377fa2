#pragma once

#include <string_view>

// The keys of a tween's argument table and the selector values of its kind and method. Keys are lower-case,
// since a launch lower-cases every key it is given. Where one text plays two roles (a key and a selector),
// one constant serves both; every other text is distinct.
namespace tween::TweenTexts {

// Keys.
inline constexpr std::string_view TextId = "id";
inline constexpr std::string_view TextTarget = "target";
inline constexpr std::string_view TextKind = "kind";
inline constexpr std::string_view TextMethod = "method";
inline constexpr std::string_view TextName = "name";
inline constexpr std::string_view TextDuration = "duration";
inline constexpr std::string_view TextDelay = "delay";
inline constexpr std::string_view TextEase = "ease";
inline constexpr std::string_view TextLoop = "loop";
inline constexpr std::string_view TextColorProperty = "colorproperty";
inline constexpr std::string_view TextSpace = "space";
inline constexpr std::string_view TextLocal = "local";
inline constexpr std::string_view TextRealTime = "realtime";
inline constexpr std::string_view TextOnStart = "onstart";
inline constexpr std::string_view TextOnUpdate = "onupdate";
inline constexpr std::string_view TextOnComplete = "oncomplete";
// Follows a callback key to name its parameter; "target" follows it to name its receiver.
inline constexpr std::string_view TextParamsSuffix = "params";
inline constexpr std::string_view TextOnUpdateParams = "onupdateparams";
inline constexpr std::string_view TextChildTween = "childtween";
inline constexpr std::string_view TextLookTarget = "looktarget";
inline constexpr std::string_view TextPath = "path";
inline constexpr std::string_view TextFrom = "from";
inline constexpr std::string_view TextSpeed = "speed";
inline constexpr std::string_view TextAudioSource = "source";
inline constexpr std::string_view TextAudioClip = "clip";
inline constexpr std::string_view TextVolume = "volume";
inline constexpr std::string_view TextPitch = "pitch";
inline constexpr std::string_view TextRed = "r";
inline constexpr std::string_view TextGreen = "g";
inline constexpr std::string_view TextBlue = "b";
inline constexpr std::string_view TextAlphaChannel = "a";
inline constexpr std::string_view TextAmount = "amount";
inline constexpr std::string_view TextAlpha = "alpha";
inline constexpr std::string_view TextX = "x";
inline constexpr std::string_view TextY = "y";
inline constexpr std::string_view TextZ = "z";
inline constexpr std::string_view TextAxis = "axis";
inline constexpr std::string_view TextUp = "up";
inline constexpr std::string_view TextOrientToPath = "facealongpath";
inline constexpr std::string_view TextLookAhead = "lookahead";
inline constexpr std::string_view TextJoinFromCurrent = "joinfromcurrent";
inline constexpr std::string_view TextIncludeChildren = "includechildren";
inline constexpr std::string_view TextLookTime = "looktime";

// Kind selectors.
inline constexpr std::string_view TextMove = "move";
inline constexpr std::string_view TextRotate = "rotate";
inline constexpr std::string_view TextPunch = "punch";
inline constexpr std::string_view TextShake = "shake";
inline constexpr std::string_view TextLook = "look";
inline constexpr std::string_view TextAudio = "audio";
inline constexpr std::string_view TextOneShot = "oneshot";
inline constexpr std::string_view TextValue = "value";

// Shared by the end-value key and a method selector.
inline constexpr std::string_view TextTo = "to";
// Shared by the kind selector, the end-colour key and a value method.
inline constexpr std::string_view TextColor = "color";
// Shared by a kind selector, a method selector and a key.
inline constexpr std::string_view TextScale = "scale";
// Shared by a method selector and a key.
inline constexpr std::string_view TextPosition = "position";
inline constexpr std::string_view TextRotation = "rotation";

// Method selectors.
inline constexpr std::string_view TextBy = "by";
inline constexpr std::string_view TextAdd = "add";
inline constexpr std::string_view TextFloat = "float";
inline constexpr std::string_view TextVector2 = "vector2";
inline constexpr std::string_view TextVector3 = "vector3";
inline constexpr std::string_view TextRect = "rect";

}  // namespace tween::TweenTexts
