/*
 * Runs the local player's seat frame by frame: it refreshes lock targets, takes taps, updates the
 * barrels and sends a shoot request when a barrel is ready and the stake and permit allow. OnAwake
 * loads the gun-value ladder that the mult buttons and the stake check search later; OnStart wires
 * bus and buttons. Gun values are requested through SceneOut, not set here. Two state numbers run
 * alongside, relief_state_ and laser_gun_state_, moved on by bus messages and timed tasks. While
 * the laser aims or fires, the ordinary part of the frame is skipped.
 */
#include "room/scene/fishing_site_self.h"

#include <algorithm>
#include <cmath>

#include "account/events/welfare_events.h"
#include "account/game_player.h"
#include "base/format.h"
#include "base/log.h"
#include "base/saturating.h"
#include "content/assets/audio_manager.h"
#include "content/tables/fish_tables.h"
#include "content/tables/global_tables.h"
#include "engine/game_time.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/trigger.h"
#include "engine/widgets/label.h"
#include "framework/core/message_center.h"
#include "framework/core/sys_defines.h"
#include "framework/core/time_helper.h"
#include "framework/core/ui_types/change_gun_ui.h"
#include "framework/ui/event_trigger_listener.h"
#include "framework/ui/profile_events.h"
#include "framework/ui/screen_kit.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/vorn_helper.h"
#include "room/model/fire_rules.h"
#include "room/model/fishing_room_module.h"
#include "room/model/room_events.h"
#include "room/model/room_outside.h"
#include "room/model/room_player_events.h"
#include "room/scene/bullet.h"
#include "room/scene/fish_collider_binder.h"
#include "room/scene/fish_spawn.h"
#include "room/scene/fish_world_boss.h"
#include "room/scene/laser_gun_collider.h"
#include "room/scene/room_links.h"
#include "room/scene/scene_requests.h"

