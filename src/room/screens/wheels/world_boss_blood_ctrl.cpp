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
  Log::Error("世界boss血量 {0}% 超出范围", blood);
  return std::clamp(blood, 0, kFullBlood);
}

void WorldBossBloodCtrl::OnAwake() {
  for (const Ref<Node>& layer : Child("BloodBg").Children()) lstRectBlood.push_back(layer);
  Listen<BossBloodChanged>(&WorldBossBloodCtrl::onBloodChange);
  Listen(MsgType::ROOM_BOSS_DESTROY, &WorldBossBloodCtrl::onBossDestroy);
}

void WorldBossBloodCtrl::Init(const TFishBoss& config, int32_t blood) {
  SetText("BossName", config.Name);
  leftBlood = Checked(blood);
  SetText("LeftBlood", Format("{0}%", leftBlood));
  uiBlood = static_cast<float>(leftBlood) * kTenthsPerPercent;
  setSlider();
}

void WorldBossBloodCtrl::setSlider() {
  const auto layer = static_cast<size_t>(std::floor(uiBlood / kTenthsPerLayer));
  if (layer >= lstRectBlood.size()) return;
  ui::Slider& slider = Slider("BloodBg");
  slider.SetFillNode(*lstRectBlood[layer]);
  for (size_t above = lstRectBlood.size() - 1; above > layer; --above) lstRectBlood[above]->SetActive(false);
  slider.SetValue(std::fmod(uiBlood, kTenthsPerLayer));
  SetText("LeftSlider", Format("x{0}", layer + 1));
}

void WorldBossBloodCtrl::OnUpdate(float /*seconds*/) {
  Show("Blood", leftBlood > 0);
  Show("Final", leftBlood <= 0);
  const float target = static_cast<float>(leftBlood) * kTenthsPerPercent;
  if (uiBlood <= target) return;
  uiBlood += (target - uiBlood) * kEasePerFrame;
  if (uiBlood >= 0) setSlider();
}

void WorldBossBloodCtrl::onBloodChange(const BossBloodChanged& event) {
  leftBlood = Checked(event.NewValue);
  SetText("LeftBlood", Format("{0}%", leftBlood));
}

void WorldBossBloodCtrl::onBossDestroy() { GetNode().Destroy(); }

}  // namespace coral
