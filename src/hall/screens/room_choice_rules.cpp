/*
 * Turns button names, reply entries and keypad digits into values that the room screens show or
 * send. Each function works from its arguments alone, so the callers keep the timers and the typed
 * digits and store what comes back. Input out of range gives nothing, 0 or the unchanged digits,
 * not an error.
 */
#include "hall/screens/room_choice_rules.h"

#include <algorithm>

#include "base/format.h"

namespace coral::room_choice_rules {
namespace {

constexpr int kRowsWithoutVip = 4;
constexpr int kVipMark = 3;
constexpr float kRefreshSeconds = 5;
constexpr int8_t kLocked = 1;

}  // namespace

std::optional<int> RoomIdOfButton(std::string_view name) {
  // An empty name counts as 0 and is refused below. A name ending in 4 gives room type 6, as the
  // ids are not consecutive.
  const int digit = name.empty() ? 0 : name.back() - '0';
  if (digit < 1 || digit > static_cast<int>(kRoomIds.size())) return std::nullopt;
  return kRoomIds[digit - 1];
}

std::optional<size_t> PlaceOfRoomId(int32_t room_id) {
  const auto* shown = std::ranges::find(kRoomIds, room_id);
  if (shown == kRoomIds.end()) return std::nullopt;
  return static_cast<size_t>(shown - kRoomIds.begin());
}

// Row 3 of page 2 is room 23; five pages of ten run from 0 to 49.
int32_t RoomNumber(int page, int row) { return row + page * kRoomsPerPage; }

int VipMark(int row) { return row < kRowsWithoutVip ? 0 : kVipMark; }

int8_t EntryOf(const std::vector<int8_t>& entries, int row) {
  return row >= 0 && row < static_cast<int>(entries.size()) ? entries[row] : int8_t{0};
}

std::string SeatsText(int user_count) { return Format("({0}/{1})", user_count, kSeats); }

bool SeatTaken(int seat, int user_count) { return seat < user_count; }

bool HasPassword(int8_t password_status) { return password_status == kLocked; }

bool RefreshDue(float seconds_since_request) { return seconds_since_request > kRefreshSeconds; }

float BlockLeft(float block, float seconds) { return std::max(0.0f, block - seconds); }

std::string AddDigit(std::string digits, int digit) {
  if (digits.size() >= kPasswordDigits || digit < 0 || digit > 9) return digits;
  digits += static_cast<char>('0' + digit);
  return digits;
}

// Five digits give nothing yet; "007123" gives 7123.
std::optional<int32_t> PasswordOf(std::string_view digits) {
  if (digits.size() != kPasswordDigits) return std::nullopt;
  return ParseInt(digits);
}

}  // namespace coral::room_choice_rules
