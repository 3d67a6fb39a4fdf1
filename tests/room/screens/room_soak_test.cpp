// Ten minutes of game time at full fire: once the pools are warm, the room screen and its effects make no more nodes
// and the room takes no more memory, however many shots, catches, coins and amounts come and go. The fish pools keep
// growing a little, as each kind of fish meets a crowd larger than any before; they are counted apart.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "account/login_module.h"
#include "account/net_controller.h"
#include "content/assets/object_pool_manager.h"
#include "engine/scenes.h"
#include "engine/screen.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "net/protocol/room/shooting.h"
#include "room/model/fishing_room_module.h"
#include "room/model/room_events.h"
#include "room/scene/bullet.h"
#include "room/scene/fish_base.h"
#include "room/scene/fish_spawn.h"
#include "room/scene/room_links.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's own count of the heap's bytes in use; GCC ships no header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace coral {
namespace {

// Long enough for a tide, whose crowd of fish fills the fish pools to their peak.
constexpr double kWarmUpSeconds = 150;
#ifdef __SANITIZE_ADDRESS__
// The sanitizers slow each frame many times over; two minutes past the warm-up still show a leak of one shower a
// catch, and ten would outlast the test's time limit.
constexpr double kPlaySeconds = 270;
#else
constexpr double kPlaySeconds = 600;
#endif
constexpr double kSampleSeconds = 30;
// Long enough for the coins, wheels and banners of the last catches to finish.
constexpr double kQuietSeconds = 15;
// A leak of one coin shower a catch would add thousands of nodes over the minutes measured. Once the room has been
// quiet, only a tip or a banner that happens to show may differ.
constexpr size_t kQuietSlackNodes = 60;
constexpr int64_t kMemorySlackBytes = 48LL << 20;

size_t CountNodes(const Node& node) {
  size_t count = 1;
  for (const Ref<Node>& child : node.Children()) count += CountNodes(*child);
  return count;
}

// What the run holds: its resident size, or under the address sanitizer the heap's live bytes, as the resident size
// there also holds the freed blocks that the sanitizer keeps back to catch late uses, up to a quarter of a gigabyte,
// and grows with how much the frame allocates and frees, not with what it keeps.
int64_t HeldBytes() {
#ifdef __SANITIZE_ADDRESS__
  return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  std::ifstream statm("/proc/self/statm");
  int64_t size = 0;
  int64_t resident = 0;
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
#endif
}

class RoomSoak : public test::FlowTest {
 public:
  // The room screen with its effects, and the effects parked in their pools: all but fish, bullets and nets.
  size_t ScreenNodes() const {
    size_t count = CountNodes(Find("FishingCommonUI"));
    for (const Ref<Node>& parked : Pools().GetOPMTransform().Children()) {
      const bool scene_object =
          parked->Get<FishBase>() || parked->Get<Bullet>() || parked->Name().find("Web_") != std::string::npos;
      if (!scene_object) count += CountNodes(*parked);
    }
    return count;
  }
  size_t AllNodes() const {
    return CountNodes(Find("UIParent")) + CountNodes(scenes::ActiveRoot()) + CountNodes(Pools().GetOPMTransform());
  }

  void AimAtAFish() {
    const Vec2 size = screen::Size();
    for (const Ref<FishBase>& fish : FishSpawn::Instance()->FishList()) {
      if (!fish || !fish->GetNode().ActiveInHierarchy()) continue;
      const Vec2 at = screen::FromWorld(Vec2(fish->GetNode().Position()));
      if (at.x > 200 && at.x < size.x - 200 && at.y > 300 && at.y < size.y - 150) {
        MovePointer(at);
        return;
      }
    }
  }

  // The room screen's own nodes once fire has stopped and its effects are over. What the pools park is theirs to keep
  // for the next busy moment, and how much that is depends on how busy the room was; a leak stays on the screen.
  size_t QuietScreenNodes() {
    Release();
    // Said as the auto-fire toggle says it: a result or a game that a catch opened may cover the toggle itself.
    SetAutoFire(false);
    Pass(kQuietSeconds);
    const size_t count = CountNodes(Find("FishingCommonUI"));
    SetAutoFire(true);
    Press(Vec2(screen::Size().x / 2, screen::Size().y * 0.6f));
    return count;
  }

  static void SetAutoFire(bool on) { Bus().SendMessage(msg_type::ROOM_AUTO_FIRE_CHANGE, {}, {}, {{"Auto", on}}); }

  // Plays on with the pointer held on the fish, and answers the most nodes of the screen seen. A world boss's result
  // or ranking that a kill opens is read and closed, as the fire waits while it stands over the room.
  size_t Play(double seconds) {
    size_t most = 0;
    for (double played = 0; played < seconds; played += 1) {
      for (const char* result : {"WorldBossResultUI/btnRelease", "WorldBossRankUI/btnRelease"}) {
        if (Shown(result) && CanTap(Find(result))) {
          Release();
          Tap(result);
          Press(Vec2(screen::Size().x / 2, screen::Size().y * 0.6f));
        }
      }
      AimAtAFish();
      Pass(1);
      most = std::max(most, ScreenNodes());
    }
    return most;
  }
};

TEST_F(RoomSoak, TenMinutesOfFullFireLeaveTheNodesAndTheMemoryFlat) {
  EnterLobby();
  Tap("btnQuickPlay");
  AwaitScreen(enum_ui_type::FishingCommonUI);
  Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
  Await("the own seat", [&] { return RoomModuleOrNull() && RoomModuleOrNull()->Playerself(); });
  Tap("togAuto");
  const Vec2 size = screen::Size();
  Press(Vec2(size.x / 2, size.y * 0.6f));
  Pass(5);
  Net().SendFishTideForTestReq();

  const size_t warm_nodes = Play(kWarmUpSeconds);
  const size_t quiet_warm = QuietScreenNodes();
  const int64_t warm_memory = HeldBytes();
  const size_t hits_warm = Server().Received<kxproto::CLFRHitReq>().size();
  size_t late_nodes = 0;
  for (double played = kWarmUpSeconds; played < kPlaySeconds; played += kSampleSeconds) {
    late_nodes = Play(kSampleSeconds);
    std::printf("at %.0f s: %zu nodes of the screen, %zu in all, %lld MB\n", played + kSampleSeconds, late_nodes,
                AllNodes(), static_cast<long long>(HeldBytes() >> 20));
  }
  const size_t quiet_end = QuietScreenNodes();
  Release();
  const size_t hits = Server().Received<kxproto::CLFRHitReq>().size() - hits_warm;
  const int64_t grown = HeldBytes() - warm_memory;
  std::printf(
      "warm: %zu nodes at most, %zu quiet, %lld MB; last half minute: %zu nodes at most; %zu quiet at the end; %zu "
      "hits after the warm-up; grown %lld KB\n",
      warm_nodes, quiet_warm, static_cast<long long>(warm_memory >> 20), late_nodes, quiet_end, hits,
      static_cast<long long>(grown >> 10));
  EXPECT_GT(hits, 200u) << "full fire hits fish all the time";
  EXPECT_LE(quiet_end, quiet_warm + kQuietSlackNodes);
  EXPECT_LT(grown, kMemorySlackBytes);
}

}  // namespace
}  // namespace coral
