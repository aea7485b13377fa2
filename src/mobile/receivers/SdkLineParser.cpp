#include "mobile/receivers/SdkLineParser.h"

#include "base/Text.h"
#include "engine/application/Debug.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/native/Separators.h"
#include "mobile/native/UtilityNativeCalls.h"
#include "mobile/records/RecordText.h"

namespace mobile {
namespace {

constexpr std::string_view kWhere = "SdkLineParser.Parse";

using RecordText::Piece;

struct LineStatics {
  base::Event<> listLoaded;
  bool loaded = false;
};

LineStatics& Statics() { return engine::WorldState<LineStatics>(); }

std::string Stripped(std::string_view text, size_t n) {
  if (text.size() < n) {
    throw base::RangeError(std::string(kWhere) + ": \"" + std::string(text) + "\" is shorter than its key");
  }
  return std::string(text.substr(n));
}

LineEntry ReadEntry(std::string_view part, size_t prefix) {
  LineEntry entry;
  if (part.find(SdkLineParser::kValuePattern) == std::string_view::npos) {
    entry.value = Stripped(part, prefix);
    return entry;
  }
  const std::vector<std::string> pieces = base::Split(part, SdkLineParser::kValuePattern);
  entry.value = Stripped(pieces[0], prefix);
  entry.label = Piece(pieces, 1, kWhere);
  return entry;
}

// The bytes come as signed values: adding 256 to a negative one gives back the unsigned byte.
std::string ReadPictureBytes(std::string_view text) {
  std::string bytes;
  for (const std::string& piece : base::Split(text, kListSeparator[0])) {
    int32_t value = RecordText::Int(piece, kWhere);
    if (value < 0) value += 256;
    if (value < 0 || value > 255) throw base::RangeError(std::string(kWhere) + ": " + piece + " is no byte");
    bytes.push_back(static_cast<char>(value));
  }
  return bytes;
}

// A picture whose bytes are no image keeps the blank texture it started as.
base::Ref<engine::Texture2D> LoadPicture(const std::string& bytes) {
  try {
    return engine::Texture2D::Decode(bytes);
  } catch (const base::FormatError&) {
    return engine::Texture2D::Create(
        engine::Bitmap(SdkLineParser::kPictureSize, SdkLineParser::kPictureSize));
  }
}

struct ReadEntryRecord {
  SdkLineRecord record;
  std::optional<std::string> pictureBytes;
};

ReadEntryRecord ReadRecord(std::string_view entry) {
  ReadEntryRecord read;
  SdkLineRecord& record = read.record;
  if (entry.find(SdkLineParser::kPartPattern) == std::string_view::npos) {
    record.first = Stripped(entry, 5);
    return read;
  }
  const std::vector<std::string> parts = base::Split(entry, SdkLineParser::kPartPattern);
  record.first = Stripped(Piece(parts, 0, kWhere), 5);
  record.second = Stripped(Piece(parts, 1, kWhere), 6);
  record.entryA = ReadEntry(Piece(parts, 2, kWhere), 6);
  record.third = Stripped(Piece(parts, 3, kWhere), 5);
  record.entryB = ReadEntry(Piece(parts, 4, kWhere), 5);
  record.entryC = ReadEntry(Piece(parts, 5, kWhere), 13);
  const std::string picture = Stripped(Piece(parts, 6, kWhere), 6);
  if (SdkLineParser::HasPicture(picture)) read.pictureBytes = ReadPictureBytes(picture);
  const std::vector<std::string> details = base::Split(Piece(parts, 7, kWhere), SdkLineParser::kValuePattern);
  record.detail.d1 = Stripped(details[0], 8);
  record.detail.d2 = Piece(details, 1, kWhere);
  record.detail.d3 = Piece(details, 2, kWhere);
  record.detail.d4 = Piece(details, 3, kWhere);
  record.detail.d5 = Piece(details, 4, kWhere);
  record.detail.d6 = Piece(details, 5, kWhere);
  record.detail.d7 = Piece(details, 6, kWhere);
  return read;
}

}  // namespace

void SdkLineParser::Describe(base::TypeBuilder<SdkLineParser>& type) {
  type.Base<util::SingletonBehaviour>().Method("OnListText", &SdkLineParser::OnListText);
}

base::Event<>& SdkLineParser::ListLoaded() { return Statics().listLoaded; }
bool SdkLineParser::IsLoaded() { return Statics().loaded; }

std::string SdkLineParser::StripPrefix(std::string_view text, size_t n) { return Stripped(text, n); }
bool SdkLineParser::IsEntry(std::string_view text) {
  return text.find(kEntryMarker) != std::string_view::npos;
}
bool SdkLineParser::HasPicture(std::string_view text) { return text != kNoPicture; }

void SdkLineParser::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void SdkLineParser::RequestList() { UtilityNativeCalls::Call0H(); }

void SdkLineParser::OnListText(std::optional<std::string> message) {
  constexpr std::string_view kMethod = "SdkLineParser.OnListText";
  const auto parsed = ReadMessage(kMethod, [&] {
    const std::string& text = RequireText(message, kMethod);
    if (!text.empty()) Parse(text);
    return text.empty();
  });
  if (!parsed) return;
  if (*parsed) {
    engine::Debug::Log(kEmptyLine);
    return;
  }
  Statics().loaded = true;
  engine::Debug::Log(std::string(kCountPrefix) + std::to_string(records.size()));
  ListLoaded().Invoke();
}

void SdkLineParser::Parse(std::string_view text) {
  std::vector<ReadEntryRecord> read;
  for (const std::string& entry : base::Split(text, kFieldSeparator[0])) {
    if (IsEntry(entry)) read.push_back(ReadRecord(entry));
  }
  // Pictures are decoded once every entry has read, so that a list that does not read leaves no texture.
  for (ReadEntryRecord& entry : read) {
    if (entry.pictureBytes) entry.record.picture = LoadPicture(*entry.pictureBytes);
    records.push_back(std::move(entry.record));
  }
}

}  // namespace mobile
