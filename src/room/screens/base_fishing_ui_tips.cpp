// The room screen's tips: the banner of a special fish or a boss coming into the sea, one at a time, and the bubbles
// of fish that talk.
#include <algorithm>
#include <array>

#include "base/format.h"
#include "framework/ui/screen_kit.h"
#include "room/model/fish_events.h"
#include "room/model/fishing_room_module.h"
#include "room/model/room_events.h"
#include "room/model/seat_helper.h"
#include "room/screens/base_fishing_ui.h"
#include "room/screens/fish_talk_item.h"
#include "room/screens/wheels/fish_come_tips.h"

namespace coral {
namespace {

constexpr float kFishComeSpacing = 5.5f;
constexpr float kSecondsPerMs = 0.001f;
constexpr int32_t kUnique = 1;
// Fish already swimming when the screen woke get no tip, but for the horn boss.
constexpr int32_t kAlwaysTipped = 55;
constexpr std::array<int32_t, 5> kNeverTipped = {39, 40, 41, 42, 43};

}  // namespace

void BaseFishingUI::fishCreate(const FishCreated& event) {
  const RoomFishPtr& fish = event.Fish;
  if (!fish) return;
  const auto row = TFishHelper::GetRow(fish->ConfigID);
  if (!row) return;
  const bool fresh = fish->GetRealTimeForBorn() > awakeTime || row->Id == kAlwaysTipped;
  const bool tipped = row->FishType == EnumFishType::Special || row->FishType == EnumFishType::Boss;
  if (fresh && tipped && std::ranges::find(kNeverTipped, row->Id) == kNeverTipped.end()) playFishCome(row);
}

void BaseFishingUI::playFishCome(const std::shared_ptr<const TFish>& row) {
  if (!row) return;
  if (row->TheOne == kUnique) {
    fishComeQueue.clear();
    if (isShowFishComing) {
      ReturnFishComeTip();
      isShowFishComing = false;
    }
  }
  StartTask(addFishComeData(row));
}

Task BaseFishingUI::addFishComeData(std::shared_ptr<const TFish> row) {
  co_await Seconds(row->BirthDelay.empty() ? 0 : static_cast<float>(row->BirthDelay.front()) * kSecondsPerMs);
  fishComeQueue.emplace_back(row);
  if (!isShowFishComing) {
    isShowFishComing = true;
    dequeueFishCome();
  }
}

void BaseFishingUI::playFishCome(const std::shared_ptr<const TFishBoss>& row) {
  if (!row) return;
  fishComeQueue.clear();
  if (fishComeObj && fishComeObj->ActiveSelf()) {
    isShowFishComing = false;
    ReturnFishComeTip();
  }
  fishComeQueue.emplace_back(row);
  if (!isShowFishComing) {
    isShowFishComing = true;
    dequeueFishCome();
  }
}

void BaseFishingUI::dequeueFishCome() {
  if (fishComeQueue.empty()) {
    isShowFishComing = false;
    return;
  }
  StartTask(playFishComeAnimation());
}

Task BaseFishingUI::playFishComeAnimation() {
  const FishComeData data = fishComeQueue.front();
  fishComeQueue.pop_front();
  fishComeObj = Pools().Spawn("UIControl/fishComeTips", EffectT());
  PlaySound("bossCome");
  if (fishComeObj) {
    FishComeTips& tips = fishComeObj->GetOrAdd<FishComeTips>();
    if (data.BossConfig) {
      tips.Init(*data.BossConfig);
    } else if (data.FishConfig) {
      tips.Init(*data.FishConfig);
    }
  }
  co_await Seconds(kFishComeSpacing);
  dequeueFishCome();
}

// A tip hides itself before its turn is over; what has gone back by itself is not returned a second time, which would
// take away a tip that the pool has handed out again since.
void BaseFishingUI::ReturnFishComeTip() {
  if (fishComeObj && fishComeObj->ActiveSelf()) Pools().Unspawn(fishComeObj);
  fishComeObj = {};
}

std::vector<Ref<Node>> BaseFishingUI::HudControls() const {
  std::vector<Ref<Node>> controls;
  for (const auto& [name, button] : btnDic) controls.push_back(button);
  // The rates' panel, like the other panels among the buttons, covers nothing while it is folded away.
  for (const std::string_view name : {"togAuto", "togPenetrate", "selectRate", "rateParts"}) {
    if (const Ref<Node> control = GetNode().FindDeep(name)) controls.push_back(control);
  }
  return controls;
}

std::vector<Ref<Node>> BaseFishingUI::SeatAreas() const {
  std::vector<Ref<Node>> areas;
  for (int32_t seat = 0; seat < SeatHelper::kSeats; ++seat) {
    if (const Ref<Node> area = GetNode().FindDeep(Format("site{0}/PlayerData", seat))) areas.push_back(area);
  }
  return areas;
}

void BaseFishingUI::onFishTalk(const FishTalked& event) {
  const Ref<Node>& fish = event.Fish;
  if (!fish) return;
  const Ref<Node> bubble = Pools().Spawn("UIControl/fishTalk", GetNode().Child("fishTalk"));
  if (!bubble) return;
  bubble->SetLocalPosition(Vec3(10000));
  auto& talk = bubble->GetOrAdd<FishTalkItem>();
  talk.KeepClearOf(SeatAreas(), HudControls());
  talk.SetFishTalk(event.Talk, *fish, event.Time);
}

}  // namespace coral
