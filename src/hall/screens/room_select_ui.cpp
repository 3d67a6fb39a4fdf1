/*
 * Shows the rooms of one room type and enters the one tapped. A page change or the timer requests
 * ten rooms; when the reply's event arrives, RoomUserCountDetailAck fills the rows from the two
 * lists that the fishing module holds. A tap must pass the block, the table lookup and the entry
 * check before it goes to EnterRoom, directly or through the keypad. The request and the room
 * number sent both depend on cur_page_.
 */
#include "hall/screens/room_select_ui.h"

#include <functional>

#include "account/events/site_events.h"
#include "account/game_player.h"
#include "account/net_controller.h"
#include "base/log.h"
#include "content/tables/room_tables.h"
#include "engine/widgets/toggle.h"
#include "framework/core/module_manager.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/room_password_ui.h"
#include "framework/ui/lists/fill_list.h"
#include "framework/ui/screen_kit.h"
#include "hall/entry/room_entry.h"
#include "hall/screens/room_select_item.h"
#include "room/model/fishing_main_module.h"

namespace coral {
namespace {

constexpr float kSitBlockSeconds = 1;
// Fills the third argument of the entry request for every room, and the password's place for a
// room without one.
constexpr int32_t kNoRoomChosen = -1;
constexpr int kEnterPassword = 2;

// What a reply says of one room: a short or refused page leaves the rest empty and open.
int8_t Entry(const std::vector<int8_t>& entries, int index) { return room_choice_rules::EntryOf(entries, index); }

}  // namespace

void RoomSelectUI::SetUI(const Value& params) {
  // An empty parameter list leaves the room type as it was, 0 on a fresh screen.
  if (!params.AsList().empty()) room_config_id_ = params.At(0).AsInt();
  SendRefreshReq();
}

void RoomSelectUI::OnStart() {
  Listen(msg_type::CLIENT_ROOM_USERCOUNT_DETAIL_ACK, &RoomSelectUI::RoomUserCountDetailAck);
  InitView();
}

void RoomSelectUI::SendRefreshReq() {
  Modules().Require<FishingMainModule>().SendRoomUserCountDetailReq(room_config_id_, cur_page_ * kRoomsPerPage,
                                                                    kRoomsPerPage);
  // Any request restarts the wait, so changing the page also puts off the next timed refresh.
  refresh_count_ = 0;
}

void RoomSelectUI::InitView() {
  // A missing row is logged but does not stop the tabs: they get their numbers and go without name
  // and condition.
  const auto room = TFishRoomHelper::LastWhere([this](const TFishRoom& row) { return row.Id == room_config_id_; });
  if (!room) log::Error("房间配置 {0} 不存在", room_config_id_);
  const std::vector<int> pages = {0, 1, 2, 3, 4};
  FillList(Child("LayoutToggle"), "UIControl/roomAreaToggle", pages, [&](Panel& tab, int page) {
    tab.Toggle("").SetIsOn(page == 0);
    const std::string number = Format("{0:D2}", page + 1);
    for (const char* name : {"RoomNumberOff", "RoomNumberOn"}) tab.SetText(name, number);
    if (room) {
      for (const char* name : {"RoomNameOff", "RoomNameOn"}) tab.SetText(name, room->RoomName);
      tab.SetText("TextCondition", Format("最低{0}倍", room->MinGun));
    }
    // Attached after SetIsOn, so lighting the first tab does not reach this handler. It hears a
    // tab go off as well, which must not change the page.
    Panel::OnToggle(tab.GetNode(), [this, page](bool on) {
      if (on) OnPageToggle(page);
    });
  });
}

void RoomSelectUI::OnPageToggle(int page) {
  if (page == cur_page_) return;
  cur_page_ = page;
  SendRefreshReq();
}

// Ten items are filled even for a short reply. The number shown starts from 1 on each page, while
// the one sent counts through: row 0 of page 1 reads 01 and is sent as 10.
void RoomSelectUI::RoomUserCountDetailAck() {
  const FishingMainModule& module = Modules().Require<FishingMainModule>();
  const auto& counts = module.GetRoomUserDetail();
  const auto& flags = module.GetRoomPasswordStatus();
  const std::vector<int> rows = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  FillList<RoomSelectItem>(Child("LayoutRoom"), "UIControl/roomSelectItem", rows, [&](RoomSelectItem& item, int i) {
    // The VIP mark is only shown: entering asks for no VIP level.
    item.SetItemView(i + 1, Entry(counts, i), room_choice_rules::VipMark(i), Entry(flags, i));
    OnClick(item, [this, i] { OnRoomClick(i); });
  });
}

void RoomSelectUI::OnUpdate(float seconds) {
  refresh_count_ += seconds;
  if (room_choice_rules::RefreshDue(refresh_count_)) SendRefreshReq();
  req_sit_block_count_ = room_choice_rules::BlockLeft(req_sit_block_count_, seconds);
}

void RoomSelectUI::OnRoomClick(int index) {
  if (req_sit_block_count_ > 0) return;
  const auto room = TFishRoomHelper::GetRow(room_config_id_);
  if (!room) {
    log::Error("房间配置 {0} 不存在", room_config_id_);
    return;
  }
  // Checked before the room type is written to the shared Sys() state, so a refused tap leaves
  // that as it was.
  if (!room_entry::Check(*room, *Controller().player)) return;
  Sys().room_config_id = room_config_id_;
  if (room_choice_rules::HasPassword(Entry(Modules().Require<FishingMainModule>().GetRoomPasswordStatus(), index))) {
    // The page is read when the password is complete, as the keypad may stay open a while.
    std::function<void(int32_t)> enter =
        WhileAlive(*this, [this, index](int32_t password) { EnterRoom(index, password); });
    // The keypad reads the callback as a std::function<void(int32_t)>, hence the declared type of
    // `enter`. Type 2 is not its setting mode, so it stays open after handing over the number.
    UI().OpenUI(enum_ui_type::RoomPasswordUI,
                {ValueMap{{"Type", kEnterPassword}, {"Callback", Value::Of(std::move(enter))}}});
  } else {
    EnterRoom(index, kNoRoomChosen);
  }
  // The refusals above return before this, so they do not hold up the next tap; opening the keypad
  // does start the block.
  req_sit_block_count_ = kSitBlockSeconds;
}

void RoomSelectUI::EnterRoom(int index, int32_t password) const {
  Net().SendEnterSiteReq(Sys().site_id, room_choice_rules::RoomNumber(cur_page_, index), kNoRoomChosen, password);
}

}  // namespace coral
