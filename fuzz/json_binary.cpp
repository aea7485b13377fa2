// The binary form of the JSON document tree, as a stored file holds it. What it reads must be written and
// read again the same.

#include <cstdio>
#include <cstdlib>

#include "base/BinaryStream.h"
#include "base/Errors.h"
#include "fuzz/FuzzSupport.h"
#include "util/json/JsonNodeTree.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  base::BinaryReader reader(fuzz::AsText(data, size));
  util::JsonNode node;
  try {
    node = util::JsonNodeTree::Deserialize(reader);
  } catch (const base::FormatError& error) {
    fuzz::ShowLine(error.what());
    return 0;
  }
  if (!node) return 0;
  base::BinaryWriter first;
  node->Serialize(first);
  base::BinaryReader again(first.Buffer());
  base::BinaryWriter second;
  util::JsonNodeTree::Deserialize(again)->Serialize(second);
  if (second.Buffer() == first.Buffer()) return 0;
  std::fprintf(stderr, "A tree read from its own binary form was written otherwise\n");
  std::abort();
}
