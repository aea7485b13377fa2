// A JSON text, read by each of the JSON readers of the utility library: the object mapper's token codec, the
// platform-service layer's compact codec, the plain value reader and the document tree. What a writer wrote
// must read back and be written the same.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/Errors.h"
#include "fuzz/FuzzSupport.h"
#include "util/json/CompactJson.h"
#include "util/json/JsonNodeTree.h"
#include "util/json/JsonTokenCodec.h"
#include "util/json/JsonValue.h"

namespace {

[[noreturn]] void Fail(const char* reader, const std::string& first, const std::string& second) {
  std::fprintf(stderr, "%s: what it wrote read back otherwise:\n%s\n%s\n", reader, first.c_str(),
               second.c_str());
  std::abort();
}

/// What a writer wrote, read and written again, must give the same text. That holds from the second time
/// on: a double that is a whole number is written without a point, and reads back as an integer.
template <class Read, class Write>
void CheckStable(const char* reader, std::string_view text, Read read, Write write) {
  base::Value value;
  try {
    value = read(text);
  } catch (const base::FormatError& error) {
    fuzz::ShowLine(error.what());
    return;
  }
  const std::string written = write(read(write(value)));
  const std::string again = write(read(written));
  if (again != written) Fail(reader, written, again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  const std::string_view text = fuzz::AsText(data, size);
  CheckStable(
      "token codec", text, [](std::string_view input) { return util::JsonTokenCodec::Deserialize(input); },
      [](const base::Value& value) { return util::JsonTokenCodec::Serialize(value); });
  CheckStable(
      "compact codec", text, [](std::string_view input) { return util::CompactJson::Deserialize(input); },
      [](const base::Value& value) { return util::CompactJson::Serialize(value); });
  CheckStable(
      "value reader", text, [](std::string_view input) { return util::JsonValue::Parse(input); },
      [](const base::Value& value) { return util::JsonValue::Stringify(value); });
  (void)util::JsonValue::SplitObjects(text);

  util::JsonNode node;
  try {
    node = util::JsonNodeTree::Parse(text);
  } catch (const base::FormatError& error) {
    fuzz::ShowLine(error.what());
    return 0;
  }
  if (!node) return 0;
  // The binary form of what was read reads back as the same bytes.
  const std::string saved = node->SaveToBase64();
  const std::string again = util::JsonNodeTree::LoadFromBase64(saved)->SaveToBase64();
  if (again != saved) Fail("document tree", saved, again);
  return 0;
}
