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

void BombEff::Awake() { uiText = GetNode().Find("count"); }

void BombEff::Play(std::string number, const std::shared_ptr<const TItem>& item) {
  if (item) ShowItemIcon(GetNode().Child("imgIcon").Require<ui::Image>(), ItemKey{item->Id, item->SubId});
  NumberStr = std::move(number);
  GetNode().SetLocalScale(0);
  scale = Vec3(1);
  isScale1 = true;
  isScale2 = false;
  isMove = false;
  if (uiText) uiText->Require<ui::Label>().SetText(NumberStr);
  move_.Stop();
  move_ = StartTask(move());
}

void BombEff::Update() {
  const float elapsed = Time::Delta();
  Node& node = GetNode();
  if (isScale1) {
    node.SetLocalScale(node.LocalScale() + scale * scaleSpeed * elapsed);
    if (node.LocalScale().x >= scale.x * kPeak) {
      node.SetLocalScale(scale * kPeak);
      isScale1 = false;
      isScale2 = true;
    }
  } else if (isScale2) {
    node.SetLocalScale(node.LocalScale() - scale * scaleSpeed * kSettleFaster * elapsed);
    if (node.LocalScale().x <= scale.x) {
      node.SetLocalScale(scale);
      isScale2 = false;
    }
  }
  if (isMove) {
    const Vec3 shrunk = glm::max(node.LocalScale() - scale * scaleSpeed2 * elapsed, Vec3(0));
    node.SetLocalScale(shrunk);
    if (shrunk == Vec3(0)) {
      isMove = false;
      Pools().Unspawn(&node);
    }
  }
}

Task BombEff::move() {
  isMove = false;
  co_await Seconds(stayTime);
  isMove = true;
}

}  // namespace coral
