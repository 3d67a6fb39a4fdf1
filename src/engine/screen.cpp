/*
 * Works out the canvas for a window and converts points and lengths between canvas units, world
 * units and window pixels. The canvas size is read from the runtime's stage at the time of the
 * call, so a converted point holds only until the canvas changes shape. Orientation, safe insets
 * and the camera's shake are handed to Runtime, which keeps them.
 */
#include "engine/screen.h"

#include <QQuickItem>
#include <QSGRendererInterface>
#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "engine/qt/item_maps.h"
#include "engine/runtime.h"

namespace coral::screen {

Vec2 CanvasFor(Vec2 window, bool portrait) {
  const Vec2 reference = portrait ? kPortrait : kLandscape;
  if (!(window.x > 0) || !(window.y > 0)) return reference;
  const float short_side = std::min(reference.x, reference.y);
  // A landscape window of 3440 by 1440 has a shape of about 2.39, is held to 21:9 and gets a
  // canvas of 2520 by 1080; one of 1280 by 720 gets 1920 by 1080.
  const float shape = std::clamp(portrait ? window.y / window.x : window.x / window.y, kNarrowestShape, kWidestShape);
  const float long_side = std::round(short_side * shape);
  return portrait ? Vec2(short_side, long_side) : Vec2(long_side, short_side);
}

Vec2 Size() {
  const QQuickItem& stage = *Runtime::Get().stage;
  return {static_cast<float>(stage.width()), static_cast<float>(stage.height())};
}
float ToWholePixels(float units, const Node& within) {
  const Runtime& runtime = Runtime::Get();
  if (runtime.window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) return units;
  const double scale = ScaleOf(ItemToWindowUnscaled(within.Item()));
  return ToWholePixels(units, scale * runtime.window->effectiveDevicePixelRatio());
}

float ToWholePixels(float units, double pixels_per_unit) {
  // Written as a negation so that NaN is turned away along with zero and negatives. At 1.5 pixels
  // a unit, 10.3 units are 15.45 pixels, which round to 15 and give 10 units.
  if (!(pixels_per_unit > 0)) return units;
  return static_cast<float>(std::round(units * pixels_per_unit) / pixels_per_unit);
}

bool IsPortrait() { return Runtime::Get().portrait; }
void SetPortrait(bool portrait) { Runtime::Get().SetPortrait(portrait); }

Vec2 ToWorld(Vec2 screen_point) { return (screen_point - Size() / 2.0f) / kCanvasUnitsPerWorldUnit; }
Vec2 FromWorld(Vec2 world_point) { return world_point * kCanvasUnitsPerWorldUnit + Size() / 2.0f; }

bool Contains(Vec2 screen_point) {
  const Vec2 size = Size();
  // The far edges lie outside: a canvas 1920 wide holds x from 0 up to, but not including, 1920.
  return screen_point.x >= 0 && screen_point.y >= 0 && screen_point.x < size.x && screen_point.y < size.y;
}

void SetSafeArea(Insets window_pixels) {
  Runtime& runtime = Runtime::Get();
  runtime.safe_insets = {std::max(window_pixels.left, 0), std::max(window_pixels.top, 0),
                         std::max(window_pixels.right, 0), std::max(window_pixels.bottom, 0)};
  runtime.FitCanvas();
}

Rect SafeArea() { return Runtime::Get().SafeArea(); }

bool InSafeArea(Vec2 screen_point) { return SafeArea().Contains(screen_point); }

void ShakeCamera(float strength, float seconds, int vibrato, float randomness_degrees) {
  Runtime::Shake& shake = Runtime::Get().shake;
  // Cleared ahead of the check, so that a call without strength or length stops the running shake.
  shake = {};
  if (!(seconds > 0) || !(strength > 0)) return;
  shake.strength = strength;
  shake.seconds = seconds;
  shake.vibrato = vibrato;
  shake.randomness = randomness_degrees;
}

}  // namespace coral::screen
