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
  curStep = params.At(0).AsInt();
  if (curStep != kHallStep && curStep != kRoomStep) return;
  Show("State_1", curStep == kHallStep);
  Show("State_2", curStep == kRoomStep);
}

void NoviceGuideUI::OnStart() {
  OnClick("ButtonContinue1", &NoviceGuideUI::OnBtnContinue);
  OnClick("ButtonContinue2", &NoviceGuideUI::OnBtnContinue);
}

void NoviceGuideUI::OnBtnContinue() {
  if (isClose) return;
  if (curStep == kHallStep) {
    // The loading screen of the room entry closes the guide.
    Guides().SendGuideDataActRpt(kHallStep);
    room_entry::QuickEntrance();
  } else if (curStep == kRoomStep) {
    const Node& cards = Child("Explain");
    const std::optional<int> next = guide_rules::NextCard(tipsShowIndex, cards.ChildCount());
    if (!next) {
      Guides().SendGuideDataActRpt(kRoomStep);
      isClose = true;
      return CloseUI();
    }
    tipsShowIndex = *next;
    for (int card = 0; card < cards.ChildCount(); ++card) cards.ChildAt(card).SetActive(card == tipsShowIndex);
  }
}

}  // namespace coral
