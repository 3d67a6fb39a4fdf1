/*
 * Fills the screen once, as it starts, from the player's level and the reward list the common
 * module holds, so both must be set before it is opened.
 */
#include "hall/screens/level_up_ui.h"

#include "account/game_player.h"
#include "framework/core/module_manager.h"
#include "framework/ui/screen_kit.h"

namespace coral {
namespace {

constexpr float kCellScale = 1.2f;

}  // namespace

void LevelUpUI::OnStart() {
  SetText("txtLevel", Controller().player->level);
  FillList(Child("rectGoods"), "UIControl/itemInfo", Modules().Require<CommonModule>().GetShowLevelUpItemList(),
           [](Panel& cell, const ItemInfo& item) {
             cell.GetNode().SetLocalScale(Vec3(kCellScale, kCellScale, kCellScale));
             cell.ChildComponent<ItemInfoItem>("").SetItemView(item);
           });
  // OnBtnRelease is inherited, so OK leaves as the base screen does.
  OnClick("btnOk", &LevelUpUI::OnBtnRelease);
  PlaySound("Level_up");
}

}  // namespace coral
