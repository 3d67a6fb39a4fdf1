// What the choice of room type, the room list and the room keypad decide: which room type a button stands for and
// which count text a reply's entry fills, the rooms of a page with their marks and seats, when the counts are asked
// for again, and when the keypad's digits make a password.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace coral::room_choice_rules {

// The room table's ids of the four room types, in the order of the choice's buttons.
inline constexpr std::array<int, 4> kRoomIds = {1, 2, 3, 6};
inline constexpr int kRoomsPerPage = 10;
inline constexpr int kPages = 5;
inline constexpr int kSeats = 4;
inline constexpr size_t kPasswordDigits = 6;

// The room type of a button: the digit its name ends in counts the types from 1. Nothing for any other name.
std::optional<int> RoomIdOfButton(std::string_view name);
// The place, among the buttons, of a room type that a count reply names; nothing for a type not shown.
std::optional<size_t> PlaceOfRoomId(int32_t room_id);

// The room id sent for a row (from 0) of a page (from 0).
int32_t RoomNumber(int page, int row);
// The VIP mark of a row of any page: none on the first four.
int VipMark(int row);
// What a reply says of one room; a reply short of that room says 0.
int8_t EntryOf(const std::vector<int8_t>& entries, int row);
// "(3/4)".
std::string SeatsText(int user_count);
// Whether a seat's mark (from 0) is lit: one a player.
bool SeatTaken(int seat, int user_count);
bool HasPassword(int8_t password_status);

// The counts are asked for again once more than this long has passed since the last request.
bool RefreshDue(float seconds_since_request);
// Room taps wait out a block after a tap that entered; it runs down to 0 and no further.
float BlockLeft(float block, float seconds);

// The keypad's digits after a tap of `digit`, no more than the password has.
std::string AddDigit(std::string digits, int digit);
// The password that the digits make once there are six of them; leading zeros vanish from the number.
std::optional<int32_t> PasswordOf(std::string_view digits);

}  // namespace coral::room_choice_rules
