// The benchmarks' room ends what it sets in the process's singletons, as the tests' fixtures do, so that a benchmark
// that stands up one room after another measures each from nothing.
#include "tests/benchmarks/room_world.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/service.h"
#include "base/singleton.h"
#include "content/tables/fish_tables.h"
#include "framework/core/sys_defines.h"
#include "room/model/fishing_room_controller.h"
#include "room/model/room_outside.h"
#include "room/scene/scene_requests.h"
#include "tests/harness/engine/engine_test.h"

namespace coral {
namespace {

class RoomWorldTest : public test::EngineTest {};

TEST_F(RoomWorldTest, EndsWhatItSetsInTheSingletons) {
  // Ended with whatever came after it.
  const auto ended = std::make_shared<bool>(false);
  AtShutdown([ended] { *ended = true; });
  {
    bench::RoomWorld world(30, 8);
    for (int frame = 0; frame < 30; ++frame) world.Frame();
    ASSERT_GT(world.FishObjects(), 0U);
    ASSERT_EQ(Sys().room_config_id, 1);
    ASSERT_NE(Service<RoomOutside>::Find(), nullptr);
  }
  EXPECT_TRUE(*ended);
  EXPECT_EQ(Service<RoomOutside>::Find(), nullptr);
  EXPECT_EQ(Service<SceneRequests>::Find(), nullptr);
  EXPECT_EQ(Service<FishingRoomController>::Find(), nullptr);
  EXPECT_EQ(Sys().room_config_id, 0);
  EXPECT_TRUE(TFishHelper::Rows().empty());
}

}  // namespace
}  // namespace coral
