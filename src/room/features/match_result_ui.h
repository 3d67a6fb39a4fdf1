// The result of the player's match, opened by its end: the score with its additions, the day's rank and the reward
// of that rank, the day's first-score gift, and the button to play again while the day allows it.
#pragma once

#include <cstdint>
#include <string>

#include "framework/ui/base_ui.h"

namespace coral {

class MatchResultUI : public BaseUI {
 protected:
  MatchResultUI(int32_t match_type, std::string prefix) : match_type_(match_type), prefix_(std::move(prefix)) {}

  void OnStart() override;
  // The additions that the screen shows.
  virtual void DrawAdditions() = 0;
  // The widget of the screen's family: "Free" or "Prize" after "txt", "img" or "rect".
  std::string Name(std::string_view kind, std::string_view rest) const;

 private:
  void InitView();
  void OnBtnAgainClick(int32_t cost);

  int32_t match_type_;
  std::string prefix_;
};

class FishingFreeMatchResultUI final : public MatchResultUI {
 public:
  FishingFreeMatchResultUI();

 private:
  void DrawAdditions() override;
};

class FishingRewardMatchResultUI final : public MatchResultUI {
 public:
  FishingRewardMatchResultUI();

 private:
  void DrawAdditions() override;
};

}  // namespace coral
