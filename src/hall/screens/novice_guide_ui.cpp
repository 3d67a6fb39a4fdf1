/*
 * Both continue buttons share one handler, which branches on the step that SetUI took from the
 * parameters. Step 1 is reported and then enters a room, while step 2 turns one card per tap and
 * is reported when no card is left.
 */
#include "hall/screens/novice_guide_ui.h"

#include "framework/ui/screen_kit.h"
#include "hall/entry/room_entry.h"
#include "hall/hub/guide_hub.h"
#include "hall/screens/guide_rules.h"

namespace coral {
namespace {

constexpr int kHallStep = 1;
constexpr int kRoomStep = 2;

}  // namespace

void NoviceGuideUI::SetUI(const Value& params) {
  cur_step_ = params.At(0).AsInt();
  // Any other step leaves both states as they were, and the continue buttons then do nothing.
  if (cur_step_ != kHallStep && cur_step_ != kRoomStep) return;
  Show("State_1", cur_step_ == kHallStep);
  Show("State_2", cur_step_ == kRoomStep);
}

void NoviceGuideUI::OnStart() {
  OnClick("ButtonContinue1", &NoviceGuideUI::OnBtnContinue);
  OnClick("ButtonContinue2", &NoviceGuideUI::OnBtnContinue);
}

void NoviceGuideUI::OnBtnContinue() {
  if (is_close_) return;
  if (cur_step_ == kHallStep) {
    // The loading screen of the room entry closes the guide.
    Guides().SendGuideDataActRpt(kHallStep);
    room_entry::QuickEntrance();
  } else if (cur_step_ == kRoomStep) {
    const Node& cards = Child("Explain");
    const std::optional<int> next = guide_rules::NextCard(tips_show_index_, cards.ChildCount());
    if (!next) {
      Guides().SendGuideDataActRpt(kRoomStep);
      // Set before closing, so a further tap can't report step 2 again.
      is_close_ = true;
      return CloseUI();
    }
    tips_show_index_ = *next;
    for (int card = 0; card < cards.ChildCount(); ++card) cards.ChildAt(card).SetActive(card == tips_show_index_);
  }
}

}  // namespace coral
