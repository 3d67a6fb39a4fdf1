/*
 * Runs a seat from the player it is given to the barrels, item effects and laser shown on it.
 * Starting the seat enters it in a map by server seat and subscribes it to gun messages, which
 * rebuild the barrels or the gun label. An item runs as a task: it begins a state, waits out the
 * time left and ends the state, and the flags and shot interval set on the way are public for
 * other code to read. Barrel 0 is the main one and clone barrels follow it, so much of the code
 * depends on the order of the barrel list.
 */
#include "room/scene/fishing_site_ctrl.h"

#include "account/game_player.h"
#include "base/format.h"
#include "base/log.h"
#include "content/assets/audio_manager.h"
#include "content/assets/res_manager.h"
#include "content/tables/progress_tables.h"
#include "engine/engine_owned.h"
#include "engine/screen.h"
#include "engine/widgets/label.h"
#include "framework/core/message_center.h"
#include "framework/core/sys_defines.h"
#include "room/model/fishing_room_module.h"
#include "room/model/room_events.h"
#include "room/model/room_outside.h"
#include "room/model/room_player_events.h"
#include "room/scene/room_links.h"

namespace coral {
namespace {

// The seats of the scene, by server seat, which the running engine keeps: a seat of the last engine is not this one's.
struct SiteSeats {
  std::map<int32_t, FishingSiteCtrl*> by_server_seat;
};

std::map<int32_t, FishingSiteCtrl*>& Seats() { return EngineOwned<SiteSeats>().by_server_seat; }

// Null when no row has this level; callers must test it or have had it tested before them.
std::shared_ptr<TVIP> VipRow(int32_t level) {
  return TVIPHelper::LastWhere([level](const TVIP& row) { return row.Level == level; });
}

}  // namespace

FishingSiteCtrl* FishingSiteCtrl::ForServerSeat(int32_t server_seat) {
  const SiteSeats* seats = FindEngineOwned<SiteSeats>();
  if (!seats) return nullptr;
  const auto found = seats->by_server_seat.find(server_seat);
  return found == seats->by_server_seat.end() ? nullptr : found->second;
}

// The nodes are found before the derived seat's hook runs, so the hook can use them.
void FishingSiteCtrl::Awake() {
  room = TFishRoomHelper::GetRow(Sys().room_config_id);
  rotate_t_ = GetNode().Find("rotate");
  img_pao_tai_t_ = GetNode().Find("imgPaoTai");
  OnAwake();
}

void FishingSiteCtrl::Start() {
  // The player has to be set before the seat starts: without one it is neither registered nor
  // subscribed.
  if (!room_player) {
    log::Error("座位没有玩家: {0}", GetNode().Path());
    return;
  }
  Register();
  if (rotate_t_) {
    if (FishingRoomModule* module = RoomModuleOrNull()) {
      const Vec3 world = rotate_t_->Position();
      const Vec2 screen = screen::FromWorld({world.x, world.y});
      module->SetCannoPosition(room_player->GetClientSeat(), screen.x, screen.y);
    }
  }
  Bus().AddListener<GunChanged>(*this, &FishingSiteCtrl::OnPlayerGunChanged);
  Bus().AddListener(msg_type::ROOM_PLAYER_GUNVALUE_CHANGED, *this,
                    ToListener(*this, &FishingSiteCtrl::OnPlayerGunValueChanged));
  if (const Ref<Node> text = Direct("txtGunMultiple")) {
    if (const Ref<ui::Label> label = text->Get<ui::Label>()) label->SetText(Format("{0}", room_player->gun_value));
  }
  OnStart();
}

void FishingSiteCtrl::Register() { Seats()[room_player->server_seat] = this; }

void FishingSiteCtrl::Update() {
  if (!room_player || Sys().scene_type != EnumSceneType::FishScene) return;
  OnUpdate();
  CheckItemUsingInfo();
}

void FishingSiteCtrl::OnDestroy() {
  OnRelease();
  Bus().RemoveListeners(*this);
  // Entries are matched by pointer, not by server seat: if a newer seat has taken over the number,
  // its entry must survive the end of this one.
  for (auto it = Seats().begin(); it != Seats().end();) {
    it = it->second == this ? Seats().erase(it) : std::next(it);
  }
}

// A new gun id replaces all barrels, while the same id again adds one more barrel, which is how
// clones are made. For gun 3 the first call loads Canno_Base_02 and Canno_02, and the next call
// loads Canno_02_S. The id is widened before 1 is taken off, so even the lowest one cannot
// overflow.
void FishingSiteCtrl::CreateCannoById(int32_t canno_id, bool is_player) {
  if (!rotate_t_ || !img_pao_tai_t_) {
    log::Error("座位缺少炮台节点: {0}", GetNode().Path());
    return;
  }
  if (canno_id != cannon_id_) {
    cannon_id_ = canno_id;
    // Emptying the list makes the code below treat the next barrel as the main one, with a base
    // and without the suffix.
    cannons_.clear();
    for (const Ref<Node>& child : rotate_t_->Children()) child->Destroy();
    for (const Ref<Node>& child : img_pao_tai_t_->Children()) child->Destroy();
  }
  // The server's gun id may be anything: one that names no model loads nothing, and is logged.
  const int64_t model_number = int64_t{canno_id} - 1;
  if (cannons_.empty()) {
    const Ref<Node> base =
        Resources().LoadInstance(Format("CannoBase/Canno_Base_0{0}", model_number), img_pao_tai_t_.Get());
    if (base) {
      base->SetLocalPosition(Vec3(0));
      base->SetLocalScale(kModelScale);
    }
  }
  const std::string suffix = cannons_.empty() ? "" : "_S";
  const Ref<Node> model =
      Resources().LoadInstance(Format("Canno/Canno_0{0}{1}", model_number, suffix), rotate_t_.Get());
  if (!model) return;
  model->SetLocalScale(kModelScale);
  auto cannon = std::make_unique<CannonCtrl>();
  cannon->Init(*this, static_cast<int>(cannons_.size()), is_player, *model);
  // Only the main barrel takes over automatic fire; the list is still without the new barrel here,
  // so empty means this is barrel 0.
  cannon->is_auto = is_auto && cannons_.empty();
  if (is_player) {
    // Every barrel of the own seat, and every clone barrel, has a lock marker of its own.
    Node& marker = GetNode().Prefab("imgLock")->Instantiate(&GetNode());
    marker.SetActive(false);
    cannon->SetLockMarker(marker);
  } else {
    CannonShow();
  }
  cannons_.push_back(std::move(cannon));
}

void FishingSiteCtrl::CannonShow() { Audio().PlaySoundEff2D("AudioPrefab/cannon_shift"); }

void FishingSiteCtrl::Fire() {
  if (cannons_.empty()) return;
  if (IsOwnPlayer()) Audio().PlaySoundEff2D("AudioPrefab/fapao01");
  for (const auto& cannon : cannons_) cannon->PlayFire();
}

CannonCtrl* FishingSiteCtrl::GetCannoCtrl(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= cannons_.size()) return nullptr;
  // Checked again, so that a wrong bound throws rather than reads past the barrels.
  return cannons_.at(static_cast<size_t>(index)).get();
}

