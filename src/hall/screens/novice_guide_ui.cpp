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
  curStep_ = params.At(0).AsInt();
  if (curStep_ != kHallStep && curStep_ != kRoomStep) return;
  Show("State_1", curStep_ == kHallStep);
  Show("State_2", curStep_ == kRoomStep);
}

void NoviceGuideUI::OnStart() {
  OnClick("ButtonContinue1", &NoviceGuideUI::OnBtnContinue);
  OnClick("ButtonContinue2", &NoviceGuideUI::OnBtnContinue);
}

void NoviceGuideUI::OnBtnContinue() {
  if (isClose_) return;
  if (curStep_ == kHallStep) {
    // The loading screen of the room entry closes the guide.
    Guides().SendGuideDataActRpt(kHallStep);
    room_entry::QuickEntrance();
  } else if (curStep_ == kRoomStep) {
    const Node& cards = Child("Explain");
    const std::optional<int> next = guide_rules::NextCard(tipsShowIndex_, cards.ChildCount());
    if (!next) {
      Guides().SendGuideDataActRpt(kRoomStep);
      isClose_ = true;
      return CloseUI();
    }
    tipsShowIndex_ = *next;
    for (int card = 0; card < cards.ChildCount(); ++card) cards.ChildAt(card).SetActive(card == tipsShowIndex_);
  }
}

}  // namespace coral
