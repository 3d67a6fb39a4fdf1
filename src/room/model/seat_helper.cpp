/*
 * Maps seats and angles between the server's table and the one shown. The own seat decides whether
 * seats and outgoing angles turn, while an incoming angle turns by the seat passed with it.
 */
#include "room/model/seat_helper.h"

#include <array>

namespace coral {
namespace {

using seat_helper::kSeats;

// Its own inverse: 0 goes to 2 and 2 back to 0, so one function serves both directions.
constexpr std::array<int32_t, kSeats> kTurned = {2, 3, 0, 1};
constexpr int32_t kSeatHalfTurn = 180;

// The cast makes a negative seat a huge number, so one comparison rejects both ends.
bool IsSeat(int32_t seat) { return static_cast<uint32_t>(seat) < kSeats; }
bool IsFarSide(int32_t seat) { return seat == 2 || seat == 3; }

}  // namespace

void SeatView::SetMyServerSeatPosition(int32_t server_seat) {
  if (IsSeat(server_seat)) own_server_seat_ = server_seat;
}

int32_t SeatView::GetMyClientSeatPosition() const { return ConvertServerSeatPositionToClient(own_server_seat_); }
bool SeatView::IsServerSeatNegative() const { return IsFarSide(own_server_seat_); }

int32_t SeatView::ConvertServerSeatPositionToClient(int32_t server_seat) const {
  return IsServerSeatNegative() && IsSeat(server_seat) ? kTurned[server_seat] : server_seat;
}

int32_t SeatView::ConvertClientSeatPositionToServer(int32_t client_seat) const {
  return ConvertServerSeatPositionToClient(client_seat);
}

float SeatView::ConvertServerAngleToDisplay(int32_t seat, int32_t server_angle) {
  // Wide, so that a server's angle near the end of its type still turns.
  return static_cast<float>(IsFarSide(seat) ? int64_t{server_angle} + kSeatHalfTurn : server_angle);
}

int32_t SeatView::ConvertDisplayAngleToServer(float display_angle) const {
  // With own seat 2, 90.7 is cut to 90 and answered as -90.
  const auto angle = static_cast<int32_t>(display_angle);
  return IsServerSeatNegative() ? angle - kSeatHalfTurn : angle;
}

}  // namespace coral
