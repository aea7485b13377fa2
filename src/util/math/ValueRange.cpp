/*
 * Describes the range types by their two ends, min and max, through one shared template.
 */
#include "util/math/ValueRange.h"

#include "base/Describe.h"

namespace util {
namespace {

template <class Range>
void DescribeEnds(TypeBuilder<Range>& type) {
  type.Field("min", &Range::min).Field("max", &Range::max);
}

}  // namespace

// FloatRange and IntRange are aliases of one template, so each gets its name here.
void Describe(TypeBuilder<FloatRange>& type) { DescribeEnds(type.Named("FloatRange")); }
void Describe(TypeBuilder<IntRange>& type) { DescribeEnds(type.Named("IntRange")); }
void Describe(TypeBuilder<Vector2Range>& type) { DescribeEnds(type); }
void Describe(TypeBuilder<Vector3Range>& type) { DescribeEnds(type); }

}  // namespace util
