#include "room/model/seat_helper.h"

#include <array>

namespace coral::seat_helper {
namespace {

constexpr std::array<int32_t, kSeats> kTurned = {2, 3, 0, 1};
constexpr int32_t kHalfTurn = 180;

int32_t my_server_seat = 0;

bool IsSeat(int32_t seat) { return static_cast<uint32_t>(seat) < kSeats; }
bool IsFarSide(int32_t seat) { return seat == 2 || seat == 3; }

}  // namespace

void SetMyServerSeatPosition(int32_t server_seat) {
  if (IsSeat(server_seat)) my_server_seat = server_seat;
}

int32_t GetMyServerSeatPosition() { return my_server_seat; }
int32_t GetMyClientSeatPosition() { return ConvertServerSeatPositionToClient(my_server_seat); }
bool IsServerSeatNegative() { return IsFarSide(my_server_seat); }

int32_t ConvertServerSeatPositionToClient(int32_t server_seat) {
  return IsServerSeatNegative() && IsSeat(server_seat) ? kTurned[server_seat] : server_seat;
}

int32_t ConvertClientSeatPositionToServer(int32_t client_seat) {
  return ConvertServerSeatPositionToClient(client_seat);
}

float ConvertServerAngleToDisplay(int32_t seat, int32_t server_angle) {
  // Wide, so that a server's angle near the end of its type still turns.
  return static_cast<float>(IsFarSide(seat) ? int64_t{server_angle} + kHalfTurn : server_angle);
}

int32_t ConvertDisplayAngleToServer(float display_angle) {
  const auto angle = static_cast<int32_t>(display_angle);
  return IsServerSeatNegative() ? angle - kHalfTurn : angle;
}

}  // namespace coral::seat_helper
