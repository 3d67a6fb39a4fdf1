#include "hall/screens/room_select_item.h"

#include "framework/ui/screen_kit.h"

namespace coral {

void RoomSelectItem::SetItemView(int index, int user_count, int vip_limit, int password_status) {
  SetText("Number", Format("{0:D2}", index));
  SetText("TextNumber", Format("({0}/{1})", user_count, kSeats));
  Show("VIP", vip_limit > 0);
  if (vip_limit > 0) SetText("TextVIP", vip_limit);
  Node& seats = Child("Symbol");
  for (int seat = 0; seat < seats.ChildCount(); ++seat) {
    Node& place = seats.ChildAt(seat);
    if (place.ChildCount() > 0) place.ChildAt(0).SetActive(seat < user_count);
  }
  Show("Lock", password_status == 1);
}

}  // namespace coral
