#pragma once

#include "engine/math/Rect.h"

/// Changed copies of rectangles for layout code. x and y are the low edges; "start" is the low side of an
/// axis and "end" the high one. In the y-up tests, y is the top edge and y - height the bottom.
namespace util::RectUtil {

using engine::Bounds;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

Rect WithWidth(Rect r, float w);
Rect WithHeight(Rect r, float h);
Rect WithSize(Rect r, float w, float h);
Rect WithSize(Rect r, Vector2 size);
Rect AtLeastWidth(Rect r, float v);
Rect AtMostWidth(Rect r, float v);
Rect AtLeastHeight(Rect r, float v);
Rect AtMostHeight(Rect r, float v);
/// These keep the centre.
Rect WithWidthCentered(Rect r, float w);
Rect WithHeightCentered(Rect r, float h);
Rect WithSizeCentered(Rect r, float w, float h);
/// These keep the high edge.
Rect WithWidthKeepMax(Rect r, float w);
Rect WithHeightKeepMax(Rect r, float h);
/// A positive size is the new size; 0 or less shrinks by that amount. Either way the centre stays.
Rect ResizeWidthCentered(Rect r, float w);
Rect ResizeHeightCentered(Rect r, float h);

Rect InsetHorizontal(Rect r, float d);
Rect InsetHorizontal(Rect r, float left, float right);
Rect InsetVertical(Rect r, float d);
Rect InsetVertical(Rect r, float top, float bottom);
Rect Inset(Rect r, float d);
Rect Inset(Rect r, float h, float v);
Rect Inset(Rect r, float left, float right, float top, float bottom);
Rect Expand(Rect r, float h, float v);
/// Sides in the order left, right, top, bottom, unlike `ExpandSides`.
Rect Expand(Rect r, float left, float right, float top, float bottom);
Rect EdgesInset(Rect r, float d);
Rect EdgesInset(Rect r, float left, float right, float top, float bottom);
/// The strip of height `h` along the high y edge.
Rect StripAtMaxY(Rect r, float h);

Rect WithX(Rect r, float v);
Rect AddX(Rect r, float d);
Rect SubX(Rect r, float d);
Rect WithY(Rect r, float v);
Rect AddY(Rect r, float d);
Rect SubY(Rect r, float d);
Rect WithPosition(Rect r, Vector2 v);
Rect Move(Rect r, Vector2 v);
Rect AtOrigin(Rect r);
Rect WithCenterX(Rect r, float v);
Rect WithCenterY(Rect r, float v);
Rect WithCenter(Rect r, float x, float y);
Rect WithCenter(Rect r, Vector2 v);
/// These move the low corner and keep the high one.
Rect WithMin(Rect r, Vector2 v);
Rect AddMin(Rect r, Vector2 v);
Rect SubMin(Rect r, Vector2 v);
/// These move the high corner and keep the low one.
Rect WithMax(Rect r, Vector2 v);
Rect AddMax(Rect r, Vector2 v);
Rect SubMax(Rect r, Vector2 v);
Rect WithXMin(Rect r, float v);
Rect AddXMin(Rect r, float d);
Rect SubXMin(Rect r, float d);
Rect WithXMax(Rect r, float v);
Rect AddXMax(Rect r, float d);
Rect SubXMax(Rect r, float d);
Rect WithYMin(Rect r, float v);
Rect AddYMin(Rect r, float d);
Rect SubYMin(Rect r, float d);
Rect WithYMax(Rect r, float v);
Rect AddYMax(Rect r, float d);
Rect SubYMax(Rect r, float d);
Rect Encapsulate(Rect r, Vector2 point);

/// A positive `d` is the size of the piece at that side; a negative one the size of what is left at the
/// other. The split forms give the piece through `piece` and return the rest.
Rect TakeStart(Rect r, float d);
Rect TakeEnd(Rect r, float d);
Rect SplitStart(Rect r, float d, Rect& piece);
Rect SplitEnd(Rect r, float d, Rect& piece);
Rect TakeStartVertical(Rect r, float d);
Rect TakeEndVertical(Rect r, float d);
Rect SplitStartVertical(Rect r, float d, Rect& piece);
Rect SplitEndVertical(Rect r, float d, Rect& piece);

/// Whole-number heights, from y upwards. A count below 1 is an `ArgumentError`.
Rect Row(Rect r, int index, int count);
/// Whole-number widths side by side from x, the first ones a unit wider to use up the remainder, the last
/// with the fraction too. A count below 1 is an `ArgumentError`.
Rect Column(Rect r, int index, int count);
/// Cells run along rows: as many to a row as whole cell widths fit, then the next row up.
Rect Cell(Rect r, float cellWidth, float cellHeight, int index);

/// By the running world's generator.
Vector2 RandomPoint(Rect r);
Rect FromCorners(Vector2 a, Vector2 b);
/// The centre on the ground plane: x and z.
Vector3 CenterOnGround(Rect r);
Bounds ToBounds(Rect r, float depth);
/// The high edges are outside.
bool ContainsPoint(Rect r, int x, int y);
/// The inner rectangle's top must lie strictly below the outer's.
bool ContainsRectYUp(Rect outer, Rect inner);
/// Touching edges do not overlap.
bool OverlapsYUp(Rect a, Rect b);
bool ContainsOrOverlapsYUp(Rect a, Rect b);
Vector2 MinXMinY(Rect r);
Vector2 MaxXMinY(Rect r);
Vector2 MinXMaxY(Rect r);
Vector2 MaxXMaxY(Rect r);
void CopyTo(Rect r, Rect& copy);

}  // namespace util::RectUtil
