/*
 * Keeps two values for the boss's blood: the reported per cent, which the text shows at once, and
 * the shown tenths, which follow it frame by frame. Events change only the first; OnUpdate moves
 * the second towards it and redraws the layers.
 */
#include "room/screens/wheels/world_boss_blood_ctrl.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/log.h"
#include "room/model/fish_events.h"

namespace coral {
namespace {

constexpr float kTenthsPerPercent = 10;
constexpr float kTenthsPerLayer = 100;
// Of the gap to the reported blood, what one frame closes.
constexpr float kEasePerFrame = 0.025f;

}  // namespace

int32_t WorldBossBloodCtrl::Checked(int32_t blood) {
  if (blood >= 0 && blood <= kFullBlood) return blood;
  log::Error("世界boss血量 {0}% 超出范围", blood);
  return std::clamp(blood, 0, kFullBlood);
}

void WorldBossBloodCtrl::OnAwake() {
  // The children's order is the layers' order, the first being the lowest ten per cent. Init draws
  // the bar from this list.
  for (const Ref<Node>& layer : Child("BloodBg").Children()) lst_rect_blood_.push_back(layer);
  Listen<BossBloodChanged>(&WorldBossBloodCtrl::OnBloodChange);
  Listen(msg_type::ROOM_BOSS_DESTROY, &WorldBossBloodCtrl::OnBossDestroy);
}

void WorldBossBloodCtrl::Init(const TFishBoss& config, int32_t blood) {
  SetText("BossName", config.Name);
  left_blood_ = Checked(blood);
  SetText("LeftBlood", Format("{0}%", left_blood_));
  // Starts at the reported value, so that a boss met half-way does not ease down from full.
  ui_blood_ = static_cast<float>(left_blood_) * kTenthsPerPercent;
  SetSlider();
}

void WorldBossBloodCtrl::SetSlider() {
  // 437 tenths give layer 4, filled to 37 of 100, and the text "x5".
  const auto layer = static_cast<size_t>(std::floor(ui_blood_ / kTenthsPerLayer));
  // Leaves the bar as it stands when no child matches, and keeps the size below from being 0.
  if (layer >= lst_rect_blood_.size()) return;
  ui::Slider& slider = Slider("BloodBg");
  slider.SetFillNode(*lst_rect_blood_[layer]);
  // Hides every layer above, since one big loss can pass several at once.
  for (size_t above = lst_rect_blood_.size() - 1; above > layer; --above) lst_rect_blood_[above]->SetActive(false);
  slider.SetValue(std::fmod(ui_blood_, kTenthsPerLayer));
  SetText("LeftSlider", Format("x{0}", layer + 1));
}

void WorldBossBloodCtrl::OnUpdate(float /*seconds*/) {
  Show("Blood", left_blood_ > 0);
  Show("Final", left_blood_ <= 0);
  const float target = static_cast<float>(left_blood_) * kTenthsPerPercent;
  // The bar only eases downwards.
  if (ui_blood_ <= target) return;
  // The step shrinks with the gap: 100 tenths close by 2.5 in the first frame, then by about 2.4.
  // It counts frames, not seconds.
  ui_blood_ += (target - ui_blood_) * kEasePerFrame;
  if (ui_blood_ >= 0) SetSlider();
}

void WorldBossBloodCtrl::OnBloodChange(const BossBloodChanged& event) {
  left_blood_ = Checked(event.NewValue);
  SetText("LeftBlood", Format("{0}%", left_blood_));
}

void WorldBossBloodCtrl::OnBossDestroy() { GetNode().Destroy(); }

}  // namespace coral
