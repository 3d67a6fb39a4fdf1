#include "room/screens/fish_talk_item.h"

#include "content/assets/object_pool_manager.h"
#include "engine/game_time.h"
#include "engine/scenes.h"
#include "engine/widgets/label.h"

namespace coral {
namespace {

constexpr std::string_view kFishScene = "FishScene";

}  // namespace

void FishTalkItem::SetFishTalk(std::string talk, Node& target, float time) {
  transTarget = &target;
  existTime = time;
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
}

}  // namespace coral
