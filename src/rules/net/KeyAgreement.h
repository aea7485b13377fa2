#pragma once

#include <cstdint>
#include <functional>

namespace rules {

/// Both ends of a link draw a private number, send g^private mod p and raise what the other sent to their own
/// private number, so that they arrive at one value without sending it. Products stay in 64 bits: the
/// multiplication doubles and adds.
class KeyAgreement {
 public:
  /// 2^64 - 59, the largest prime below 2^64. A peer must use the same modulus and generator.
  static constexpr uint64_t kModulus = 18446744073709551557ull;
  static constexpr uint64_t kGenerator = 5;
  /// Draws are whole numbers from 0 to this, as the private values' form wants.
  static constexpr uint32_t kLargestDraw = 0x7FFFFFFE;

  /// Gives one draw in 0 .. kLargestDraw.
  using DrawSource = std::function<uint32_t()>;

  struct KeyPair {
    uint64_t privateValue = 0;
    uint64_t publicValue = 0;
  };

  /// Draws from the operating system's secure random bytes.
  KeyAgreement();
  /// For tests, which hand in a seeded source.
  explicit KeyAgreement(DrawSource source);

  /// The private value's high half is a draw and its low half a draw plus 1, so it is never 0.
  KeyPair CreateKeyPair();

  /// Throws `ArgumentError` for 0.
  static uint64_t PublicFromPrivate(uint64_t privateValue);
  /// What both ends compute. Throws `ArgumentError` for a peer value or a private value of 0.
  static uint64_t SharedValue(uint64_t privateValue, uint64_t peerPublic);

  /// number^exponent mod p for an exponent of 1 or more; an exponent of 1 gives the number unchanged.
  static uint64_t PowMod(uint64_t number, uint64_t exponent);
  /// The same, refusing a number or exponent of 0 with `ArgumentError`; a number of p or above is reduced
  /// first.
  static uint64_t PowModChecked(uint64_t number, uint64_t exponent);
  /// a * b mod p, for values below p.
  static uint64_t MulMod(uint64_t a, uint64_t b);

 private:
  DrawSource draw;
};

}  // namespace rules
