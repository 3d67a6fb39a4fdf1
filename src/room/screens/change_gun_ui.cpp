/*
 * Builds a cell for each gun row when the screen wakes and handles the cells' clicks and the
 * paging arrows. A click comes back from a cell as its gun id and state, and either asks the
 * server for a switch or opens the screen that matches the gun's unlock type. The switch is not
 * assumed to succeed: the screen stays open until a GunChanged event for the own seat closes it.
 * Lock states are worked out once, while the cells are made.
 */
#include "room/screens/change_gun_ui.h"

#include <algorithm>
#include <cmath>

#include "account/game_player.h"
#include "account/net_controller.h"
#include "content/assets/res_manager.h"
#include "content/tables/room_tables.h"
#include "engine/tween.h"
#include "framework/core/module_manager.h"
#include "framework/core/ui_types/month_card_ui.h"
#include "framework/core/ui_types/vip_privilege_ui.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/welfare_hub.h"
#include "room/model/fishing_room_module.h"
#include "room/model/room_player_events.h"
#include "room/scene/room_links.h"
#include "room/screens/change_gun_item_ctrl.h"
#include "room/screens/gun_panel_rules.h"

namespace coral {
namespace {

constexpr std::string_view kContent = "bg/imgMid/Scroll View";

}  // namespace

// Gathers what the rule needs and lets GunLocked decide. A missing profile, hub or own player
// counts as 0, and a gun without a forge row passes no required gun value.
bool ChangeGunUI::IsLocked(const TFishGun& gun) {
  const GamePlayer* profile = FindPlayer();
  const WelfareHub* welfare = FindWelfares();
  const FishingRoomModule* module = RoomModuleOrNull();
  const auto forge = TFishGunForgeHelper::GetRow(gun.UnlockForge);
  return gun_panel_rules::GunLocked(gun,
                                    {.vip = profile ? profile->vip_level : 0,
                                     .month_card_seconds = welfare ? welfare->GetMonthCardRemainTime() : 0,
                                     .gun_value = module && module->Playerself() ? module->Playerself()->gun_value : 0},
                                    forge ? std::optional(forge->GunValue) : std::nullopt);
}

void ChangeGunUI::OnAwake() {
  const TemplatePtr source = Resources().LoadPrefab(ChangeGunItemCtrl::kTemplate);
  if (!source) return;
  Node& content = ScrollView(kContent).Content();
  for (const auto& gun : TFishGunHelper::Rows()) {
    const Ref<Node> made = source->Instantiate(&content);
    if (!made) continue;
    made->SetLocalScale(1);
    ChangeGunItemCtrl& cell = made->GetOrAdd<ChangeGunItemCtrl>();
    // The cell keeps this callback, so WhileAlive ties it to the life of the screen.
    cell.SetItemView(gun->Id, WhileAlive(*this, [this](const std::vector<int32_t>& args) { OnGunItemClick(args); }),
                     IsLocked(*gun));
    gun_item_list_.emplace_back(&cell);
  }
}

void ChangeGunUI::OnStart() {
  OnClick("bg/btnLeft", [this] { OnBtnArrow(1); });
  OnClick("bg/btnRight", [this] { OnBtnArrow(-1); });
  Listen<GunChanged>(&ChangeGunUI::OnPlayerGunChanged);
}

void ChangeGunUI::OnGunItemClick(const std::vector<int32_t>& args) {
  // The arguments are the gun id and the cell's state, in that order.
  if (args.size() < 2) return;
  const int32_t gun_id = args[0];
  if (args[1] == ChangeGunItemCtrl::CanEquip) {
    Net().SendGunSwitchReq(gun_id);
    return;
  }
  const auto gun = TFishGunHelper::LastWhere([gun_id](const TFishGun& row) { return row.Id == gun_id; });
  const int32_t unlock = gun ? gun->UnlockType : 0;
  // A gun that unlocks by VIP or gun value leads to the VIP screen, like one that unlocks by VIP
  // alone.
  if (unlock == gun_panel_rules::kUnlockByVip || unlock == gun_panel_rules::kUnlockByVipOrGunValue) {
    UI().OpenUI(enum_ui_type::VIPPrivilegeUI);
  } else if (unlock == gun_panel_rules::kUnlockByMonthCard) {
    UI().OpenUI(enum_ui_type::MonthCardUI);
  }
  CloseUI();
}

void ChangeGunUI::OnBtnArrow(int direction) {
  Node& content = ScrollView(kContent).Content();
  // Only the horizontal offset moves; the vertical one is passed through unchanged.
  Animator(*this, content).MoveOffset(Vec2(GetNextContentPosition(direction), content.Offset().y), kPageSeconds);
}

// The layout's padding and spacing are read from where it put the first two cells: a cell's left edge in the
// content's own space, measured from the content's left edge.
float ChangeGunUI::GetNextContentPosition(int direction) const {
  Node& content = ScrollView(kContent).Content();
  // Without cells there is nothing to measure, so the content stays where it is.
  if (gun_item_list_.empty() || !gun_item_list_.front()) return content.Offset().x;
  const auto left_edge = [&content](const Node& cell) {
    return content.WorldToLocal(cell.LocalToWorld(Vec2(cell.LocalRect().x, 0))).x - content.LocalRect().x;
  };
  const Node& first = gun_item_list_.front()->GetNode();
  const float width = first.Size().x;
  const float left = left_edge(first);
  // With the first cell's left edge at 10, a width of 200 and the second's edge at 230, the
  // spacing is 20. A single cell gives 0.
  const float spacing =
      gun_item_list_.size() > 1 && gun_item_list_[1] ? left_edge(gun_item_list_[1]->GetNode()) - left - width : 0;
  return gun_panel_rules::NextContentPosition(direction, content.Offset().x, left, spacing, width,
                                              static_cast<int>(gun_item_list_.size()));
}

void ChangeGunUI::OnPlayerGunChanged(const GunChanged& event) {
  const FishingRoomModule* module = RoomModuleOrNull();
  if (!module || !module->Playerself()) return;
  if (event.ClientSeat == module->Playerself()->server_seat) CloseUI();
}

}  // namespace coral
