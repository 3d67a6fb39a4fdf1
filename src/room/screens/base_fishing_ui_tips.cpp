// The room screen's tips: the banner of a special fish or a boss coming into the sea, one at a time, and the bubbles
// of fish that talk.
#include "base/format.h"
#include "framework/ui/screen_kit.h"
#include "room/model/fish_events.h"
#include "room/model/fishing_room_module.h"
#include "room/model/room_events.h"
#include "room/model/seat_helper.h"
#include "room/screens/base_fishing_ui.h"
#include "room/screens/fish_talk_item.h"
#include "room/screens/room_hud_rules.h"
#include "room/screens/wheels/fish_come_tips.h"

namespace coral {
namespace {

constexpr float kFishComeSpacing = 5.5f;
constexpr float kSecondsPerMs = 0.001f;
constexpr int32_t kUnique = 1;

}  // namespace

void BaseFishingUI::FishCreate(const FishCreated& event) {
  const RoomFishPtr& fish = event.Fish;
  if (!fish) return;
  const auto row = TFishHelper::GetRow(fish->config_id);
  if (!row) return;
  // Fish already swimming when the screen woke get no tip, but for the horn boss.
  if (room_hud::ArrivalTipped(row->Id, row->FishType, fish->GetRealTimeForBorn() > awake_time_)) PlayFishCome(row);
}

void BaseFishingUI::PlayFishCome(const std::shared_ptr<const TFish>& row) {
  if (!row) return;
  if (row->TheOne == kUnique) {
    fish_come_queue_.clear();
    if (is_show_fish_coming_) {
      ReturnFishComeTip();
      is_show_fish_coming_ = false;
    }
  }
  StartTask(AddFishComeData(row));
}

Task BaseFishingUI::AddFishComeData(std::shared_ptr<const TFish> row) {
  co_await Seconds(row->BirthDelay.empty() ? 0 : static_cast<float>(row->BirthDelay.front()) * kSecondsPerMs);
  fish_come_queue_.emplace_back(row);
  if (!is_show_fish_coming_) {
    is_show_fish_coming_ = true;
    DequeueFishCome();
  }
}

void BaseFishingUI::PlayFishCome(const std::shared_ptr<const TFishBoss>& row) {
  if (!row) return;
  fish_come_queue_.clear();
  if (fish_come_obj_ && fish_come_obj_->ActiveSelf()) {
    is_show_fish_coming_ = false;
    ReturnFishComeTip();
  }
  fish_come_queue_.emplace_back(row);
  if (!is_show_fish_coming_) {
    is_show_fish_coming_ = true;
    DequeueFishCome();
  }
}

void BaseFishingUI::DequeueFishCome() {
  if (fish_come_queue_.empty()) {
    is_show_fish_coming_ = false;
    return;
  }
  StartTask(PlayFishComeAnimation());
}

Task BaseFishingUI::PlayFishComeAnimation() {
  const FishComeData data = fish_come_queue_.front();
  fish_come_queue_.pop_front();
  fish_come_obj_ = Pools().Spawn("UIControl/fishComeTips", EffectT());
  PlaySound("bossCome");
  if (fish_come_obj_) {
    FishComeTips& tips = fish_come_obj_->GetOrAdd<FishComeTips>();
    if (data.boss_config) {
      tips.Init(*data.boss_config);
    } else if (data.fish_config) {
      tips.Init(*data.fish_config);
    }
  }
  co_await Seconds(kFishComeSpacing);
  DequeueFishCome();
}

// A tip hides itself before its turn is over; what has gone back by itself is not returned a second time, which would
// take away a tip that the pool has handed out again since.
void BaseFishingUI::ReturnFishComeTip() {
  if (fish_come_obj_ && fish_come_obj_->ActiveSelf()) Pools().Unspawn(fish_come_obj_);
  fish_come_obj_ = {};
}

std::vector<Ref<Node>> BaseFishingUI::HudControls() const {
  std::vector<Ref<Node>> controls;
  for (const auto& [name, button] : btn_dic_) controls.push_back(button);
  // The rates' panel, like the other panels among the buttons, covers nothing while it is folded away.
  for (const std::string_view name : {"togAuto", "togPenetrate", "selectRate", "rateParts"}) {
    if (const Ref<Node> control = GetNode().FindDeep(name)) controls.push_back(control);
  }
  return controls;
}

std::vector<Ref<Node>> BaseFishingUI::SeatAreas() const {
  std::vector<Ref<Node>> areas;
  for (int32_t seat = 0; seat < seat_helper::kSeats; ++seat) {
    if (const Ref<Node> area = GetNode().FindDeep(Format("site{0}/PlayerData", seat))) areas.push_back(area);
  }
  return areas;
}

void BaseFishingUI::OnFishTalk(const FishTalked& event) {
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
