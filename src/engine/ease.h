// How a tween's progress is shaped.
#pragma once

#include <vector>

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

// The curve's value at `time`: Hermite between the keys around it, and the end keys' values beyond them. The keys are
// in order of time; an empty curve is 0.
float EvaluateCurve(const std::vector<CurveKey>& curve, float time);

}  // namespace coral
