#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the item-request service tells about itself, and two records of the service's limits. Each is made
// once per world, on first use.
namespace mobile {

enum class ServiceInfoKind : int32_t { Standard = 0, Extended = 1 };

std::string ServiceInfoKindName(ServiceInfoKind kind);

class ServiceInfoDetail {
 public:
  std::string text;
};

class ServiceInfoRecord {
 public:
  static ServiceInfoRecord& Instance();
  /// The service's fixed greeting.
  static std::string GetFixedText();
  /// The first two characters of the code.
  static std::string GetShortCode();

  // Texts the phone may leave out.
  std::optional<std::string> name{"Item requests"};
  std::optional<std::string> vendor{"Tactics"};
  std::optional<std::string> channel{"standard"};
  std::optional<std::string> fallbackChannel{"standard"};
  std::optional<std::string> region{"world"};
  int32_t number = 9;
  std::string code{"IR-100"};
  ServiceInfoKind kind = ServiceInfoKind::Standard;
  ServiceInfoDetail detail;
};

class ServiceInfoRecordA {
 public:
  static ServiceInfoRecordA& Instance();
  std::string text{"session limit in seconds"};
  int64_t number = 7200;
};

class ServiceInfoRecordB {
 public:
  static ServiceInfoRecordB& Instance();
  std::string text{"requests at once"};
  int32_t number = 1;
};

}  // namespace mobile
