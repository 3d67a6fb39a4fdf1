#include "room/screens/fish_talk_item.h"

#include <algorithm>

#include "content/assets/object_pool_manager.h"
#include "engine/game_time.h"
#include "engine/scenes.h"
#include "engine/screen.h"
#include "engine/widgets/label.h"
#include "room/screens/keep_clear.h"

namespace coral {
namespace {

constexpr std::string_view kFishScene = "FishScene";
// A bubble steps aside in steps of a fifth of a world unit, at most four units each way.
constexpr float kAsideStep = 0.2f;
constexpr int kAsideSteps = 20;

}  // namespace

void FishTalkItem::SetFishTalk(std::string talk, Node& target, float time) {
  transTarget = &target;
  existTime = time;
  serial_ = ++next_serial_;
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
  const bool following = Scenes::ActiveName() == kFishScene && transTarget && transTarget->ActiveInHierarchy();
  if (following) existTime -= Time::Delta();
  if (!following || existTime <= 0) {
    transTarget = {};
    Pools().Unspawn(&GetNode());
    return;
  }
  const Ref<Node> parent = GetNode().Parent();
  const Vec3 at = transTarget->Position();
  GetNode().SetLocalPosition(Vec3(parent ? parent->WorldToLocal(Vec2(at)) : Vec2(at) * kCanvasUnitsPerWorldUnit, 0));
  StepAside();
}

// Over its fish, unless that covers a control or an earlier bubble: then the nearest place on the screen that covers
// neither, or over the fish after all when the screen is that crowded.
void FishTalkItem::StepAside() {
  const Ref<Node> plate = GetNode().Find("Img");
  const Ref<Node> layer = GetNode().Parent();
  if (!plate) return;
  std::vector<Rect> obstacles;
  for (const Ref<Node>& control : keep_clear_) {
    if (control && control->ActiveInHierarchy()) obstacles.push_back(WorldRectOf(*control));
  }
  if (layer) {
    for (const Ref<Node>& other : layer->Children()) {
      if (!other->ActiveSelf()) continue;
      const Ref<FishTalkItem> earlier = other->Get<FishTalkItem>();
      if (!earlier || earlier->serial_ >= serial_) continue;
      if (const Ref<Node> theirs = other->Find("Img")) obstacles.push_back(WorldRectOf(*theirs));
    }
  }
  const Rect over_fish = WorldRectOf(*plate);
  const Vec2 screen = Screen::Size() / kCanvasUnitsPerWorldUnit;
  const auto free = [&](const Rect& at) {
    if (at.x < -screen.x / 2 || at.y < -screen.y / 2 || at.x + at.width > screen.x / 2 ||
        at.y + at.height > screen.y / 2) {
      return false;
    }
    return std::ranges::none_of(obstacles, [&](const Rect& obstacle) { return at.Overlaps(obstacle); });
  };
  for (const Vec2 offset : NearestFirst()) {
    const Rect at{over_fish.x + offset.x, over_fish.y + offset.y, over_fish.width, over_fish.height};
    if (!free(at)) continue;
    if (offset != Vec2(0)) GetNode().SetPosition(GetNode().Position() + Vec3(offset, 0));
    return;
  }
}

// The places a bubble may take instead of over its fish, in world units, nearest first.
const std::vector<Vec2>& FishTalkItem::NearestFirst() {
  static const std::vector<Vec2> offsets = [] {
    std::vector<Vec2> made;
    for (int x = -kAsideSteps; x <= kAsideSteps; ++x) {
      for (int y = -kAsideSteps; y <= kAsideSteps; ++y) made.emplace_back(x * kAsideStep, y * kAsideStep);
    }
    std::ranges::stable_sort(made, {}, [](Vec2 offset) { return glm::dot(offset, offset); });
    return made;
  }();
  return offsets;
}

}  // namespace coral
