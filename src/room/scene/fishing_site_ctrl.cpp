#include "room/scene/fishing_site_ctrl.h"

#include "account/game_player.h"
#include "base/format.h"
#include "base/log.h"
#include "content/assets/audio_manager.h"
#include "content/assets/res_manager.h"
#include "content/tables/progress_tables.h"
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

std::map<int32_t, FishingSiteCtrl*>& Seats() {
  static std::map<int32_t, FishingSiteCtrl*> seats;
  return seats;
}

std::shared_ptr<TVIP> VipRow(int32_t level) {
  return TVIPHelper::LastWhere([level](const TVIP& row) { return row.Level == level; });
}

}  // namespace

FishingSiteCtrl* FishingSiteCtrl::ForServerSeat(int32_t server_seat) {
  const auto found = Seats().find(server_seat);
  return found == Seats().end() ? nullptr : found->second;
}

void FishingSiteCtrl::Awake() {
  room = TFishRoomHelper::GetRow(Sys().RoomConfigID);
  rotateT = GetNode().Find("rotate");
  imgPaoTaiT = GetNode().Find("imgPaoTai");
  OnAwake();
}

void FishingSiteCtrl::Start() {
  if (!roomPlayer) {
    Log::Error("座位没有玩家: {0}", GetNode().Path());
    return;
  }
  Register();
  if (rotateT) {
    if (FishingRoomModule* module = RoomModuleOrNull()) {
      const Vec3 world = rotateT->Position();
      const Vec2 screen = Screen::FromWorld({world.x, world.y});
      module->SetCannoPosition(roomPlayer->GetClientSeat(), screen.x, screen.y);
    }
  }
  Bus().AddListener<GunChanged>(*this, &FishingSiteCtrl::onPlayerGunChanged);
  Bus().AddListener(MsgType::ROOM_PLAYER_GUNVALUE_CHANGED, *this,
                    ToListener(*this, &FishingSiteCtrl::onPlayerGunValueChanged));
  if (const Ref<Node> text = Direct("txtGunMultiple")) {
    if (const Ref<ui::Label> label = text->Get<ui::Label>()) label->SetText(Format("{0}", roomPlayer->GunValue));
  }
  OnStart();
}

void FishingSiteCtrl::Register() { Seats()[roomPlayer->ServerSeat] = this; }

void FishingSiteCtrl::Update() {
  if (!roomPlayer || Sys().SceneType != EnumSceneType::FishScene) return;
  OnUpdate();
  checkItemUsingInfo();
}

void FishingSiteCtrl::OnDestroy() {
  OnRelease();
  Bus().RemoveListeners(*this);
  for (auto it = Seats().begin(); it != Seats().end();) {
    it = it->second == this ? Seats().erase(it) : std::next(it);
  }
}

void FishingSiteCtrl::CreateCannoById(int32_t canno_id, bool is_player) {
  if (!rotateT || !imgPaoTaiT) {
    Log::Error("座位缺少炮台节点: {0}", GetNode().Path());
    return;
  }
  if (canno_id != cannonId) {
    cannonId = canno_id;
    cannons.clear();
    for (const Ref<Node>& child : rotateT->Children()) child->Destroy();
    for (const Ref<Node>& child : imgPaoTaiT->Children()) child->Destroy();
  }
  // The server's gun id may be anything: one that names no model loads nothing, and is logged.
  const int64_t model_number = int64_t{canno_id} - 1;
  if (cannons.empty()) {
    const Ref<Node> base =
        Resources().LoadInstance(Format("CannoBase/Canno_Base_0{0}", model_number), imgPaoTaiT.Get());
    if (base) {
      base->SetLocalPosition(Vec3(0));
      base->SetLocalScale(kModelScale);
    }
  }
  const std::string suffix = cannons.empty() ? "" : "_S";
  const Ref<Node> model = Resources().LoadInstance(Format("Canno/Canno_0{0}{1}", model_number, suffix), rotateT.Get());
  if (!model) return;
  model->SetLocalScale(kModelScale);
  auto cannon = std::make_unique<CannonCtrl>();
  cannon->Init(*this, static_cast<int>(cannons.size()), is_player, *model);
  cannon->isAuto = isAuto && cannons.empty();
  if (is_player) {
    // Every barrel of the own seat, and every clone barrel, has a lock marker of its own.
    Node& marker = GetNode().Prefab("imgLock")->Instantiate(&GetNode());
    marker.SetActive(false);
    cannon->SetLockMarker(marker);
  } else {
    CannonShow();
  }
  cannons.push_back(std::move(cannon));
}

