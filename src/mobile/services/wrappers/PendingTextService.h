#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Describe.h"
#include "mobile/records/CodeMessageResult.h"
#include "util/Singletons.h"

namespace mobile {

class ServiceTextRecord {
 public:
  std::string text;
};

/// A text from the phone, or the error that came instead.
class ServiceTextResult : public CodeMessageResultList {
 public:
  using CodeMessageResultList::CodeMessageResultList;
  ServiceTextRecord record;
};

/// Holds the record that the phone left pending, and the one callback that hears the service's text
/// results. The phone keeps no pending record on this platform.
class ServiceWrapperC6 : public util::PluginMonoSingleton<ServiceWrapperC6> {
 public:
  using ResultCallback = base::Callback<const ServiceTextResult&>;

  static void Describe(base::TypeBuilder<ServiceWrapperC6>& type);

  /// Replaces the callback held before.
  void SetResultCallback(ResultCallback callback);
  static const ResultCallback& GetResultCallback();

  /// None until the phone leaves one.
  const std::optional<ServiceTextRecord>& PendingRecord() const { return pending; }

 private:
  std::optional<ServiceTextRecord> pending;
};

}  // namespace mobile
