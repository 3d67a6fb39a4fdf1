// The match hall: the player's gold and diamonds and a card for each match, whose button takes the player into that
// match's room once the gun value it needs is unlocked. Parameter: 1 when opened from inside a fishing room, whose
// player leaves that room first.
#pragma once

#include <cstdint>

#include "framework/ui/base_ui.h"

namespace coral {

class ArenaUI final : public BaseUI {
 public:
  static constexpr int32_t kFromHall = 0;
  static constexpr int32_t kFromRoom = 1;

  int32_t OpenType() const { return open_type_; }

 private:
  void SetUI(const Value& params) override;
  void OnStart() override;
  void OnBtnRelease() override;
  void OnRelease() override;

  // 1 for the free match, 0 for the prize match.
  void OnBtnChallenge(int32_t free);

  int32_t open_type_ = kFromHall;
};

}  // namespace coral
