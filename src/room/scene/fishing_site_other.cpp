#include "room/scene/fishing_site_other.h"

#include "base/format.h"
#include "base/saturating.h"
#include "engine/input.h"
#include "engine/widgets/label.h"
#include "framework/core/message_center.h"
#include "framework/ui/vorn_helper.h"
#include "room/model/room_player_events.h"

namespace coral {
namespace {

constexpr float kRestAngle = 90;

void SetLabel(const Node& seat, std::string_view name, const std::string& text) {
  if (const Ref<Node> node = seat.FindDeep(name)) {
    if (const Ref<ui::Label> label = node->Get<ui::Label>()) label->SetText(text);
  }
}

}  // namespace

void FishingSiteOther::OnStart() {
  SetLabel(GetNode(), "txtLevel", Format("LV{0}", roomPlayer->Level));
  SetLabel(GetNode(), "txtName", roomPlayer->NickName);
  CreateCannoById(roomPlayer->CannoId, false);
  Bus().AddListener<GunRotated>(*this, &FishingSiteOther::onGunRotationChanged);
  Bus().AddListener<OtherUsedLaser>(*this, [this](const OtherUsedLaser& event) {
    if (event.Player != roomPlayer) return;
    otherFireLaserGun(SaturatingSub(event.Angle, static_cast<int32_t>(kRestAngle)));
  });
}

void FishingSiteOther::OnRelease() { Bus().RemoveListeners(*this); }

void FishingSiteOther::onBtnRoomPlayerInfo() {
  IsOpen = !IsOpen;
  ShowChild("imgRoomPlayerInfo", IsOpen);
}

void FishingSiteOther::OnUpdate() {
  if (IsOpen && Input::PointerHeld() && !VornHelper::IsPointerOverUIObject()) {
    IsOpen = false;
    ShowChild("imgRoomPlayerInfo", false);
  }
}

void FishingSiteOther::onGunRotationChanged(const GunRotated& event, const Message& message) {
  if (!roomPlayer || message.Sender.AsRef<RoomPlayer>().Get() != roomPlayer.get()) return;
  const auto& angles = event.Angle;
  if (angles) {
    for (size_t i = 0; i < angles->size(); ++i) {
      CannonCtrl* cannon = GetCannoCtrl(isClone ? static_cast<int32_t>(i + 1) : 0);
      if (!cannon || !cannon->Model()) continue;
      cannon->Model()->SetLocalAngle(static_cast<float>((*angles)[i]) - kRestAngle);
      cannon->shootAngle = (*angles)[i];
      if (!isClone) break;
    }
  }
  const auto& fish = event.FishIdArray;
  if (fish) {
    for (size_t i = 0; i < fish->size(); ++i) {
      CannonCtrl* cannon = GetCannoCtrl(isClone ? static_cast<int32_t>(i + 1) : 0);
      if (cannon) cannon->DirectToFish((*fish)[i]);
    }
  }
}

}  // namespace coral
