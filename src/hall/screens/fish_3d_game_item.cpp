#include "hall/screens/fish_3d_game_item.h"

#include "framework/core/ui_types/fishing_select_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/ui/screen_kit.h"
#include "hall/entry/room_entry.h"

namespace coral {

void Fish3DGameItem::OnStart() { OnClick("", &Fish3DGameItem::OnFish3DGameClick, kLockSelfClick); }

void Fish3DGameItem::OnFish3DGameClick() {
  if (!room_entry::MayPlay(*Controller().player)) return;
  // The game's data is not needed: the room types follow without a change of scene.
  room_entry::JoinFishing([] { UI().SwitchScreen(enum_ui_type::FishingSelectUI); });
}

}  // namespace coral
