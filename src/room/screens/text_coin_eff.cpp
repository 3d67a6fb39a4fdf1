#include "room/screens/text_coin_eff.h"

#include "content/assets/object_pool_manager.h"
#include "engine/game_time.h"
#include "engine/widgets/label.h"
#include "room/screens/keep_clear.h"

namespace coral {

void TextCoinEff::Configure(const Value& fields) {
  if (fields.Has("stayTime")) stayTime = fields["stayTime"].AsFloat();
  if (fields.Has("fadeTime")) fadeTime = fields["fadeTime"].AsFloat();
  if (fields.Has("moveSpeed")) moveSpeed = fields["moveSpeed"].AsFloat();
}

void TextCoinEff::Play(float scale, std::string number) {
  Scale = scale;
  serial_ = ++next_serial_;
  NumberStr = std::move(number);
  GetNode().SetLocalScale(Scale);
  GetNode().SetAlpha(1);
  isScale1 = true;
  isScale2 = false;
  isMove = false;
  scaleMax = Scale * scaleMaxRat;
  GetNode().Require<ui::Label>().SetText("+" + NumberStr);
  move_.Stop();
  move_ = StartTask(move());
}

void TextCoinEff::Update() {
  const float elapsed = Time::Delta();
  Node& node = GetNode();
  if (isScale1) {
    node.SetLocalScale(node.LocalScale() + Vec3(scaleSpeed * elapsed));
    if (node.LocalScale().x >= scaleMax) {
      node.SetLocalScale(scaleMax);
      isScale1 = false;
      isScale2 = true;
    }
  } else if (isScale2) {
    node.SetLocalScale(node.LocalScale() - Vec3(scaleSpeed * elapsed));
    if (node.LocalScale().x <= Scale) {
      node.SetLocalScale(Scale);
      isScale2 = false;
    }
  }
  if (isMove) {
    node.SetPosition(node.Position() + Vec3(0, moveSpeed * elapsed, 0));
    node.SetAlpha(std::max(0.0f, node.Alpha() - fadeSpeed * elapsed));
  }
  KeepAboveNewer();
  StepAside();
}

// Amounts that land together, as the catches of one volley do at a seat, read as a column: the newest takes the
// place, and an earlier one that it covers moves up above it.
void TextCoinEff::KeepAboveNewer() {
  Node& node = GetNode();
  const Ref<Node> layer = node.Parent();
  if (!layer) return;
  Rect mine = WorldRectOf(node);
  for (const Ref<Node>& other : layer->Children()) {
    if (!other->ActiveSelf()) continue;
    const Ref<TextCoinEff> newer = other->Get<TextCoinEff>();
    if (!newer || newer->serial_ <= serial_) continue;
    const Rect theirs = WorldRectOf(*other);
    if (!mine.Overlaps(theirs)) continue;
    node.SetPosition(node.Position() + Vec3(0, theirs.y + theirs.height - mine.y, 0));
    mine = WorldRectOf(node);
  }
}

// Where a catch lands under a button or a seat, or a column of amounts rises into them, the amount moves to the
// nearest place where it can be read.
void TextCoinEff::StepAside() {
  if (seats_.empty() && keep_clear_.empty()) return;
  std::vector<Rect> obstacles;
  for (const auto* nodes : {&seats_, &keep_clear_}) {
    for (const Ref<Node>& node : *nodes) {
      if (node && node->ActiveInHierarchy()) obstacles.push_back(WorldRectOf(*node));
    }
  }
  const size_t controls = obstacles.size();
  if (const Ref<Node> layer = GetNode().Parent()) {
    for (const Ref<Node>& other : layer->Children()) {
      if (!other->ActiveSelf()) continue;
      const Ref<TextCoinEff> newer = other->Get<TextCoinEff>();
      if (newer && newer->serial_ > serial_) obstacles.push_back(WorldRectOf(*other));
    }
  }
  const Vec2 move = KeepClearMove(WorldRectOf(GetNode()), obstacles, {controls});
  if (move != Vec2(0)) GetNode().SetPosition(GetNode().Position() + Vec3(move, 0));
}

Task TextCoinEff::move() {
  isMove = false;
  co_await Seconds(stayTime);
  isMove = true;
  co_await Seconds(fadeTime);
  Pools().Unspawn(&GetNode());
}

}  // namespace coral
