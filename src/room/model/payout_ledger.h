// What the room owes its seats for catches whose coins are still flying. A catch's gold (or, in a match, its integral)
// reaches the seat's balance when the coins land; until then it stands here, so that it is paid once whatever becomes
// of the coins: when they land, when the screen that flies them goes, or when the seat's player leaves.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace coral {

// What one catch pays: gold and match integral.
struct Payout {
  int64_t gold = 0;
  int32_t integral = 0;

  bool Empty() const { return gold == 0 && integral == 0; }
  bool operator==(const Payout&) const = default;
};

class PayoutLedger {
 public:
  using Id = uint64_t;
  // Stands for no debt: what an empty payout is given, and what settles nothing.
  static constexpr Id kNone = 0;

  // What one owner is paid by a settling.
  struct Settled {
    int32_t owner = 0;
    Payout payout;
    bool operator==(const Settled&) const = default;
  };

  // Records a debt to `owner` (a seat's user id) and names it; an empty payout owes nothing and is named kNone.
  Id Owe(int32_t owner, Payout payout);
  // The debt, once: a second settling of the same id, or of kNone, finds nothing.
  std::optional<Settled> Settle(Id id);
  // All the owner's debts, summed; nothing when there are none.
  std::optional<Settled> SettleOwner(int32_t owner);
  // Every debt, summed by owner in the order of each owner's first debt.
  std::vector<Settled> SettleAll();

  // What the owner is still owed, summed; the sums stop at the largest amounts either way.
  Payout Owed(int32_t owner) const;
  bool Empty() const { return debts_.empty(); }

 private:
  struct Debt {
    Id id = kNone;
    int32_t owner = 0;
    Payout payout;
  };

  std::vector<Debt> debts_;
  Id last_id_ = kNone;
};

}  // namespace coral
