/*
 * Runs the system's blocking name lookup as a work item, so that the caller can poll for the
 * answer. The accessors look at the result only once the item is done and give empty values before
 * that.
 */
#include "engine/net/HostLookup.h"

#include <netdb.h>

#include "base/WorkItem.h"
#include "engine/net/SocketAddress.h"

namespace engine {

struct HostLookup::Answer {
  std::vector<Endpoint> addresses;
  std::string failure;
};

struct HostLookup::Work {
  base::WorkItem<Answer> item;
};

namespace {

// Either addresses or a failure text is filled in, never both.
HostLookup::Answer Resolve(const std::string& host) {
  HostLookup::Answer answer;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Without a socket type, getaddrinfo would list the same address once for each type.
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  if (const int status = getaddrinfo(host.c_str(), nullptr, &hints, &found); status != 0) {
    answer.failure = gai_strerror(status);
    return answer;
  }
  for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
    if (auto endpoint = FromSocketAddress(entry->ai_addr, 0)) answer.addresses.push_back(*endpoint);
  }
  freeaddrinfo(found);
  if (answer.addresses.empty()) answer.failure = "no address";
  return answer;
}

}  // namespace

HostLookup::HostLookup(std::string host)
    : work(std::make_unique<Work>(
          Work{base::WorkItem<Answer>([host = std::move(host)] { return Resolve(host); })})) {}

HostLookup::~HostLookup() = default;

bool HostLookup::IsDone() const { return work->item.IsDone(); }

bool HostLookup::Succeeded() const { return IsDone() && !work->item.Result().addresses.empty(); }

std::vector<Endpoint> HostLookup::Addresses() const {
  return IsDone() ? work->item.Result().addresses : std::vector<Endpoint>{};
}

std::string HostLookup::Failure() const { return IsDone() ? work->item.Result().failure : std::string(); }

}  // namespace engine
