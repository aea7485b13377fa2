/*
 * Reads and writes content archives: a signature, an MD5 digest in hex, then a body made of a JSON
 * list and the entries' bytes. The reader checks signature and digest before it parses, then cuts
 * each entry off the front by its listed size, so the bytes must follow in the list's order.
 */
#include "engine/assets/Archive.h"

#include <fmt/format.h>

#include "base/Crypto.h"

namespace engine {
namespace {

constexpr std::string_view kSignature = "archive 1 ";
constexpr size_t kDigestLength = 32;

}  // namespace

Archive Archive::FromBytes(BytesView bytes, std::string_view file) {
  if (!bytes.starts_with(kSignature)) throw FormatError(fmt::format("{}: not a content archive", file));
  // In a file cut short this is shorter than 32 characters, and the comparison below fails.
  const std::string_view digest = bytes.substr(kSignature.size(), kDigestLength);
  bytes.remove_prefix(kSignature.size() + digest.size());
  if (ToHex(Md5(bytes)) != digest) throw FormatError(fmt::format("{}: the archive is damaged", file));

  // The body begins with a line break, so the search for the list's end starts after it; the list
  // must therefore stay on one line. Without entries there is no second break, and the list takes
  // all the rest.
  const std::string_view listText = bytes.substr(0, bytes.find('\n', 1));
  bytes.remove_prefix(listText.size());
  const Json list = Json::Parse(listText, file);
  Archive archive(list.At("name").AsText());
  archive.identity = digest;
  for (const auto& [name, entry] : list.At("entries").Members()) {
    // Each entry's bytes follow a line break, which keeps the file readable.
    const auto size = static_cast<size_t>(entry.At("size").AsInt64());
    // The line break needs a byte too: with 6 bytes left, a size of 5 fits and 6 does not. A
    // negative size turns huge in the cast and is refused here.
    if (size >= bytes.size()) entry.Fail(fmt::format("\"{}\" reaches past the end of the archive", name));
    archive.Add(name, {entry.At("kind").AsText(), entry.At("source").AsText(), Bytes(bytes.substr(1, size))});
    bytes.remove_prefix(size + 1);
  }
  return archive;
}

Bytes Archive::ToBytes() const {
  Json list;
  list.Set("name", name);
  Json& listed = list.Set("entries", Json::Object());
  Bytes contents;
  for (const auto& [contentName, entry] : entries) {
    Json& item = listed.Set(contentName, {});
    item.Set("kind", entry.kind);
    item.Set("source", entry.source);
    item.Set("size", entry.bytes.size());
    (contents += '\n') += entry.bytes;
  }
  const Bytes body = '\n' + list.ToString() + contents;
  return fmt::format("{}{}{}", kSignature, ToHex(Md5(body)), body);
}

void Archive::Add(std::string contentName, Entry entry) {
  // An entry of the same name is replaced.
  entries[std::move(contentName)] = std::move(entry);
}

const Archive::Entry* Archive::Find(std::string_view contentName) const {
  const auto found = entries.find(contentName);
  return found == entries.end() ? nullptr : &found->second;
}

std::vector<std::string> Archive::Names() const {
  std::vector<std::string> names;
  for (const auto& [contentName, entry] : entries) names.push_back(contentName);
  return names;
}

}  // namespace engine
