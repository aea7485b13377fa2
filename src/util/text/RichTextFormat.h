/*
 * Offers colour constants, basic wrappers for single tags and ready-made combinations of them. The
 * presets fix the colour or size and pass the text on to Wrap or WrapNumber; the combined ones
 * call two wrappers, one inside the other. Each function returns a new string and leaves its input
 * alone, so results can be wrapped again in any order. The tags take effect only in a label that
 * reads this markup; elsewhere they show up as plain characters.
 */
#pragma once

#include <string>
#include <string_view>

/// Wraps texts in the markup that labels understand.
namespace util::RichTextFormat {

// Two hexadecimal digits each for red, green and blue, from 00 to ff. The leading # belongs to the
// value, because Wrap writes the colour into the tag as it is.
inline constexpr char kAqua[] = "#00ffff";
inline constexpr char kBlack[] = "#000000";
inline constexpr char kBlue[] = "#0000ff";
inline constexpr char kBrown[] = "#a52a2a";
// Slightly brighter than kNavy: its blue part is a0 (160) against 80 (128).
inline constexpr char kDarkBlue[] = "#0000a0";
// Green at about half strength; full green, 00ff00, is kLime.
inline constexpr char kGreen[] = "#008000";
inline constexpr char kGrey[] = "#808080";
inline constexpr char kLightBlue[] = "#add8e6";
inline constexpr char kLime[] = "#00ff00";
inline constexpr char kMagenta[] = "#ff00ff";
inline constexpr char kMaroon[] = "#800000";
inline constexpr char kNavy[] = "#000080";
inline constexpr char kOlive[] = "#808000";
inline constexpr char kOrange[] = "#ffa500";
inline constexpr char kPurple[] = "#800080";
inline constexpr char kRed[] = "#ff0000";
inline constexpr char kSilver[] = "#c0c0c0";
inline constexpr char kTeal[] = "#008080";
inline constexpr char kWhite[] = "#ffffff";
inline constexpr char kYellow[] = "#ffff00";

/// In a colour, given as "#rrggbb" or by name.
std::string Wrap(std::string_view text, std::string_view color);
/// In a font size.
std::string WrapNumber(std::string_view text, int size);
/// In one of the label's materials.
std::string WrapNumberB(std::string_view text, int material);
/// Bold.
std::string WrapSingleA(std::string_view text);
/// Italic.
std::string WrapSingleB(std::string_view text);

/// An inline image, given by its rectangle in the texture.
std::string FormatSix(int material, int size, float x, float y, float width, float height);
// Like FormatSix, but the tag has no material attribute.
std::string FormatFive(int size, float x, float y, float width, float height);

// The presets from here on differ only in their colour. Changing a constant above changes each
// preset that uses it, and also the combined helpers built on that preset.
inline std::string WrapPresetA(std::string_view text) { return Wrap(text, kAqua); }
inline std::string WrapPresetB(std::string_view text) { return Wrap(text, kOrange); }
inline std::string WrapPresetC(std::string_view text) { return Wrap(text, kRed); }
inline std::string WrapPresetD(std::string_view text) { return Wrap(text, kPurple); }
inline std::string WrapPresetE(std::string_view text) { return Wrap(text, kYellow); }
inline std::string WrapPresetF(std::string_view text) { return Wrap(text, kWhite); }
// Gives the same result as WrapPresetA, since both use kAqua; a change to one of the two functions
// doesn't reach the other.
inline std::string WrapPresetG(std::string_view text) { return Wrap(text, kAqua); }
inline std::string WrapPresetH(std::string_view text) { return Wrap(text, kBlack); }
inline std::string WrapPresetI(std::string_view text) { return Wrap(text, kBrown); }
inline std::string WrapPresetJ(std::string_view text) { return Wrap(text, kOlive); }
inline std::string WrapPresetK(std::string_view text) { return Wrap(text, kBlue); }
inline std::string WrapPresetL(std::string_view text) { return Wrap(text, kSilver); }
inline std::string WrapPresetM(std::string_view text) { return Wrap(text, kGreen); }
inline std::string WrapPresetN(std::string_view text) { return Wrap(text, kNavy); }
inline std::string WrapPresetO(std::string_view text) { return Wrap(text, kGrey); }
// Shares kSilver with WrapPresetL.
inline std::string WrapPresetP(std::string_view text) { return Wrap(text, kSilver); }
inline std::string WrapPresetQ(std::string_view text) { return Wrap(text, kLightBlue); }
inline std::string WrapPresetR(std::string_view text) { return Wrap(text, kDarkBlue); }
inline std::string WrapPresetS(std::string_view text) { return Wrap(text, kMaroon); }
inline std::string WrapPresetT(std::string_view text) { return Wrap(text, kTeal); }
inline std::string WrapPresetU(std::string_view text) { return Wrap(text, kLime); }
inline std::string WrapPresetV(std::string_view text) { return Wrap(text, kMagenta); }

// The number is the font size written into the tag, so "Hi" becomes "<size=18>Hi</size>".
inline std::string WrapNumber18(std::string_view text) { return WrapNumber(text, 18); }
inline std::string WrapNumber22(std::string_view text) { return WrapNumber(text, 22); }
inline std::string WrapNumber30(std::string_view text) { return WrapNumber(text, 30); }
// The size tag is applied first and ends up inside: "Hi" becomes "<b><size=18>Hi</size></b>". Tags
// have to close in the reverse order of opening, which nesting the calls ensures.
inline std::string WrapSingleANumber18(std::string_view text) { return WrapSingleA(WrapNumber18(text)); }
inline std::string WrapSingleANumber22(std::string_view text) { return WrapSingleA(WrapNumber22(text)); }
inline std::string WrapSingleANumber30(std::string_view text) { return WrapSingleA(WrapNumber30(text)); }
// Yellow around the sized text: "Hi" becomes "<color=#ffff00><size=18>Hi</size></color>".
inline std::string WrapPresetENumber18(std::string_view text) { return WrapPresetE(WrapNumber18(text)); }
inline std::string WrapPresetENumber22(std::string_view text) { return WrapPresetE(WrapNumber22(text)); }
inline std::string WrapPresetENumber30(std::string_view text) { return WrapPresetE(WrapNumber30(text)); }
// The same build in black, through WrapPresetH.
inline std::string WrapPresetHNumber18(std::string_view text) { return WrapPresetH(WrapNumber18(text)); }
inline std::string WrapPresetHNumber22(std::string_view text) { return WrapPresetH(WrapNumber22(text)); }
inline std::string WrapPresetHNumber30(std::string_view text) { return WrapPresetH(WrapNumber30(text)); }

}  // namespace util::RichTextFormat
