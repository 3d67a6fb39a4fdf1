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

constexpr float kRefreshSeconds = 5;
constexpr float kSitBlockSeconds = 1;
// The first rows of a page carry no VIP mark; the others show this level. Entering asks for none.
constexpr int kRowsWithoutVip = 4;
constexpr int kVipMark = 3;
constexpr int32_t kNone = -1;
constexpr int kEnterPassword = 2;
constexpr int8_t kLocked = 1;

// What a reply says of one room: a short or refused page leaves the rest empty and open.
int8_t Entry(const std::vector<int8_t>& entries, int index) {
  return index < static_cast<int>(entries.size()) ? entries[index] : int8_t{0};
}

}  // namespace

void RoomSelectUI::SetUI(const Value& params) {
  if (!params.AsList().empty()) roomConfigId = params.At(0).AsInt();
  SendRefreshReq();
}

void RoomSelectUI::OnStart() {
  Listen(MsgType::CLIENT_ROOM_USERCOUNT_DETAIL_ACK, &RoomSelectUI::RoomUserCountDetailAck);
  InitView();
}

void RoomSelectUI::SendRefreshReq() {
  Net().SendRoomUserCountDetailReq(roomConfigId, curPage * kRoomsPerPage, kRoomsPerPage);
  refreshCount = 0;
}

void RoomSelectUI::InitView() {
  const auto room = TFishRoomHelper::LastWhere([this](const TFishRoom& row) { return row.Id == roomConfigId; });
  if (!room) Log::Error("房间配置 {0} 不存在", roomConfigId);
  const std::vector<int> pages = {0, 1, 2, 3, 4};
  FillList(Child("LayoutToggle"), "UIControl/roomAreaToggle", pages, [&](Panel& tab, int page) {
    tab.Toggle("").SetIsOn(page == 0);
    const std::string number = Format("{0:D2}", page + 1);
    for (const char* name : {"RoomNumberOff", "RoomNumberOn"}) tab.SetText(name, number);
    if (room) {
      for (const char* name : {"RoomNameOff", "RoomNameOn"}) tab.SetText(name, room->RoomName);
      tab.SetText("TextCondition", Format("最低{0}倍", room->MinGun));
    }
    Panel::OnToggle(tab.GetNode(), [this, page](bool on) {
      if (on) OnPageToggle(page);
    });
  });
}

void RoomSelectUI::OnPageToggle(int page) {
  if (page == curPage) return;
  curPage = page;
  SendRefreshReq();
}

void RoomSelectUI::RoomUserCountDetailAck() {
  const FishingMainModule& module = Modules().Require<FishingMainModule>();
  const auto& counts = module.GetRoomUserDetail();
  const auto& flags = module.GetRoomPasswordStatus();
  const std::vector<int> rows = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  FillList<RoomSelectItem>(Child("LayoutRoom"), "UIControl/roomSelectItem", rows, [&](RoomSelectItem& item, int i) {
    item.SetItemView(i + 1, Entry(counts, i), i < kRowsWithoutVip ? 0 : kVipMark, Entry(flags, i));
    OnClick(item, [this, i] { OnRoomClick(i); });
  });
}

void RoomSelectUI::OnUpdate(float seconds) {
  refreshCount += seconds;
  if (refreshCount > kRefreshSeconds) SendRefreshReq();
  if (reqSitBlockCount > 0) reqSitBlockCount = std::max(0.0f, reqSitBlockCount - seconds);
}

void RoomSelectUI::OnRoomClick(int index) {
  if (reqSitBlockCount > 0) return;
  const auto room = TFishRoomHelper::GetRow(roomConfigId);
  if (!room) {
    Log::Error("房间配置 {0} 不存在", roomConfigId);
    return;
  }
  if (!room_entry::Check(*room, *Controller().Player)) return;
  Sys().RoomConfigID = roomConfigId;
  if (Entry(Modules().Require<FishingMainModule>().GetRoomPasswordStatus(), index) == kLocked) {
    // The page is read when the password is complete, as the keypad may stay open a while.
    std::function<void(int32_t)> enter =
        WhileAlive(*this, [this, index](int32_t password) { EnterRoom(index, password); });
    UI().OpenUI(EnumUIType::RoomPasswordUI,
                {ValueMap{{"Type", kEnterPassword}, {"Callback", Value::Of(std::move(enter))}}});
  } else {
    EnterRoom(index, kNone);
  }
  reqSitBlockCount = kSitBlockSeconds;
}

void RoomSelectUI::EnterRoom(int index, int32_t password) const {
  Net().SendEnterSiteReq(Sys().SiteId, index + curPage * kRoomsPerPage, kNone, password);
}

}  // namespace coral
