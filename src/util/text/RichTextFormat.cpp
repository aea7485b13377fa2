/*
 * Builds rich text tags by filling fixed patterns with the caller's values. The text goes in
 * unchanged, so tags already inside it keep working and the wrappers can be nested.
 */
#include "util/text/RichTextFormat.h"

#include "base/Format.h"

namespace util::RichTextFormat {

using base::Format;

std::string Wrap(std::string_view text, std::string_view color) {
  // The colour fills the first place and the text the second, the reverse of the parameter order.
  return Format("<color={0}>{1}</color>", color, text);
}
std::string WrapNumber(std::string_view text, int size) { return Format("<size={0}>{1}</size>", size, text); }
std::string WrapNumberB(std::string_view text, int material) {
  return Format("<material={0}>{1}</material>", material, text);
}
std::string WrapSingleA(std::string_view text) { return Format("<b>{0}</b>", text); }
std::string WrapSingleB(std::string_view text) { return Format("<i>{0}</i>", text); }

std::string FormatSix(int material, int size, float x, float y, float width, float height) {
  // This tag stands alone: it encloses no text and closes itself.
  return Format("<quad material={0} size={1} x={2} y={3} width={4} height={5} />", material, size, x, y,
                width, height);
}

std::string FormatFive(int size, float x, float y, float width, float height) {
  return Format("<quad size={0} x={1} y={2} width={3} height={4} />", size, x, y, width, height);
}

}  // namespace util::RichTextFormat
