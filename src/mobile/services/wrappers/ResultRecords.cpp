/*
 * Builds the payloads of the game service's events from reply texts and carries out the load step
 * of a saved-data item. The constructors that take a result text hand it to
 * CodeMessageResult::Parse while the base is initialised, so a text that throws there leaves no
 * half-built object. A saved-data item is first constructed from its description, then receives
 * its bytes through Load or a failure through OnDataFailed. Both end in the item's own dataLoaded
 * event.
 */
#include "mobile/services/wrappers/ResultRecords.h"

#include <limits>

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Parse.h"
#include "mobile/native/Separators.h"
#include "mobile/records/RecordText.h"
#include "mobile/records/TextListCodec.h"
#include "mobile/services/wrappers/PlayerRecords.h"
#include "mobile/services/wrappers/SavedDataService.h"
#include "mobile/services/wrappers/ServiceWrapperA.h"

namespace mobile {
namespace {

// Each piece is trimmed before it is parsed, so "7, 200" gives the bytes 7 and 200, while "256"
// and "-1" are rejected. One bad piece discards the whole list.
base::Bytes ReadByteList(const std::optional<std::string>& text, std::string_view where) {
  if (!text) throw base::ArgumentError(std::string(where) + ": a byte list is missing");
  base::Bytes bytes;
  for (const std::string& piece : base::Split(*text, kListSeparator.front())) {
    const auto number = base::TryParseInt(base::Trim(piece));
    if (!number || *number < 0 || *number > std::numeric_limits<uint8_t>::max())
      throw base::FormatError(fmt::format("{}: \"{}\" is not a byte", where, piece));
    // The cast keeps the bit pattern: 200 is stored as 0xC8, which reads back as -56 where char is
    // signed. Convert to uint8_t before using an element as a number.
    bytes.push_back(static_cast<char>(*number));
  }
  return bytes;
}

}  // namespace

base::Shared<BytePairResult> BytePairResult::Parse(std::optional<std::string> text,
                                                   const std::optional<std::string>& first,
                                                   const std::optional<std::string>& second,
                                                   const std::optional<std::string>& number) {
  constexpr std::string_view kWhere = "BytePairResult.Parse";
  auto result = base::MakeShared<BytePairResult>();
  result->text = std::move(text);
  result->first = ReadByteList(first, kWhere);
  result->second = ReadByteList(second, kWhere);
  result->number = number ? RecordText::Long(*number, kWhere) : 0;
  return result;
}

// Only the first two pieces are read. "5^^a,b" gives the value 5 and two players, looked up in the
// order of the ids.
base::Shared<PlayerListRecord> PlayerListRecord::Parse(std::string_view text) {
  constexpr std::string_view kWhere = "PlayerListRecord.Parse";
  const std::vector<std::string> pieces = base::Split(text, kRecordSeparator);
  auto record = base::MakeShared<PlayerListRecord>();
  record->value = RecordText::Int(RecordText::Piece(pieces, 0, kWhere), kWhere);
  // An id without a cached player still adds its null, so players keeps the same positions as the
  // ids.
  for (const std::string& id : TextListCodec::Split(RecordText::Piece(pieces, 1, kWhere), kListSeparator))
    record->players.push_back(ServiceWrapperA::GetCachedValue(id));
  return record;
}

PlayerListResult::PlayerListResult(std::string_view resultText)
    : CodeMessageResultList(CodeMessageResult::Parse(resultText)) {}

// The failure form leaves value at 0, the same as a count of zero, so the outcome has to be
// checked before the number.
CountResult::CountResult(std::string_view resultText)
    : CodeMessageResultList(CodeMessageResult::Parse(resultText)) {}

RoomArgs::RoomArgs(std::string_view resultText)
    : CodeMessageResultList(CodeMessageResult::Parse(resultText)) {}

MatchMapResult::MatchMapResult(std::string_view resultText)
    : CodeMessageResultList(CodeMessageResult::Parse(resultText)) {}

MatchResult::MatchResult(std::string_view resultText)
    : CodeMessageResultList(CodeMessageResult::Parse(resultText)) {}

SavedNameResult::SavedNameResult(std::string name, std::string_view resultText)
    : CodeMessageResultList(CodeMessageResult::Parse(resultText)), name(std::move(name)) {}

SavedRecordResult::SavedRecordResult(std::string_view resultText)
    : CodeMessageResultList(CodeMessageResult::Parse(resultText)) {}

SavedListResult::SavedListResult(std::string_view resultText)
    : CodeMessageResultList(CodeMessageResult::Parse(resultText)) {}

SavedDataResult::SavedDataResult(std::string_view resultText)
    : CodeMessageResultList(CodeMessageResult::Parse(resultText)) {}

ServiceRecordB6::ServiceRecordB6(std::string name, std::string textA, std::string textB,
                                 std::string_view date)
    : name(std::move(name)), textA(std::move(textA)), textB(std::move(textB)) {
  // The parameter hides the member of the same name, hence the explicit this.
  this->date = RecordText::Date(date, "ServiceRecordB6");
}

void ServiceRecordB6::OnDataLoaded(std::string_view base64Text) {
  // Decoding finishes before Load is entered, so a throw cannot leave data and loaded half
  // changed.
  Load(RecordText::Base64(base64Text, "ServiceRecordB6.OnDataLoaded"));
}

void ServiceRecordB6::Load(base::Bytes bytes) {
  data = std::move(bytes);
  loaded = true;
  // Raised last, so that handlers already see the new data and the loaded flag. A second load
  // replaces the bytes and raises again.
  dataLoaded.Invoke(base::MakeShared<SavedDataResult>(base::SharedFrom(*this)));
}

base::Ref<ServiceWrapperB5> ServiceRecordB6::Service() {
  base::Ref<ServiceWrapperB5> service = ServiceWrapperB5::Instance();
  if (!service) throw base::NullError("ServiceRecordB6.Service: the saved-data service is gone");
  return service;
}

void ServiceRecordB6::OnDataFailed(std::string_view resultText) {
  // Neither data nor loaded is touched, so a payload from an earlier load survives. The result's
  // record stays null.
  dataLoaded.Invoke(base::MakeShared<SavedDataResult>(resultText));
}

}  // namespace mobile
