// The fishing scene's manager of fish objects: it drives the room's step every frame, turns the room's fish and
// boss into pooled objects and back, and answers the lookups of fish objects by id and by distance.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/ordered_ids.h"
#include "engine/component.h"
#include "engine/template.h"
#include "room/model/room_fish.h"
#include "room/scene/fish_base.h"

namespace coral {

struct BossCreated;
struct FishCreated;
struct FishDestroyed;

class Message;
struct FunctionalFish;
class FishWorldBoss;

class FishSpawn final : public Component {
 public:
  static constexpr float kCaughtDeathSeconds = 1.2f;
  static constexpr size_t kMostNearby = 30;

  // The live spawner, or null.
  static FishSpawn* Instance();
  // The world boss's object in the live spawner, or null.
  static const FishWorldBoss* WorldBoss();

  // -1 finds the boss.
  Ref<FishBase> FindFishById(int32_t fish_id) const;
  // The ids of up to 30 objects, in list order, within `radius` world units of the fish; empty without its object.
  std::vector<int32_t> FindFishByRadius(int32_t fish_id, float radius) const;
  const std::vector<Ref<FishBase>>& FishList() const { return fish_list_; }
  Node& EffectRoot();
  void AddFish(FishBase* fish);
  // Nearest-neighbour order from the first; the list must not be empty.
  static std::vector<Ref<FishBase>> SortByDistance(std::vector<Ref<FishBase>> list);

  // The template of a fish row, loaded when the preload has not reached it.
  TemplatePtr FishTemplate(int32_t config_id);
  // A listed object is going: its place in the list no longer follows the kinds' order.
  void ForgetOrder() { list_sorted_ = false; }

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  Task SendReady();
  void FishCreate(const FishCreated& event);
  void RealCreate(const RoomFishPtr& fish);
  void FishDestroy(const FishDestroyed& event);
  void FishFunctionalRemove(const Message& message);
  void BossCreate(const BossCreated& event);
  void BossDestroy();
  void Unlist(const Ref<FishBase>& fish);
  void SortList();
  // Called before the list changes.
  void KeepWalkedList();
  const std::vector<Ref<FishBase>>& Walked() const { return walk_copied_ ? updating_ : fish_list_; }
  // The key of the list's order: the kind, and 0 for an object that is gone.
  static int32_t ListOrder(const Ref<FishBase>& fish);

  std::vector<Ref<FishBase>> fish_list_;
  // The list as it stood when the frame's step began, once the step has changed it.
  std::vector<Ref<FishBase>> updating_;
  bool walking_ = false;
  bool walk_copied_ = false;
  // Whether the list is in the order a stable sort by ListOrder leaves it in.
  bool list_sorted_ = true;
  // The same objects by fish id: bullets, the laser and the seats ask for a fish by id many times a frame.
  OrderedIds<Ref<FishBase>> by_id_;
  std::map<std::string, TemplatePtr, std::less<>> fish_templates_;
  std::map<std::string, TemplatePtr, std::less<>> boss_templates_;
  Ref<Node> effect_root_;
  bool ready_sent_ = false;
};

}  // namespace coral
