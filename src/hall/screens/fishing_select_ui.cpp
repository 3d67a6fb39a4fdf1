/*
 * Sets up a button for each child of roomItem, keeps the player counts on them current and turns a
 * tap into a room. Names and counts find their button by its place in kRoomIds, while locks and
 * taps go by the digit in the button's name, so the order of the children and their names must
 * agree. The counts are asked for at the start and then on a timer, and the answer comes back as
 * an event.
 */
#include "hall/screens/fishing_select_ui.h"

#include <optional>

#include "account/events/site_events.h"
#include "account/game_player.h"
#include "account/login_module.h"
#include "account/net_controller.h"
#include "base/log.h"
#include "content/tables/room_tables.h"
#include "framework/core/module_manager.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/room_select_ui.h"
#include "framework/ui/screen_kit.h"
#include "hall/entry/room_entry.h"
#include "hall/screens/player_info_ctrl.h"
#include "net/protocol/room/fishing_hall.h"
#include "room/model/fishing_main_module.h"

namespace coral {
namespace {

constexpr int32_t kNone = -1;
constexpr TouchOptions kLockClicks{.lock_all = 0.5f};

// The room type a button stands for: the digit its name ends in counts the types from 1.
std::optional<int> RoomIdOf(const Node& button) {
  const std::optional<int> room_id = room_choice_rules::RoomIdOfButton(button.Name());
  if (!room_id) log::Error("按钮 {0} 不代表房间类型", button.Name());
  return room_id;
}

std::shared_ptr<const TFishRoom> RoomOf(int room_id) {
  auto row = TFishRoomHelper::GetRow(room_id);
  if (!row) log::Error("房间配置 {0} 不存在", room_id);
  return row;
}

}  // namespace

void FishingSelectUI::OnStart() {
  Listen(msg_type::CLIENT_ROOM_USERCOUNT_SUMMARY_ACK, &FishingSelectUI::OnRoomUserCountAck);
  ChildComponent<PlayerInfoCtrl>("Details");
  Node& items = Child("roomItem");
  for (int i = 0; i < items.ChildCount(); ++i) {
    Node& button = items.ChildAt(i);
    // Both lists grow by one entry a button, so one index means the same button in each.
    btn_list_.emplace_back(&button);
    txt_number_list_.emplace_back(&button.Child("Text/People/Font"));
    OnClick(button, &FishingSelectUI::OnBtnGame, kLockClicks);
    // The handler is given the button's place, because the node tapped is BtnSeat, whose name has
    // no room type in it.
    OnClick(
        button.Child("Text/BtnSeat"), [this, i] { OnBtnSelect(i); }, kLockClicks);
    // A child beyond the known types keeps its handlers but gets no name or gun range.
    if (i >= static_cast<int>(kRoomIds.size())) continue;
    if (const auto room = RoomOf(kRoomIds[i])) {
      SetText(button.Child("Text/Font"), room->RoomName);
      SetText(button.Child("Text/Magnification"), vorn_helper::NumberFormat(room->MinGun, 2, false) + " - " +
                                                      vorn_helper::NumberFormat(room->MaxGun, 2, false));
    }
  }
  // Goes through btn_list_, so it has to follow the loop that fills it.
  InitBtnGame();
  Modules().Require<FishingMainModule>().SendRoomUserCountSummaryReq();
}

void FishingSelectUI::OnUpdate(float seconds) {
  refresh_count_ += seconds;
  if (!room_choice_rules::RefreshDue(refresh_count_)) return;
  Modules().Require<FishingMainModule>().SendRoomUserCountSummaryReq();
  // Starts again from 0 instead of keeping the excess, so one long frame leads to one request, not
  // several.
  refresh_count_ = 0;
}

void FishingSelectUI::InitBtnGame() {
  const GamePlayer& player = *Controller().player;
  for (const Ref<Node>& button : btn_list_) {
    const auto room_id = RoomIdOf(*button);
    const auto room = room_id ? RoomOf(*room_id) : nullptr;
    // The helpers have logged the reason; this button keeps the template's look and the others are
    // still set.
    if (!room) continue;
    const bool locked = room_entry::GunLocked(*room, player.un_lock_gun);
    Show(button->Child("Text/txtUnLock"), locked);
    // Only the seat button is switched off. A tap on the room button still reaches
    // room_entry::Check, which decides there.
    Button(button->Child("Text/BtnSeat")).SetInteractable(!locked);
  }
}

void FishingSelectUI::OnRoomUserCountAck() {
  for (const auto& info : Modules().Require<FishingMainModule>().GetRoomUserSummary()) {
    // The reply names room types by their table id; a type this screen does not show is passed over.
    const std::optional<size_t> place = room_choice_rules::PlaceOfRoomId(info.config_id);
    // The place is also checked against the labels, since the template may have fewer buttons than
    // there are room types.
    if (!place || *place >= txt_number_list_.size()) continue;
    SetText(*txt_number_list_[*place], vorn_helper::NumberFormat(info.total_count, 2, false));
  }
}

void FishingSelectUI::OnBtnGame(Node& button) {
  const auto room_id = RoomIdOf(button);
  const auto room = room_id ? RoomOf(*room_id) : nullptr;
  if (!room || !room_entry::Check(*room, *Controller().player)) return;
  // Stored only after the check has passed, so a refused tap leaves the earlier choice in place.
  Sys().room_config_id = *room_id;
  Net().SendEnterSiteReq(Sys().site_id, kNone, kNone, kNone);
}

void FishingSelectUI::OnBtnSelect(int index) {
  if (index < 0 || index >= static_cast<int>(btn_list_.size())) return;
  const auto room_id = RoomIdOf(*btn_list_[index]);
  const auto room = room_id ? RoomOf(*room_id) : nullptr;
  if (!room || !room_entry::Check(*room, *Controller().player)) return;
  Sys().room_config_id = *room_id;
  UI().OpenUI(enum_ui_type::RoomSelectUI, {Sys().room_config_id});
}

void FishingSelectUI::OnBtnRelease() {
  // The screen stays until the loading screen has brought the lobby back.
  Login().AccessServiceReq(kFishingGroupId, EnumAccessServiceType::QuitGame,
                           [](const std::string&) { UI().SwitchScreen(enum_ui_type::MainUI); });
}

}  // namespace coral
