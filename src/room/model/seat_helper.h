// The table as this client shows it: a player at server seat 2 or 3 sees it turned by 180 degrees, so that the own
// seat is always drawn at the bottom.
#pragma once

#include <cstdint>

namespace coral {

namespace seat_helper {

inline constexpr int32_t kSeats = 4;

}  // namespace seat_helper

// The table as the own player sees it from its seat. The room's model holds the client's one
// (FishingRoomModule::Seats) and keeps it across rooms: the own player's join sets it again in the next.
class SeatView {
 public:
  // A seat outside 0 to 3 is ignored.
  void SetMyServerSeatPosition(int32_t server_seat);
  int32_t GetMyServerSeatPosition() const { return own_server_seat_; }
  int32_t GetMyClientSeatPosition() const;
  // The table is shown turned.
  bool IsServerSeatNegative() const;

  // Both ways the same table; a seat outside 0 to 3 passes unchanged.
  int32_t ConvertServerSeatPositionToClient(int32_t server_seat) const;
  int32_t ConvertClientSeatPositionToServer(int32_t client_seat) const;

  static float ConvertServerAngleToDisplay(int32_t seat, int32_t server_angle);
  // Cut towards zero before it is turned.
  int32_t ConvertDisplayAngleToServer(float display_angle) const;

 private:
  int32_t own_server_seat_ = 0;
};

}  // namespace coral