void FishingSiteCtrl::ShowChild(std::string_view name, bool shown) {
  if (const Ref<Node> child = GetNode().FindDeep(name)) child->SetActive(shown);
}

void FishingSiteCtrl::SetOtherPlayerInTreasure(bool is_active) {
  log::Debug("AgateShowOther {0}", is_active);
  ShowChild("AgateShowOther", is_active);
}

void FishingSiteCtrl::InitLaserGun() {
  // A failed load leaves the reference empty, so the next call tries again and every caller tests
  // it after this.
  if (laser_gun_effect_) return;
  const Ref<Node> made = Resources().LoadInstance("Effect/Eff_LaserGun", &GetNode());
  if (made) laser_gun_effect_ = &made->GetOrAdd<LaserGunEffect>();
}

void FishingSiteCtrl::UseLaserGun() {
  InitLaserGun();
  if (!laser_gun_effect_) return;
  laser_gun_effect_->GetNode().SetActive(true);
  laser_gun_effect_->Cast();
}

void FishingSiteCtrl::FireLaserGun() {
  InitLaserGun();
  if (laser_gun_effect_) laser_gun_effect_->Fire();
}

void FishingSiteCtrl::OtherFireLaserGun(int32_t angle) {
  InitLaserGun();
  if (!laser_gun_effect_) return;
  // Switching off and on gives a fresh activation even when the laser is still showing from an
  // earlier shot.
  laser_gun_effect_->GetNode().SetActive(false);
  laser_gun_effect_->GetNode().SetActive(true);
  laser_gun_effect_->RectifyRotation(static_cast<float>(angle));
  laser_gun_effect_->Fire();
}

