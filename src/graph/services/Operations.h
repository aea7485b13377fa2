#pragma once

// The comparisons and sums that a graph chooses by a code.

#include <string_view>

#include "graph/Framework.h"

namespace graph {

/// Any other value compares as true.
enum class ComparisonCode { Equal, Greater, Less, GreaterOrEqual, LessOrEqual };
void Describe(TypeBuilder<ComparisonCode>& type);

/// Any other value leaves the first operand as it is.
enum class OperationCode { Assign, Add, Subtract, Multiply, Divide };
void Describe(TypeBuilder<OperationCode>& type);

bool CompareInts(int a, int b, ComparisonCode code);
/// Only `Equal` uses the tolerance.
bool CompareFloats(float a, float b, ComparisonCode code, float tolerance);

/// Dividing by zero is a `RangeError`.
int OperateInts(int a, int b, OperationCode code);
/// `scale` multiplies `b`, except in an assignment: the frame time makes `b` a rate per second.
float OperateFloats(float a, float b, OperationCode code, float scale = 1);
/// Component by component.
Vector3 OperateVectors(Vector3 a, Vector3 b, OperationCode code, float scale = 1);

/// With a space on both sides; empty for an unknown code.
std::string_view CompareOperatorText(ComparisonCode code);
std::string_view OperationText(OperationCode code);

}  // namespace graph
