/*
 * Pages through the VIP table and draws the level in cur_page_. OnStart gathers the levels and
 * picks the first page, the arrows move cur_page_, and each move runs SetView, which redraws
 * everything from the table row of that level. Rows, icons and the explanation bubble are made on
 * first need and reused by later pages, while the cannon is loaded anew each time. The progress
 * part follows the player's own level and not the page.
 */
#include "activities/vip_privilege_ui.h"

#include <algorithm>
#include <utility>

#include "account/game_player.h"
#include "activities/task_rows.h"
#include "activities/vip_privilege_item.h"
#include "activities/vip_rules.h"
#include "activities/vip_skill_item.h"
#include "content/assets/res_manager.h"
#include "content/tables/language_tables.h"
#include "framework/core/ui_types/recharge_ui.h"
#include "framework/ui/player_events.h"
#include "framework/ui/screen_kit.h"

namespace coral {
namespace {

constexpr float kTipRise = 50;
constexpr float kCannonScale = 1.1f;

const GamePlayer& VipViewer() { return *Controller().player; }

// The left and right ends of a node in the world, whatever its pivot.
std::pair<float, float> WorldSpan(const Node& node) {
  // Two opposite corners are converted and then sorted, because a mirrored node would swap its
  // left and right ends.
  const Rect local = node.LocalRect();
  const float a = node.LocalToWorld({local.x, local.y}).x;
  const float b = node.LocalToWorld({local.x + local.width, local.y + local.height}).x;
  return std::minmax(a, b);
}

}  // namespace

void VIPPrivilegeUI::OnStart() {
  OnClick(
      "btnLeft", [this] { OnBtnArrow(-1); }, kLockSelfClick);
  OnClick(
      "btnRight", [this] { OnBtnArrow(1); }, kLockSelfClick);
  OnClick("btnCheck", [this] {
    CloseUI();
    UI().OpenUI(enum_ui_type::RechargeUI);
  });
  for (const auto& row : TVIPHelper::Rows()) {
    // Level 0 and empty rows get no page. The front and back of this list serve as the lowest and
    // highest level, so the table's order matters.
    if (row && row->Level > 0) t_vip_list_.push_back(row);
  }
  // Every VIP display redraws, without the level-up screen.
  Bus().Send(VipLevelChanged{
      .VIPLevel = VipViewer().vip_level, .VIPLevelExp = VipViewer().vip_level_exp, .VIPLevelChange = false});
  // Checked before front() and back() are read, which an empty list does not have.
  if (t_vip_list_.empty()) {
    log::Error("VIP表没有等级");
    return;
  }
  // With levels 1 to 10, a level 3 player starts on page 4 and a level 10 player on page 10.
  cur_page_ = vip_rules::FirstPage(VipViewer().vip_level, t_vip_list_.front()->Level, t_vip_list_.back()->Level);
  SetView();
}

// Searches by level number and not by place in the list, so the result is null where the table
// skips a level.
TVIPHelper::Row VIPPrivilegeUI::PageRow() const {
  return TVIPHelper::LastWhere([this](const TVIP& row) { return row.Level == cur_page_; });
}

void VIPPrivilegeUI::SetView() {
  // Also guards ShowProgress, which reads both ends of the list.
  if (t_vip_list_.empty()) return;
  Show("btnLeft", vip_rules::LeftArrowShown(cur_page_, t_vip_list_.front()->Level));
  Show("btnRight", vip_rules::RightArrowShown(cur_page_, t_vip_list_.back()->Level));
  ShowProgress();
  const auto page = PageRow();
  // The arrows are set before this, so a level missing from the table hides its page but can still
  // be paged past.
  Show("PageView", page != nullptr);
  if (!page) return log::Error("VIP表没有{0}级", cur_page_);
  ShowPrivileges(*page);
  ShowSkills(*page);
  SetText("TextVIPLevelTitle", Format("VIP{0}", page->Level));
  SetText("TextVIPRechargeTotal", vip_rules::TotalText(Sys().run_mode, page->VIP));
  SetText("TextVIPLevelCorner", page->Level);
  Show("LockFlag", vip_rules::PageLocked(VipViewer().vip_level, page->Level));
  ShowCannon(*page);
}

void VIPPrivilegeUI::ShowPrivileges(const TVIP& page) {
  Node& layout = Child("LayoutPrivilege");
  // Runs over the rows already made as well as those needed: after a page of 5, a page of 3 hides
  // the last two, and a page of 7 makes two more.
  const int rows = std::max(static_cast<int>(page.Describe.size()), privilege_rows_);
  for (int index = 0; index < rows; ++index) {
    const std::string text = index < std::ssize(page.Describe) ? LastLanguageText(page.Describe.at(index)) : "";
    if (index >= privilege_rows_) {
      CellTemplate(PrefabAbove(layout, "vipPrivilegeItem")).Instantiate(layout);
      ++privilege_rows_;
    }
    // Row and child index agree only while the layout holds no other children ahead of the rows.
    Node& row = layout.ChildAt(index);
    // Hides the leftovers of a longer page, and also a description whose text is empty.
    row.SetActive(!text.empty());
    if (text.empty()) continue;
    row.GetOrAdd<VIPPrivilegeItem>().SetItemView(index, text);
  }
}

void VIPPrivilegeUI::ShowSkills(const TVIP& page) {
  Node& layout = Child("LayoutSkill");
  const int icons = std::max(static_cast<int>(page.VIPRightIcon.size()), skill_icons_);
  for (int index = 0; index < icons; ++index) {
    if (index >= skill_icons_) {
      Node& icon = CellTemplate(PrefabAbove(layout, "vipSkillItem")).Instantiate(layout);
      // Attached once, when the icon is made. It captures just the index, and OnBtnSkill looks up
      // the page's row at the tap, so the handler stays right as pages change.
      OnClick(icon, [this, index] { OnBtnSkill(index); });
      ++skill_icons_;
    }
    Node& icon = layout.ChildAt(index);
    const std::string name = index < std::ssize(page.VIPRightIcon) ? page.VIPRightIcon.at(index) : "";
    icon.SetActive(!name.empty());
    if (!name.empty()) icon.GetOrAdd<VIPSkillItem>().SetItemView(name);
  }
}

void VIPPrivilegeUI::ShowCannon(const TVIP& page) {
  Node& root = Child("CannoRoot");
  // The former page's cannon has to go first, or the two would stand on top of each other.
  if (root.ChildCount() > 0) root.ChildAt(0).Destroy();
  // The 0 in the name is fixed text and not padding: level 3 loads Canno_03 and level 10 loads
  // Canno_010. When nothing loads, the root is left without a cannon and the name below is still
  // set.
  if (const Ref<Node> cannon = Resources().LoadInstance(Format("Canno/Canno_0{0}", page.Level), &root)) {
    cannon->SetLocalPosition(Vec2(0, 0));
    cannon->SetLocalScale(kCannonScale);
  }
  // The text keys count from 0 where GunID counts from 1: gun 1 reads VIPGunName_000.
  SetText("TextCannoName", LastLanguageText("VIPGunName_00" + std::to_string(page.GunID - 1)));
}

// Always the player's own way up, whatever the page.
void VIPPrivilegeUI::ShowProgress() {
  const int level = VipViewer().vip_level;
  SetText("TextCurLevel", level);
  // The level to reach next is the first page's: the one above, the lowest for a level below the table's.
  const int top = t_vip_list_.back()->Level;
  const int toward = vip_rules::FirstPage(level, t_vip_list_.front()->Level, top);
  // Null at the top level, and also when the table lacks the next one. ProgressOf then reports the
  // top, which shows the full bar.
  const auto next =
      level < top ? TVIPHelper::LastWhere([toward](const TVIP& row) { return row.Level == toward; }) : nullptr;
  const vip_rules::Progress progress = vip_rules::ProgressOf(level, VipViewer().vip_level_exp, top,
                                                             next ? std::optional<int32_t>(next->VIP) : std::nullopt);
  Show("TextVIPRechargeNeed", !progress.top);
  Show("VipNew", !progress.top);
  Show("MaxLevel", progress.top);
  Image("imgFill").SetFillAmount(progress.fill);
  // Past this line next is set, since ProgressOf reports the top whenever it gets no need.
  if (progress.top) return;
  SetText("TextNextLevel", next->Level);
  SetText("TextVIPRechargeNeed", vip_rules::NeedText(Sys().run_mode, progress.missing, next->Level));
}

void VIPPrivilegeUI::OnBtnArrow(int direction) {
  // No bounds are checked here: SetView hides the arrow at either end, and that keeps the page in
  // range.
  cur_page_ += direction;
  SetView();
}

void VIPPrivilegeUI::OnBtnSkill(int index) {
  const auto page = PageRow();
  // A page may have fewer explanations than icons; a tap on an icon without one does nothing.
  if (!page || index < 0 || index >= std::ssize(page->VIPRightDesc)) return;
  if (!explain_tips_) {
    explain_tips_ = &CellTemplate(PrefabAbove(GetNode(), "explainTips")).Instantiate(GetNode());
  }
  Node& tips = *explain_tips_;
  tips.SetActive(true);
  Node& icon = Child("LayoutSkill").ChildAt(index);
  tips.SetPosition(icon.Position());
  // The rise is in the parent's units, so it is added to the local position after the world
  // position is taken from the icon.
  tips.SetLocalPosition(tips.LocalPosition() + Vec3(0, kTipRise, 0));
  // An icon near the edge would push half the tip past its panel, over the page arrow: it moves in just far enough.
  const auto [page_left, page_right] = WorldSpan(Child("Privileges"));
  const auto [tip_left, tip_right] = WorldSpan(tips);
  // At most one side counts unless the tip is wider than the panel. With a panel from 0 to 10 and
  // a tip from 8 to 12, the shift is 0 - 2 = -2.
  const float shift = std::max(0.0f, page_left - tip_left) - std::max(0.0f, tip_right - page_right);
  if (shift != 0) tips.SetPosition(tips.Position() + Vec3(shift, 0, 0));
  tips.GetOrAdd<Panel>().SetText("Text", LastLanguageText(page->VIPRightDesc[index]));
  // Otherwise the earlier tap's timer would hide the new tip: after taps at 0 and 0.8 seconds it
  // would go at 1 instead of 1.8.
  hide_tips_.Stop();
  hide_tips_ = Invoke(kTipSeconds, [this] {
    if (explain_tips_) explain_tips_->SetActive(false);
  });
}

}  // namespace coral
