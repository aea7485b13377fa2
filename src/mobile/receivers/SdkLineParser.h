#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/Ref.h"
#include "engine/render/Texture.h"
#include "util/Singletons.h"

namespace mobile {

/// A value with the label that may follow it.
class LineEntry {
 public:
  std::string value;
  /// None unless the part carries one.
  std::optional<std::string> label;
};
using LineEntryA = LineEntry;
using LineEntryB = LineEntry;
using LineEntryC = LineEntry;

class LineDetail {
 public:
  std::string d1, d2, d3, d4, d5, d6, d7;
};

/// One entry of a line list, its parts stripped of their key prefixes.
class SdkLineRecord {
 public:
  std::string first;
  std::string second;
  std::string third;
  LineEntryA entryA;
  LineEntryB entryB;
  LineDetail detail;
  LineEntryC entryC;
  /// None for an entry without a picture.
  base::Ref<engine::Texture2D> picture;
};

/// Asks the native side for a line list and keeps its entries. Each entry is a run of key-prefixed parts,
/// its picture the encoded image as signed byte values. A list text that does not read keeps nothing of it.
class SdkLineParser : public util::PluginMonoSingleton<SdkLineParser> {
 public:
  /// What makes a field an entry.
  static constexpr std::string_view kEntryMarker = "@@";
  /// Between the parts of an entry.
  static constexpr std::string_view kPartPattern = ";;";
  /// Between a value and its label, and between the values of a detail.
  static constexpr std::string_view kValuePattern = "::";
  static constexpr std::string_view kNoPicture = "none";
  /// The size a picture texture starts at, and keeps when its bytes are no image.
  static constexpr int kPictureSize = 150;
  static constexpr std::string_view kEmptyLine = "The line list is empty";
  static constexpr std::string_view kCountPrefix = "Line records: ";

  static void Describe(base::TypeBuilder<SdkLineParser>& type);

  static base::Event<>& ListLoaded();
  /// Set once the first list text has been read.
  static bool IsLoaded();

  static std::string StripPrefix(std::string_view text, size_t n);
  static bool IsEntry(std::string_view text);
  static bool HasPicture(std::string_view text);

  void Awake() override;
  static void RequestList();
  void OnListText(std::optional<std::string> message);
  /// Appends the text's entries, all or none. Throws `FormatError` or `RangeError` for an entry that does not
  /// read.
  void Parse(std::string_view text);

  const std::vector<SdkLineRecord>& Records() const { return records; }

 private:
  std::vector<SdkLineRecord> records;
};

}  // namespace mobile
