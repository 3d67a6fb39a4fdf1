#include "activities/invest_gun_panel_ctrl.h"

#include <algorithm>

#include "account/events/shop_events.h"
#include "activities/box_info_item.h"
#include "activities/task_rows.h"
#include "framework/ui/items/item_contain_pop.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/invest_gun_hub.h"
namespace coral {
namespace {

constexpr int kFenPerYuan = 100;
constexpr double kTenThousandth = 0.0001;
constexpr float kPopupSeconds = 1;
const Vec3 kPopupLeft{-134, 0, 0};
const Vec3 kPopupAbove{0, 140, 0};

bool Contains(const std::vector<int32_t>& list, int32_t id) { return std::ranges::find(list, id) != list.end(); }

}  // namespace

const InvestGunInfo& InvestGunPanelCtrl::Info() {
  static const InvestGunInfo kNotYet;
  const auto& info = InvestGuns().GetInvestGunInfo();
  return info ? *info : kNotYet;
}

InvestGunPanelCtrl::BoxState InvestGunPanelCtrl::StateOf(const InvestGunInfo& info, int32_t gun_value) {
  if (info.MaxRechargeId <= 0 || info.MaxGunValue < gun_value) return kLocked;
  return Contains(info.FinishedList, gun_value) ? kFetched : kClaimable;
}

void InvestGunPanelCtrl::OnAwake() {
  investGunRechargeList = TInvestGunRechargeHelper::Rows();
  investGunRewardList = TInvestGunRewardHelper::Rows();
  Listen(MsgType::CLIENT_INVEST_GUN_BUY_NTF, [this] {
    RefButtons();
    RefBoxes();
  });
  // A fresh query replaces the model, so it redraws too.
  Listen(MsgType::CLIENT_INVEST_GUN_QUERY_ACK, [this] {
    RefButtons();
    RefBoxes();
  });
  Listen(MsgType::CLIENT_INVEST_GUN_FETCH_ACK, &InvestGunPanelCtrl::RefBoxes);
  OnClick(
      "btnGet1", [] { InvestGuns().SendInvestGunBuyReq(1); }, kLockSelfClick);
  OnClick(
      "btnGet2", [] { InvestGuns().SendInvestGunBuyReq(2); }, kLockSelfClick);

  const auto tier = [](int32_t id) {
    return TInvestGunRechargeHelper::LastWhere([id](const TInvestGunRecharge& row) { return row.Id == id; });
  };
  if (!investGunRechargeList.empty()) FillItems(Child("AwardLayout"), investGunRechargeList.front()->Rewards);
  if (investGunRechargeList.size() > 1) {
    const auto& second = investGunRechargeList[1]->Rewards;
    if (!second.empty()) SetText("txtAward2", Format("x{0}", second[0].ItemCount));
    if (second.size() > 1) {
      SetText("txtAward1", Format("x{0}<size=20>万</size>", static_cast<double>(second[1].ItemCount) * kTenThousandth));
    }
  }
  if (const auto first = tier(1)) SetText("price_1", first->RMB / kFenPerYuan);
  if (const auto second = tier(2)) SetText("price_2", second->RMB / kFenPerYuan);

  const auto labels = Child("GunRate").Children();
  const auto slots = Child("BoxRoot").Children();
  for (int index = 0; index < std::ssize(investGunRewardList); ++index) {
    const auto& row = investGunRewardList[index];
    if (index < std::ssize(labels)) Label(*labels[index]).SetText(Format("{0}倍", row->Id));
    if (index >= std::ssize(slots)) {
      Log::Error("投资奖励{0}没有位置", row->Id);
      boxes_.emplace_back();
      continue;
    }
    Node& slot = *slots[index];
    const int box_id = index + 1;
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
  SetText("txtGet1", info.MaxRechargeId > 0 ? "已投资" : "立即投资");
  const auto second = TInvestGunRechargeHelper::LastWhere([](const TInvestGunRecharge& row) { return row.Id == 2; });
  SetText("txtGet2", info.MaxRechargeId >= 2 ? std::string("已投资")
                                             : Format("追加 ￥{0}", second ? second->RMB / kFenPerYuan : 0));
}

void InvestGunPanelCtrl::RefBoxes() {
  const InvestGunInfo& info = Info();
  const auto slots = Child("BoxRoot").Children();
  for (int index = 0; index < std::ssize(investGunRewardList) && index < std::ssize(boxes_); ++index) {
    const BoxState state = StateOf(info, investGunRewardList[index]->Id);
    if (const Ref<BoxInfoItem>& box = boxes_[index]) {
      if (state == kFetched) {
        box->SetOpen(false, false);
      } else {
        box->SetClose(state == kClaimable, state == kClaimable);
      }
      continue;
    }
    if (index >= std::ssize(slots)) continue;
    Node& slot = *slots[index];
    Panel& plain = slot.GetOrAdd<Panel>();
    plain.Show("effect", state == kClaimable);
    ClipPlayer& clips = plain.Clips("icon");
    if (state == kClaimable) {
      clips.Play("claim");
    } else {
      clips.Stop();
    }
  }
}

void InvestGunPanelCtrl::OnBox(int box_id) {
  const int index = box_id - 1;
  if (index < 0 || index >= std::ssize(investGunRewardList)) return;
  const auto& row = investGunRewardList[index];
  const InvestGunInfo& info = Info();
  if (Contains(info.FinishedList, row->Id)) return;
  if (info.MaxRechargeId > 0 && info.MaxGunValue >= row->Id) return InvestGuns().SendInvestGunFetchRewardReq(row->Id);
  if (row->Rewards.size() <= 1) return;
  const auto slots = Child("BoxRoot").Children();
  if (index >= std::ssize(slots)) return;
  if (!itemContainPop) {
    itemContainPop = &CellTemplate(PrefabAbove(GetNode(), "itemContainPop")).Instantiate(*slots[0]->Parent());
  }
  Node& popup = *itemContainPop;
  popup.SetLocalPosition(slots[index]->LocalPosition() + (box_id > kLastBoxWithPopupAbove ? kPopupLeft : kPopupAbove));
  popup.GetOrAdd<ItemContainPop>().SetItemView(row->Rewards, kPopupSeconds);
}

}  // namespace coral
