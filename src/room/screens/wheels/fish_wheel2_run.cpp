#include "room/screens/wheels/fish_wheel2_run.h"

#include <algorithm>

#include "account/game_player.h"
#include "content/tables/room_tables.h"
#include "framework/core/sys_defines.h"
#include "framework/ui/lists/dynamic_infinity_list.h"
#include "room/scene/room_links.h"
#include "room/screens/wheels/lottery_turntable_item.h"
#include "room/screens/wheels/turntable_reveal.h"
#include "room/screens/wheels/turntable_rows.h"

namespace coral {
namespace {

constexpr float kFullTurn = 360;
constexpr float kTitleDrop = -260;
constexpr float kShrinkSeconds = 0.3f;

}  // namespace

void FishWheel2Run::Configure(const Value& fields) {
  if (const Ref<Node> column = fields["dynamicScript"].AsRef<Node>())
    DynamicScript = column->Get<DynamicInfinityList>();
  for (const Value& label : fields["txtNumArray"].AsList()) txtNumArray.push_back(label.AsRef<Node>());
  if (fields.Has("markedRow")) MarkedRow = fields["markedRow"].AsInt();
}

void FishWheel2Run::SetParameters(int32_t configId, int32_t multiple, int32_t degree, int64_t deltaCurrency,
                                  std::function<void()> action_) {
  _deltaCurrency = deltaCurrency;
  action = std::move(action_);
  initData(configId, multiple, degree);
}

void FishWheel2Run::initData(int32_t configId, int32_t multiple, int32_t degree) {
  rows_ = TurntableRows::Of(configId);
  _multiple = multiple;
  _degree = degree;
  _idxMultiple = rows_.IndexOfMultiple(_multiple);
  _idxDegree = rows_.IndexOfDegree(static_cast<float>(degree) / TEN_THOUSAND);
  if (!DynamicScript) DynamicScript = Child("rectDegrees").GetOrAdd<DynamicInfinityList>();
  for (size_t i = 0; i < txtNumArray.size() && i < rows_.multiples.size(); ++i)
    SetText(*txtNumArray[i], rows_.multiples[i]);
  rows_.FillColumn(*DynamicScript, ScrollTurns);
  setAnimation();
}

void FishWheel2Run::setAnimation() {
  Node& disc = Child("imgDialBg/imgTurn");
  Node& title = Child("imgTitle");
  Node& multiple = title.Child("txtMultiple");
  Node& degree = multiple.Child("txtDegree");

  quence = Sequence().SetAutoKill(false).Pause();
  quence.AppendCallback([this] { start_.GreyButton(); });
  const float turn = static_cast<float>(DiscTurns) * kFullTurn + CentralAngle * static_cast<float>(_idxMultiple);
  quence.Append(Animate(disc).Spin(disc.LocalEuler() - Vec3(0, 0, turn), DiscTime).SetEase(Ease::OutCirc));
  quence.AppendCallback([this, &multiple, &degree] {
    multiple.SetLocalPosition(Vec2(0));
    SetText(multiple, _multiple);
    SetText(degree, "");
  });
  // The box, how far it drops, the multiple, the degree label, the column and its top row, the two numbers, the times.
  TurntableReveal{title,     kTitleDrop,     multiple,
                  degree,    *DynamicScript, rows_.TopRowFor(_idxDegree, MarkedRow),
                  _multiple, _degree,        {DeclineTime, TurnTime, MultipleMoveTime, DegreeMoveTime, ValueChangeTime}}
      .AppendTo(quence, *this);
  quence.AppendInterval(StayTime);
  quence.Append(Animate().Scale(Vec3(0), kShrinkSeconds).SetEase(Ease::InQuart));
  quence.OnComplete([this] { endAnimation(); });

  start_.Arm(*this, "imgDialBg/btnStart", quence, DelayTime);
}

void FishWheel2Run::endAnimation() {
  if (std::exchange(ended_, true)) return;
  if (GamePlayer* profile = FindPlayer()) {
    const auto room = TFishRoomHelper::GetRow(Sys().RoomConfigID);
    if (room && room->Type == EnumFishingRoomType::Energy) {
      profile->DeltaMagicValue(_deltaCurrency, 0);
    } else {
      profile->DeltaCurrency(_deltaCurrency, 0);
    }
  }
  if (action) action();
  GetNode().Destroy();
}

}  // namespace coral
