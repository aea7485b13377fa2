/*
 * Collects form fields and encodes them for a request body. One field with a file switches the
 * whole form from URL encoding to multipart. ContentType() and Data() each work out the format and
 * boundary afresh from the fields, so they can disagree if a field is added between the two calls.
 */
#include "engine/web/WWWForm.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

using namespace base;

namespace {

/// Keeps a name from breaking out of its quotes or its header line.
std::string HeaderSafe(std::string_view text) {
  return Replace(Replace(Replace(text, "\"", "%22"), "\r", "%0D"), "\n", "%0A");
}

}  // namespace

void WWWForm::AddField(std::string name, std::string value) {
  fields.push_back({std::move(name), std::move(value)});
}

void WWWForm::AddBinaryData(std::string name, Bytes bytes, std::string fileName, std::string mimeType) {
  // Must come before the push below, which moves `name` away.
  if (fileName.empty()) fileName = name + ".dat";
  fields.push_back({std::move(name), std::move(bytes), File{std::move(fileName), std::move(mimeType)}});
}

std::string WWWForm::ContentType() const {
  return HasFile() ? "multipart/form-data; boundary=" + Boundary() : "application/x-www-form-urlencoded";
}

Bytes WWWForm::Data() const {
  Bytes data;
  if (!HasFile()) {
    for (const Field& field : fields) {
      // The separator is left out while the data is empty: a=1 and b=2 become "a=1&b=2".
      data += fmt::format("{}{}={}", data.empty() ? "" : "&", EscapeUrlForm(field.name),
                          EscapeUrlForm(field.value));
    }
    return data;
  }

  const std::string boundary = Boundary();
  for (const auto& [name, value, file] : fields) {
    data += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary, HeaderSafe(name));
    if (file) {
      data += fmt::format("; filename=\"{}\"\r\nContent-Type: {}", HeaderSafe(file->name),
                          HeaderSafe(file->mimeType));
    }
    // The value goes in raw, since its end is found by the boundary, not by escaping.
    data += fmt::format("\r\n\r\n{}\r\n", value);
  }
  return data + fmt::format("--{}--\r\n", boundary);
}

bool WWWForm::HasFile() const {
  return std::ranges::any_of(fields, [](const Field& field) { return field.file.has_value(); });
}

// The first of a series of texts that occurs in no field.
std::string WWWForm::Boundary() const {
  // The search ends, as finitely many fields cannot hold every serial; a value holding
  // "form-boundary-0" leads to "form-boundary-1".
  for (int serial = 0;; ++serial) {
    const std::string boundary = fmt::format("form-boundary-{}", serial);
    const auto holdsIt = [&](const Field& field) { return ContainsText(field.value, boundary); };
    if (std::ranges::none_of(fields, holdsIt)) return boundary;
  }
}

}  // namespace engine
