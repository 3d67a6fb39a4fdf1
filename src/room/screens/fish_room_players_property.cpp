/*
 * Keeps the seat panels of a room in step with the players the room module holds. Start seats the
 * players already present, and after that join and leave messages fill and clear seats. Currency,
 * diamond and match messages lead back to DrawFigures, which reads the sender's RoomPlayer instead
 * of the change itself. Panels, text references, punch tweens and seat controllers all share the
 * client seat number as index, so it is checked against kPlayerCount before use.
 */
#include "room/screens/fish_room_players_property.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "framework/core/message_center.h"
#include "framework/core/sys_defines.h"
#include "room/model/bullet_events.h"
#include "room/model/fishing_room_module.h"
#include "room/model/room_player_events.h"
#include "room/scene/fishing_site_ctrl.h"
#include "room/scene/fishing_site_self.h"
#include "room/scene/room_links.h"
#include "room/scene/seat_factory.h"
#include "room/screens/room_layers.h"

namespace coral {
namespace {

constexpr std::string_view kMagicIcon = "UI/Icon/Item/Ico_Common_Magic_00";
constexpr float kPunch = 0.3f;
constexpr float kPunchSeconds = 0.2f;
constexpr int kPunchVibrato = 10;

}  // namespace

void FishRoomPlayersProperty::Awake() {
  // With no row for the room, room_type_ keeps its default, Common.
  if (const auto room = TFishRoomHelper::GetRow(Sys().room_config_id)) room_type_ = room->Type;
  for (int32_t seat = 0; seat < kPlayerCount; ++seat) {
    txt_integral_[seat] = Seat(seat).Child("txtIntegral");
    txt_bullet_[seat] = Seat(seat).Child("txtBullet");
    Node& gold = Seat(seat).Child("txtGold");
    // Built once and left paused. With auto-kill off the tween outlives its first run, so
    // OnPlayerCurrencyChanged can restart it for each gain.
    gold_punch_[seat] = Animate(gold).PunchScale(Vec3(kPunch), kPunchSeconds, kPunchVibrato).SetAutoKill(false).Pause();
  }
}

void FishRoomPlayersProperty::Start() {
  if (const FishingRoomModule* module = RoomModuleOrNull()) {
    // Walks a copy of the list, so a change to the module's own list while seats are being made
    // cannot break the loop.
    for (const RoomPlayerPtr& player : std::vector(module->RoomPlayerList())) CreatePlayerByRoomPlayer(player);
  }
  Bus().AddListener<PlayerJoined>(*this, &FishRoomPlayersProperty::PlayerJoin);
  Bus().AddListener<PlayerLeft>(*this, &FishRoomPlayersProperty::PlayerLeave);
  Bus().AddListener<RoomCurrencyChanged>(*this, &FishRoomPlayersProperty::OnPlayerCurrencyChanged);
  // One handler serves three message types: the change is ignored and all figures of the sender's
  // seat are drawn again.
  const auto redraw = [this](const auto& /*change*/, const Message& message) { DrawSender(message); };
  Bus().AddListener<GameIntegralChanged>(*this, redraw);
  Bus().AddListener<MatchBulletsLeft>(*this, redraw);
  Bus().AddListener<RoomDiamondChanged>(*this, redraw);
}

Node& FishRoomPlayersProperty::Seat(int32_t site_id) const { return GetNode().Child(Format("site{0}", site_id)); }

int32_t FishRoomPlayersProperty::SeatOf(const Message& message) {
  const Ref<RoomPlayer> player = message.sender.AsRef<RoomPlayer>();
  if (!player) return -1;
  const int32_t seat = player->GetClientSeat();
  return ValidSeat(seat) ? seat : -1;
}

void FishRoomPlayersProperty::SetLabel(Node& label, int64_t value) const {
  label.Require<ui::Label>().SetText(std::to_string(value));
}

void FishRoomPlayersProperty::CreatePlayerByRoomPlayer(const RoomPlayerPtr& player) {
  if (!player) return;
  const int32_t seat = player->GetClientSeat();
  if (!ValidSeat(seat)) {
    log::Error("座位 {0} 不存在", seat);
    return;
  }
  Node& area = Seat(seat);
  const Ref<Node> gold_box = area.Child("txtGold").Parent();
  const Ref<Node> bullet_box = area.Child("txtBullet").Parent();
  const bool own = player->IsPlayerself();
  switch (room_type_) {
    case EnumFishingRoomType::Common:
      gold_box->SetActive(true);
      break;
    case EnumFishingRoomType::RewardMatch:
    case EnumFishingRoomType::FreeMatch:
      // Both match types share this case, but only RewardMatch shows the gold box.
      if (room_type_ == EnumFishingRoomType::RewardMatch) gold_box->SetActive(true);
      if (own) {
        // From here on the own seat's entries point at the room-wide texts, so DrawFigures and
        // GetTxtIntegralPosBySite use those. This has to happen before DrawFigures runs below.
        txt_integral_[seat] = GetNode().Child("txtRewardIntegral");
        txt_bullet_[seat] = GetNode().Child("txtRewardBullet");
        GetNode().Child("rectRewardRoom").SetActive(true);
      } else {
        bullet_box->SetActive(true);
      }
      break;
    case EnumFishingRoomType::Energy:
      gold_box->SetActive(true);
      // Coins are shown as magic in the whole room, so the icon is swapped at every seat, not just
      // this player's.
      for (int32_t i = 0; i < kPlayerCount; ++i) Seat(i).Child("imgGold").Require<ui::Image>().SetPicture(kMagicIcon);
      break;
  }
  FishingSiteCtrl* made = seat_factory::CreateSeat(player);
  // The own seat's relief panel is a panel of the room, over its buttons, though its seat is in the sea.
  if (auto* own = dynamic_cast<FishingSiteSelf*>(made)) {
    if (const Ref<Node> relief = own->ReliefPanel()) LiftIntoLayer(GetNode(), *relief, RoomLayer::Panels);
  }
  DrawFigures(*player, seat);
  area.Child("Name").Require<ui::Label>().SetText(player->nick_name);
  area.SetActive(true);
  area.Child("PlayerData").SetActive(true);
  GetNode().Child(Format("AwaitPlayer{0}", seat)).SetActive(false);
  // When no controller was made, the old entry is erased, so that GetSiteCtrlBySiteId does not
  // hand out the one of an earlier player.
  if (made) {
    dic_seat_ctrls_[seat] = Ref<FishingSiteCtrl>(*made);
  } else {
    dic_seat_ctrls_.erase(seat);
  }
}

FishingSiteCtrl* FishRoomPlayersProperty::GetSiteCtrlBySiteId(int32_t site_id) const {
  const auto found = dic_seat_ctrls_.find(site_id);
  if (found == dic_seat_ctrls_.end() || !found->second) return nullptr;
  return found->second.Get();
}

Vec3 FishRoomPlayersProperty::GetTxtGoldPosBySiteId(int32_t site_id) const {
  // A seat out of range gives the zero vector, which a caller cannot tell from a real position at
  // the origin.
  if (!ValidSeat(site_id)) return {};
  return Seat(site_id).Child("txtGold").Position();
}

Vec3 FishRoomPlayersProperty::GetTxtIntegralPosBySite(int32_t site_id) const {
  if (!ValidSeat(site_id) || !txt_integral_[site_id]) return {};
  return txt_integral_[site_id]->Position();
}

void FishRoomPlayersProperty::PlayerJoin(const PlayerJoined& event) { CreatePlayerByRoomPlayer(event.Player); }

void FishRoomPlayersProperty::PlayerLeave(const PlayerLeft& event) {
  const RoomPlayerPtr& player = event.Player;
  if (!player) return;
  const int32_t seat = player->GetClientSeat();
  if (!ValidSeat(seat)) return;
  Node& area = Seat(seat);
  area.SetActive(false);
  area.Child("PlayerData").SetActive(false);
  GetNode().Child(Format("AwaitPlayer{0}", seat)).SetActive(true);
  // The controller is told before its entry is erased, because the lookup needs the entry. An
  // empty seat has none and is passed over.
  if (FishingSiteCtrl* ctrl = GetSiteCtrlBySiteId(seat)) ctrl->PlayerLeave();
  dic_seat_ctrls_.erase(seat);
}

// The seat's figures as its player holds them; a negative count shows as 0.
void FishRoomPlayersProperty::DrawFigures(const RoomPlayer& player, int32_t seat) {
  Node& area = Seat(seat);
  SetLabel(area.Child("txtGold"), std::max<int64_t>(player.currency, 0));
  SetLabel(area.Child("txtDiamond"), std::max<int64_t>(player.diamond, 0));
  // Unlike the other three figures, the integral is shown as it is, without the floor of 0.
  if (txt_integral_[seat]) SetLabel(*txt_integral_[seat], player.game_integral);
  if (txt_bullet_[seat]) SetLabel(*txt_bullet_[seat], std::max<int64_t>(player.bullets_left, 0));
}

void FishRoomPlayersProperty::DrawSender(const Message& message) {
  const int32_t seat = SeatOf(message);
  if (seat >= 0) DrawFigures(*message.sender.AsRef<RoomPlayer>(), seat);
}

// A gain punches the coins.
void FishRoomPlayersProperty::OnPlayerCurrencyChanged(const RoomCurrencyChanged& event, const Message& message) {
  const int32_t seat = SeatOf(message);
  // The new value is floored at 0 before the comparison, to match what the label shows. Going from
  // 100 to 150 punches; 100 to 80 does not, and neither does 0 to -5, which still shows 0.
  if (seat >= 0 && event.OldValue < std::max<int64_t>(event.NewValue, 0)) gold_punch_[seat].Restart();
  DrawSender(message);
}

}  // namespace coral
