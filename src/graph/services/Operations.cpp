/*
 * Compares and combines numbers by a code chosen at run time, and gives the operator text for the
 * same codes. The int, float and vector functions share two templates and step aside from them
 * where a type needs its own rule: float equality and int division. A code outside its enum does
 * not fail: it compares as true, leaves the first operand unchanged and has empty text.
 */
#include "graph/services/Operations.h"

#include <cmath>

#include "base/Collections.h"
#include "base/Numbers.h"

namespace graph {
namespace {

// Indexed by the value of the code, so the texts must stay in the order of the enumerators.
constexpr std::string_view kComparisonTexts[] = {" == ", " > ", " < ", " >= ", " <= "};
constexpr std::string_view kOperationTexts[] = {" = ", " += ", " -= ", " *= ", " /= "};

template <class Number>
bool Compare(Number a, Number b, ComparisonCode code) {
  switch (code) {
    case ComparisonCode::Equal: return a == b;
    case ComparisonCode::Greater: return a > b;
    case ComparisonCode::Less: return a < b;
    case ComparisonCode::GreaterOrEqual: return a >= b;
    case ComparisonCode::LessOrEqual: return a <= b;
  }
  return true;
}

template <class Number>
Number Operate(Number a, Number b, OperationCode code, Number scale) {
  switch (code) {
    case OperationCode::Assign: return b;
    case OperationCode::Add: return a + b * scale;
    // With a = 10, b = 4 and a scale of 0.5, adding gives 12 and dividing gives 10 / 2 = 5.
    case OperationCode::Subtract: return a - b * scale;
    case OperationCode::Multiply: return a * (b * scale);
    case OperationCode::Divide: return a / (b * scale);
  }
  return a;
}

}  // namespace

void Describe(TypeBuilder<ComparisonCode>& type) {
  using enum ComparisonCode;
  type.Enumerator("Equal", Equal).Enumerator("Greater", Greater).Enumerator("Less", Less);
  type.Enumerator("GreaterOrEqual", GreaterOrEqual).Enumerator("LessOrEqual", LessOrEqual);
}

void Describe(TypeBuilder<OperationCode>& type) {
  using enum OperationCode;
  type.Enumerator("Assign", Assign).Enumerator("Add", Add).Enumerator("Subtract", Subtract);
  type.Enumerator("Multiply", Multiply).Enumerator("Divide", Divide);
}

bool CompareInts(int a, int b, ComparisonCode code) { return Compare(a, b, code); }

bool CompareFloats(float a, float b, ComparisonCode code, float tolerance) {
  // The tolerance is inclusive: 1 and 1.5 are equal at 0.5, though `GreaterOrEqual` is exact and
  // still says false.
  return code == ComparisonCode::Equal ? std::abs(a - b) <= tolerance : Compare(a, b, code);
}

int OperateInts(int a, int b, OperationCode code) {
  // Kept out of the template, where a zero divisor would be undefined behaviour for ints.
  return code == OperationCode::Divide ? Divide(a, b) : Operate(a, b, code, 1);
}

float OperateFloats(float a, float b, OperationCode code, float scale) { return Operate(a, b, code, scale); }

Vector3 OperateVectors(Vector3 a, Vector3 b, OperationCode code, float scale) {
  return {Operate(a.x, b.x, code, scale), Operate(a.y, b.y, code, scale), Operate(a.z, b.z, code, scale)};
}

std::string_view CompareOperatorText(ComparisonCode code) {
  return HasIndex(kComparisonTexts, ToUnderlying(code)) ? kComparisonTexts[ToUnderlying(code)] : "";
}

std::string_view OperationText(OperationCode code) {
  return HasIndex(kOperationTexts, ToUnderlying(code)) ? kOperationTexts[ToUnderlying(code)] : "";
}

}  // namespace graph
