// The rooms of one room type, ten to a page on five pages: how many of the four seats are taken, a VIP mark and a
// lock for a room with a password. A room is entered by hand, through the password keypad when it has one.
// Parameter: the room type's table id.
#pragma once

#include "framework/ui/base_ui.h"
#include "hall/screens/room_choice_rules.h"

namespace coral {

class RoomSelectUI final : public BaseUI {
 public:
  static constexpr int kPages = room_choice_rules::kPages;
  static constexpr int kRoomsPerPage = room_choice_rules::kRoomsPerPage;

 private:
  void SetUI(const Value& params) override;
  void OnStart() override;
  void OnUpdate(float seconds) override;

  void SendRefreshReq();
  void InitView();
  void OnPageToggle(int page);
  void RoomUserCountDetailAck();
  void OnRoomClick(int index);
  // The site entry of a room of the shown page.
  void EnterRoom(int index, int32_t password) const;

  int room_config_id_ = 0;
  int cur_page_ = 0;
  float refresh_count_ = 0;
  float req_sit_block_count_ = 0;
};

}  // namespace coral
