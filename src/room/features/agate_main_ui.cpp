/*
 * Runs the treasure game from the ready banner to the result as a chain of coroutines and delayed
 * calls. OnStart copies the room's object list and mounts the cannon, then Ready opens fire and
 * starts CountDown and Spawn side by side. Destroyed objects report back through ChangeMultiple,
 * which feeds the display, and ChangeScoreList, which marks what SendResult later hands to the
 * room module. The balance acknowledgement leads to ShowResult, which closes the screen after a
 * pause.
 */
#include "room/features/agate_main_ui.h"

#include "account/events/site_events.h"
#include "account/game_player.h"
#include "account/net_controller.h"
#include "base/random.h"
#include "content/assets/res_manager.h"
#include "framework/ui/screen_kit.h"
#include "room/features/agate_enemy.h"
#include "room/features/agate_site_ctrl.h"
#include "room/model/fishing_room_module.h"
#include "room/model/room_player.h"
#include "room/scene/room_links.h"

namespace coral {
namespace {

constexpr float kBeforeShift = 4.5f;
constexpr float kBeforeReady = 0.5f;
constexpr float kReadySeconds = 3;
constexpr float kResultDelay = 1;
constexpr float kResultSeconds = 3;
constexpr float kCannonScale = 0.85f;
constexpr float kPopScale = 1.5f;
constexpr float kPopSeconds = 0.2f;
constexpr float kSpawnY = 800;
constexpr int kSpawnXMin = -700;
constexpr int kSpawnXEnd = 700;
constexpr double kTenThousand = 0.0001;

std::string MultipleText(int32_t multiple, int size) { return Format("{0}<size={1}>倍</size>", multiple, size); }
std::string TimeText(int32_t seconds) { return Format("{0}<size=20>秒</size>", seconds); }

}  // namespace

void AgateMainUI::OnStart() {
  const FishingRoomModule* module = RoomModuleOrNull();
  if (module && module->GetTreasureObjectArr()) objects_ = *module->GetTreasureObjectArr();
  cur_multiple_ = 0;
  cur_time_ = SysDefines::kTreasureTotalTime;
  is_can_fire_ = false;
  // Spreads the objects evenly over kSpawnSeconds: 70 of them come 0.5 s apart. An empty list must
  // not reach the division, and then Spawn has nothing to do.
  interval_ = objects_.empty() ? 0 : kSpawnSeconds / static_cast<float>(objects_.size());
  // One flag for each entry of objects_, in the same order: 0 until that object is destroyed, then
  // 1.
  score_list_.assign(objects_.size(), 0);

  if (const GamePlayer* player = FindPlayer()) {
    ShowHead(Image("AgateMain/PlayerInfos/Head/head_00"), player->head);
    SetText("AgateMain/PlayerInfos/Name", player->nick_name);
  }
  SetText("AgateMain/Score/Text", MultipleText(cur_multiple_, 30));
  SetText("AgateMain/Time/Text", TimeText(cur_time_));

  // Without a room player, or with a canno_id below 1, the first cannon is used: skin 1 loads
  // Canno_00.
  const int32_t skin = module && module->Playerself() ? std::max(module->Playerself()->canno_id, 1) : 1;
  Node& mount = Child("AgateMain/fishingSiteSelf_Agate/rotate");
  if (const Ref<Node> cannon = ResManager::Instance().LoadInstance(Format("Canno/Canno_{0:d2}", skin - 1), &mount)) {
    cannon->SetLocalEuler(Vec3(0));
    cannon->SetLocalPosition(Vec2(0));
    cannon->SetLocalScale(kCannonScale);
    cannon->GetOrAdd<AgateSiteCtrl>().SetOwner(*this);
  }
  StartTask(Ready());
  OnClick("AgateMain/btnClose", &AgateMainUI::Close);
  Listen(msg_type::CLIENT_TREASURE_GAME_BALANCE_ACK, &AgateMainUI::ShowResult);
}

Task AgateMainUI::Ready() {
  co_await Seconds(kBeforeShift);
  PlaySound("cannon_shift");
  co_await Seconds(kBeforeReady);
  Show("AgateReadyUI");
  PlaySound("ready");
  co_await Seconds(kReadySeconds);
  Hide("AgateReadyUI");
  // Firing, the clock and the falling objects start together, so the banner's time does not count
  // against the player.
  is_can_fire_ = true;
  StartTask(CountDown());
  StartTask(Spawn());
}

Task AgateMainUI::CountDown() {
  while (true) {
    co_await Seconds(1);
    // AgateEnemy reads this value through CurTime to set its fall speed, so the clock does more
    // than feed the label.
    --cur_time_;
    SetText("AgateMain/Time/Text", TimeText(cur_time_));
    if (cur_time_ <= 0) {
      is_can_fire_ = false;
      // Shots already in the air may still destroy objects during this delay. Their marks count,
      // because SendResult reads score_list_ only when it runs.
      Invoke(kResultDelay, [this] { SendResult(); });
      co_return;
    }
  }
}

Task AgateMainUI::Spawn() {
  Node& root = Child("Root");
  for (size_t i = 0; i < objects_.size(); ++i) {
    // The wait comes before the object, so the first appears after one interval and the last about
    // kSpawnSeconds after the start, with the clock still running in a game of forty seconds.
    co_await Seconds(interval_);
    const int8_t kind = objects_[i];
    const Ref<Node> object = Pools().Spawn(Format("Fish/AgateEnemy_{0:d2}", kind - 1), root);
    // A failed spawn loses its turn, but i moves on, so later objects keep the index that matches
    // their entry in score_list_.
    if (!object) continue;
    const auto x = static_cast<float>(Random::Get().Range(kSpawnXMin, kSpawnXEnd));
    object->SetLocalPosition(Vec2(x, kSpawnY));
    object->GetOrAdd<AgateEnemy>().Begin(*this, kind, static_cast<int32_t>(i));
  }
}

void AgateMainUI::ChangeMultiple(int32_t multiple) {
  cur_multiple_ += multiple;
  SetText("AgateMain/Score/Text", MultipleText(cur_multiple_, 20));
  Node& text = Child("AgateMain/Score/Text");
  // A second hit may come while the label is still popping; the old sequence is stopped so that
  // two don't drive the same scale.
  multiple_pop_.Kill();
  multiple_pop_ = Tween::Sequence(*this)
                      .Append(Animate(text).Scale(Vec3(kPopScale, kPopScale, 1), kPopSeconds))
                      .Append(Animate(text).Scale(Vec3(1), kPopSeconds));
}

void AgateMainUI::ChangeScoreList(int32_t index) {
  // An index outside the list is ignored.
  if (index >= 0 && static_cast<size_t>(index) < score_list_.size()) score_list_[static_cast<size_t>(index)] = 1;
}

void AgateMainUI::SendResult() {
  if (FishingRoomModule* module = RoomModuleOrNull()) module->TreasureGameBalanceReq(score_list_);
}

void AgateMainUI::ShowResult() {
  const FishingRoomModule* module = RoomModuleOrNull();
  // Only the first acknowledgement is shown. A repeated one would otherwise replay the sound and
  // schedule another Close.
  if (!module || has_result_) return;
  has_result_ = true;
  Show("AgateResultUI");
  PlaySound("Result");
  SetText("AgateResultUI/DoubleText", Format("{0}<size=60>倍</size>", module->multiple));
  // The amount is shown in units of ten thousand: 25000 becomes 2.50.
  const float won = static_cast<float>(static_cast<double>(module->win_currency) * kTenThousand);
  SetText("AgateResultUI/GoldShow/Text", Format("{0:F2}<size=30>万</size>", won));
  Invoke(kResultSeconds, [this] { Close(); });
}

void AgateMainUI::Close() { CloseUI(); }

// Every way out, the back key among them, ends the game for the room, and only this game's result is celebrated.
void AgateMainUI::OnRelease() {
  if (has_result_) Raise(msg_type::CLIENT_TREASURE_BALANCE_SHOW);
  if (FishingRoomModule* module = RoomModuleOrNull()) module->LeaveOwnTreasure();
}

}  // namespace coral
