#include "mobile/records/ServiceConfigs.h"

#include "base/Errors.h"
#include "engine/scene/WorldState.h"
#include "mobile/records/RecordText.h"

namespace mobile {

ServiceConfigA::ServiceConfigA(std::string_view text) {
  constexpr std::string_view kWhere = "ServiceConfigA";
  const std::vector<std::string> pieces = base::Split(text, '|');
  value = RecordText::Int(RecordText::Piece(pieces, 1, kWhere), kWhere);
  name = pieces[0];
}

ServiceConfigA& ServiceConfigA::Default() { return engine::WorldState<ServiceConfigA>(); }

ServiceConfigBlob::ServiceConfigBlob(std::string base64)
    : data(RecordText::Base64(base64, "ServiceConfigBlob")), text(std::move(base64)) {}

ServiceConfigB::ServiceConfigB(std::string_view text) {
  constexpr std::string_view kWhere = "ServiceConfigB";
  const std::vector<std::string> pieces = base::Split(text, '|');
  RecordText::Piece(pieces, 8, kWhere);
  numberA = RecordText::Int(pieces[5], kWhere);
  numberB = RecordText::Int(pieces[6], kWhere);
  blob = ServiceConfigBlob(pieces[7]);
  textA = pieces[0];
  textB = pieces[1];
  textC = pieces[2];
  textD = pieces[3];
  textE = pieces[4];
  textF = pieces[8];
}

ServiceConfigB& ServiceConfigB::Default() { return engine::WorldState<ServiceConfigB>(); }

std::string ServiceConfigB::ShortCode() const {
  const std::u32string characters = base::DecodeUtf8(textF);
  if (characters.size() < 2)
    throw base::RangeError("ServiceConfigB.ShortCode: the text has fewer than two characters");
  return base::EncodeUtf8(std::u32string_view(characters).substr(0, 2));
}

ServiceConfigC::ServiceConfigC(std::string_view text) {
  constexpr std::string_view kWhere = "ServiceConfigC";
  const std::vector<std::string> pieces = base::Split(text, '|');
  seconds = RecordText::Long(RecordText::Piece(pieces, 1, kWhere), kWhere);
  name = pieces[0];
}

ServiceConfigC& ServiceConfigC::Default() { return engine::WorldState<ServiceConfigC>(); }

}  // namespace mobile
