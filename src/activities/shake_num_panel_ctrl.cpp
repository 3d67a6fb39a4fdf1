#include "activities/shake_num_panel_ctrl.h"

#include "activities/shake_number_box_item.h"
#include "activities/task_rows.h"
#include "activities/welfare_rules.h"
#include "framework/ui/lists/fill_list.h"
#include "hall/hub/lucky_number_hub.h"

namespace coral {
namespace {

constexpr int kStripLength = 31;  // 0 to 9 three times, then 0
constexpr int kDigitBase = 10;
constexpr float kCellHeight = 96;
constexpr float kRollSeconds = 2;
// Overshoots by 3 % just before the end and settles back.
const std::vector<CurveKey> kRollCurve = {{0, 0, 0}, {0.92f, 1.03f, 0}, {1, 1, -0.4f}};

std::string Slot(int day) { return Format("txtNumber_{0}", day); }

// Where the strip stands, by its middle, when the cell `entry` sits in the middle of the slot.
float CentredOn(int entry) { return kCellHeight * (static_cast<float>(entry) + 0.5f) - kCellHeight * kStripLength / 2; }

}  // namespace

void ShakeNumPanelCtrl::OnStart() {
  OnClick("btnHelp", [this] { Show("Explain"); });
  OnClick("btnTipsClose", [this] { Hide("Explain"); });
  OnClick("btnGet", &ShakeNumPanelCtrl::OnBtnGet, kLockSelfClick);
}

void ShakeNumPanelCtrl::OnEnable() { Hide("Explain"); }

const ShakeNumberInfo& ShakeNumPanelCtrl::Info() const {
  static const ShakeNumberInfo kNotYet;
  const auto& info = LuckyNumbers().GetShakeNumberInfo();
  return info ? *info : kNotYet;
}

void ShakeNumPanelCtrl::InitView() {
  const ShakeNumberInfo& info = Info();
  RefOther();
  for (int day = 0; day < ShakeNumberInfo::kDigits; ++day) {
    if (!welfare_rules::SlotRolls(info, day)) {
      SetText(Slot(day), info.number_list[day]);
      continue;
    }
    // Today's slot holds the strip, resting on its last 0.
    SetText(Slot(day), "");
    Node& strip = CellTemplate(PrefabAbove(GetNode(), "shakeNumRun")).Instantiate(Child(Slot(day)));
    std::vector<int> digits;
    for (int entry = 0; entry < kStripLength; ++entry) digits.push_back(entry % kDigitBase);
    Node& list = strip.Child("rectList");
    FillList(list, PrefabAbove(GetNode(), "digit"), digits, [](Panel& cell, int digit) { cell.SetText("", digit); });
    // The column would lay its cells out only when it is next drawn, and until then its middle is its top.
    list.SetHeight(kCellHeight * kStripLength);
    list.SetLocalPosition(Vec2(list.LocalPosition().x, CentredOn(kStripLength - 1)));
    strip_ = &list;
  }
}

void ShakeNumPanelCtrl::RefOther() {
  const ShakeNumberInfo& info = Info();
  const auto boxes = Child("Box").Children();
  for (int day = 0; day < std::ssize(boxes) && day < ShakeNumberInfo::kDigits; ++day) {
    boxes[day]->GetOrAdd<ShakeNumberBoxItem>().SetItemView(
        day, info.box_state_list[day], [](int index) { LuckyNumbers().SendShakeNumberFetchBoxRewardReq(index); });
  }
  // Once today's digit is drawn, or the prize taken, a tap has nothing to do: the button greys so as not to invite one.
  Button("btnGet").SetInteractable(welfare_rules::LuckyActionOf(info) != welfare_rules::LuckyAction::None);
  if (const auto label = welfare_rules::LuckyLabel(info.fetched_flag)) SetText("txtGet", *label);
}

void ShakeNumPanelCtrl::OnBtnGet() {
  switch (welfare_rules::LuckyActionOf(Info())) {
    case welfare_rules::LuckyAction::FetchPrize:
      return LuckyNumbers().SendShakeNumberFetchRewardReq();
    case welfare_rules::LuckyAction::Draw:
      return LuckyNumbers().SendShakeNumberActReq();
    case welfare_rules::LuckyAction::None:
      return;
  }
}

void ShakeNumPanelCtrl::RefreshView(std::string_view reply) {
  const ShakeNumberInfo& info = Info();
  if (reply == "CLPFShakeNumberActAck" && info.number_length > 0) {
    return PlayAnimation(info.number_list[info.number_length - 1]);
  }
  RefOther();
}

void ShakeNumPanelCtrl::PlayAnimation(int digit) {
  if (!strip_) return RefOther();
  quence_.Kill();
  Node& list = *strip_;
  quence_ =
      Animate(list).MoveLocalY(CentredOn(digit), kRollSeconds).SetEase(kRollCurve).OnComplete([this] { RefOther(); });
}

}  // namespace coral
