// The canvas, which takes the window's shape, and the camera that looks at it.
#pragma once

#include "base/geometry.h"

namespace coral {
class Node;
}

namespace coral::screen {

// The reference sizes that the templates are drawn for.
inline constexpr Vec2 kLandscape{1920, 1080};
inline constexpr Vec2 kPortrait{1080, 1920};
// The shapes that the canvas takes, long side over short: from a tablet's to the widest phone's.
inline constexpr float kNarrowestShape = 4.0f / 3;
inline constexpr float kWidestShape = 21.0f / 9;

// The canvas for a window of that many pixels: its short side is the reference's (1080), and its long side follows
// the window's shape, held between the narrowest and the widest. A window of another shape shows bars.
Vec2 CanvasFor(Vec2 window, bool portrait);

// In canvas units.
Vec2 Size();
bool IsPortrait();
void SetPortrait(bool portrait);

// A length in the coordinates of the node's item brought to the nearest whole number of the window's pixels, where the
// window draws through a graphics API and so samples a picture that stands on whole pixels without filtering;
// elsewhere (the software scene graph) as it is. Its own scale or an ancestor's may shrink the item (a panel fitted to
// a narrow window): whole pixels as it stands once its poses' scales end, so that what moves by that length inside it
// stays on the pixels it stood on.
float ToWholePixels(float units, const Node& within);
// A length brought to the nearest whole number at that many pixels a unit; none leaves it as it is.
float ToWholePixels(float units, double pixels_per_unit);

// Screen points are canvas units from the bottom left; world points are world units from the middle.
Vec2 ToWorld(Vec2 screen_point);
Vec2 FromWorld(Vec2 world_point);
bool Contains(Vec2 screen_point);

// The part of the canvas that a notch or rounded corners leave whole, from the window's insets in pixels (left, top,
// right, bottom; none on the desktop unless given). Insets that leave nothing give an empty area.
struct Insets {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};
void SetSafeArea(Insets window_pixels);
// In canvas units from the bottom left.
Rect SafeArea();
bool InSafeArea(Vec2 screen_point);

// Shakes the picture of the scene, fading out; no position changes. A new shake replaces the running one.
void ShakeCamera(float strength, float seconds, int vibrato, float randomness_degrees = 90);

}  // namespace coral::screen
