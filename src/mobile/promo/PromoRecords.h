#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Shared.h"
#include "mobile/promo/PromoConstants.h"
#include "mobile/records/CodeMessageResult.h"

// What promo replies carry. A point or source made from too few parts throws `RangeError`, a bad number or a
// value without its separator `FormatError`, naming the record; nothing half made is handed out.
namespace mobile {

class PromoPoint : public base::SharedObject {
 public:
  /// The first of the parts named the kind; the second and third are the start and end, every further part
  /// that is not empty a name, the separator and the text of its value.
  PromoPoint(base::Shared<PromoRecordTable> kind, const std::vector<std::string>& parts,
             std::string_view separator);

  int64_t StartTime() const { return startTime; }
  int64_t EndTime() const { return endTime; }
  const base::Shared<PromoRecordTable>& Kind() const { return kind; }
  const base::OrderedMap<std::string, std::string>& Values() const { return values; }

 private:
  int64_t startTime;
  int64_t endTime;
  base::Shared<PromoRecordTable> kind;
  base::OrderedMap<std::string, std::string> values;
};

class PromoSeries : public base::SharedObject {
 public:
  explicit PromoSeries(base::Shared<PromoRecordTable> kind) : kind(std::move(kind)) {}

  const base::Shared<PromoRecordTable>& Kind() const { return kind; }
  const std::vector<base::Shared<PromoPoint>>& Points() const { return points; }
  void AddPoint(base::Shared<PromoPoint> point) { points.push_back(std::move(point)); }

 private:
  base::Shared<PromoRecordTable> kind;
  std::vector<base::Shared<PromoPoint>> points;
};

class PromoBucket : public base::SharedObject {
 public:
  explicit PromoBucket(int32_t bucketType) : bucketType(bucketType) {}

  int32_t BucketType() const { return bucketType; }
  int64_t StartTime() const { return startTime; }
  int64_t EndTime() const { return endTime; }
  const std::vector<base::Shared<PromoSeries>>& Series() const { return series; }
  void SetTimes(int64_t start, int64_t end) {
    startTime = start;
    endTime = end;
  }
  void AddSeries(base::Shared<PromoSeries> added) { series.push_back(std::move(added)); }

 private:
  std::vector<base::Shared<PromoSeries>> series;
  int32_t bucketType;
  int64_t startTime = 0;
  int64_t endTime = 10;
};

class PromoSource : public base::SharedObject {
 public:
  /// Text1, kind, Text2 to Text5, source type.
  explicit PromoSource(const std::vector<std::string>& parts);

  const base::Shared<PromoRecordTable>& Kind() const { return kind; }
  int32_t SourceType() const { return sourceType; }
  const std::string& Text1() const { return texts[0]; }
  const std::string& Text2() const { return texts[1]; }
  const std::string& Text3() const { return texts[2]; }
  const std::string& Text4() const { return texts[3]; }
  const std::string& Text5() const { return texts[4]; }

 private:
  base::Shared<PromoRecordTable> kind;
  int32_t sourceType;
  std::string texts[5];
};

/// The connector's outcome: success when there is no error.
class PromoConnectResult : public base::SharedObject {
 public:
  PromoConnectResult() = default;
  PromoConnectResult(int32_t code, std::string message)
      : error(base::MakeShared<CodeMessageResult>(code, std::move(message))) {}

  const base::Shared<CodeMessageResult>& Error() const { return error; }
  bool IsSuccess() const { return !error; }

 private:
  base::Shared<CodeMessageResult> error;
};

}  // namespace mobile
