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

void BombEff::Awake() { uiText_ = GetNode().Find("count"); }

void BombEff::Play(std::string number, const std::shared_ptr<const TItem>& item) {
  if (item) ShowItemIcon(GetNode().Child("imgIcon").Require<ui::Image>(), ItemKey{item->Id, item->SubId});
  NumberStr_ = std::move(number);
  GetNode().SetLocalScale(0);
  scale_ = Vec3(1);
  isScale1_ = true;
  isScale2_ = false;
  isMove_ = false;
  if (uiText_) uiText_->Require<ui::Label>().SetText(NumberStr_);
  move_.Stop();
  move_ = StartTask(Move());
}

void BombEff::Update() {
  const float elapsed = game_time::Delta();
  Node& node = GetNode();
  if (isScale1_) {
    node.SetLocalScale(node.LocalScale() + scale_ * scale_speed * elapsed);
    if (node.LocalScale().x >= scale_.x * kPeak) {
      node.SetLocalScale(scale_ * kPeak);
      isScale1_ = false;
      isScale2_ = true;
    }
  } else if (isScale2_) {
    node.SetLocalScale(node.LocalScale() - scale_ * scale_speed * kSettleFaster * elapsed);
    if (node.LocalScale().x <= scale_.x) {
      node.SetLocalScale(scale_);
      isScale2_ = false;
    }
  }
  if (isMove_) {
    const Vec3 shrunk = glm::max(node.LocalScale() - scale_ * scale_speed2 * elapsed, Vec3(0));
    node.SetLocalScale(shrunk);
    if (shrunk == Vec3(0)) {
      isMove_ = false;
      Pools().Unspawn(&node);
    }
  }
}

Task BombEff::Move() {
  isMove_ = false;
  co_await Seconds(stay_time);
  isMove_ = true;
}

}  // namespace coral
