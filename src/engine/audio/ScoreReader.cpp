/*
 * Parses a JSON sound into a flat list of tones with start times in seconds. The tempo sets the
 * length of a beat, a voice's step is a share of it, and the words of its notes move a running
 * start time forward. Voices each begin at 0, so they sound together. Echoes are added once the
 * voices are read, and the length is worked out last because it can depend on both.
 */
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

#include "engine/audio/Score.h"

namespace engine {

using base::Json;

namespace {

constexpr int kEchoCount = 2;

// The fallback is returned unchecked, so a decay of 0 can be had by leaving the key out but not by
// writing it.
float ReadPositive(const Json& json, std::string_view key, float fallback) {
  if (json.Has(key) && json.At(key).AsFloat() <= 0) json.At(key).Fail("must be above 0");
  return json.Get(key, fallback);
}

Wave ReadWave(const Json& json) {
  constexpr std::pair<std::string_view, Wave> kWaves[] = {
      {"Sine", Wave::Sine}, {"Triangle", Wave::Triangle}, {"Square", Wave::Square},
      {"Saw", Wave::Saw},   {"Bell", Wave::Bell},         {"Noise", Wave::Noise}};
  for (const auto& [name, wave] : kWaves) {
    if (name == json.AsText()) return wave;
  }
  json.Fail(fmt::format("\"{}\" is no wave", json.AsText()));
}

/// The frequency of a note such as "A4", "F#3" or "Bb5".
std::optional<float> FrequencyOf(std::string_view note) {
  // A letter's place in this string is its semitone above C: C is 0, E 4, F 5 and A 9.
  constexpr std::string_view kOctave = "C.D.EF.G.A.B";
  constexpr int kConcertPitch = 440;
  constexpr int kConcertSemitone = 4 * 12 + 9;
  if (note.size() < 2 || note.size() > 3 || note[0] < 'A' || note[0] > 'G') return std::nullopt;
  if (note.back() < '0' || note.back() > '8') return std::nullopt;
  if (note.size() == 3 && note[1] != '#' && note[1] != 'b') return std::nullopt;

  const int accidental = note.size() == 2 ? 0 : note[1] == '#' ? 1 : -1;
  // A4 gives 4 * 12 + 9 = 57, the concert semitone, so 440 Hz; C4 gives 48, nine semitones lower,
  // so about 261.6 Hz.
  const int semitone = (note.back() - '0') * 12 + static_cast<int>(kOctave.find(note[0])) + accidental;
  return kConcertPitch * std::exp2(static_cast<float>(semitone - kConcertSemitone) / 12);
}

/// Turns the words of one voice into tones, one after another.
class VoiceReader {
 public:
  VoiceReader(const Json& json, double secondsPerBeat, Score& score)
      : secondsPerStep(secondsPerBeat * ReadPositive(json, "step", 1)), score(score) {
    json.AllowOnly({"wave", "volume", "attack", "decay", "release", "slide", "step", "repeat", "notes"});
    pattern = {.wave = json.Has("wave") ? ReadWave(json.At("wave")) : Wave::Sine,
               .slide = json.Get("slide", 0.f),
               .volume = ReadPositive(json, "volume", 0.3f),
               .attack = ReadPositive(json, "attack", 0.004f),
               .decay = ReadPositive(json, "decay", 0),
               .release = ReadPositive(json, "release", 0.05f)};
  }

  /// Takes a text, or a list of them.
  void ReadNotes(const Json& notes) {
    if (notes.IsArray()) {
      for (const Json& line : notes.Items()) ReadNotes(line);
      return;
    }
    std::istringstream words(notes.AsText());
    for (std::string word; words >> word;) {
      if (word != "|" && !ReadWord(word)) notes.Fail(fmt::format("\"{}\" is no note, chord or rest", word));
    }
  }

 private:
  // At a tempo of 120 and a step of 0.5, one step lasts 0.25 seconds, so "A4:2" is held for 0.5.
  // The release is not counted in the next start, so notes ring into each other.
  bool ReadWord(std::string_view word) {
    const size_t colon = word.find(':');
    float steps = 1;
    if (colon != std::string_view::npos) {
      const char* end = word.data() + word.size();
      const auto [stop, error] = std::from_chars(word.data() + colon + 1, end, steps);
      // `from_chars` stops at the first character that it cannot use and accepts "inf" and "nan",
      // hence the checks beyond `error`.
      if (error != std::errc() || stop != end || !std::isfinite(steps) || steps <= 0) return false;
    }

    pattern.length = static_cast<float>(steps * secondsPerStep);
    const std::string_view chord = word.substr(0, colon);
    if (chord != "-" && !AddChord(chord)) return false;
    pattern.start += steps * secondsPerStep;
    return true;
  }

  bool AddChord(std::string_view chord) {
    const size_t plus = chord.find('+');
    const std::optional<float> frequency = FrequencyOf(chord.substr(0, plus));
    if (!frequency) return false;
    score.tones.emplace_back(pattern).frequency = *frequency;
    return plus == std::string_view::npos || AddChord(chord.substr(plus + 1));
  }

  double secondsPerStep;
  Score& score;
  Tone pattern;
};

void AddEchoes(const Json& json, double secondsPerBeat, Score& score) {
  json.AllowOnly({"beats", "volume"});
  const double delay = ReadPositive(json, "beats", 1) * secondsPerBeat;
  const float volume = ReadPositive(json, "volume", 0.25f);
  // Loops over a copy, since adding to the list could move its tones and echoes must not be echoed
  // again. Changes to `tone` build up: at an echo volume of 0.25, a note of 0.3 is followed by
  // 0.075 and then 0.01875.
  for (Tone tone : std::vector(score.tones)) {
    for (int echo = 0; echo < kEchoCount; ++echo) {
      tone.start += delay;
      tone.volume *= volume;
      score.tones.push_back(tone);
    }
  }
}

}  // namespace

Score Score::Read(const Json& json) {
  json.AllowOnly({"tempo", "beats", "echo", "voices"});
  const double secondsPerBeat = 60.0 / ReadPositive(json, "tempo", 60);

  Score score;
  for (const Json& voice : json.At("voices").Items()) {
    VoiceReader reader(voice, secondsPerBeat, score);
    // One reader serves all the rounds, so each round starts where the one before it ended.
    for (int round = voice.Get("repeat", 1); round > 0; --round) reader.ReadNotes(voice.At("notes"));
  }
  if (score.tones.empty()) json.At("voices").Fail("a sound needs at least one note");
  if (const Json* echo = json.Find("echo")) AddEchoes(*echo, secondsPerBeat, score);

  // Without "beats" the sound lasts until its latest tone has faded, echoes included, so this must
  // follow `AddEchoes`.
  score.length = json.Has("beats") ? ReadPositive(json, "beats", 0) * secondsPerBeat
                                   : std::ranges::max(score.tones, {}, &Tone::End).End();
  return score;
}

}  // namespace engine
