/*
 * Adapts the shared room screen to a match room. OnStart hides the buttons that do not belong
 * here, and MatchStateChange keeps the match button in step with the module's state. Taps go to
 * the base class or to SendMatchRank, depending on whether a match is on.
 */
#include "room/features/fishing_match_room_ui.h"

#include "account/events/site_events.h"
#include "framework/core/module_manager.h"
#include "framework/ui/screen_kit.h"
#include "room/model/fishing_main_module.h"
#include "room/model/fishing_room_module.h"

namespace coral {
namespace {

constexpr int8_t kRunning = 1;
constexpr int8_t kNoMatch = 0;

}  // namespace

void FishingMatchRoomUI::OnStart() {
  Listen(msg_type::CLIENT_ISMATCHING_CHANGE, &FishingMatchRoomUI::MatchStateChange);
  MatchStateChange();
  // A match room is no door to the match hall, nor has it the normal rooms' draw, gun unlock and warheads.
  for (const std::string_view name :
       {"btnSportsCenter", "btnFreeDraw", "btnChouHuaFei", "rectGunForge", "btnUnlock", "btnBomb", "btnChoose"}) {
    if (const Ref<Node> button = GetNode().FindDeep(name)) button->SetActive(false);
  }
  // Entering while no match is on asks for the ranking at once, without waiting for a tap.
  if (const FishingRoomModule* module = Module(); module && module->IsMatching() == kNoMatch) SendMatchRank();
  BaseFishingUI::OnStart();
}

void FishingMatchRoomUI::MatchStateChange() {
  const FishingRoomModule* module = Module();
  // Only the running state disables the button; with no room module it stays enabled.
  Button("selectIsMatching").SetInteractable(!module || module->IsMatching() != kRunning);
}

void FishingMatchRoomUI::OnFishingBtnClick(Node& button) {
  BaseFishingUI::OnFishingBtnClick(button);
  if (button.Name() == "btnMatch") SendMatchRank();
}

void FishingMatchRoomUI::OnClickItem(Node& button, const std::string& name) {
  const FishingRoomModule* module = Module();
  // Any state but kNoMatch lets items through, not just kRunning. Without a module the tap asks
  // for the ranking.
  if (module && module->IsMatching() != kNoMatch) {
    BaseFishingUI::OnClickItem(button, name);
  } else {
    SendMatchRank();
  }
}

void FishingMatchRoomUI::SendMatchRank() {
  if (auto* hall = ModuleManager::Instance().Get<FishingMainModule>()) hall->SendMatchRank();
}

}  // namespace coral
