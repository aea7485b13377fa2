#pragma once

#include <string>
#include <string_view>

#include "base/Shared.h"

namespace mobile {

/// A named text of the promo service. Two constants are equal when they are of the same kind and their texts
/// are the same, characters compared as they are; a parsed constant thus equals the named one of its text.
template <class Kind>
class PromoConstant : public base::SharedObject {
 public:
  PromoConstant() = default;
  explicit PromoConstant(std::string value) : value(std::move(value)) {}

  const std::string& Value() const { return value; }
  bool Equals(const PromoConstant& other) const { return value == other.value; }

 private:
  std::string value;
};

/// The categories of promo requests: 119 named constants, all of different texts.
class PromoConstants : public PromoConstant<PromoConstants> {
 public:
  static constexpr int kCount = 119;
  using PromoConstant::PromoConstant;
  /// The named constant at a place counted from 1; the same object on every call. Throws `RangeError`.
  static const base::Shared<PromoConstants>& At(int position);
};

/// The kinds of promo data: 35 named constants, of which 4 and 18, 5 and 23, 7 and 26, 12 and 33 share texts.
class PromoRecordTable : public PromoConstant<PromoRecordTable> {
 public:
  static constexpr int kCount = 35;
  using PromoConstant::PromoConstant;
  static const base::Shared<PromoRecordTable>& At(int position);
};

/// The first access list of the promo connection: 7 named constants of different texts.
class PromoValueTableA : public PromoConstant<PromoValueTableA> {
 public:
  static constexpr int kCount = 7;
  using PromoConstant::PromoConstant;
  static const base::Shared<PromoValueTableA>& At(int position);
};

/// The second access list: 8 named constants of different texts.
class PromoValueTableB : public PromoConstant<PromoValueTableB> {
 public:
  static constexpr int kCount = 8;
  using PromoConstant::PromoConstant;
  static const base::Shared<PromoValueTableB>& At(int position);
};

/// Whether two constants, either of which may be null, are equal.
template <class Kind>
bool SameConstant(const base::Shared<Kind>& a, const base::Shared<Kind>& b) {
  return a && b ? a->Equals(*b) : !a && !b;
}

}  // namespace mobile
