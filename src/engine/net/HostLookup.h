#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/net/Endpoint.h"

namespace engine {

/// Resolves a host name on a thread of its own; the caller polls `IsDone`. Destroying it waits for the
/// thread.
class HostLookup {
 public:
  explicit HostLookup(std::string host);
  HostLookup(const HostLookup&) = delete;
  HostLookup& operator=(const HostLookup&) = delete;
  ~HostLookup();

  bool IsDone() const;
  /// Done, and at least one address came back.
  bool Succeeded() const;
  /// Once done: the addresses, with port 0, or empty.
  std::vector<Endpoint> Addresses() const;
  /// Once done: why nothing came back, or empty.
  std::string Failure() const;

  struct Answer;

 private:
  struct Work;
  std::unique_ptr<Work> work;
};

}  // namespace engine
