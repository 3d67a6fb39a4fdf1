/*
 * Switches the named parts of a seat's laser between an aiming look and a firing look, and turns
 * the aiming part. Cast sets the first look and Fire the second, each naming the parts it shows
 * and hides, so neither relies on what was shown before. Parts are looked up by name at each use,
 * and a missing one is skipped.
 */
#include "room/scene/laser_gun_effect.h"

#include "base/format.h"
#include "engine/screen.h"
#include "engine/widgets/label.h"
#include "room/model/heading.h"
#include "room/scene/cannon_ctrl.h"

namespace coral {

Ref<Node> LaserGunEffect::Part(std::string_view name) { return GetNode().FindDeep(name); }

void LaserGunEffect::Show(std::string_view name, bool shown) {
  if (const Ref<Node> part = Part(name)) part->SetActive(shown);
}

void LaserGunEffect::Cast() {
  Show("Img", true);
  Show("Eff_nengliangpao_xuli", true);
  Show("Eff_nengliangpao_jiguang", false);
  if (const Ref<Node> turning = Part("rotate")) turning->SetAngle(0);
  Show("tips", true);
}

void LaserGunEffect::Fire() {
  Show("tips", false);
  Show("Img", false);
  Show("Eff_nengliangpao_xuli", false);
  Show("Eff_nengliangpao_jiguang", true);
}

void LaserGunEffect::SetTime(int seconds) {
  if (const Ref<Node> text = Part("timeCount")) {
    if (const Ref<ui::Label> label = text->Get<ui::Label>()) label->SetText(Format("({0}秒后将自动发射)", seconds));
  }
}

double LaserGunEffect::CalculateAngleDirection(Vec2 target) const {
  const Vec3 world = GetNode().Position();
  // The target is a screen point, so the node's world place is converted before the two are
  // compared.
  return CannonAim(screen::FromWorld({world.x, world.y}), target);
}

void LaserGunEffect::RectifyRotation(Vec2 target) {
  if (const Ref<Node> turning = Part("rotate")) {
    // An aim equal to kRestAngle turns the part to 0, the angle that Cast sets.
    turning->SetAngle(static_cast<float>(CalculateAngleDirection(target)) - CannonCtrl::kRestAngle);
  }
}

void LaserGunEffect::RectifyRotation(float angle) {
  if (const Ref<Node> turning = Part("rotate")) turning->SetLocalAngle(angle);
}

}  // namespace coral
