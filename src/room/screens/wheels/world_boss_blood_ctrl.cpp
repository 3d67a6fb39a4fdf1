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
  for (const Ref<Node>& layer : Child("BloodBg").Children()) lstRectBlood_.push_back(layer);
  Listen<BossBloodChanged>(&WorldBossBloodCtrl::OnBloodChange);
  Listen(msg_type::ROOM_BOSS_DESTROY, &WorldBossBloodCtrl::OnBossDestroy);
}

void WorldBossBloodCtrl::Init(const TFishBoss& config, int32_t blood) {
  SetText("BossName", config.Name);
  leftBlood_ = Checked(blood);
  SetText("LeftBlood", Format("{0}%", leftBlood_));
  uiBlood_ = static_cast<float>(leftBlood_) * kTenthsPerPercent;
  SetSlider();
}

void WorldBossBloodCtrl::SetSlider() {
  const auto layer = static_cast<size_t>(std::floor(uiBlood_ / kTenthsPerLayer));
  if (layer >= lstRectBlood_.size()) return;
  ui::Slider& slider = Slider("BloodBg");
  slider.SetFillNode(*lstRectBlood_[layer]);
  for (size_t above = lstRectBlood_.size() - 1; above > layer; --above) lstRectBlood_[above]->SetActive(false);
  slider.SetValue(std::fmod(uiBlood_, kTenthsPerLayer));
  SetText("LeftSlider", Format("x{0}", layer + 1));
}

void WorldBossBloodCtrl::OnUpdate(float /*seconds*/) {
  Show("Blood", leftBlood_ > 0);
  Show("Final", leftBlood_ <= 0);
  const float target = static_cast<float>(leftBlood_) * kTenthsPerPercent;
  if (uiBlood_ <= target) return;
  uiBlood_ += (target - uiBlood_) * kEasePerFrame;
  if (uiBlood_ >= 0) SetSlider();
}

void WorldBossBloodCtrl::OnBloodChange(const BossBloodChanged& event) {
  leftBlood_ = Checked(event.NewValue);
  SetText("LeftBlood", Format("{0}%", leftBlood_));
}

void WorldBossBloodCtrl::OnBossDestroy() { GetNode().Destroy(); }

}  // namespace coral
