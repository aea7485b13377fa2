// An XML property list, read as `xcode plist` and `xcode apply` read it.

#include "base/Errors.h"
#include "fuzz/FuzzSupport.h"
#include "xcode/plist/PropertyListCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  namespace Codec = xcode::PropertyListCodec;
  xcode::PropertyListValue value;
  std::string written;
  try {
    value = Codec::FromXmlText(fuzz::AsText(data, size));
    written = Codec::ToXmlText(value);
  } catch (const base::Error& error) {
    fuzz::ShowLine(error.what());
    return 0;
  }
  // Our own XML reads back equal and is written the same again; absent values come back as empty texts.
  const xcode::PropertyListValue again = Codec::FromXmlText(written);
  if (Codec::ToXmlText(again) != written) {
    std::fprintf(stderr, "The XML property list that the writer wrote did not read back:\n%s\n",
                 written.c_str());
    std::abort();
  }
  return 0;
}
