/*
 * Keeps another player's cannon and info panel in step with bus events: rotation events turn
 * barrels or point them at fish, laser events fire the laser effect. OnStart registers the
 * listeners and OnRelease drops them. The button handler and the per-frame check share is_open.
 */
#include "room/scene/fishing_site_other.h"

#include "base/format.h"
#include "base/saturating.h"
#include "engine/input.h"
#include "engine/widgets/label.h"
#include "framework/core/message_center.h"
#include "framework/ui/event_trigger_listener.h"
#include "framework/ui/vorn_helper.h"
#include "room/model/room_player_events.h"

namespace coral {
namespace {

void SetLabel(const Node& seat, std::string_view name, const std::string& text) {
  if (const Ref<Node> node = seat.FindDeep(name)) {
    if (const Ref<ui::Label> label = node->Get<ui::Label>()) label->SetText(text);
  }
}

}  // namespace

void FishingSiteOther::OnStart() {
  SetLabel(GetNode(), "txtLevel", Format("LV{0}", room_player->level));
  SetLabel(GetNode(), "txtName", room_player->nick_name);
  CreateCannoById(room_player->canno_id, false);
  if (const Ref<Node> button = GetNode().FindDeep("btnRoomPlayerInfo")) {
    EventTriggerListener::Get(*button).SetEventHandle(EnumTouchEventType::OnClick,
                                                      [this](Node&, const PointerEvent&) { OnBtnRoomPlayerInfo(); });
  }
  Bus().AddListener<GunRotated>(*this, &FishingSiteOther::OnGunRotationChanged);
  Bus().AddListener<OtherUsedLaser>(*this, [this](const OtherUsedLaser& event) {
    if (event.Player != room_player) return;
    OtherFireLaserGun(SaturatingSub(event.Angle, static_cast<int32_t>(CannonCtrl::kRestAngle)));
  });
}

void FishingSiteOther::OnRelease() { Bus().RemoveListeners(*this); }

void FishingSiteOther::OnBtnRoomPlayerInfo() {
  is_open = !is_open;
  ShowChild("imgRoomPlayerInfo", is_open);
}

void FishingSiteOther::OnUpdate() {
  if (is_open && input::PointerHeld() && !vorn_helper::IsPointerOverUIObject()) {
    is_open = false;
    ShowChild("imgRoomPlayerInfo", false);
  }
}

void FishingSiteOther::OnGunRotationChanged(const GunRotated& event, const Message& message) {
  // The bus brings the rotation events of other players too, so the sender must be this seat's own
  // player object.
  if (!room_player || message.sender.AsRef<RoomPlayer>().Get() != room_player.get()) return;
  const auto& angles = event.Angle;
  if (angles) {
    for (size_t i = 0; i < angles->size(); ++i) {
      // Clone barrels start at index 1: with clones, entry 0 goes to cannon 1 and entry 2 to
      // cannon 3; without them cannon 0 takes entry 0.
      CannonCtrl* cannon = GetCannoCtrl(is_clone ? static_cast<int32_t>(i + 1) : 0);
      if (!cannon || !cannon->Model()) continue;
      // The model turns relative to the rest angle while shoot_angle keeps the reported one, so a
      // report equal to kRestAngle gives a local angle of 0.
      cannon->Model()->SetLocalAngle(static_cast<float>((*angles)[i]) - CannonCtrl::kRestAngle);
      cannon->shoot_angle = (*angles)[i];
      if (!is_clone) break;
    }
  }
  const auto& fish = event.FishIdArray;
  if (fish) {
    for (size_t i = 0; i < fish->size(); ++i) {
      CannonCtrl* cannon = GetCannoCtrl(is_clone ? static_cast<int32_t>(i + 1) : 0);
      if (cannon) cannon->DirectToFish((*fish)[i]);
    }
  }
}

}  // namespace coral
