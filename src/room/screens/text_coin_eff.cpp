#include "room/screens/text_coin_eff.h"

#include "content/assets/object_pool_manager.h"
#include "engine/engine_owned.h"
#include "engine/game_time.h"
#include "engine/widgets/label.h"
#include "room/screens/keep_clear.h"

namespace coral {
namespace {

// The number of the last one shown.
struct TextCoinEffSerials {
  uint64_t last = 0;
};

}  // namespace

void TextCoinEff::Configure(const Value& fields) {
  if (fields.Has("stayTime")) stay_time = fields["stayTime"].AsFloat();
  if (fields.Has("fadeTime")) fade_time = fields["fadeTime"].AsFloat();
  if (fields.Has("moveSpeed")) move_speed = fields["moveSpeed"].AsFloat();
}

void TextCoinEff::Play(float scale, std::string number) {
  scale_ = scale;
  serial_ = ++EngineOwned<TextCoinEffSerials>().last;
  number_str_ = std::move(number);
  GetNode().SetLocalScale(scale_);
  GetNode().SetAlpha(1);
  is_scale1_ = true;
  is_scale2_ = false;
  is_move_ = false;
  scale_max_ = scale_ * scale_max_rat;
  GetNode().Require<ui::Label>().SetText("+" + number_str_);
  move_.Stop();
  move_ = StartTask(Move());
}

void TextCoinEff::Update() {
  const float elapsed = game_time::Delta();
  Node& node = GetNode();
  if (is_scale1_) {
    node.SetLocalScale(node.LocalScale() + Vec3(scale_speed * elapsed));
    if (node.LocalScale().x >= scale_max_) {
      node.SetLocalScale(scale_max_);
      is_scale1_ = false;
      is_scale2_ = true;
    }
  } else if (is_scale2_) {
    node.SetLocalScale(node.LocalScale() - Vec3(scale_speed * elapsed));
    if (node.LocalScale().x <= scale_) {
      node.SetLocalScale(scale_);
      is_scale2_ = false;
    }
  }
  if (is_move_) {
    node.SetPosition(node.Position() + Vec3(0, move_speed * elapsed, 0));
    node.SetAlpha(std::max(0.0f, node.Alpha() - fade_speed * elapsed));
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
  for (const Ref<Node>& seat : seats_) {
    if (seat && seat->ActiveInHierarchy()) obstacles.push_back(WorldRectOf(*seat));
  }
  // A control with what hangs off it: a round button's caption and count.
  for (const Ref<Node>& control : keep_clear_) {
    if (control && control->ActiveInHierarchy()) obstacles.push_back(DrawnRectOf(*control));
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

Task TextCoinEff::Move() {
  is_move_ = false;
  co_await Seconds(stay_time);
  is_move_ = true;
  co_await Seconds(fade_time);
  Pools().Unspawn(&GetNode());
}

}  // namespace coral
