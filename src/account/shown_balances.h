// The figures of the player's balances that the hall's pills show. They follow the profile, which takes every change
// as the server sends it, except while a show plays out a win that the server has paid already (the VIP wheel turning
// to its prize, a found pig waiting for the hammer): then they keep what they read when the show began, and take the
// profile's again when it ends.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/object.h"
#include "base/signal.h"
#include "framework/core/singleton.h"

namespace coral {

class GamePlayer;

class ShownBalances final : public Singleton<ShownBalances> {
 public:
  struct Figures {
    int64_t gold = 0;
    int64_t diamonds = 0;
    int64_t integral = 0;  // in points
    int64_t tickets = 0;
    bool operator==(const Figures&) const = default;
  };
  // What the profile holds.
  static Figures Of(const GamePlayer& player);

  // What to show, the profile holding `held` now.
  Figures Shown(const Figures& held);
  // Until `show` releases them or is destroyed, the figures keep what they read now. A second show's hold, or the same
  // show's again, keeps them where the first put them.
  void Hold(const Object& show, const Figures& held);
  void Release(const Object& show);

  // The last show has let the figures go: they may read otherwise now, though the profile did not change.
  Signal<> released;

 private:
  // Forgets the shows that were destroyed without a release.
  void DropGone();

  std::vector<Ref<const Object>> shows_;
  std::optional<Figures> kept_;
};

}  // namespace coral
