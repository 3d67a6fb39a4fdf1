#include "framework/ui/widgets/canvas_fit.h"

#include <algorithm>

#include "framework/core/sys_defines.h"

namespace coral {

void UIAdaptive::Configure(const Value& fields) {
  if (const float width = fields["m_iBaseWidth"].AsFloat(); width > 0) base_size_.x = width;
  if (const float height = fields["m_iBaseHeight"].AsFloat(); height > 0) base_size_.y = height;
}

void UIAdaptive::Awake() {
  GetNode().SetLocalScale(Vec3(Vec2(Sys().screent_width, Sys().screent_height) / base_size_, 1));
}

// The larger of the two ratios on both axes: a canvas of another shape than the picture's crops it about its pivot and
// never stretches its art, and at 16:9 either ratio is the other.
void BackgroundAutoAdapt::Resize() {
  const Vec2 ratio = screen::Size() / screen::kLandscape;
  const float cover = std::max(ratio.x, ratio.y);
  const Vec3 scale(cover, cover, 1);
  if (GetNode().LocalScale() != scale) GetNode().SetLocalScale(scale);
}

}  // namespace coral