void FishingSiteCtrl::HideLaserGun() {
  if (laser_gun_effect_) laser_gun_effect_->GetNode().SetActive(false);
}

// The player has its new value already: the label shows it as the seat's start does.
void FishingSiteCtrl::OnPlayerGunValueChanged(const Message& message) {
  if (!room_player || message.sender.AsRef<RoomPlayer>().Get() != room_player.get()) return;
  if (const Ref<Node> text = Direct("txtGunMultiple")) {
    if (const Ref<ui::Label> label = text->Get<ui::Label>()) label->SetText(Format("{0}", room_player->gun_value));
  }
}

void FishingSiteCtrl::OnPlayerGunChanged(const GunChanged& event, const Message& message) {
  // The message reaches the seats of other players too, so each one answers only to its own player
  // as sender.
  if (!room_player || message.sender.AsRef<RoomPlayer>().Get() != room_player.get()) return;
  const int32_t canno_id = event.GunId;
  if (IsOwnPlayer()) {
    // The profile is switched only when it differs, so a gun it already has is not switched to
    // again.
    if (GamePlayer* profile = RoomOut().Profile(); profile && profile->gun_id != canno_id) profile->SwitchGun(canno_id);
  }
  CreateCannoById(canno_id, IsOwnPlayer());
}

// Milliseconds between shots. A rate of 5 with a rage factor of 1.5 gives 7.5, cut to 7 shots a
// second, so 1000 / 7 = 142. A rate below 1 is cut to 0 and gives a full second instead of a
// division by zero.
uint64_t FishingSiteCtrl::ShotInterval(bool rage) const {
  const double rate = is_penetrate ? Sys().penetrate_bullet_shoot_rate : Sys().normal_bullet_shoot_rate;
  double factor = 1;
  if (rage && room_player) {
    if (const auto vip = VipRow(room_player->vip_level)) factor = vip->VIPRage;
  }
  // The rate is cut to whole shots a second before it divides, as the server counts it.
  const uint64_t per_second = static_cast<uint64_t>(factor * rate);
  return per_second == 0 ? kToSecond : kToSecond / per_second;
}

void FishingSiteCtrl::UseItem(const TItem& item, uint64_t left_time) {
  // An item that ran out before it reached the seat starts nothing, and a running one of its kind goes on: even a
  // frame of clone would fire a volley.
  if (left_time == 0) return;
  Kind kind;
  switch (item.Effect) {
    case EnumItemEffectType::Lock:
      kind = Lock;
      break;
    case EnumItemEffectType::Frozen:
      kind = Frozen;
      break;
    case EnumItemEffectType::Rage:
      kind = Rage;
      Audio().PlaySoundEff2D("AudioPrefab/Item_kuangbao");
      break;
    case EnumItemEffectType::Cloned:
      kind = Clone;
      is_lock = false;
      Audio().PlaySoundEff2D("AudioPrefab/Item_fenshen");
      break;
    case EnumItemEffectType::Muiltiple:
      kind = Multiple;
      break;
    default:
      return;
  }
  // Kept so that a cancel can end the state with the same item that began it.
  item_of_[kind] = item;
  // The old task is stopped before its end step, so its timer cannot switch off the state that the
  // new item is about to renew.
  item_tasks_[kind].Stop();
  item_tasks_[kind] = StartTask(ItemState(kind, item, left_time));
}

// The item is taken by value because the task outlives the call that started it, and with it the
// caller's reference.
Task FishingSiteCtrl::ItemState(Kind kind, TItem item, uint64_t left_time) {
  // Clone reads the VIP row without a test when it begins, so a seat without a player or row must
  // leave here.
  if ((kind == Rage || kind == Clone) && !(room_player && VipRow(room_player->vip_level))) co_return;
  BeginState(kind, item);
  // The time left is in milliseconds: 2500 waits 2.5 seconds.
  co_await Seconds(static_cast<double>(left_time) / kToSecond);
  EndState(kind, item);
}

