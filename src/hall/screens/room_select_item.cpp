/*
 * Draws one room of the list from plain numbers and keeps none of them. A call sets or hides each
 * part, so an item can be filled again for another room. With three players the text reads (3/4)
 * and the first three seat marks are lit.
 */
#include "hall/screens/room_select_item.h"

#include "framework/ui/screen_kit.h"

namespace coral {

void RoomSelectItem::SetItemView(int index, int user_count, int vip_limit, int password_status) {
  SetText("Number", Format("{0:D2}", index));
  SetText("TextNumber", room_choice_rules::SeatsText(user_count));
  Show("VIP", vip_limit > 0);
  if (vip_limit > 0) SetText("TextVIP", vip_limit);
  Node& seats = Child("Symbol");
  for (int seat = 0; seat < seats.ChildCount(); ++seat) {
    Node& place = seats.ChildAt(seat);
    if (place.ChildCount() > 0) place.ChildAt(0).SetActive(room_choice_rules::SeatTaken(seat, user_count));
  }
  Show("Lock", room_choice_rules::HasPassword(static_cast<int8_t>(password_status)));
}

}  // namespace coral
