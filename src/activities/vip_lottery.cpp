/*
 * Runs the wheel from the tap to the reward popup. OnBtnStart checks the spins left, holds the
 * shown balances and sends the request; ActVipWheel stores the answer and hands its segment to
 * SetAnimation, and EndAnimation frees the screen and shows the prize. is_wheeling_ and the held
 * balances span that whole path, so each way out of a spin has to undo both.
 */
#include "activities/vip_lottery.h"

#include <cmath>

#include "account/events/welfare_events.h"
#include "account/game_player.h"
#include "account/shown_balances.h"
#include "activities/vip_rules.h"
#include "content/tables/global_tables.h"
#include "content/tables/progress_tables.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/global_row.h"
#include "hall/hub/vip_wheel_hub.h"

namespace coral {
namespace {

constexpr const char* kWheel = "bg/Turntable/Turntable";
constexpr int kLimitBoxSeconds = 10;
constexpr float kFullTurn = 360;

// Reward ids double as segment numbers counted from 1. The result is null when the table has no
// such id.
TVipWheelHelper::Row SegmentRow(int reward_id) {
  return TVipWheelHelper::LastWhere([reward_id](const TVipWheel& row) { return row.Id == reward_id; });
}

}  // namespace

void VIPLottery::OnAwake() {
  Listen(msg_type::CLIENT_PLAYER_VIPLOTTERY_QUERY, &VIPLottery::InitView);
  Listen(msg_type::CLIENT_PLAYER_VIPLOTTERY_ACK, &VIPLottery::ActVipWheel);
}

void VIPLottery::OnStart() {
  OnClick("bg/Turntable/ConfirmButton", &VIPLottery::OnBtnStart);
  SetAwardsView();
}

void VIPLottery::SetAwardsView() {
  Node& wheel = Child(kWheel);
  // The wheel's child nodes set the segment count that SetAnimation checks against. The turn
  // itself uses a fixed 36 degrees a segment, which fits ten children.
  total_awards_count_ = wheel.ChildCount();
  for (int index = 0; index < total_awards_count_; ++index) {
    Panel& segment = wheel.ChildAt(index).GetOrAdd<Panel>();
    const auto row = SegmentRow(index + 1);
    // A segment without a row is hidden but still counted, so the others keep their numbers and
    // angles.
    segment.GetNode().SetActive(row != nullptr);
    if (!row) continue;
    ShowItemIcon(segment.Image("Icon"), row->Item.Key());
    segment.SetText("Font", vorn_helper::NumberFormat(row->Item.ItemCount, 0));
  }
  SetText("bg/Turntable/ConfirmButton/Font", HallGlobal().VipWheelCost);
}

// Each time the screen shows, the wheel starts again at its first segment.
void VIPLottery::OnEnable() {
  InitView();
  // Angle and index are reset together: a turn starts from the node's angle but counts its steps
  // from the index, so the two must name the same segment.
  Child(kWheel).SetLocalAngle(0);
  cur_point_index_ = 0;
  SetText("bg/Frequency/VIPIcon", Format("VIP{0}", Controller().player->vip_level));
}

void VIPLottery::InitView() {
  used_count_ = VipWheels().GetLotteryTimeUsed();
  total_count_ = VipWheels().GetLotteryTimeTotal();
  SetText("bg/Frequency/Font", Format("今日剩余{0}次", vip_rules::SpinsLeft(used_count_, total_count_)));
}

void VIPLottery::OnBtnStart() {
  if (is_wheeling_) return;
  if (vip_rules::CanSpin(used_count_, total_count_)) {
    // Set before the request goes out, so that a second tap while waiting for the answer sends
    // nothing.
    is_wheeling_ = true;
    // The server pays with its answer; the player sees the prize in the balances when the wheel has stopped on it.
    ShownBalances::Instance().Hold(*this, ShownBalances::Of(*Controller().player));
    return VipWheels().ReqActVIPLottery();
  }
  UI().OpenMessageBoxUI({.content = "今日抽奖次数已达上限",
                         .count_time = kLimitBoxSeconds,
                         .message_type = EnumMessageBoxType::OkCancel});
}

void VIPLottery::ActVipWheel(const Message& message) {
  if (message.content.IsNull()) return;
  const auto& reply = message.content.As<kxproto::CLPFActVipWheelAck>();
  // A refused spin never reaches EndAnimation, so the flag and the balances are freed here.
  if (reply.errcode != 0) {
    is_wheeling_ = false;
    return ShownBalances::Instance().Release(*this);
  }
  cur_item_ = reply;
  // Ids count from 1 and segments from 0: reward 4 is segment 3.
  SetAnimation(reply.reward_id - 1);
}

void VIPLottery::SetAnimation(int target) {
  // Ending at once instead of turning still unlocks the buttons and the balances, and the popup
  // shows if the table knows the reward.
  if (total_awards_count_ <= 0 || target < 0 || target >= total_awards_count_) {
    log::Error("转盘没有第{0}格", target + 1);
    return EndAnimation();
  }
  const int steps = vip_rules::TurnSegments(cur_point_index_, target, total_awards_count_);
  // Segments lie anticlockwise from the pointer, so the wheel turns clockwise, by falling angles, to bring the next one
  // to it.
  float from = std::fmod(Child(kWheel).LocalEuler().z, kFullTurn);
  // std::fmod keeps the sign of its input, so -108 becomes 252, the same direction within one
  // positive turn.
  if (from < 0) from += kFullTurn;
  // From segment 0 at angle 0 to segment 3 of 10 there are 3 steps: 108 + 1080 degrees, so the
  // turn ends at -1188, which points the same way as -108.
  angle_ = from - (static_cast<float>(steps) * kSegmentDegrees + kExtraDegrees);
  PlaySound("VIPLottery");
  // May change before the wheel stops, since no new spin starts until EndAnimation clears the
  // flag.
  cur_point_index_ = target;
  Show("objStartEff");
  Animate(Child(kWheel)).Spin(Vec3(0, 0, angle_), kTurnSeconds).SetEase(Ease::OutCirc).OnComplete([this] {
    EndAnimation();
  });
}

void VIPLottery::EndAnimation() {
  is_wheeling_ = false;
  Hide("objStartEff");
  // Released before the row is looked up, so a reward missing from the table cannot leave the old
  // balances on show.
  ShownBalances::Instance().Release(*this);
  const auto row = SegmentRow(cur_item_.reward_id);
  if (!row) return log::Error("转盘表没有奖励{0}", cur_item_.reward_id);
  Common().SetItemData({ItemInfo{row->Item.ItemID, row->Item.ItemSubID, row->Item.ItemCount}});
}

// Covers a screen that goes away in mid-spin, when the animation's end may not come to release the
// hold.
void VIPLottery::OnRelease() { ShownBalances::Instance().Release(*this); }

void VIPLottery::OnBtnRelease() {
  if (!is_wheeling_) CloseUI();
}

}  // namespace coral
