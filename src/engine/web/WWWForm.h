#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Text.h"

namespace engine {

/// The fields of a POST. It is sent URL-encoded, or as a multipart form once it holds a file.
class WWWForm {
 public:
  void AddField(std::string name, std::string value);
  /// Without a file name it is the field's name with ".dat".
  void AddBinaryData(std::string name, base::Bytes bytes, std::string fileName = {},
                     std::string mimeType = "application/octet-stream");

  std::string ContentType() const;
  base::Bytes Data() const;

 private:
  struct File {
    std::string name;
    std::string mimeType;
  };
  struct Field {
    std::string name;
    base::Bytes value;
    std::optional<File> file;
  };

  bool HasFile() const;
  std::string Boundary() const;

  std::vector<Field> fields;
};

}  // namespace engine
