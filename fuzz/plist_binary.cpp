// A binary property list, read as `xcode plist` and `xcode apply` read it.

#include "base/Errors.h"
#include "fuzz/FuzzSupport.h"
#include "xcode/plist/PropertyListCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  namespace Codec = xcode::PropertyListCodec;
  xcode::PropertyListValue value;
  base::Bytes written;
  try {
    value = Codec::DecodeBinary(fuzz::AsText(data, size));
    written = Codec::ToBinaryBytes(value);
  } catch (const base::Error& error) {
    fuzz::ShowLine(error.what());
    return 0;
  }
  // Our own binary form reads back and is written the same again. (Dates far from 2001 hold fewer digits
  // of a second than a moment's 100 ns, so a value can move by a few of those.)
  const xcode::PropertyListValue again = Codec::DecodeBinary(written);
  if (Codec::ToBinaryBytes(again) != written) {
    std::fprintf(stderr, "The binary property list that the writer wrote did not read back\n");
    std::abort();
  }
  return 0;
}