void FishingSiteCtrl::CannonShow() { Audio().PlaySoundEff2D("AudioPrefab/cannon_shift"); }

void FishingSiteCtrl::Fire() {
  if (cannons.empty()) return;
  if (IsOwnPlayer()) Audio().PlaySoundEff2D("AudioPrefab/fapao01");
  for (const auto& cannon : cannons) cannon->PlayFire();
}

CannonCtrl* FishingSiteCtrl::GetCannoCtrl(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= cannons.size()) return nullptr;
  return cannons[index].get();
}

void FishingSiteCtrl::ShowChild(std::string_view name, bool shown) {
  if (const Ref<Node> child = GetNode().FindDeep(name)) child->SetActive(shown);
}

void FishingSiteCtrl::SetOtherPlayerInTreasure(bool is_active) {
  Log::Debug("AgateShowOther {0}", is_active);
  ShowChild("AgateShowOther", is_active);
}

void FishingSiteCtrl::initLaserGun() {
  if (laserGunEffect) return;
  const Ref<Node> made = Resources().LoadInstance("Effect/Eff_LaserGun", &GetNode());
  if (made) laserGunEffect = &made->GetOrAdd<LaserGunEffect>();
}

void FishingSiteCtrl::useLaserGun() {
  initLaserGun();
  if (!laserGunEffect) return;
  laserGunEffect->GetNode().SetActive(true);
  laserGunEffect->Cast();
}

void FishingSiteCtrl::fireLaserGun() {
  initLaserGun();
  if (laserGunEffect) laserGunEffect->Fire();
}

void FishingSiteCtrl::otherFireLaserGun(int32_t angle) {
  initLaserGun();
  if (!laserGunEffect) return;
  laserGunEffect->GetNode().SetActive(false);
  laserGunEffect->GetNode().SetActive(true);
  laserGunEffect->RectifyRotation(static_cast<float>(angle));
  laserGunEffect->Fire();
}

void FishingSiteCtrl::hideLaserGun() {
  if (laserGunEffect) laserGunEffect->GetNode().SetActive(false);
}

// The player has its new value already: the label shows it as the seat's start does.
void FishingSiteCtrl::onPlayerGunValueChanged(const Message& message) {
  if (!roomPlayer || message.Sender.AsRef<RoomPlayer>().Get() != roomPlayer.get()) return;
  if (const Ref<Node> text = Direct("txtGunMultiple")) {
    if (const Ref<ui::Label> label = text->Get<ui::Label>()) label->SetText(Format("{0}", roomPlayer->GunValue));
  }
}

void FishingSiteCtrl::onPlayerGunChanged(const GunChanged& event, const Message& message) {
  if (!roomPlayer || message.Sender.AsRef<RoomPlayer>().Get() != roomPlayer.get()) return;
  const int32_t canno_id = event.GunId;
  if (IsOwnPlayer()) {
    if (GamePlayer* profile = RoomOut().Profile(); profile && profile->GunId != canno_id) profile->SwitchGun(canno_id);
  }
  CreateCannoById(canno_id, IsOwnPlayer());
}

uint64_t FishingSiteCtrl::ShotInterval(bool rage) const {
  const double rate = isPenetrate ? Sys().PenetrateBulletShootRate : Sys().NormalBulletShootRate;
  double factor = 1;
  if (rage && roomPlayer) {
    if (const auto vip = VipRow(roomPlayer->VIPLevel)) factor = vip->VIPRage;
  }
  // The rate is cut to whole shots a second before it divides, as the server counts it.
  const uint64_t per_second = static_cast<uint64_t>(factor * rate);
  return per_second == 0 ? toSecond : toSecond / per_second;
}

