#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "base/Text.h"
#include "engine/Engine.h"

namespace engine {

/// The file form of a bundle and of the resources: a digest, one line of JSON that lists the entries, and
/// their bytes.
class Archive {
 public:
  struct Entry {
    /// Which importer reads it.
    std::string kind;
    /// The file that it was made from, for messages.
    std::string source;
    Bytes bytes;
    /// While content is being packed: the bytes as a document that still knows where its parts were written.
    std::shared_ptr<const Json> document;
  };

  explicit Archive(std::string name) : name(name), identity(std::move(name)) {}

  /// Throws `FormatError`, naming `file`, when the bytes are no archive or are damaged.
  static Archive FromBytes(BytesView bytes, std::string_view file);
  Bytes ToBytes() const;

  const std::string& Name() const { return name; }
  /// The same for two archives read from the same bytes, and only then.
  const std::string& Identity() const { return identity; }

  void Add(std::string contentName, Entry entry);
  const Entry* Find(std::string_view contentName) const;
  std::vector<std::string> Names() const;

 private:
  std::string name;
  std::string identity;
  std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace engine
