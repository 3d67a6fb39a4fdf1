/*
 * Animates one prize card through a draw. TurnDown plays the turn forwards, its completion starts
 * Shuffle, and only the end of the shuffle makes the card tappable. TurnUp plays the same turn
 * backwards, and its rewind starts the glow and reports that the face is shown. The callbacks are
 * stored in members because they run long after the call that passed them in.
 */
#include "room/features/fish_free_draw_item.h"

#include "framework/ui/screen_kit.h"

namespace coral {
namespace {

constexpr float kAppearSeconds = 0.35f;
constexpr float kTurnSeconds = 0.3f;
constexpr float kShuffleSeconds = 0.3f;
// Three trips to the middle and back.
constexpr int kShuffleLoops = 6;
constexpr float kGlowSeconds = 0.5f;
constexpr float kGlowAlpha = 0.4f;
constexpr float kGlowScale = 1.05f;
const Vec3 kEdgeOn(0, 90, 0);

}  // namespace

void FishFreeDrawItem::OnAwake() {
  Child("rectCardFace").SetLocalEuler(Vec3(0));
  // Turned 90 degrees about y, the back is edge-on and cannot be seen until the turn brings it
  // round.
  Child("rectCardBack").SetLocalEuler(kEdgeOn);
}

// Without `appear` only the contents change, which lets the drawn prize replace the old one while
// the card is still face down.
void FishFreeDrawItem::Show(const ItemInfo& prize, bool appear) {
  const ItemKey key{prize.ItemID, prize.ItemSubID};
  ShowItemIcon(Image("imgIcon"), key);
  SetText("txtCount", Format("x{0}", prize.ItemCount));
  SetText("txtName", ItemName(key));
  GetNode().SetActive(true);
  if (!appear) return;
  // A page change may cut the last growth short: each starts again from the card's own size.
  appear_.Kill();
  GetNode().SetLocalScale(1);
  appear_ = Animate(GetNode()).Scale(Vec3(0), kAppearSeconds).From().SetEase(Ease::OutBack);
}

// Builds the turn once and keeps it: the face turns edge-on in 0.3 s, then the back turns into
// view in another 0.3 s. Auto-kill is off because TurnUp needs the finished sequence to play it
// backwards.
Tween FishFreeDrawItem::Turn() {
  if (!turn_.IsAlive()) {
    turn_ = Tween::Sequence(*this)
                .Append(Animate(Child("rectCardFace")).Rotate(kEdgeOn, kTurnSeconds))
                .Append(Animate(Child("rectCardBack")).Rotate(Vec3(0), kTurnSeconds))
                .OnComplete([this] { Shuffle(); })
                .OnRewind([this] {
                  Glow();
                  // Emptied before the call, so one TurnUp reports at most once.
                  if (shown_) std::exchange(shown_, {})();
                })
                .SetAutoKill(false)
                .Pause();
  }
  return turn_;
}

void FishFreeDrawItem::TurnDown(std::function<void(FishFreeDrawItem&)> picked) {
  picked_ = std::move(picked);
  // Taken before the shuffle moves the card, so that Shuffle can put it back exactly on its place
  // in the grid.
  rest_ = GetNode().LocalPosition();
  Turn().PlayForward();
}

void FishFreeDrawItem::Shuffle() {
  if (shuffle_began) shuffle_began();
  shuffle_ = Animate(GetNode())
                 .MoveLocal(Vec2(0), kShuffleSeconds)
                 .SetEase(Ease::InOutQuint)
                 .SetLoops(kShuffleLoops, LoopType::Yoyo)
                 .OnComplete([this] {
                   GetNode().SetLocalPosition(rest_);
                   shuffled_ = true;
                   OnClick(
                       "",
                       [this] {
                         if (picked_) picked_(*this);
                       },
                       kLockSelfClick);
                 });
}

void FishFreeDrawItem::TurnUp(std::function<void()> shown) {
  shown_ = std::move(shown);
  Turn().PlayBackwards();
}

void FishFreeDrawItem::Glow() {
  Node& glow = Child("imgAwardAni");
  glow.SetActive(true);
  Animate(glow).Fade(kGlowAlpha, kGlowSeconds).SetLoops(-1, LoopType::Yoyo);
  // From() starts at 1.05 and runs to the node's own scale; the endless yoyo then swings between
  // the two.
  Animate(glow).Scale(Vec3(kGlowScale), kGlowSeconds).From().SetLoops(-1, LoopType::Yoyo);
}

}  // namespace coral
