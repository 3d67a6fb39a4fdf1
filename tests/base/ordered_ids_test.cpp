#include "base/ordered_ids.h"

#include <gmock/gmock.h>

#include <string>

namespace coral {
namespace {

using testing::ElementsAre;

// Ids come out of order, are added again, replaced and erased; the values stay in the order of their ids.
TEST(OrderedIds, ValuesStayInTheOrderOfTheirIds) {
  OrderedIds<std::string> table;
  for (const int32_t id : {5, 1, 9, 3}) table.Add(id, std::to_string(id));
  table.Add(3, "again");
  table.Set(9, "nine");
  table.Set(7, "seven");
  table.Erase(1);
  table.Erase(4);
  EXPECT_THAT(table.Values(), ElementsAre("3", "5", "seven", "nine"));
  for (const auto& [id, value] : {std::pair{3, "3"}, {5, "5"}, {7, "seven"}, {9, "nine"}}) {
    ASSERT_NE(table.Find(id), nullptr) << id;
    EXPECT_EQ(*table.Find(id), value) << id;
  }
  for (const int32_t absent : {0, 1, 4, 10}) EXPECT_EQ(table.Find(absent), nullptr) << absent;
  table.Clear();
  EXPECT_TRUE(table.Values().empty());
  EXPECT_EQ(table.Find(5), nullptr);
}

}  // namespace
}  // namespace coral
