// One room in the room list: its number on the page, the seats taken, the VIP mark and the lock.
#pragma once

#include "framework/ui/panel.h"
#include "hall/screens/room_choice_rules.h"

namespace coral {

class RoomSelectItem final : public Panel {
 public:
  static constexpr int kSeats = room_choice_rules::kSeats;

  void SetItemView(int index, int user_count, int vip_limit, int password_status);
};

}  // namespace coral
