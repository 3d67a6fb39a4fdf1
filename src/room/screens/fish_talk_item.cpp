#include "room/screens/fish_talk_item.h"

#include "content/assets/object_pool_manager.h"
#include "engine/engine_owned.h"
#include "engine/game_time.h"
#include "engine/scenes.h"
#include "engine/widgets/label.h"
#include "room/screens/keep_clear.h"

namespace coral {
namespace {

// The number of the last one shown.
struct FishTalkItemSerials {
  uint64_t last = 0;
};

constexpr std::string_view kFishScene = "FishScene";

}  // namespace

void FishTalkItem::SetFishTalk(std::string talk, Node& target, float time) {
  trans_target_ = &target;
  exist_time_ = time;
  serial_ = ++EngineOwned<FishTalkItemSerials>().last;
  StopAllTasks();
  StartTask(SizeBubble(std::move(talk)));
}

Task FishTalkItem::SizeBubble(std::string talk) {
  ui::Label& words = GetNode().Child("Font").Require<ui::Label>();
  words.SetText(talk);
  // The text is laid out over the next two frames.
  co_await NextFrame();
  co_await NextFrame();
  GetNode().Child("Img").SetSize(Vec2(words.PreferredWidth() + kPadding, words.PreferredHeight() + kPadding));
}

void FishTalkItem::Update() {
  const bool following = scenes::ActiveName() == kFishScene && trans_target_ && trans_target_->ActiveInHierarchy();
  if (following) exist_time_ -= game_time::Delta();
  if (!following || exist_time_ <= 0) {
    trans_target_ = {};
    Pools().Unspawn(&GetNode());
    return;
  }
  const Ref<Node> parent = GetNode().Parent();
  const Vec3 at = trans_target_->Position();
  GetNode().SetLocalPosition(Vec3(parent ? parent->WorldToLocal(Vec2(at)) : Vec2(at) * kCanvasUnitsPerWorldUnit, 0));
  StepAside();
}

// Over its fish, unless that covers a control or an earlier bubble: then the nearest place on the screen that covers
// neither; when the screen is that crowded, the nearest that covers no control, and then the nearest that covers no
// seat.
void FishTalkItem::StepAside() {
  const Ref<Node> plate = GetNode().Find("Img");
  const Ref<Node> layer = GetNode().Parent();
  if (!plate) return;
  std::vector<Rect> obstacles;
  for (const Ref<Node>& seat : seats_) {
    if (seat && seat->ActiveInHierarchy()) obstacles.push_back(WorldRectOf(*seat));
  }
  const size_t seats = obstacles.size();
  for (const Ref<Node>& control : keep_clear_) {
    if (control && control->ActiveInHierarchy()) obstacles.push_back(DrawnRectOf(*control));
  }
  const size_t controls = obstacles.size();
  if (layer) {
    for (const Ref<Node>& other : layer->Children()) {
      if (!other->ActiveSelf()) continue;
      const Ref<FishTalkItem> earlier = other->Get<FishTalkItem>();
      if (!earlier || earlier->serial_ >= serial_) continue;
      if (const Ref<Node> theirs = other->Find("Img")) obstacles.push_back(WorldRectOf(*theirs));
    }
  }
  const Vec2 move = KeepClearMove(WorldRectOf(*plate), obstacles, {controls, seats});
  if (move != Vec2(0)) GetNode().SetPosition(GetNode().Position() + Vec3(move, 0));
}

}  // namespace coral
