#pragma once

#include <string>

namespace game {

/// A store product as a payment service wants to be told of it.
struct WebApiRecord {
  float price = 0;
  std::string kind;
  std::string productName;
  std::string description;
  std::string productId;
};

}  // namespace game
