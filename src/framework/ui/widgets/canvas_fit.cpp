#include "framework/ui/widgets/canvas_fit.h"

#include "framework/core/sys_defines.h"

namespace coral {

void UIAdaptive::Configure(const Value& fields) {
  if (const float width = fields["m_iBaseWidth"].AsFloat(); width > 0) base_size_.x = width;
  if (const float height = fields["m_iBaseHeight"].AsFloat(); height > 0) base_size_.y = height;
}

void UIAdaptive::Awake() {
  GetNode().SetLocalScale(Vec3(Vec2(Sys().ScreentWidth, Sys().ScreentHeight) / base_size_, 1));
}

void BackgroundAutoAdapt::Resize() {
  const Vec3 scale(Screen::Size() / Screen::kLandscape, 1);
  if (GetNode().LocalScale() != scale) GetNode().SetLocalScale(scale);
}

}  // namespace coral
