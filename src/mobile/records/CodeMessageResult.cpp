#include "mobile/records/CodeMessageResult.h"

#include "base/Text.h"
#include "mobile/records/RecordText.h"

namespace mobile {

const std::string& CodeMessageResult::Empty() {
  static const std::string kEmpty;
  return kEmpty;
}

base::Shared<CodeMessageResult> CodeMessageResult::Parse(std::string_view text) {
  constexpr std::string_view kWhere = "CodeMessageResult.Parse";
  const std::vector<std::string> pieces = base::Split(text, '|');
  const int32_t code = RecordText::Int(RecordText::Piece(pieces, 0, kWhere), kWhere);
  return base::MakeShared<CodeMessageResult>(code, RecordText::Piece(pieces, 1, kWhere));
}

}  // namespace mobile
