// How a tween's progress is shaped.
#pragma once

namespace coral {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

float ApplyEase(Ease ease, float progress);

// A point of a keyed curve, with the curve's slope there.
struct CurveKey {
  float time = 0;
  float value = 0;
  float slope = 0;
};

}  // namespace coral
