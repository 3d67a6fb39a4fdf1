// What the free-match and the prize-match info screens share: the row of reward cards with today's leaders, the
// arrows that scroll it, the rules panel, and the entry button of the day (free, again for diamonds, or tomorrow).
// Joining a match, or its end, closes the screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/tables/room_tables.h"
#include "engine/tween.h"
#include "framework/ui/base_ui.h"

namespace coral {

class FishingMainModule;
class FishingRoomModule;

class MatchInfoUI : public BaseUI {
 protected:
  struct Kind {
    int32_t match_type;
    const char* card_template;
    const char* scroll;
    const char* rule_key;
    // How many cards must stay in view at the end of the row.
    int32_t cards_kept;
  };
  explicit MatchInfoUI(Kind kind) : kind_(kind) {}

  void OnStart() override;
  // The screen's own lines, after the shared ones.
  virtual void DrawOwn(const TFishRoom& room, const FishingMainModule& hall) = 0;

 private:
  void InitView();
  void OnBtnEnter(int32_t cost);
  void OnBtnDirection(int32_t direction);
  void OnBtnReadme();

  Kind kind_;
  std::vector<Ref<Node>> item_list_;
  Ref<Node> ruler_obj_;
  std::vector<std::string> str_rule_;
  int32_t first_card_ = 0;
  Tween scroll_;
};

}  // namespace coral
