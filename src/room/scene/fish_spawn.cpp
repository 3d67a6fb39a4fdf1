#include "room/scene/fish_spawn.h"

#include <algorithm>

#include "base/log.h"
#include "content/assets/object_pool_manager.h"
#include "content/assets/res_manager.h"
#include "content/tables/fish_tables.h"
#include "engine/engine_owned.h"
#include "engine/game_time.h"
#include "framework/core/message_center.h"
#include "framework/ui/ui_manager.h"
#include "room/model/fish_events.h"
#include "room/model/fishing_room_controller.h"
#include "room/model/fishing_room_module.h"
#include "room/model/functional_fish.h"
#include "room/scene/fish_normal.h"
#include "room/scene/fish_world_boss.h"
#include "room/scene/room_links.h"
#include "room/scene/scene_requests.h"
#include "room/scene/special_deaths.h"

namespace coral {
namespace {

// The scene's one spawner, which the running engine keeps: a spawner of the last engine is not this one's.
struct LiveFishSpawn {
  FishSpawn* spawner = nullptr;
};

FishSpawn*& LiveFishSpawner() { return EngineOwned<LiveFishSpawn>().spawner; }

constexpr int32_t kBossId = -1;
constexpr int32_t kTurnedBoss = 2;
constexpr std::string_view kTurnedBossModel = "Boss_World_2_180";
constexpr float kBossDepth = -50;
constexpr double kMsToSeconds = 0.001;

// Warmed in the resource cache while the scene starts, so that the first seat does not stall a frame.
constexpr std::string_view kPreloads[] = {"fishingSiteSelf", "fishingSiteOther_0_1", "fishingSiteOther_2_3"};

}  // namespace

FishSpawn* FishSpawn::Instance() {
  const LiveFishSpawn* live = FindEngineOwned<LiveFishSpawn>();
  return live ? live->spawner : nullptr;
}

const FishWorldBoss* FishSpawn::WorldBoss() {
  const FishSpawn* spawner = Instance();
  const Ref<FishBase> boss = spawner ? spawner->FindFishById(kBossId) : Ref<FishBase>();
  return boss ? dynamic_cast<const FishWorldBoss*>(boss.Get()) : nullptr;
}

void FishSpawn::Awake() {
  if (LiveFishSpawner() && LiveFishSpawner() != this) {
    GetNode().Destroy();
    return;
  }
  LiveFishSpawner() = this;
  StartTask(SendReady());
}

void FishSpawn::Start() {
  if (LiveFishSpawner() != this) return;
  Bus().AddListener<FishCreated>(*this, &FishSpawn::FishCreate);
  Bus().AddListener<FishDestroyed>(*this, &FishSpawn::FishDestroy);
  Bus().AddListener(msg_type::ROOM_FUNCTIONAL_REMOVE_FISH, *this, ToListener(*this, &FishSpawn::FishFunctionalRemove));
  Bus().AddListener<BossCreated>(*this, &FishSpawn::BossCreate);
  Bus().AddListener(msg_type::ROOM_BOSS_DESTROY, *this, ToListener(*this, &FishSpawn::BossDestroy));
}

void FishSpawn::OnDestroy() {
  Bus().RemoveListeners(*this);
  if (LiveFishSpawner() == this) LiveFishSpawner() = nullptr;
}

Task FishSpawn::SendReady() {
  log::Info("提前加载鱼的预制体");
  // Copies: a table reloaded while the preload waits for the next frame must not pull the rows from under it.
  const auto fish_rows = TFishHelper::Rows();
  for (const auto& row : fish_rows) {
    FishTemplate(row->Id);
    co_await EndOfFrame();
  }
  log::Info("提前加载大的特效预制");
  for (const std::string_view name : kPreloads) {
    Resources().LoadPrefab("UIControl/" + std::string(name));
    co_await EndOfFrame();
  }
  log::Info("提前加载Boss预制体");
  const auto boss_rows = TFishBossHelper::Rows();
  for (const auto& row : boss_rows) {
    // A repeated model is loaded once.
    if (!boss_templates_.contains(row->Model))
      boss_templates_[row->Model] = Resources().LoadPrefab("Fish/" + row->Model);
    co_await EndOfFrame();
  }
  boss_templates_[std::string(kTurnedBossModel)] = Resources().LoadPrefab("Fish/" + std::string(kTurnedBossModel));
  co_await Until([] {
    const FishingRoomModule* module = RoomModuleOrNull();
    return module && UI().FindUIByUIType(module->ui_type);
  });
  ready_sent_ = true;
  SceneOut().SendGetReadyReq();
}

void FishSpawn::Update() {
  if (FishingRoomController* controller = FindRoomController()) controller->Update(game_time::Delta());
  // The walk reads the list in place. A fish's step may list or unlist others, and what changes the list first copies
  // it as it stood (KeepWalkedList), so that the walk goes on over the copy and meets the objects listed when it
  // began, each once. Copying it in every frame would write a handle and its shared count for each fish.
  walking_ = true;
  struct EndWalk {
    FishSpawn& spawner;
    ~EndWalk() {
      spawner.walking_ = spawner.walk_copied_ = false;
      spawner.updating_.clear();
    }
  } end{*this};
  for (size_t at = 0; at < Walked().size(); ++at) {
    if (FishBase* fish = Walked()[at].Get()) fish->OnUpdate();
  }
}

void FishSpawn::KeepWalkedList() {
  if (!walking_ || walk_copied_) return;
  // Kept from frame to frame, so that a frame that copies allocates nothing.
  updating_.assign(fish_list_.begin(), fish_list_.end());
  walk_copied_ = true;
}

// Kept by model, so that a reloaded table that gives a row another model shows the new one.
TemplatePtr FishSpawn::FishTemplate(int32_t config_id) {
  const auto row = TFishHelper::GetRow(config_id);
  if (!row) return nullptr;
  if (const auto found = fish_templates_.find(row->Model); found != fish_templates_.end()) return found->second;
  TemplatePtr loaded = Resources().LoadPrefab("Fish/" + row->Model);
  fish_templates_[row->Model] = loaded;
  return loaded;
}

void FishSpawn::FishCreate(const FishCreated& event) {
  const RoomFishPtr& fish = event.Fish;
  if (!fish) return;
  const auto row = TFishHelper::GetRow(fish->config_id);
  // A delay list of one element names the notice only.
  const int32_t delay = row && row->BirthDelay.size() >= 2 ? row->BirthDelay[1] : 0;
  if (delay < 1) {
    RealCreate(fish);
    return;
  }
  Invoke(static_cast<float>(delay * kMsToSeconds), [this, fish] {
    // A fish that left the room while it waited gets no object.
    const FishingRoomModule* module = RoomModuleOrNull();
    if (module && module->GetFishById(fish->fish_id) == fish) RealCreate(fish);
  });
}

void FishSpawn::RealCreate(const RoomFishPtr& fish) {
  TemplatePtr source;
  if (fish->is_multiple_group) {
    const auto row = TFishHelper::GetRow(fish->config_id);
    if (row) source = Resources().LoadPrefab("Fish/" + row->Model + "_Multiple");
  } else {
    source = FishTemplate(fish->config_id);
  }
  if (!source) return;
  const Ref<Node> made = Pools().Spawn(source, GetNode());
  if (!made) return;
  FishNormal& object = made->GetOrAdd<FishNormal>();
  object.fish_id = fish->fish_id;
  object.config_id = fish->config_id;
  object.InitFish();
  object.RefreshPosition();
  AddFish(&object);
}

void FishSpawn::AddFish(FishBase* fish) {
  if (!fish) return;
  KeepWalkedList();
  fish->SetListed(true);
  by_id_.Add(fish->fish_id, Ref<FishBase>(fish));
  // The list is kept in the order of a stable sort by kind. While it is in that order, a new fish goes after the
  // last of its kind, where the sort would put it, without sorting the whole sea again for each fish born.
  if (list_sorted_) {
    const auto after = std::ranges::upper_bound(fish_list_, fish->config_id, {}, ListOrder);
    fish_list_.emplace(after, fish);
    return;
  }
  fish_list_.emplace_back(fish);
  SortList();
}

int32_t FishSpawn::ListOrder(const Ref<FishBase>& fish) {
  const FishBase* listed = fish.Get();
  return listed ? listed->config_id : 0;
}

void FishSpawn::SortList() {
  KeepWalkedList();
  std::ranges::stable_sort(fish_list_, {}, ListOrder);
  list_sorted_ = true;
}

void FishSpawn::Unlist(const Ref<FishBase>& fish) {
  KeepWalkedList();
  if (!fish) {
    std::erase(fish_list_, fish);
    return;
  }
  // One walk takes the object out and finds the first other object listed under its id, which takes its place in
  // the index: a walk of the whole sea reads every object.
  const int32_t id = fish->fish_id;
  Ref<FishBase> same_id;
  auto kept = fish_list_.begin();
  for (auto at = fish_list_.begin(); at != fish_list_.end(); ++at) {
    if (*at == fish) continue;
    if (!same_id && *at && (*at)->fish_id == id) same_id = *at;
    if (kept != at) *kept = *at;
    ++kept;
  }
  fish_list_.erase(kept, fish_list_.end());
  fish->SetListed(false);
  if (const Ref<FishBase>* indexed = by_id_.Find(id); indexed && *indexed == fish) by_id_.Erase(id);
  if (same_id) by_id_.Set(id, same_id);
}

void FishSpawn::FishDestroy(const FishDestroyed& event) {
  const RoomFishPtr& fish = event.Fish;
  if (!fish) return;
  const Ref<FishBase> object = FindFishById(fish->fish_id);
  if (!object) {
    log::Warn("FishSpawn: 没找到鱼的实例，ID: {0}", fish->fish_id);
    return;
  }
  if (event.Player) {
    object->RemoveFish(true, kCaughtDeathSeconds, 0);
  } else {
    object->RemoveFish(false, 0, 0);
  }
  Unlist(object);
}

void FishSpawn::FishFunctionalRemove(const Message& message) {
  const auto functional = message.content.AsShared<FunctionalFish>();
  if (functional) special_deaths::Play(*this, *functional);
}

void FishSpawn::BossCreate(const BossCreated& event) {
  const RoomBossPtr& boss = event.Boss;
  if (!boss) return;
  const auto row = TFishBossHelper::GetRow(boss->config_id);
  const FishingRoomModule* room = RoomModuleOrNull();
  const bool turned = room && room->Seats().IsServerSeatNegative();
  const std::string model =
      boss->config_id == kTurnedBoss && turned ? std::string(kTurnedBossModel) : (row ? row->Model : std::string());
  if (model.empty()) {
    log::Error("世界Boss {0} 没有配置", boss->config_id);
    return;
  }
  auto& source = boss_templates_[model];
  if (!source) source = Resources().LoadPrefab("Fish/" + model);
  if (!source) return;
  const Ref<Node> made = Pools().Spawn(source, Vec3(0, 0, kBossDepth), kNoRotation, GetNode());
  if (!made) return;
  FishWorldBoss& object = made->GetOrAdd<FishWorldBoss>();
  object.fish_id = kBossId;
  object.config_id = boss->config_id;
  object.InitFish();
  object.RefreshPosition();
  object.SetListed(true);
  KeepWalkedList();
  // The boss joins at the end, out of the kinds' order, until the next fish sorts the list.
  if (!fish_list_.empty() && ListOrder(fish_list_.back()) > object.config_id) list_sorted_ = false;
  fish_list_.emplace_back(&object);
  by_id_.Add(kBossId, Ref<FishBase>(&object));
}

void FishSpawn::BossDestroy() {
  const Ref<FishBase> boss = FindFishById(kBossId);
  if (!boss) return;
  boss->RemoveFish(false, 0, 0);
  Unlist(boss);
}

Ref<FishBase> FishSpawn::FindFishById(int32_t fish_id) const {
  const Ref<FishBase>* indexed = by_id_.Find(fish_id);
  if (!indexed) return {};
  if (const Ref<FishBase>& fish = *indexed; fish && fish->fish_id == fish_id && fish->IsListed()) return fish;
  // An object whose id was changed while it was listed is still found by the walk.
  for (const Ref<FishBase>& fish : fish_list_) {
    if (fish && fish->fish_id == fish_id) return fish;
  }
  return {};
}

std::vector<int32_t> FishSpawn::FindFishByRadius(int32_t fish_id, float radius) const {
  std::vector<int32_t> found;
  const Ref<FishBase> centre = FindFishById(fish_id);
  if (!centre) return found;
  const Vec3 at = centre->GetNode().Position();
  for (const Ref<FishBase>& fish : fish_list_) {
    if (found.size() >= kMostNearby) break;
    if (!fish) continue;
    const Vec3 other = fish->GetNode().Position();
    if (glm::distance(Vec2(at), Vec2(other)) <= radius) found.push_back(fish->fish_id);
  }
  return found;
}

std::vector<Ref<FishBase>> FishSpawn::SortByDistance(std::vector<Ref<FishBase>> list) {
  std::vector<Ref<FishBase>> sorted;
  if (list.empty()) return sorted;
  sorted.push_back(list.front());
  list.erase(list.begin());
  while (!list.empty()) {
    const Vec2 last(sorted.back()->GetNode().Position());
    const auto nearest = std::ranges::min_element(
        list, {}, [&](const Ref<FishBase>& fish) { return glm::distance(last, Vec2(fish->GetNode().Position())); });
    sorted.push_back(*nearest);
    list.erase(nearest);
  }
  return sorted;
}

Node& FishSpawn::EffectRoot() {
  if (!effect_root_) effect_root_ = GetNode().FindDeep("EffectRoot");
  if (!effect_root_) effect_root_ = &Node::Create("EffectRoot", &GetNode());
  return *effect_root_;
}

}  // namespace coral
