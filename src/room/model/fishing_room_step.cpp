// The room's step: once a frame it brings the world to the server's time.
#include <algorithm>

#include "base/log.h"
#include "content/tables/fish_tables.h"
#include "framework/core/sys_defines.h"
#include "framework/core/time_helper.h"
#include "room/model/fish_events.h"
#include "room/model/fishing_room_module.h"
#include "room/model/room_outside.h"
#include "room/model/room_scene.h"

namespace coral {
namespace {

constexpr float kZStart = -49;
constexpr float kZPara = 0.02f;
constexpr float kZScaleMax = 1.4f;
// Depth layout units to scene z, and back.
constexpr float kLayoutToScene = 0.01f;
constexpr float kSceneToLayout = 100;
constexpr int32_t kStepHornBoss = 1;
constexpr int32_t kStepReasonTimeOver = 1;

struct FishRow {
  float radius = 0;
  bool horn_boss = false;
};

FishRow RowOf(int32_t config_id) {
  const auto row = TFishHelper::GetRow(config_id);
  return row ? FishRow{static_cast<float>(row->Radius), row->TheOne == kStepHornBoss} : FishRow{};
}

}  // namespace

void FishingRoomModule::Update(float frame_seconds) {
  const uint64_t now = time_helper::GetServerTimestamp();
  if (boss_) {
    boss_->UpdateSnapshotInfo(now, seats_->IsServerSeatNegative());
    if (!boss_->is_create) {
      boss_->is_create = true;
      Raise(BossCreated{.Boss = boss_});
    }
    if (boss_ && boss_->IsExpired(now)) RemoveBoss({.Reason = kStepReasonTimeOver, .Id = boss_->config_id});
  }
  BirthFish(now);
  ExpireFish(now);
  RecalculatePathZ();
  RetirePenetratingBullets();
  // A bullet's step only asks the scene where its fish is, and ends no bullet: the walk goes down the list itself, and
  // no share of a bullet is taken, whose count lies in a line that the step would not read otherwise.
  for (const RoomBulletPtr& bullet : bullets_.Values()) bullet->UpdateSnapshotInfo(now);
  if (bomb_boom_count > 0) {
    bomb_boom_count -= frame_seconds;
    if (bomb_boom_count <= 0) {
      RoomOut().SendWarheadBoomReq();
      bomb_boom_count = 0;
    }
  }
  RunDelayedKills(frame_seconds);
  KickIdlePlayer(now);
}

void FishingRoomModule::BirthFish(uint64_t now) {
  if (appear_.empty()) return;
  if (appear_dirty_) {
    // Stable, or fish of one shoal born at one time would swap their places from one frame to the next.
    std::ranges::stable_sort(appear_, {}, [](const RoomFishPtr& fish) { return fish->GetRealTimeForBorn(); });
    appear_dirty_ = false;
  }
  size_t born = 0;
  for (; born < appear_.size() && now >= appear_[born]->GetRealTimeForBorn(); ++born) {
    const RoomFishPtr fish = appear_[born];
    for (auto [it, end] = appear_by_id_.equal_range(fish->fish_id); it != end; ++it) {
      if (it->second == fish) {
        appear_by_id_.erase(it);
        break;
      }
    }
    fish->UpdateSnapshotInfo(now);
    // A fish that takes the place of another ends that one first, or the scene would keep its object.
    if (const RoomFishPtr old = GetFishById(fish->fish_id)) RemoveFish(old, FishRemoveReason::Expired);
    fish_.Set(fish->fish_id, fish);
    ListForDepth(*fish);
    Raise(FishCreated{.Fish = fish});
    if (RowOf(fish->config_id).horn_boss) {
      Bus().Send(
          HornBossBorn{.FishId = fish->fish_id, .ConfigId = fish->config_id, .DeathTime = fish->GetRealTimeForDead()});
    }
  }
  appear_.erase(appear_.begin(), appear_.begin() + static_cast<std::ptrdiff_t>(born));
}

void FishingRoomModule::ExpireFish(uint64_t now) {
  std::vector<RoomFishPtr> expired;
  for (const RoomFishPtr& fish : fish_.Values()) {
    fish->UpdateSnapshotInfo(now);
    if (fish->IsExpired(now)) expired.push_back(fish);
  }
  for (const RoomFishPtr& fish : expired) RemoveFish(fish, FishRemoveReason::Expired);
}

bool FishingRoomModule::IsTestPath(int32_t path_id) {
  if (path_id == PathCatalog::kNoPath) return false;
  const PathCatalog::Path* path = paths_.Find(path_id);
  return path && path->is_test;
}

// A path's fish keep the order of the last frame's layout, and their depths along the path change little from one
// frame to the next: a stable insertion sort mostly only walks the list, where a merge sort would take a buffer.
void FishingRoomModule::SortByPathDepth(std::span<RoomFish*> list) {
  for (size_t next = 1; next < list.size(); ++next) {
    const float depth = list[next]->SnapshotInfo().z;
    size_t at = next;
    while (at > 0 && depth < list[at - 1]->SnapshotInfo().z) --at;
    if (at == next) continue;
    std::rotate(list.begin() + static_cast<std::ptrdiff_t>(at), list.begin() + static_cast<std::ptrdiff_t>(next),
                list.begin() + static_cast<std::ptrdiff_t>(next) + 1);
  }
}

// The layout asks for a row's radius for every fish in every frame; each row is read once, and again after the
// table is reloaded.
float FishingRoomModule::RadiusOf(int32_t config_id) {
  const auto found = fish_radii_.find(config_id);
  if (found != fish_radii_.end()) return found->second;
  return fish_radii_[config_id] = RowOf(config_id).radius;
}

std::pair<std::vector<FishingRoomModule::DepthRun>::iterator, size_t> FishingRoomModule::FindDepthRun(int32_t floor,
                                                                                                      int32_t path_id) {
  size_t first = 0;
  auto run = depth_runs_.begin();
  for (; run != depth_runs_.end() && (run->floor > floor || (run->floor == floor && run->path_id < path_id)); ++run) {
    first += run->count;
  }
  return {run, first};
}

void FishingRoomModule::ListForDepth(RoomFish& fish) {
  auto [run, first] = FindDepthRun(fish.view_floor, fish.path_id);
  if (run == depth_runs_.end() || run->floor != fish.view_floor || run->path_id != fish.path_id) {
    run = depth_runs_.insert(run,
                             {.floor = fish.view_floor, .path_id = fish.path_id, .is_test = IsTestPath(fish.path_id)});
  }
  const auto begin = depth_fish_.begin() + static_cast<std::ptrdiff_t>(first);
  const auto end = begin + run->count;
  if (std::find(begin, end, &fish) != end) return;
  depth_fish_.insert(end, &fish);
  ++run->count;
}

void FishingRoomModule::UnlistForDepth(const RoomFish& fish) {
  const auto [run, first] = FindDepthRun(fish.view_floor, fish.path_id);
  if (run == depth_runs_.end() || run->floor != fish.view_floor || run->path_id != fish.path_id) return;
  const auto begin = depth_fish_.begin() + static_cast<std::ptrdiff_t>(first);
  const auto end = begin + run->count;
  const auto kept = std::remove(begin, end, &fish);
  run->count -= static_cast<uint32_t>(end - kept);
  depth_fish_.erase(kept, end);
  // An empty path places nothing.
  if (run->count == 0) depth_runs_.erase(run);
}

void FishingRoomModule::RecalculatePathZ() {
  if (auto table = TFishHelper::DataMap(); table != fish_radii_table_) {
    fish_radii_.clear();
    fish_radii_table_ = std::move(table);
  }
  if (depth_runs_.empty()) return;
  // A reloaded path table may make a path a test path, or no longer one.
  paths_.Refresh();
  if (paths_.Revision() != depth_paths_revision_) {
    for (DepthRun& run : depth_runs_) run.is_test = IsTestPath(run.path_id);
    depth_paths_revision_ = paths_.Revision();
  }
  float z = kZStart;
  float last_radius = 0;
  auto lay_out = [&](std::span<RoomFish*> list, bool is_test) {
    SortByPathDepth(list);
    for (RoomFish* fish : list) {
      const float radius = RadiusOf(fish->config_id);
      fish->SnapshotInfo().z = z * kLayoutToScene;
      fish->SnapshotInfo().scale = 1;
      z += last_radius + radius;
      last_radius = radius;
    }
    if (!is_test || list.empty()) return;
    // A test path's fish grow towards its far end.
    const float base = list.back()->SnapshotInfo().z * kSceneToLayout;
    for (RoomFish* fish : list) {
      fish->SnapshotInfo().scale = std::min((base - fish->SnapshotInfo().z * kSceneToLayout) * kZPara + 1, kZScaleMax);
    }
  };
  // Floor by floor, highest first: its test paths from the highest id down, then its other paths likewise.
  const std::span<RoomFish*> fish(depth_fish_);
  size_t floor_begin = 0;
  size_t floor_fish_end = 0;
  while (floor_begin < depth_runs_.size()) {
    const int32_t floor = depth_runs_[floor_begin].floor;
    size_t floor_end = floor_begin;
    for (; floor_end < depth_runs_.size() && depth_runs_[floor_end].floor == floor; ++floor_end) {
      floor_fish_end += depth_runs_[floor_end].count;
    }
    for (const bool tests : {true, false}) {
      size_t run_begin = floor_fish_end;
      for (size_t at = floor_end; at-- > floor_begin;) {
        const DepthRun& run = depth_runs_[at];
        run_begin -= run.count;
        if (run.is_test == tests) lay_out(fish.subspan(run_begin, run.count), tests);
      }
    }
    floor_begin = floor_end;
  }
}

void FishingRoomModule::RetirePenetratingBullets() {
  RoomScene* scene = FindRoomScene();
  std::vector<RoomBulletPtr> gone;
  for (const RoomBulletPtr& bullet : bullets_.Values()) {
    if (bullet->IsPenetrate() && (!scene || !scene->IsBulletOnScreen(bullet->BulletId()))) gone.push_back(bullet);
  }
  for (const RoomBulletPtr& bullet : gone) {
    RemoveBullet(bullet->BulletId(), false);
    if (bullet->BulletId() < 0) AddBulletToWaitingList(bullet);
  }
}

void FishingRoomModule::KickIdlePlayer(uint64_t now) {
  if (!playerself_ || idle_kick_sent_) return;
  // A clock set back since the last shot is no idleness.
  const uint64_t idle = now > last_player_act_timestamp_ ? now - last_player_act_timestamp_ : 0;
  if (idle < kIdleLimitMs) return;
  idle_kick_sent_ = true;
  RoomOut().QuitScene();
  Sys().is_in_fishing_game = false;
}

}  // namespace coral
