/*
 * Makes key pairs and shared values by modular exponentiation on 64-bit numbers. A private value
 * is joined from two draws; its public value and the shared value both come from PowMod, which
 * squares through MulMod, which is built on AddMod. These helpers expect a number already below p,
 * so a peer's value comes in through PowModChecked.
 */
#include "rules/net/KeyAgreement.h"

#include <cstring>

#include "base/Crypto.h"
#include "base/Errors.h"

namespace rules {
namespace {

constexpr const char* kZeroBase = "KeyAgreement: the base is 0";
constexpr const char* kZeroExponent = "KeyAgreement: the exponent is 0";

/// x + y mod p for values below p, without a carry out of 64 bits.
uint64_t AddMod(uint64_t x, uint64_t y) {
  constexpr uint64_t kWrap = 0 - KeyAgreement::kModulus;  // 2^64 - p
  // The sum may wrap past 2^64, and adding 59 then has the same effect as subtracting p. For x = p
  // - 1 and y = 2 the sum is p + 1, and 59 more wraps it to 1.
  return x < KeyAgreement::kModulus - y ? x + y : x + y + kWrap;
}

/// Uniform over 0 .. kLargestDraw: 31 random bits, drawn again on the one value above the range.
uint32_t SecureDraw() {
  for (;;) {
    const base::Bytes bytes = base::SecureRandomBytes(4);
    uint32_t value = 0;
    std::memcpy(&value, bytes.data(), sizeof value);
    value &= 0x7FFFFFFF;
    if (value <= KeyAgreement::kLargestDraw) return value;
  }
}

}  // namespace

KeyAgreement::KeyAgreement() : draw(SecureDraw) {}

KeyAgreement::KeyAgreement(DrawSource source) : draw(std::move(source)) {}

KeyAgreement::KeyPair KeyAgreement::CreateKeyPair() {
  // Separate statements fix the order of the two draws, so a seeded source gives the same pair
  // again.
  const uint64_t high = draw();
  const uint64_t low = draw() + uint64_t{1};
  const uint64_t privateValue = high << 32 | low;
  return {privateValue, PowMod(kGenerator, privateValue)};
}

uint64_t KeyAgreement::PublicFromPrivate(uint64_t privateValue) {
  if (privateValue == 0) throw base::ArgumentError(kZeroExponent);
  return PowMod(kGenerator, privateValue);
}

uint64_t KeyAgreement::SharedValue(uint64_t privateValue, uint64_t peerPublic) {
  return PowModChecked(peerPublic, privateValue);
}

uint64_t KeyAgreement::PowMod(uint64_t number, uint64_t exponent) {
  if (exponent == 1) return number;
  // An exponent of 5 halves to 2 and then to 1, giving (n^2)^2 * n. An exponent of 0 would never
  // reach the end at 1.
  const uint64_t half = PowMod(number, exponent >> 1);
  const uint64_t square = MulMod(half, half);
  return exponent & 1 ? MulMod(square, number) : square;
}

uint64_t KeyAgreement::PowModChecked(uint64_t number, uint64_t exponent) {
  if (number == 0) throw base::ArgumentError(kZeroBase);
  if (exponent == 0) throw base::ArgumentError(kZeroExponent);
  if (number >= kModulus) number %= kModulus;
  return PowMod(number, exponent);
}

uint64_t KeyAgreement::MulMod(uint64_t a, uint64_t b) {
  uint64_t result = 0;
  while (b != 0) {
    // For b = 6 this adds 2a and 4a.
    if (b & 1) result = AddMod(result, a);
    a = AddMod(a, a);
    b >>= 1;
  }
  return result;
}

}  // namespace rules
