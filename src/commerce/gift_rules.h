// What the gifts' screen decides: the gifts and the total that the counts make, the count a tap on a gift's icon
// gives, what stands between a give and its confirmation, gold in ten thousands, and a sent gift's state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace coral::gift_rules {

// One gift's field: the gift, the gold it is worth and the count typed for it.
struct Entry {
  int32_t gift_id = 0;
  int64_t value = 0;
  std::string_view count;
};
// What the fields make: gift id and count for each positive count within the request's 32 bits, and their worth.
// A gift whose worth no total could hold is left out of both.
struct Selection {
  std::vector<std::pair<int32_t, int32_t>> gifts;
  int64_t total = 0;
};
Selection Select(const std::vector<Entry>& entries);

// The count after a tap on a gift's icon: one more than the field's, from 0 for an empty or unreadable field; nothing
// when one more would not fit the request's 32 bits.
std::optional<int64_t> TappedCount(std::string_view text);

// Why a give may not go on to its confirmation, in the order asked: no id, one's own id, no gift, no receiver checked
// for the id in the field. Nothing when it may.
std::optional<std::string_view> GiveRefusal(std::string_view id_text, int32_t own_id, bool has_gifts,
                                            std::optional<int32_t> checked_id);

// Gold in ten thousands with two decimals, the last rounded half away from zero: "0.50" for 5000.
std::string InTenThousands(int64_t gold);

// A sent gift's state as the record shows it, and whether its sender may take it back: a businessman, while it has
// not been fetched.
std::string_view StatusText(int32_t status);
bool MayRecall(int32_t status, bool businessman);

}  // namespace coral::gift_rules
