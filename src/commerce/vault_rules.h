// What the vault's screen decides: how much may move on each page, the counts as they would be after it, what typing
// an amount or moving the slider makes of it, what the confirm button sends, and whose name a movement of the log
// shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/tables/item_info.h"

namespace coral::vault_rules {

inline constexpr int kStorePage = 0;
inline constexpr int kFetchPage = 1;
inline constexpr int kSendPage = 2;

struct Counts {
  int64_t vault = 0;
  int64_t bag = 0;
  bool operator==(const Counts&) const = default;
};

// The count of a kind in a list of the vault or the bag; 0 without an entry.
int64_t CountIn(const std::vector<ItemInfo>& items, ItemKey kind);
// What may move: the bag's count when storing, the vault's when fetching or giving.
int64_t Limit(int page, Counts counts);
// The counts as they would be after moving `amount`: giving takes from the vault alone; other pages change nothing.
Counts Pending(int page, Counts counts, int64_t amount);

// What a change of the amount's text does: a text of anything but digits is cleared, a number beyond the limit (or
// beyond 64 bits) loses its last digit, and anything else is the amount (the empty text 0).
struct Typed {
  enum class Kind { Clear, DropLastDigit, Amount };
  Kind kind = Kind::Amount;
  int64_t amount = 0;
};
Typed TypedAmount(std::string_view text, int64_t limit);
// The slider at `value` (0 to 1) as an amount: whole percents of the limit, each truncated.
int64_t SliderAmount(float value, int64_t limit);
// The slider's place for an amount; at 0 without a limit.
float SliderPlace(int64_t amount, int64_t limit);

// What confirming the store or fetch page moves: what the shown count gained over the held one, on the side that
// page fills; 0 sends nothing.
int64_t MoveAmount(int page, Counts held, Counts shown);
// Confirming a gift: the toast that refuses it, or the amount to send, or neither (no amount typed, or none).
struct Gift {
  std::optional<std::string> refusal;
  std::optional<int64_t> amount;
};
Gift GiftOf(bool receiver_checked, std::string_view amount_text, int64_t min_amount);

// A movement of the log: stores and fetches are the player's own, gifts and receipts name the other side.
bool OwnMovement(int8_t log_type);
// The word of a movement type, marked up; empty for a type there is no word for.
std::string_view MovementWord(int8_t log_type);
// The side a movement names, marked up, its nickname shown as it stands.
std::string PartyText(std::string_view nickname, int32_t user_id);

}  // namespace coral::vault_rules
