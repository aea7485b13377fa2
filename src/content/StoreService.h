#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "util/Singletons.h"

namespace game {

/// What a store says about a purchase.
struct StoreResult {
  std::string ToString() const { return productId + ": " + message; }

  std::string productId;
  std::string message;
};

/// Sells products for real money. The desktop game has no such store, so this one is never available.
class StoreProvider {
 public:
  virtual ~StoreProvider() = default;

  virtual bool IsAvailable() const { return false; }
  virtual bool IsReady() const { return false; }
  /// True when no answer to `RequestProductDetails` is outstanding.
  virtual bool ProductsFetched() const { return true; }
  virtual void RequestProductDetails(const std::vector<std::string>& /*productIds*/) {}
  /// The price as the store shows it.
  virtual std::optional<std::string> TryGetPrice(const std::string& /*productId*/) const { return {}; }

  virtual void Purchase(const std::string& /*productId*/, const Shared<PackRow>& /*product*/) {}
  virtual bool HasUnfinishedPurchase() const { return false; }
  virtual void FinishUnfinishedPurchase(int /*index*/) {}

  Event<const StoreResult&> purchaseResult;
  /// With the store's code and text.
  Event<int, const std::string&> error;
  Event<const StoreResult&> finishResult;
};

/// The stores of the two phone platforms, which the game words its refusals for.
class StoreProviderA : public StoreProvider {};
class StoreProviderB : public StoreProvider {};

class StoreService : public MonoSingleton<StoreService> {
 public:
  StoreProvider& Provider() { return provider; }

 private:
  StoreProvider provider;
};

}  // namespace game
