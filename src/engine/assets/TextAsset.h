#pragma once

#include <string>
#include <utility>

#include "base/Text.h"
#include "engine/Engine.h"

namespace engine {

/// A file of the content, as it is.
class TextAsset : public Object {
 public:
  static void Describe(TypeBuilder<TextAsset>& type);

  explicit TextAsset(Bytes bytes = {}) : bytes(std::move(bytes)) {}

  /// Without a byte order mark.
  std::string GetText() const { return std::string(WithoutByteOrderMark(bytes)); }
  const Bytes& GetBytes() const { return bytes; }
  std::string ToString() const override { return GetText(); }

 private:
  Bytes bytes;
};

}  // namespace engine
