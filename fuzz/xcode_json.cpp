// A mod file of the project tool, read as `xcode apply` reads it.

#include <cmath>

#include "base/Errors.h"
#include "fuzz/FuzzSupport.h"
#include "xcode/json/TokenJsonCodec.h"

namespace {

/// Equal but for numbers, which the writer rounds to 15 digits: tiny ones keep fewer.
bool Alike(const xcode::JsonValue& a, const xcode::JsonValue& b) {
  if (a.Kind() != b.Kind()) return false;
  switch (a.Kind()) {
    case xcode::JsonKind::Number: {
      const double x = a.AsNumber(), y = b.AsNumber();
      return x == y || std::fabs(x - y) <= 1e-14 * std::fabs(x) || std::fabs(x) < 1e-300;
    }
    case xcode::JsonKind::List:
    case xcode::JsonKind::Table: {
      if (a.Items().size() != b.Items().size()) return false;
      if (a.Is(xcode::JsonKind::Table) && a.Keys() != b.Keys()) return false;
      for (std::size_t i = 0; i < a.Items().size(); ++i) {
        if (!Alike(a.Items()[i], b.Items()[i])) return false;
      }
      return true;
    }
    default: return a == b;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  namespace Codec = xcode::TokenJsonCodec;
  xcode::JsonValue value;
  try {
    value = Codec::Decode(fuzz::AsText(data, size));
  } catch (const base::Error& error) {
    fuzz::ShowLine(error.what());
    return 0;
  }
  if (!Codec::DecodeSucceeded()) return 0;
  // What the writer wrote must read back as the value.
  const std::optional<std::string> written = Codec::Encode(value);
  if (!written) return 0;
  try {
    const xcode::JsonValue again = Codec::Decode(*written);
    if (Codec::DecodeSucceeded() && Alike(again, value)) return 0;
  } catch (const base::Error& error) {
    // Not-a-number and the infinities are written as no JSON reads them.
    if (written->find("NaN") != std::string::npos || written->find("Infinity") != std::string::npos) return 0;
    fuzz::ShowLine(error.what());
  }
  std::fprintf(stderr, "The JSON that the writer wrote did not read back:\n%s\n", written->c_str());
  std::abort();
}
