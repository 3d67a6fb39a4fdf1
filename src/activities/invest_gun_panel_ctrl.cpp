/*
 * Sells the two tiers and shows one slot for each reward row, either a box with a popup or a plain
 * icon. OnAwake builds the slots once and records them in boxes_, where an empty entry stands for
 * a slot without a box; RefBoxes and OnBox later find a reward by that same index. Both work out a
 * reward's state afresh from the hub's model through invest_rules::BoxOf, so no state is kept
 * here. Requests change nothing on screen until the hub's message triggers a redraw.
 */
#include "activities/invest_gun_panel_ctrl.h"

#include <algorithm>

#include "account/events/shop_events.h"
#include "activities/box_info_item.h"
#include "activities/invest_rules.h"
#include "activities/task_rows.h"
#include "framework/ui/items/item_contain_pop.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/invest_gun_hub.h"
namespace coral {
namespace {

constexpr float kPopupSeconds = 1;
const Vec3 kPopupLeft{-134, 0, 0};
const Vec3 kPopupAbove{0, 140, 0};

}  // namespace

// Falls back to a shared default model while the hub has none, so the callers can read fields
// without a null test.
const InvestGunInfo& InvestGunPanelCtrl::Info() {
  static const InvestGunInfo kNotYet;
  const auto& info = InvestGuns().GetInvestGunInfo();
  return info ? *info : kNotYet;
}

void InvestGunPanelCtrl::OnAwake() {
  invest_gun_recharge_list_ = TInvestGunRechargeHelper::Rows();
  invest_gun_reward_list_ = TInvestGunRewardHelper::Rows();
  Listen(msg_type::CLIENT_INVEST_GUN_BUY_NTF, [this] {
    RefButtons();
    RefBoxes();
  });
  // A fresh query replaces the model, so it redraws too.
  Listen(msg_type::CLIENT_INVEST_GUN_QUERY_ACK, [this] {
    RefButtons();
    RefBoxes();
  });
  Listen(msg_type::CLIENT_INVEST_GUN_FETCH_ACK, &InvestGunPanelCtrl::RefBoxes);
  OnClick(
      "btnGet1", [] { InvestGuns().SendInvestGunBuyReq(1); }, kLockSelfClick);
  OnClick(
      "btnGet2", [] { InvestGuns().SendInvestGunBuyReq(2); }, kLockSelfClick);

  const auto tier = [](int32_t id) {
    return TInvestGunRechargeHelper::LastWhere([id](const TInvestGunRecharge& row) { return row.Id == id; });
  };
  if (!invest_gun_recharge_list_.empty()) FillItems(Child("AwardLayout"), invest_gun_recharge_list_.front()->Rewards);
  // The second tier's rewards go into fixed labels: the first as a plain count in txtAward2, the
  // second in ten thousands in txtAward1. They are taken by position in the table, while the
  // prices below are looked up by id 1 and 2.
  if (invest_gun_recharge_list_.size() > 1) {
    const auto& second = invest_gun_recharge_list_[1]->Rewards;
    if (!second.empty()) SetText("txtAward2", Format("x{0}", second[0].ItemCount));
    if (second.size() > 1) {
      SetText("txtAward1", invest_rules::TenThousandsText(second[1].ItemCount));
    }
  }
  if (const auto first = tier(1)) SetText("price_1", invest_rules::Yuan(first->RMB));
  if (const auto second = tier(2)) SetText("price_2", invest_rules::Yuan(second->RMB));

  const auto labels = Child("GunRate").Children();
  const auto slots = Child("BoxRoot").Children();
  for (int index = 0; index < std::ssize(invest_gun_reward_list_); ++index) {
    const auto& row = invest_gun_reward_list_[index];
    if (index < std::ssize(labels)) Label(*labels[index]).SetText(Format("{0}倍", row->Id));
    if (index >= std::ssize(slots)) {
      log::Error("投资奖励{0}没有位置", row->Id);
      // The empty entry keeps boxes_ in step with the reward rows; skipping it would shift the
      // index of each later box.
      boxes_.emplace_back();
      continue;
    }
    Node& slot = *slots[index];
    // Box ids count from 1, so row 0 is box 1; OnBox subtracts the one again.
    const int box_id = index + 1;
    // Several rewards don't fit on a slot, so they get a box whose contents pop up on a tap. A
    // single reward is drawn on the slot itself with its icon and count.
    if (row->Rewards.size() > 1) {
      Node& box = CellTemplate(PrefabAbove(slot, "boxInfo")).Instantiate(slot);
      BoxInfoItem& item = box.GetOrAdd<BoxInfoItem>();
      item.SetUp(box_id, [this](int id) { OnBox(id); });
      boxes_.emplace_back(&item);
      continue;
    }
    boxes_.emplace_back();
    Panel& plain = slot.GetOrAdd<Panel>();
    plain.Show("icon");
    if (!row->Rewards.empty()) {
      ShowItemIcon(plain.Image("icon"), row->Rewards[0].Key());
      plain.SetText("CountText", row->Rewards[0].ItemCount);
    }
    OnClick(slot, [this, box_id] { OnBox(box_id); });
  }
  RefButtons();
  RefBoxes();
}

void InvestGunPanelCtrl::RefButtons() {
  const InvestGunInfo& info = Info();
  SetText("txtGet1", invest_rules::FirstTierText(info.max_recharge_id));
  const auto second = TInvestGunRechargeHelper::LastWhere([](const TInvestGunRecharge& row) { return row.Id == 2; });
  // A missing second row writes a price of 0 instead of dereferencing null.
  SetText("txtGet2", invest_rules::SecondTierText(info.max_recharge_id, second ? second->RMB : 0));
}

void InvestGunPanelCtrl::RefBoxes() {
  const InvestGunInfo& info = Info();
  const auto slots = Child("BoxRoot").Children();
  for (int index = 0; index < std::ssize(invest_gun_reward_list_) && index < std::ssize(boxes_); ++index) {
    const invest_rules::Award state = invest_rules::BoxOf(info, invest_gun_reward_list_[index]->Id);
    const bool claimable = state == invest_rules::Award::Claimable;
    // An empty Ref marks a plain slot, which shows its state below with an effect and a clip
    // instead of opening and closing.
    if (const Ref<BoxInfoItem>& box = boxes_[index]) {
      if (state == invest_rules::Award::Fetched) {
        box->SetOpen(false, false);
      } else {
        box->SetClose(claimable, claimable);
      }
      continue;
    }
    // Rows beyond the last slot also have an empty entry in boxes_, so the slot index needs its
    // own check.
    if (index >= std::ssize(slots)) continue;
    Node& slot = *slots[index];
    Panel& plain = slot.GetOrAdd<Panel>();
    plain.Show("effect", claimable);
    ClipPlayer& clips = plain.Clips("icon");
    if (claimable) {
      clips.Play("claim");
    } else {
      clips.Stop();
    }
  }
}

void InvestGunPanelCtrl::OnBox(int box_id) {
  const int index = box_id - 1;
  if (index < 0 || index >= std::ssize(invest_gun_reward_list_)) return;
  const auto& row = invest_gun_reward_list_[index];
  const InvestGunInfo& info = Info();
  // The state decides what a tap does: fetched does nothing, claimable asks for the reward, and
  // locked goes on to preview the contents. A locked row with one reward needs no preview, as its
  // slot already shows it.
  const invest_rules::Award state = invest_rules::BoxOf(info, row->Id);
  if (state == invest_rules::Award::Fetched) return;
  if (state == invest_rules::Award::Claimable) return InvestGuns().SendInvestGunFetchRewardReq(row->Id);
  if (row->Rewards.size() <= 1) return;
  const auto slots = Child("BoxRoot").Children();
  if (index >= std::ssize(slots)) return;
  // One popup is made on first use and then moved from box to box. It hangs under the slots'
  // common parent, so that a slot's local position plus an offset is a valid place for it. Reading
  // slots[0] is sound because the check above has shown that there is at least one slot.
  if (!item_contain_pop_) {
    item_contain_pop_ = &CellTemplate(PrefabAbove(GetNode(), "itemContainPop")).Instantiate(*slots[0]->Parent());
  }
  Node& popup = *item_contain_pop_;
  // Box 5 still has its popup 140 above the slot; box 6 is the first to have it 134 to the left.
  popup.SetLocalPosition(slots[index]->LocalPosition() + (box_id > kLastBoxWithPopupAbove ? kPopupLeft : kPopupAbove));
  popup.GetOrAdd<ItemContainPop>().SetItemView(row->Rewards, kPopupSeconds);
}

}  // namespace coral