void FishingSiteCtrl::UseItem(const TItem& item, uint64_t left_time) {
  // An item that ran out before it reached the seat starts nothing, and a running one of its kind goes on: even a
  // frame of clone would fire a volley.
  if (left_time == 0) return;
  Kind kind;
  switch (item.Effect) {
    case EnumItemEffectType::Lock:
      kind = kLock;
      break;
    case EnumItemEffectType::Frozen:
      kind = kFrozen;
      break;
    case EnumItemEffectType::Rage:
      kind = kRage;
      Audio().PlaySoundEff2D("AudioPrefab/Item_kuangbao");
      break;
    case EnumItemEffectType::Cloned:
      kind = kClone;
      isLock = false;
      Audio().PlaySoundEff2D("AudioPrefab/Item_fenshen");
      break;
    case EnumItemEffectType::Muiltiple:
      kind = kMultiple;
      break;
    default:
      return;
  }
  item_of_[kind] = item;
  item_tasks_[kind].Stop();
  item_tasks_[kind] = StartTask(ItemState(kind, item, left_time));
}

Task FishingSiteCtrl::ItemState(Kind kind, TItem item, uint64_t left_time) {
  if ((kind == kRage || kind == kClone) && !(roomPlayer && VipRow(roomPlayer->VIPLevel))) co_return;
  BeginState(kind, item);
  co_await Seconds(static_cast<double>(left_time) / toSecond);
  EndState(kind, item);
}

void FishingSiteCtrl::BeginState(Kind kind, const TItem& item) {
  CannonCtrl* main = GetCannoCtrl(0);
  switch (kind) {
    case kLock:
      isLock = true;
      if (main) main->OnUseItem(item, true);
      ShowChild("eff_locking", true);
      break;
    case kFrozen:
      isFrozen = true;
      if (main) main->OnUseItem(item, true);
      break;
    case kRage:
      isRage = true;
      bulletShootCD = ShotInterval(true);
      if (main) main->OnUseItem(item, true);
      ShowChild("eff_locking", false);
      ShowChild("eff_rage", true);
      break;
    case kClone: {
      const int32_t divide = VipRow(roomPlayer->VIPLevel)->VIPDivide;
      while (CannonCount() < divide + 1) {
        const int32_t before = CannonCount();
        CreateCannoById(roomPlayer->CannoId, true);
        if (CannonCount() == before) break;
      }
      for (int32_t j = 1; j < CannonCount(); ++j) {
        cannons[j]->SetPosition(Vec3((j - 1) * kCloneSpacing - (divide - 1) * 0.5f * kCloneSpacing, kCloneRaise, 0));
      }
      lockCannonIndex = 1;
      isClone = true;
      for (const auto& cannon : cannons) cannon->OnUseItem(item, true);
      break;
    }
    case kMultiple:
      isMuiltiple = true;
      if (main) main->OnUseItem(item, true);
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
    case kLock:
      isLock = false;
      if (main) main->OnUseItem(item, false);
      ShowChild("eff_locking", false);
      break;
    case kFrozen:
      isFrozen = false;
      if (main) main->OnUseItem(item, false);
      break;
    case kRage:
      isRage = false;
      bulletShootCD = ShotInterval(false);
      if (main) main->OnUseItem(item, false);
      ShowChild("eff_rage", false);
      break;
    case kClone:
      lockCannonIndex = 0;
      isClone = false;
      for (const auto& cannon : cannons) cannon->OnUseItem(item, false);
      break;
    case kMultiple:
      isMuiltiple = false;
      if (main) main->OnUseItem(item, false);
      ShowChild("eff_Double", false);
      break;
    default:
      break;
  }
}

void FishingSiteCtrl::CancelAllItemState() {
  Bus().SendMessage(MsgType::ROOM_PLAYER_CLOSE_ITEM_AUTO_USE);
  if (isLock) {
    item_tasks_[kLock].Stop();
    EndState(kLock, item_of_[kLock]);
  }
  if (isClone) {
    item_tasks_[kClone].Stop();
    EndState(kClone, item_of_[kClone]);
  }
  if (isAuto) {
    isAuto = false;
    if (CannonCtrl* main = GetCannoCtrl(0)) main->isAuto = false;
    Bus().Send(AutoFireChanged{.Auto = false}, this);
  }
  if (isMuiltiple) {
    item_tasks_[kMultiple].Stop();
    EndState(kMultiple, item_of_[kMultiple]);
  }
}

void FishingSiteCtrl::checkItemUsingInfo() {
  if (roomPlayer && !roomPlayer->ItemUsingQueue.empty()) roomPlayer->ApplyItemUsingInfo();
}

}  // namespace coral
