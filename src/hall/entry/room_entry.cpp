/*
 * Decides whether a player may enter a room type and drives the quick entry. One refusal rule
 * serves the box, the yes-or-no check and the choice of the best room, so the three cannot
 * disagree. The quick entry picks a room, leaves its site and id in the shared Sys() state and
 * then joins the fishing group; the enter request goes out only from the action that follows the
 * join.
 */
#include "hall/entry/room_entry.h"

#include "account/game_player.h"
#include "account/login_module.h"
#include "account/net_controller.h"
#include "account/requests/gate_requests.h"
#include "content/tables/room_tables.h"
#include "framework/ui/screen_kit.h"

namespace coral::room_entry {
namespace {

constexpr int kBoxSeconds = 10;
constexpr int32_t kNone = -1;

void ShowBox(std::string text) {
  UI().OpenMessageBoxUI(
      {.content = std::move(text), .count_time = kBoxSeconds, .message_type = EnumMessageBoxType::OkCancel});
}

}  // namespace

// Equality is enough: with an Unlock of 100, a gun value of 100 may enter and 99 may not.
bool GunLocked(const TFishRoom& room, int64_t unlocked_gun) { return unlocked_gun < room.Unlock; }

std::optional<std::string> Refusal(const TFishRoom& room, int64_t unlocked_gun, int64_t gold) {
  // The gun comes before the gold, so a player who lacks both is told about the gun.
  if (GunLocked(room, unlocked_gun)) return Format("至少解锁{0}倍炮台才可进入游戏！", room.Unlock);
  if (gold < room.LimitMinCurrency) return "金币不足";
  return std::nullopt;
}

std::optional<std::string> Refusal(const TFishRoom& room, const GamePlayer& player) {
  return Refusal(room, player.un_lock_gun, player.currency);
}

bool Check(const TFishRoom& room, const GamePlayer& player) {
  auto refusal = Refusal(room, player);
  if (refusal) ShowBox(std::move(*refusal));
  // Moving the text out does not empty the optional, so this still tells a refusal from none.
  return !refusal;
}

std::shared_ptr<const TFishRoom> BestOrdinaryRoom(const std::vector<std::shared_ptr<TFishRoom>>& rooms,
                                                  int64_t unlocked_gun, int64_t gold) {
  std::shared_ptr<const TFishRoom> best;
  for (const auto& room : rooms) {
    // A later match replaces an earlier one. With gold 2000 and unlocked rooms asking for 0, 1000
    // and 5000 in that order, the second is returned; the result is the best room only if the rows
    // run from low to high.
    if (room->Type == EnumFishingRoomType::Common && !Refusal(*room, unlocked_gun, gold)) best = room;
  }
  return best;
}

std::shared_ptr<const TFishRoom> BestOrdinaryRoom(const GamePlayer& player) {
  return BestOrdinaryRoom(TFishRoomHelper::Rows(), player.un_lock_gun, player.currency);
}

void QuickEntrance() {
  const auto room = BestOrdinaryRoom(*Controller().player);
  if (!room) {
    ShowBox("金币不足");
    return;
  }
  Sys().site_id = kFishingSiteId;
  Sys().room_config_id = room->Id;
  // The site is read from Sys() when this runs, after the join, and not when the button was
  // pressed.
  JoinFishing([] { Net().SendEnterSiteReq(Sys().site_id, kNone, kNone, kNone); });
}

void JoinFishing(std::function<void()> then) {
  Login().AccessServiceReq(kFishingGroupId, EnumAccessServiceType::JoinGame,
                           [then = std::move(then)](const std::string&) { then(); });
}

bool KeptOut(int32_t businessman_switch, bool businessman) { return businessman_switch == 1 && businessman; }

bool MayPlay(const GamePlayer& player) {
  if (!KeptOut(Sys().businessman_game_switch, player.is_businessman)) return true;
  Toast(std::string(SysDefines::kBusinessmanNotGame));
  return false;
}

}  // namespace coral::room_entry