namespace coral {
namespace {

constexpr int32_t kMatching = 1;
// The laser's sweep: a beam along the barrel from its muzzle, in canvas units.
constexpr float kLaserHalfWidth = 100;
constexpr float kLaserLength = 2000;

// What `shots` shots of the gun value cost, each hitting `hit` times; the server's gun value and hit rate may be
// anything.
int64_t Stake(int64_t gun_value, int64_t shots, int32_t hit) {
  // Saturation keeps a huge product huge instead of letting it wrap to a negative cost that any
  // balance would cover. Gun value 100, 3 shots and hit 2 cost 600.
  return SaturatingMul(SaturatingMul(gun_value, shots), int64_t{hit});
}

// Whole shots of the gun value that the money pays for, at least 1 so that the shot is never divided to nothing.
int64_t Affordable(int64_t money, int64_t gun_value, int32_t hit) {
  // The floor of 1 is on the price, so the division never meets zero. Money 950 at gun value 100
  // and hit 2 gives 950 / 200, so 4 shots; money 150 gives 0, which the callers raise to 1.
  const int64_t price = std::max<int64_t>(1, Stake(gun_value, 1, hit));
  return SaturatingCast<int64_t>(std::floor(static_cast<float>(money) / static_cast<float>(price)));
}

}  // namespace

// A seat without a room counts as Common, so callers can branch on the type without a null check.
EnumFishingRoomType FishingSiteSelf::RoomType() const { return room ? room->Type : EnumFishingRoomType::Common; }

// Loads the one ladder that the room type uses and notes in idx_min_ the row Id of the room's
// least gun value, which is the lower end for OnBtnChangeMult. If no row matches, idx_min_ stays
// 0.
void FishingSiteSelf::OnAwake() {
  if (!room) return;
  if (room->Type == EnumFishingRoomType::Energy) {
    energy_gun_value_list_ = TFishEnergyGunValueHelper::Rows();
    const auto row =
        std::ranges::find_if(energy_gun_value_list_, [&](const auto& r) { return r->EnergyGunValue == room->MinGun; });
    if (row != energy_gun_value_list_.end()) idx_min_ = (*row)->Id;
    return;
  }
  gun_forge_list_ = TFishGunForgeHelper::Rows();
  // A free match keeps idx_min_ at 0; its mult buttons return before they would read it.
  if (room->Type == EnumFishingRoomType::FreeMatch) return;
  const auto row = std::ranges::find_if(gun_forge_list_, [&](const auto& r) { return r->GunValue == room->MinGun; });
  if (row != gun_forge_list_.end()) idx_min_ = (*row)->Id;
}

void FishingSiteSelf::OnStart() {
  // A rate of 5 gives an interval of 200. A rate of 0 or below is raised to 0.001 and gives
  // 1,000,000, so there is no division by zero and no negative number in the unsigned cast.
  bullet_shoot_cd = static_cast<uint64_t>(1000.0 / std::max(Sys().normal_bullet_shoot_rate, 1e-3));
  CreateCannoById(room_player->canno_id, true);
  Bus().AddListener<CurrencyChanged>(*this, &FishingSiteSelf::OnPlayerCurrencyChanged);
  Bus().AddListener<DiamondChanged>(*this, &FishingSiteSelf::OnPlayerDiamondChanged);
  Bus().AddListener<MagicChanged>(*this, &FishingSiteSelf::OnPlayerMagicChanged);
  Bus().AddListener<AutoFireChanged>(*this, &FishingSiteSelf::OnAutoChange);
  Bus().AddListener<PenetrateFireChanged>(*this, &FishingSiteSelf::OnPenetrateChange);
  Bus().AddListener(msg_type::ROOM_FORCE_CANCEL_ALL_STATE, *this, [this](const Message&) { CancelAllItemState(); });
  Bus().AddListener<ReliefWanted>(*this, &FishingSiteSelf::OnOpenOrCloseRelief);
  Bus().AddListener(msg_type::CLIENT_RELIEF_REFRESH, *this, [this](const Message&) {
    // State 0 lets a later ReliefWanted open the panel and start a fresh count-down.
    relief_state_ = 0;
    HideRelief();
  });
  Bus().AddListener(msg_type::ROOM_TRY_USE_LASER, *this, [this](const Message&) { OnTryUseLaser(); });
  Bus().AddListener(msg_type::ROOM_TRY_USE_LASER_SUCCESS, *this, [this](const Message&) { OnTryUseLaserSuccess(); });
  // A widget that the layout lacks is passed over, so its action is simply not bound.
  const auto bind = [this](std::string_view name, std::function<void()> action) {
    if (const Ref<Node> widget = GetNode().FindDeep(name)) {
      EventTriggerListener::Get(*widget).SetEventHandle(
          EnumTouchEventType::OnClick, [action = std::move(action)](Node&, const PointerEvent&) { action(); });
    }
  };
  bind("btnSub", [this] { OnBtnChangeMult(false); });
  bind("btnAdd", [this] { OnBtnChangeMult(true); });
  bind("btnShowGunSelect", [this] { OnBtnShowGunSelect(); });
  // This call also fills the cache while the panel can still be found below the seat; later calls
  // use the cached node wherever it has gone.
  if (const Ref<Node> relief = ReliefPanel()) {
    if (const Ref<Node> button = relief->FindDeep("btnGetRelief")) {
      EventTriggerListener::Get(*button).SetEventHandle(
          EnumTouchEventType::OnClick, [](Node&, const PointerEvent&) { SceneOut().SendReliefGoldFetchReq(); });
    }
  }
  if (!room) return;
  if (room->Type == EnumFishingRoomType::Energy) {
    SceneOut().SendGunValueChangeReq(room->MinGun);
  } else {
    const GamePlayer* profile = RoomOut().Profile();
    const float unlocked = profile ? static_cast<float>(profile->un_lock_gun) : static_cast<float>(room->MaxGun);
    // The first gun value is the highest the player may use here: a room maximum of 1000 with 500
    // unlocked asks for 500. Without a profile the room's maximum is asked for. Energy rooms start
    // at their least value instead.
    SceneOut().SendGunValueChangeReq(static_cast<int64_t>(std::min(static_cast<float>(room->MaxGun), unlocked)));
  }
}

void FishingSiteSelf::OnRelease() {
  Bus().RemoveListeners(*this);
  // A panel moved out from under the seat would outlive it, so it is destroyed here; one still
  // inside goes with the seat's node.
  if (go_relief_ && !go_relief_->IsWithin(GetNode())) go_relief_->Destroy();
}

Ref<Node> FishingSiteSelf::ReliefPanel() {
  if (!go_relief_) go_relief_ = GetNode().FindDeep("relief");
  return go_relief_;
}

void FishingSiteSelf::ShowRelief(std::string_view part, bool shown) {
  const Ref<Node> relief = ReliefPanel();
  if (!relief) return;
  // The panel's own name stands for the panel as a whole; other names are looked up below it. A
  // missing panel or part is ignored.
  if (part == relief->Name()) {
    relief->SetActive(shown);
  } else if (const Ref<Node> child = relief->FindDeep(part)) {
    child->SetActive(shown);
  }
}

void FishingSiteSelf::OnUpdate() {
  FishingRoomModule* module = RoomModuleOrNull();
  if (!module || module->is_enter_treasure) return;
  // Targets are refreshed before the barrels update and before a shot reads its lock ids. A target
  // tapped further down is therefore first checked in the next frame.
  KeepLockTargets();
  // States 2 and 3 end the frame here, so no taps are taken, no barrels update and no ordinary
  // shots go out. State 1, the opening, lets the frame run on.
  if (laser_gun_state_ >= 2) {
    if (laser_gun_state_ == 2) LaserAim();
    return;
  }
  if (input::PointerWentDown() && !vorn_helper::IsPointerOverUIObject()) {
    ShowChild("Canno_Tips", false);
    if (RoomType() != EnumFishingRoomType::Common && RoomType() != EnumFishingRoomType::Energy &&
        module->IsMatching() != kMatching) {
      SceneOut().SendMatchRank();
    }
    if (is_clone || is_lock) PickTarget();
  }
  // The seat keeps its flag, which the toggle shows, so that the fire goes on as the screen over the room closes.
  if (CannonCtrl* main = GetCannoCtrl(0)) {
    main->is_auto = is_auto && !fire_rules::AutomaticFireHeld(UI().GetDicOpenUIs());
  }
  // Comes after the targets and the main barrel's is_auto are set and before is_fire is read, so a
  // shot works with this frame's values.
  for (const auto& cannon : cannons_) cannon->OnUpdate();
  const int32_t permit = module->GetBulletPermit();
  if (is_clone) {
    CannonCtrl* first = GetCannoCtrl(1);
    // The first clone decides for the whole group: when it is ready, the clones shoot together in
    // one request.
    if (!first || !first->is_fire) return;
    int32_t fire_count = 0;
    // Index 0 is the main barrel, which does not shoot with the clones: 4 cannons try 3 shots. The
    // stake is checked before the permit, so an unpayable volley is refused even when the permit
    // is 0.
    if (!OnAutoReduceMult(CannonCount() - 1, fire_count)) return Refuse();
    if (permit < 1) return;
    std::vector<int32_t> angles;
    std::vector<int32_t> locks;
    for (int32_t i = 1; i <= fire_count && i < CannonCount(); ++i) {
      // The permit cuts the volley down further: with fire_count 3 and permit 2, barrels 1 and 2
      // shoot. Angles and locks are filled in pairs and must stay the same length.
      if (i > permit) continue;
      angles.push_back(static_cast<int32_t>(cannons_[i]->shoot_angle));
      locks.push_back(cannons_[i]->lock_fish_id);
    }
    AttemptFire(angles, locks);
    last_fire_timestamp = time_helper::GetServerTimestamp();
    return;
  }
  CannonCtrl* main = GetCannoCtrl(0);
  if (!main || !main->is_fire || permit < 1) return;
  int32_t fire_count = 0;
  if (!OnAutoReduceMult(1, fire_count)) return Refuse();
  // OnAutoReduceMult may just have asked for a lower gun value, so the shoot request has to follow
  // it.
  AttemptFire(main->shoot_angle, main->is_lock ? main->lock_fish_id : 0);
  last_fire_timestamp = time_helper::GetServerTimestamp();
}

// Called when the stake check fails. Item states end in every case. Energy rooms then show a
// toast; elsewhere, free matches aside, the relief panel is asked for only at a profile balance of
// exactly 0, so a balance of 5 opens nothing.
void FishingSiteSelf::Refuse() {
  CancelAllItemState();
  if (RoomType() == EnumFishingRoomType::Energy) {
    RoomOut().Toast("能量不足，请转换能量");
    return;
  }
  const GamePlayer* profile = RoomOut().Profile();
  if (profile && profile->currency == 0 && RoomType() != EnumFishingRoomType::FreeMatch) {
    Bus().Send(ReliefWanted{.isOpen = 1}, this);
  }
}

void FishingSiteSelf::AttemptFire(double angle, int32_t lock_id) {
  // The request carries whole angles, and the cast drops the fraction: 45.9 is sent as 45.
  SceneOut().SendShootReq(static_cast<int32_t>(angle), lock_id, is_penetrate, 0);
  Bus().SendMessage(msg_type::ROOM_PLAYER_ACT);
}

void FishingSiteSelf::AttemptFire(const std::vector<int32_t>& angles, const std::vector<int32_t>& lock_ids) {
  SceneOut().SendCloneShootReq(angles, lock_ids, is_penetrate, 0);
  Bus().SendMessage(msg_type::ROOM_PLAYER_ACT);
}

// Works from the room player's figures and may return fewer shots than were tried. True means that
// a shot may be sent; a lower gun value is only requested, and room_player->gun_value is not
// touched here.
bool FishingSiteSelf::OnAutoReduceMult(int32_t try_fire_count, int32_t& fire_count) {
  const GamePlayer* profile = RoomOut().Profile();
  // Each shot is paid for once per hit. The value is at least 1, which also keeps the divisions by
  // hit below away from zero.
  const int32_t hit = is_muiltiple && profile ? std::max(1, profile->multiple_hit) : 1;
  const int64_t cur = room_player->currency;
  const int64_t gv = room_player->gun_value;
  const int32_t bullets = room_player->bullets_left;
  fire_count = try_fire_count;
  const auto lower_to = [](int64_t value) { SceneOut().SendGunValueChangeReq(value); };
  switch (RoomType()) {
    case EnumFishingRoomType::Common:
    case EnumFishingRoomType::Energy: {
      // Even at gun value 1 a shot costs hit, so a smaller balance cannot pay for anything.
      if (cur < hit) return false;
      // First the number of shots shrinks, then the gun value. With 250 in hand, gun value 100,
      // hit 1 and 3 shots tried, n is 2 and costs 200, which is covered. With 60 in hand n is
      // raised from 0 to 1, 100 is too much, and a ladder of 10, 50, 100 leads to 50.
      const int32_t n =
          static_cast<int32_t>(std::max<int64_t>(std::min<int64_t>(Affordable(cur, gv, hit), try_fire_count), 1));
      fire_count = n;
      if (cur >= Stake(gv, n, hit)) return true;
      const bool energy = RoomType() == EnumFishingRoomType::Energy;
      std::optional<int64_t> fits;
      if (energy) {
        // The last fitting row wins, so the choice is the highest payable value as long as the
        // rows are in ascending order.
        for (const auto& row : energy_gun_value_list_) {
          if (Stake(row->EnergyGunValue, n, hit) <= cur) fits = row->EnergyGunValue;
        }
      } else {
        for (const auto& row : gun_forge_list_) {
          if (Stake(row->GunValue, n, hit) <= cur) fits = row->GunValue;
        }
      }
      // If no row fits, an energy room falls back to its least gun value and a common room to 1;
      // the shot is allowed either way.
      lower_to(fits.value_or(energy ? (room ? room->MinGun : 1) : 1));
      return true;
    }
    case EnumFishingRoomType::FreeMatch:
      // Free matches count bullets and not money: 7 bullets at hit 2 allow 3 shots, even if 4 were
      // tried.
      fire_count = std::min(bullets / hit, try_fire_count);
      return fire_count > 0;
    case EnumFishingRoomType::RewardMatch: {
      const float unlocked = profile ? static_cast<float>(profile->un_lock_gun) : 0;
      const float min_gun = std::min(room ? static_cast<float>(room->MinGun) : 0, unlocked);
      fire_count = std::min(bullets / hit, try_fire_count);
      if (fire_count < 1) return false;
      // A reward match needs both bullets and money. The balance must cover one shot at the least
      // gun value: with min_gun 50 and hit 2, a balance of 80 is refused because 100 is needed.
      if (min_gun * static_cast<float>(hit) > static_cast<float>(cur)) return false;
      const int32_t n =
          static_cast<int32_t>(std::max<int64_t>(std::min<int64_t>(fire_count, Affordable(cur, gv, hit)), 1));
      fire_count = n;
      if (cur >= Stake(gv, n, hit)) return true;
      std::optional<int64_t> fits;
      for (const auto& row : gun_forge_list_) {
        // Here the lowered value may not drop under min_gun, and there is no fallback: if no row
        // fits both limits, the shot is refused.
        if (Stake(row->GunValue, n, hit) <= cur && static_cast<float>(row->GunValue) >= min_gun) fits = row->GunValue;
      }
      if (!fits) return false;
      lower_to(*fits);
      return true;
    }
    default:
      return false;
  }
}

// A tap on a fish or a boss part gives it to the barrel whose turn it is; the next check keeps or replaces it.
void FishingSiteSelf::PickTarget() {
  const Vec2 world = screen::ToWorld(input::PointerPosition());
  const Ref<Trigger> hit = Trigger::Pick(world, Layer::Fish);
  const Ref<FishColliderBinder> binder = hit ? hit->GetNode().Get<FishColliderBinder>() : Ref<FishColliderBinder>();
  const Ref<FishBase> fish = binder ? binder->GetTarget() : Ref<FishBase>();
  CannonCtrl* cannon = GetCannoCtrl(lock_cannon_index);
  if (!fish || !cannon) return;
  if (fish->fish_script_type == EnumFishScriptType::WorldBoss) {
    const auto* boss = dynamic_cast<const FishWorldBoss*>(fish.Get());
    // Boss parts share lock_fish_id with fish by being stored as negatives: part 3 becomes -3.
    // Part 0 means that no part was hit, and 0 as a lock id means no target, so it is not stored.
    const int32_t part = boss ? boss->GetPartIndex(*binder) : 0;
    if (part == 0) return;
    cannon->lock_fish_id = -part;
  } else {
    cannon->lock_fish_id = fish->fish_id;
  }
  // With 4 cannons the turn runs 1, 2, 3 and back to 1, skipping the main barrel; without clones
  // it stays at 0.
  lock_cannon_index = is_clone ? (lock_cannon_index + 1 < CannonCount() ? lock_cannon_index + 1 : 1) : 0;
}

std::vector<EnumFishType> FishingSiteSelf::GetSwitchFishType() {
  // The order is the priority for automatic targets: the searches go through all fish of one type
  // before they try the next.
  return {EnumFishType::Boss, EnumFishType::Special, EnumFishType::Gold,
          EnumFishType::Big,  EnumFishType::Midle,   EnumFishType::Small};
}

namespace {

// A true result from CheckOutOfScreen counts in the fish's favour here, whatever the name
// suggests.
bool Usable(const Ref<FishBase>& fish) { return fish && fish->IsValid() && fish->CheckOutOfScreen(); }

EnumFishType TypeOf(const FishBase& fish) {
  const auto row = TFishHelper::GetRow(fish.config_id);
  // A fish without a table row becomes None, which is not in the priority list, so the automatic
  // search passes it over; a tap can still pick it.
  return row ? row->FishType : EnumFishType::None;
}

}  // namespace

bool FishingSiteSelf::IsUsableTarget(int32_t lock_id) const {
  FishingRoomModule* module = RoomModuleOrNull();
  FishSpawn* spawner = FishSpawn::Instance();
  if (!module || !spawner || lock_id == 0) return false;
  // A positive id must be known to both the room module and the spawner, since either may lack the
  // fish.
  if (lock_id > 0) return module->GetFishById(lock_id) && Usable(spawner->FindFishById(lock_id));
  const FishWorldBoss* boss = FishSpawn::WorldBoss();
  if (!module->GetBoss() || !boss || !boss->IsValid()) return false;
  // The sign is turned back: lock id -3 asks for part 3. The part must also lie in the screen's
  // safe area to stay a target.
  const Ref<Node> part = boss->GetPart(-lock_id);
  if (!part) return false;
  const Vec3 at = part->Position();
  return screen::InSafeArea(screen::FromWorld({at.x, at.y}));
}

void FishingSiteSelf::KeepLockTargets() {
  // Clones take precedence: if both flags are set, only the clone barrels are looked after.
  if (is_clone) {
    CloneLockCheck();
  } else if (is_lock) {
    CannonCtrl* main = GetCannoCtrl(0);
    // A boss part is chosen again every frame; a fish is kept while it can still be hit.
    if (main && !(main->lock_fish_id > 0 && IsUsableTarget(main->lock_fish_id))) SwitchLockFishId();
  }
}

// Picks a new target for the main barrel: a visible boss part first, otherwise the first usable
// normal fish in priority order. If nothing qualifies, lock_fish_id keeps its value.
void FishingSiteSelf::SwitchLockFishId() {
  CannonCtrl* main = GetCannoCtrl(0);
  FishSpawn* spawner = FishSpawn::Instance();
  if (!main || !spawner) return;
  if (const FishWorldBoss* boss = FishSpawn::WorldBoss()) {
    const std::vector<int32_t> parts = boss->GetVisibleParts();
    if (!parts.empty()) {
      main->lock_fish_id = -parts.front();
      return;
    }
  }
  for (const EnumFishType type : GetSwitchFishType()) {
    for (const Ref<FishBase>& fish : spawner->FishList()) {
      if (fish && fish->fish_script_type == EnumFishScriptType::Normal && TypeOf(*fish) == type && Usable(fish)) {
        main->lock_fish_id = fish->fish_id;
        return;
      }
    }
  }
}

// Sorts the clone barrels into those with a usable target and those in need, then serves the
// latter from boss parts and, if there are none visible, from the fish list. Both lists are
// rebuilt on each call.
void FishingSiteSelf::CloneLockCheck() {
  has_.clear();
  need_.clear();
  for (int32_t i = 1; i < CannonCount(); ++i) {
    const int32_t id = cannons_[i]->lock_fish_id;
    if (id != 0 && IsUsableTarget(id)) {
      has_.push_back(id);
    } else {
      need_.push_back(i);
    }
  }
  if (need_.empty()) return;
  if (const FishWorldBoss* boss = FishSpawn::WorldBoss()) {
    const std::vector<int32_t> parts = boss->GetVisibleParts();
    // Parts are dealt in rotation: 2 parts for 3 barrels go out as first, second, first. Every
    // round removes one barrel from need_, so the loop ends, and the test for empty parts keeps
    // the modulo from dividing by zero.
    for (size_t k = 0; !parts.empty() && !need_.empty(); k = (k + 1) % parts.size()) {
      cannons_[need_.front()]->lock_fish_id = -parts[k];
      has_.push_back(-parts[k]);
      need_.erase(need_.begin());
    }
    if (need_.empty()) return;
  }
  FishSpawn* spawner = FishSpawn::Instance();
  if (!spawner) return;
  for (const EnumFishType type : GetSwitchFishType()) {
    for (const Ref<FishBase>& fish : spawner->FishList()) {
      // A fish found here serves one barrel and the search moves on. Barrels left over when the
      // fish run out are tried again in the next frame.
      if (need_.empty()) return;
      if (fish && fish->fish_script_type == EnumFishScriptType::Normal && TypeOf(*fish) == type && Usable(fish)) {
        cannons_[need_.front()]->lock_fish_id = fish->fish_id;
        has_.push_back(fish->fish_id);
        need_.erase(need_.begin());
      }
    }
  }
}

void FishingSiteSelf::OnBtnChangeMult(bool up) {
  if (!room || RoomType() == EnumFishingRoomType::FreeMatch) return;
  const GamePlayer* profile = RoomOut().Profile();
  const int64_t unlocked = profile ? profile->un_lock_gun : room->MaxGun;
  const int32_t step = up ? 1 : -1;
  // The ladder wraps: below the room's least value is the highest allowed, above that the least again.
  const auto wrap = [&](int32_t next, int32_t top) { return next < idx_min_ ? top : next > top ? idx_min_ : next; };
  if (RoomType() == EnumFishingRoomType::Energy) {
    if (energy_gun_value_list_.empty()) return;
    auto cur = std::ranges::find_if(energy_gun_value_list_,
                                    [&](const auto& r) { return r->EnergyGunValue == room_player->gun_value; });
    // A gun value that is not on the ladder is treated as the first row, and the step is taken
    // from there.
    const auto& current = cur == energy_gun_value_list_.end() ? energy_gun_value_list_.front() : *cur;
    const auto top =
        std::ranges::find_if(energy_gun_value_list_, [&](const auto& r) { return r->EnergyGunValue == unlocked; });
    if (top == energy_gun_value_list_.end()) return;
    // Steps go by row Id. With a least Id of 3 and a top of 8, going up from 8 gives 9 and wraps
    // to 3; going down from 3 gives 2 and wraps to 8.
    const int32_t id = wrap(current->Id + step, (*top)->Id);
    const auto target = std::ranges::find_if(energy_gun_value_list_, [&](const auto& r) { return r->Id == id; });
    if (target != energy_gun_value_list_.end()) SceneOut().SendGunValueChangeReq((*target)->EnergyGunValue);
    return;
  }
  if (gun_forge_list_.empty()) return;
  auto cur =
      std::ranges::find_if(gun_forge_list_, [&](const auto& r) { return r->GunValue == room_player->gun_value; });
  const auto& current = cur == gun_forge_list_.end() ? gun_forge_list_.front() : *cur;
  const auto room_top =
      std::ranges::find_if(gun_forge_list_, [&](const auto& r) { return r->GunValue == room->MaxGun; });
  const auto own_top = std::ranges::find_if(gun_forge_list_, [&](const auto& r) { return r->GunValue == unlocked; });
  if (room_top == gun_forge_list_.end() || own_top == gun_forge_list_.end()) return;
  // The lower of the two limits is the top: a room limit at Id 12 and an unlocked value at Id 8
  // make the ladder end at 8. An Id without a row sends no request.
  const int32_t id = wrap(current->Id + step, std::min((*room_top)->Id, (*own_top)->Id));
  const auto target = std::ranges::find_if(gun_forge_list_, [&](const auto& r) { return r->Id == id; });
  if (target != gun_forge_list_.end()) SceneOut().SendGunValueChangeReq((*target)->GunValue);
}

void FishingSiteSelf::OnBtnShowGunSelect() {
  if (RoomType() == EnumFishingRoomType::Energy) return;
  if (is_clone || is_lock || is_rage) {
    RoomOut().Toast("道具持续期间不能更换炮台");
    return;
  }
  RoomOut().OpenUI(enum_ui_type::ChangeGunUI);
}

void FishingSiteSelf::OnOpenOrCloseRelief(const ReliefWanted& event) {
  const int32_t is_open = event.isOpen;
  // With no relief left, state 2 keeps the panel shut, because only state 0 opens it. State 1
  // likewise ignores a repeated request, so a running count-down is not restarted.
  if (SceneOut().ReliefLeftCount() <= 0) relief_state_ = 2;
  if (is_open != 1) {
    relief_state_ = 0;
    HideRelief();
  } else if (relief_state_ == 0) {
    ShowRelief();
  }
}

void FishingSiteSelf::ShowRelief() {
  ShowRelief("reliefTimeCount", true);
  cur_relief_wait_time_ = kReliefWaitTime;
  ShowRelief("reliefReady", false);
  ShowRelief("relief", true);
  // The old task must stop first; two of them would both lower cur_relief_wait_time_ and the wait
  // would run too fast.
  relief_count_.Stop();
  relief_count_ = StartTask(ReliefTimeCount());
}

Task FishingSiteSelf::ReliefTimeCount() {
  relief_state_ = 1;
  const Ref<Node> relief = ReliefPanel();
  const Ref<Node> text = relief ? relief->FindDeep("reliefTimeCount") : Ref<Node>();
  // Zero is shown too: a start of 10 gives the texts 10 to 0, 11 waits of one second, before the
  // panel is ready.
  while (cur_relief_wait_time_ >= 0) {
    if (text) {
      if (const Ref<ui::Label> label = text->Get<ui::Label>()) {
        label->SetText(Format("还需要等<color=#FFFA00>00：{0:00}</color>才可以领取救济金", cur_relief_wait_time_));
      }
    }
    --cur_relief_wait_time_;
    co_await Seconds(1);
  }
  ShowRelief("reliefTimeCount", false);
  ShowRelief("reliefReady", true);
  relief_state_ = 2;
}

// Closing the panel ends its count-down too, so that the next refusal can open it again.
void FishingSiteSelf::HideRelief() {
  relief_count_.Stop();
  ShowRelief("relief", false);
}

void FishingSiteSelf::OnTryUseLaser() {
  // Also while the laser opens: a second tap must not store the energy twice.
  if (laser_gun_state_ != 0) return;
  const GamePlayer* profile = RoomOut().Profile();
  const auto global = TFishGlobalHelper::GetRow(1);
  const float cost =
      static_cast<float>(room_player->gun_value) * static_cast<float>(global ? global->EnergyCostDegreeForShoot : 0);
  // The stored energy must pay for at least one laser shot: gun value 100 and a factor of 20 cost
  // 2000, so 1999 is not enough. The test for cost <= 0 comes first to keep the division off zero,
  // as when the table row is missing.
  if (!profile || cost <= 0 || static_cast<float>(profile->laser_gun_energy) / cost < 1) return;
  if (is_clone) {
    RoomOut().Toast("分身期间不能使用漩涡激光炮");
  } else if (is_lock) {
    RoomOut().Toast("锁定期间不能使用漩涡激光炮");
  } else {
    // This only asks; the laser begins when ROOM_TRY_USE_LASER_SUCCESS arrives.
    SceneOut().SendEnergyStoreReq();
  }
}

void FishingSiteSelf::OnTryUseLaserSuccess() {
  if (laser_gun_state_ != 0) return;
  CancelAllItemState();
  if (CannonCtrl* main = GetCannoCtrl(0)) main->AimStraightUp();
  laser_count_down_ = kLaserAimSeconds;
  // Set before the opening task waits, so that another success message or tap meanwhile is turned
  // away.
  laser_gun_state_ = 1;
  StartTask(LaserGunStart());
}

Task FishingSiteSelf::LaserGunStart() {
  Bus().SendMessage(msg_type::ROOM_PLAY_LASER_UI);
  co_await Seconds(kLaserOpeningSeconds);
  UseLaserGun();
  // OnUpdate calls LaserAim only from now on, so the opening takes nothing from the aiming time.
  laser_gun_state_ = 2;
  Audio().PlaySoundEff2D("AudioPrefab/laserCast", true);
  Bus().Send(BackgroundDarkened{.Dark = true});
}

void FishingSiteSelf::LaserAim() {
  CannonCtrl* main = GetCannoCtrl(0);
  if (!main) return;
  // The player has kLaserAimSeconds to aim. Letting go outside the UI fires early; when the time
  // is up, the laser fires by itself along its present aim.
  if (laser_count_down_ > 0) {
    if (laser_gun_effect_) laser_gun_effect_->SetTime(static_cast<int>(std::floor(laser_count_down_)));
    laser_count_down_ -= game_time::Delta();
    const bool outside = !vorn_helper::IsPointerOverUIObject();
    // A tap aims where it lands before it fires, even one that went down and up within this frame, which was
    // never held in a frame of its own.
    if ((input::PointerWentDown() || input::PointerHeld()) && outside) {
      main->RectifyCannonRotation(input::PointerPosition());
      if (laser_gun_effect_) laser_gun_effect_->RectifyRotation(input::PointerPosition());
    }
    if (input::PointerWentUp() && outside) {
      if (const Ref<Node> muzzle = main->FireLocate()) {
        const Vec3 at = muzzle->Position();
        main->RectifyCannonRotation(screen::FromWorld({at.x, at.y}));
      }
      FireLaserGun();
      StartTask(LaserGunStay());
    }
    return;
  }
  FireLaserGun();
  StartTask(LaserGunStay());
}

Task FishingSiteSelf::LaserGunStay() {
  // State 3 stops OnUpdate from calling LaserAim again, so a second release during the shot cannot
  // fire once more.
  laser_gun_state_ = 3;
  Audio().StopSoundEff("laserCast");
  Audio().PlaySoundEff2D("AudioPrefab/laserFire");
  co_await Seconds(0.5);
  CreateLaserCollider();
  co_await Seconds(1.5);
  // Two seconds after the task began, ordinary frames run again and a new laser may be requested.
  laser_gun_state_ = 0;
  HideLaserGun();
  Bus().Send(BackgroundDarkened{.Dark = false});
}

void FishingSiteSelf::CreateLaserCollider() {
  FishSpawn* spawner = FishSpawn::Instance();
  CannonCtrl* main = GetCannoCtrl(0);
  // All parts are checked before the node is created, so an early return leaves no empty sweep
  // behind.
  if (!spawner || !main || !main->FireLocate() || !main->Model()) return;
  Node& sweep = Node::Create("LaserCollider", &spawner->GetNode());
  const Vec3 muzzle = main->FireLocate()->Position();
  // The sweep is a child of the spawner, so the muzzle's world position is converted into the
  // spawner's local space.
  sweep.SetLocalPosition(Vec3(spawner->GetNode().WorldToLocal({muzzle.x, muzzle.y}), Bullet::kDepth));
  sweep.SetAngle(main->Model()->Angle());
  auto& trigger = sweep.Add<Trigger>();
  trigger.SetSensor(true);
  // The box starts at the muzzle and is centred on the barrel: x from -100 to 100, y from 0 to
  // 2000.
  trigger.SetBox(Rect{-kLaserHalfWidth, 0, kLaserHalfWidth * 2, kLaserLength});
  // The sweep hangs below the spawner and not the seat, so it may report after the seat has gone;
  // WhileAlive ties the callback to the seat's lifetime.
  sweep.Add<LaserGunCollider>().AddCallback(WhileAlive(*this, [this](const std::vector<int32_t>& fish) {
    if (CannonCtrl* cannon = GetCannoCtrl(0)) {
      SceneOut().SendEnergyShootReq(static_cast<int32_t>(cannon->shoot_angle), fish);
    }
  }));
}

// A script's "true" reads as true too.
void FishingSiteSelf::OnAutoChange(const AutoFireChanged& event) {
  is_auto = event.Auto;
  // The barrel's copy is worked out anew each frame in OnUpdate, which may hold it off; the seat's
  // own flag is the lasting one.
  if (CannonCtrl* main = GetCannoCtrl(0)) main->is_auto = is_auto;
}

void FishingSiteSelf::OnPenetrateChange(const PenetrateFireChanged& event) {
  is_penetrate = event.Penetrate;
  bullet_shoot_cd = ShotInterval(false);
}

bool FishingSiteSelf::FromProfile(const Message& message) const {
  const GamePlayer* profile = RoomOut().Profile();
  // The sender must be the very profile object in use. Without a profile the answer is false, so
  // no change is booked.
  return profile && message.sender.AsRef<GamePlayer>().Get() == profile;
}

void FishingSiteSelf::CloseRelief(int64_t gun_value) {
  const Ref<Node> relief = ReliefPanel();
  // Balance changes arrive at other times as well; without this check each of them would reset the
  // gun value.
  if (!relief || !relief->ActiveSelf()) return;
  SceneOut().SendGunValueChangeReq(gun_value);
  relief_state_ = 0;
  HideRelief();
}

void FishingSiteSelf::OnPlayerCurrencyChanged(const CurrencyChanged& event, const Message& message) {
  // A missing reason counts as 0, and changes with another reason are not booked here. Energy
  // rooms leave currency out of the room figure.
  if (FromProfile(message) && event.Reason.value_or(0) == 0 && RoomType() != EnumFishingRoomType::Energy) {
    room_player->DeltaCurrency(event.Delta.value_or(0));
  }
  const GamePlayer* profile = RoomOut().Profile();
  // With a room minimum of 100 and only 50 unlocked, 50 is requested.
  if (room) CloseRelief(std::min<int64_t>(room->MinGun, profile ? profile->un_lock_gun : room->MinGun));
}

void FishingSiteSelf::OnPlayerMagicChanged(const MagicChanged& event, const Message& message) {
  // Magic is booked into the same room figure as currency.
  if (FromProfile(message) && event.Reason.value_or(0) == 0) room_player->DeltaCurrency(event.Delta.value_or(0));
  if (room) CloseRelief(room->MinGun);
}

void FishingSiteSelf::OnPlayerDiamondChanged(const DiamondChanged& event, const Message& message) {
  if (FromProfile(message) && event.Reason.value_or(0) == 0) room_player->DeltaDiamond(event.Delta.value_or(0));
}

}  // namespace coral
