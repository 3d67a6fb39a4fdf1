// The table as this client shows it: a player at server seat 2 or 3 sees it turned by 180 degrees, so that the own
// seat is always drawn at the bottom.
#pragma once

#include <cstdint>

namespace coral::seat_helper {

inline constexpr int32_t kSeats = 4;

// Kept across rooms; set again when the own player joins the next. A seat outside 0 to 3 is ignored.
void SetMyServerSeatPosition(int32_t server_seat);
int32_t GetMyServerSeatPosition();
int32_t GetMyClientSeatPosition();
// The table is shown turned.
bool IsServerSeatNegative();

// Both ways the same table; a seat outside 0 to 3 passes unchanged.
int32_t ConvertServerSeatPositionToClient(int32_t server_seat);
int32_t ConvertClientSeatPositionToServer(int32_t client_seat);

float ConvertServerAngleToDisplay(int32_t seat, int32_t server_angle);
// Cut towards zero before it is turned.
int32_t ConvertDisplayAngleToServer(float display_angle);

}  // namespace coral::seat_helper
