/*
 * Holds the fixed table that maps axis and button names to a pointer direction, the wheel or lists
 * of keys, and finds rows in it by name.
 */
#include "engine/input/InputAxes.h"

#include <array>

#include "base/Collections.h"

namespace engine {
namespace {

using enum KeyCode;

constexpr std::array kLeft = {A, LeftArrow};
constexpr std::array kRight = {D, RightArrow};
constexpr std::array kDown = {S, DownArrow};
constexpr std::array kUp = {W, UpArrow};
constexpr std::array kFire1 = {Mouse0, LeftControl};
constexpr std::array kFire2 = {Mouse1};
constexpr std::array kFire3 = {Mouse2, LeftShift};
constexpr std::array kJump = {Space};
constexpr std::array kSubmit = {Return, KeypadEnter};
constexpr std::array kCancel = {Escape};

// Left and down keys come before right and up; names with one direction leave the first list
// empty. Row order matters: it is the order of `AxisNames` and the index into the eased values.
const std::array kTable = {
    InputAxis{"Horizontal", AxisSource::Keys, kLeft, kRight},
    InputAxis{"Vertical", AxisSource::Keys, kDown, kUp},
    InputAxis{"Mouse X", AxisSource::PointerX, {}, {}},
    InputAxis{"Mouse Y", AxisSource::PointerY, {}, {}},
    InputAxis{"Mouse ScrollWheel", AxisSource::Wheel, {}, {}},
    InputAxis{"Fire1", AxisSource::Keys, {}, kFire1},
    InputAxis{"Fire2", AxisSource::Keys, {}, kFire2},
    InputAxis{"Fire3", AxisSource::Keys, {}, kFire3},
    InputAxis{"Jump", AxisSource::Keys, {}, kJump},
    InputAxis{"Submit", AxisSource::Keys, {}, kSubmit},
    InputAxis{"Cancel", AxisSource::Keys, {}, kCancel},
};

}  // namespace

std::span<const InputAxis> InputAxes() { return kTable; }

// Names must match exactly, case included: "fire1" does not find "Fire1". Callers test for null
// before using the row.
const InputAxis* FindInputAxis(std::string_view name) {
  return base::FindIf(kTable, [&](const InputAxis& axis) { return axis.name == name; });
}

}  // namespace engine
