#include "mobile/records/LinkWithTextRecord.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "mobile/records/RecordText.h"

namespace mobile {

LinkWithTextRecord::LinkWithTextRecord(std::string url, std::string text)
    : url(std::move(url)), text(std::move(text)) {
  if (!this->url.empty()) link = base::Uri::Parse(this->url);
}

LinkWithTextRecord LinkWithTextRecord::FromText(std::string_view wire) {
  const std::vector<std::string> pieces = base::Split(wire, '|');
  const std::string& text = RecordText::Piece(pieces, 1, "LinkWithTextRecord.FromText");
  return LinkWithTextRecord(pieces[0], text);
}

const std::string& LinkWithTextRecord::Host() const {
  if (!link) throw base::StateError("LinkWithTextRecord.Host: the record has no link");
  return link->Host();
}

}  // namespace mobile