void FishingSiteCtrl::BeginState(Kind kind, const TItem& item) {
  CannonCtrl* main = GetCannoCtrl(0);
  switch (kind) {
    case Lock:
      is_lock = true;
      if (main) main->OnUseItem(item, true);
      ShowChild("eff_locking", true);
      break;
    case Frozen:
      is_frozen = true;
      if (main) main->OnUseItem(item, true);
      break;
    case Rage:
      is_rage = true;
      bullet_shoot_cd = ShotInterval(true);
      if (main) main->OnUseItem(item, true);
      ShowChild("eff_locking", false);
      ShowChild("eff_rage", true);
      break;
    case Clone: {
      const int32_t divide = VipRow(room_player->vip_level)->VIPDivide;
      // The main barrel counts too: a divide of 3 needs 4 barrels. Barrels left from an earlier
      // clone are counted, so only the missing ones are made.
      while (CannonCount() < divide + 1) {
        const int32_t before = CannonCount();
        CreateCannoById(room_player->canno_id, true);
        // A model that fails to load adds no barrel, and without this break the loop would never
        // end.
        if (CannonCount() == before) break;
      }
      for (int32_t j = 1; j < CannonCount(); ++j) {
        // Centres the clones around the middle: with a divide of 3, barrels 1 to 3 stand at -100,
        // 0 and 100, all raised by 20.
        cannons_[j]->SetPosition(Vec3((j - 1) * kCloneSpacing - (divide - 1) * 0.5f * kCloneSpacing, kCloneRaise, 0));
      }
      // Barrel 1 is the first clone; the end of the state sets the index back to 0, the main
      // barrel.
      lock_cannon_index = 1;
      is_clone = true;
      for (const auto& cannon : cannons_) cannon->OnUseItem(item, true);
      break;
    }
    case Multiple:
      is_muiltiple = true;
      if (main) main->OnUseItem(item, true);
      // Hidden first, so that a second item during the effect activates it again.
      ShowChild("eff_Double", false);
      ShowChild("eff_Double", true);
      break;
    default:
      break;
  }
}

void FishingSiteCtrl::EndState(Kind kind, const TItem& item) {
  CannonCtrl* main = GetCannoCtrl(0);
  switch (kind) {
    case Lock:
      is_lock = false;
      if (main) main->OnUseItem(item, false);
      ShowChild("eff_locking", false);
      break;
    case Frozen:
      is_frozen = false;
      if (main) main->OnUseItem(item, false);
      break;
    case Rage:
      is_rage = false;
      // Worked out anew rather than restored, so it follows the penetrate setting as it is now.
      bullet_shoot_cd = ShotInterval(false);
      if (main) main->OnUseItem(item, false);
      ShowChild("eff_rage", false);
      break;
    case Clone:
      lock_cannon_index = 0;
      is_clone = false;
      for (const auto& cannon : cannons_) cannon->OnUseItem(item, false);
      break;
    case Multiple:
      is_muiltiple = false;
      if (main) main->OnUseItem(item, false);
      ShowChild("eff_Double", false);
      break;
    default:
      break;
  }
}

void FishingSiteCtrl::CancelAllItemState() {
  Bus().SendMessage(msg_type::ROOM_PLAYER_CLOSE_ITEM_AUTO_USE);
  if (is_lock) {
    // Stopping the task skips its own end step, so the state is ended by hand; a task left running
    // would end it a second time later.
    item_tasks_[Lock].Stop();
    EndState(Lock, item_of_[Lock]);
  }
  if (is_clone) {
    item_tasks_[Clone].Stop();
    EndState(Clone, item_of_[Clone]);
  }
  // Automatic fire has no task to stop: the flag is cleared on the seat and on the main barrel,
  // then announced on the bus.
  if (is_auto) {
    is_auto = false;
    if (CannonCtrl* main = GetCannoCtrl(0)) main->is_auto = false;
    Bus().Send(AutoFireChanged{.Auto = false}, this);
  }
  if (is_muiltiple) {
    item_tasks_[Multiple].Stop();
    EndState(Multiple, item_of_[Multiple]);
  }
}

void FishingSiteCtrl::CheckItemUsingInfo() {
  // Called every frame in the fishing scene, so uses queued on the player wait until the seat is
  // running there.
  if (room_player && !room_player->item_using_queue.empty()) room_player->ApplyItemUsingInfo();
}

}  // namespace coral
