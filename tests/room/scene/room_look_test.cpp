#include <gtest/gtest.h>

#include "base/record_reader.h"
#include "room/scene/seat_factory.h"
#include "tests/room/scene/scene_fixture.h"

namespace coral::test {
namespace {

constexpr int32_t kOtherUser = 1'000'002;

template <class Row>
std::vector<Row> TableOf(const char* file) {
  std::vector<Row> rows;
  const Value table = ParseJson(ReadFile(SourceFolder() / "assets/tables" / file).value()).value();
  for (const Value& row : table.AsList()) rows.push_back(FromValue<Row>(row));
  return rows;
}

// Every fish of the shipped table, a short way apart, swimming left and right, under four seats.
TEST_F(SceneTest, EveryFishOfTheTableSwimsInTheRoom) {
  const auto fish = TableOf<TFish>("Fish.json");
  TFishHelper::LoadData(fish);
  std::vector<TPathName> names;
  std::vector<TPathWayPoints> points;
  constexpr int kColumns = 9;
  for (size_t i = 0; i < fish.size(); ++i) {
    const int32_t x = -820 + static_cast<int32_t>(i % kColumns) * 205;
    const int32_t y = 330 - static_cast<int32_t>(i / kColumns) * 165;
    const int32_t way = i % 2 ? -40 : 40;
    const int32_t id = static_cast<int32_t>(100 + i);
    names.push_back(TPathName{.Id = id, .name = Format("Show{0}", id)});
    points.push_back(
        TPathWayPoints{.Id = id, .key = Format("Show{0}", id), .points = {{x, y, 0}, {x + way, y + 8, 0}}});
  }
  TPathNameHelper::LoadData(names);
  TPathWayPointsHelper::LoadData(points);
  for (size_t i = 0; i < fish.size(); ++i) {
    KXPROTO::CLFRFishAppearInfo info{};
    info.fish_id = static_cast<int32_t>(i + 1);
    info.config_id = fish[i].Id;
    info.path_id = static_cast<int32_t>(100 + i);
    info.start_time = TimeHelper::GetServerTimestamp();
    info.stop_time = info.start_time + 60'000;
    module_->AddFish(info);
  }
  SeatFactory::CreateSeat(Seat(0, kOwnUser));
  SeatFactory::CreateSeat(Seat(1, kOtherUser));
  SeatFactory::CreateSeat(Seat(2, kOtherUser + 1));
  SeatFactory::CreateSeat(Seat(3, kOtherUser + 2));
  Pass(1.3);
  for (size_t i = 0; i < fish.size(); ++i) {
    const Ref<FishBase> object = Spawner().FindFishById(static_cast<int32_t>(i + 1));
    EXPECT_TRUE(object && object->GetNode().ActiveInHierarchy()) << fish[i].Model;
  }
  Screenshot("room_scene_every_fish");
}

}  // namespace
}  // namespace coral::test
