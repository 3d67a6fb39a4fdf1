/*
 * Animates a number through a pop-up, a settling and a shrink, driven by three flags that Update
 * reads each frame. Play resets the flags and starts Move, which only waits and then raises the
 * flag for the shrink. When the scale reaches zero the node goes back to the pool.
 */
#include "room/screens/bomb_eff.h"

#include "content/assets/object_pool_manager.h"
#include "content/tables/item_table.h"
#include "engine/game_time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "framework/ui/items/item_views.h"

namespace coral {
namespace {

constexpr float kPeak = 1.2f;
constexpr float kSettleFaster = 1.3f;

}  // namespace

void BombEff::Awake() { ui_text_ = GetNode().FindDeep("count"); }

void BombEff::Play(std::string number, const std::shared_ptr<const TItem>& item) {
  if (item) ShowItemIcon(GetNode().Child("imgIcon").Require<ui::Image>(), ItemKey{item->Id, item->SubId});
  number_str_ = std::move(number);
  GetNode().SetLocalScale(0);
  scale_ = Vec3(1);
  is_scale1_ = true;
  is_scale2_ = false;
  is_move_ = false;
  if (ui_text_) ui_text_->Require<ui::Label>().SetText(number_str_);
  // A wait left from an earlier Play would start the shrink too soon.
  move_.Stop();
  move_ = StartTask(Move());
}

void BombEff::Update() {
  const float elapsed = game_time::Delta();
  Node& node = GetNode();
  if (is_scale1_) {
    node.SetLocalScale(node.LocalScale() + scale_ * scale_speed * elapsed);
    if (node.LocalScale().x >= scale_.x * kPeak) {
      node.SetLocalScale(scale_ * kPeak);
      is_scale1_ = false;
      is_scale2_ = true;
    }
  } else if (is_scale2_) {
    node.SetLocalScale(node.LocalScale() - scale_ * scale_speed * kSettleFaster * elapsed);
    if (node.LocalScale().x <= scale_.x) {
      node.SetLocalScale(scale_);
      is_scale2_ = false;
    }
  }
  if (is_move_) {
    // Clamping at zero lets the exact comparison below succeed.
    const Vec3 shrunk = glm::max(node.LocalScale() - scale_ * scale_speed2 * elapsed, Vec3(0));
    node.SetLocalScale(shrunk);
    if (shrunk == Vec3(0)) {
      is_move_ = false;
      Pools().Unspawn(&node);
    }
  }
}

// The stay counts from Play, so it includes the roughly 0.34 seconds of popping up and settling.
Task BombEff::Move() {
  is_move_ = false;
  co_await Seconds(stay_time);
  is_move_ = true;
}

}  // namespace coral
