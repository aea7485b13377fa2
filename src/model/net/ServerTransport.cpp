/*
 * Connecting, key agreement and decoding are the same for both kinds of link and live here, while
 * the derived class supplies the socket. Its `Tick` calls `ResolveAndConnect` while disconnected,
 * then `MakeKeyPairs` for the handshake and `AgreeSessionKey` on the answer. Payloads pass through
 * `receiveQueue` from `QueuePayload` to `TryReceive`, which decodes them with the session key.
 */
#include "model/net/ServerTransport.h"

#include <fmt/format.h>

#include "core/LogChannels.h"
#include "engine/net/HostLookup.h"
#include "engine/scene/World.h"
#include "protocol/GameMessage.h"
#include "rules/net/PayloadCodec.h"

namespace game {

namespace Wire = rules::WireFormat;

ServerTransport::ServerTransport(std::string host, int port, base::Bytes handshakePayload, std::string name)
    : handshakePayload(std::move(handshakePayload)),
      host(std::move(host)),
      port(port),
      name(std::move(name)) {}

ServerTransport::~ServerTransport() = default;

engine::Logger& ServerTransport::Logger() { return LogChannels::Network(); }

base::DateTime ServerTransport::Now() { return engine::World::Current().GetClock().Now(); }

double ServerTransport::SecondsSince(base::DateTime moment) { return (Now() - moment).TotalSeconds(); }

void ServerTransport::SetState(int newState) {
  // A link that stays down enters state 0 on every tick; only a change is worth a line.
  if (newState != state) Logger().Log(name, fmt::format("state {} -> {}", state, newState));
  state = newState;
}

void ServerTransport::ResolveAndConnect() {
  try {
    endpoint.reset();
    ForgetSession();
    // With count 0 the link connects and the count becomes 1. After a drop, the ticks at 1 and 2
    // only close the old socket, and the one at 3 connects again.
    if (attemptCount % 3 == 0) {
      // Returning before the increment holds the count at a multiple of 3, so each tick comes back
      // here until the lookup is done.
      if (lookup && !lookup->IsDone()) return;
      if (lookup) {
        if (lookup->Succeeded()) {
          endpoint = lookup->Addresses().front();
          endpoint->port = port;
        } else {
          Logger().Log(name, fmt::format("Cannot find {}: {}", host, lookup->Failure()));
        }
        lookup.reset();
      }
      if (!endpoint) {
        // A numeric address needs no lookup and connects in this same tick.
        endpoint = engine::Endpoint::FromLiteral(host, port);
        if (!endpoint) {
          Logger().Log(name, fmt::format("Looking up {}", host));
          lookup = std::make_unique<engine::HostLookup>(host);
          return;
        }
      }
    }
    // Counted before the socket is opened, so an attempt that throws also waits for the next
    // multiple of 3.
    ++attemptCount;
    CloseSocket();
    if (!endpoint) return;
    Logger().Log(name, fmt::format("Connecting to {}", endpoint->ToString()));
    OpenSocket(*endpoint);
  } catch (const std::exception& failure) {
    Logger().Log(name, fmt::format("Cannot connect: {}", failure.what()));
  }
}

Wire::KeyPairPublics ServerTransport::MakeKeyPairs() {
  const auto first = keyAgreement.CreateKeyPair(), second = keyAgreement.CreateKeyPair();
  // Each call replaces both private values, so only an answer to the newest handshake leads to a
  // shared key.
  firstPrivate = first.privateValue;
  secondPrivate = second.privateValue;
  return {first.publicValue, second.publicValue};
}

void ServerTransport::AgreeSessionKey(Wire::KeyPairPublics serverPublics) {
  // First must meet first and second must meet second, in this order, or the two sides derive
  // different keys.
  sessionKey = Wire::SessionKey(rules::KeyAgreement::SharedValue(firstPrivate, serverPublics.first),
                                rules::KeyAgreement::SharedValue(secondPrivate, serverPublics.second));
}

void ServerTransport::QueuePayload(base::BytesView payload) {
  // The length marks where each payload ends in the joined queue: 100 bytes of payload add 104.
  Wire::Append(receiveQueue, static_cast<uint32_t>(payload.size()));
  receiveQueue += payload;
}

bool ServerTransport::TryReceive(base::Bytes& messageStream, base::Bytes& payloadStream, uint8_t& flags,
                                 rules::GameMessage& message) {
  flags = 0;
  message = rules::GameMessage();
  if (receiveQueue.empty()) return false;
  const auto size = Wire::Get<uint32_t>(receiveQueue, 0);
  payloadStream.assign(receiveQueue, 4, size);
  // Taken off before decoding, so a payload that fails is not read again. Widening `size` first
  // keeps the sum from wrapping at 32 bits.
  receiveQueue.erase(0, 4 + std::size_t{size});
  int remaining = 0;
  const auto failure =
      rules::PayloadCodec::ReadPayload(sessionKey, payloadStream, messageStream, remaining, message);
  if (failure != rules::PayloadCodec::ReadFailure::None) {
    Logger().Log(name, failure == rules::PayloadCodec::ReadFailure::Decrypt   ? "A payload does not decrypt"
                       : failure == rules::PayloadCodec::ReadFailure::Inflate ? "A payload does not unpack"
                                                                              : "A payload holds no message");
    // One unreadable payload ends the link. The caller must ignore `message` when the result is
    // false.
    SetState(Disconnected);
    return false;
  }
  flags = static_cast<uint8_t>(remaining);
  return true;
}

}  // namespace game
