// The tables as the code reads them: rows from JSON cells, lookups, table order and reloads that screens live through.
#include "content/tables/table_set.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "content/tables/fish_tables.h"
#include "content/tables/global_tables.h"
#include "content/tables/item_table.h"
#include "content/tables/language_tables.h"
#include "content/tables/table_kinds.h"
#include "platform/files.h"
#include "tests/support/folders.h"
#include "tests/support/test_log.h"

namespace coral::test {
namespace {

// Reads the ids in iteration order, so a comparison with a vector checks the order of the rows as
// well as which ones there are. Each row is dereferenced unchecked and must not be null.
std::vector<int32_t> IdsOf(const auto& rows) {
  std::vector<int32_t> ids;
  for (const auto& row : rows) ids.push_back(row->Id);
  return ids;
}

TEST(Tables, CellsReadAsNumbersOrNumericTextsAndWideValuesKeepEveryDigit) {
  TableSet tables;
  // 2^53 + 1 and the largest 64-bit value: a double would round both.
  tables.LoadJson("Global", R"([{"Id": "1", "NicknameCost": "300", "VipWheelCost": 50,
      "WarheadExchangeFactor": 9007199254740993, "MonthCardPrice": 3000,
      "MonthCardDailyRewards": [[0, 2, "9223372036854775807"], [0, "1", 20]]}])");
  const auto global = GlobalRow(tables);
  EXPECT_EQ(global->NicknameCost, 300);
  EXPECT_EQ(global->VipWheelCost, 50);
  EXPECT_EQ(global->WarheadExchangeFactor, int64_t{9'007'199'254'740'993});
  // Stops the test on a wrong size, since the next lines index into the vector.
  ASSERT_EQ(global->MonthCardDailyRewards.size(), 2u);
  EXPECT_EQ(global->MonthCardDailyRewards[0], (ItemInfo{0, 2, INT64_MAX}));
  // The cells [0, "1", 20] mix a text with numbers and must give the same item as the one built in
  // code.
  EXPECT_EQ(global->MonthCardDailyRewards[1], ItemInfo::Of(kDiamondItem, 20));

  // The same wide value again, now as text: both ways into a 64-bit field must avoid a double. The
  // load also replaces the table read above.
  tables.LoadJson("Global", R"([{"Id": 1, "WarheadExchangeFactor": "9007199254740993"}])");
  EXPECT_EQ(GlobalRow(tables)->WarheadExchangeFactor, int64_t{9'007'199'254'740'993});
}

TEST(Tables, ACellThatDoesNotConvertIsLoggedAndLeftAtItsDefault) {
  // Registered ahead of the load, because converting the cells is what logs the errors.
  ExpectError("NicknameCost");
  ExpectError("WarheadExchangeFactor");
  TableSet tables;
  // "many" is no number at all, while the twenty digits are one that exceeds the 64-bit maximum of
  // 9223372036854775807.
  tables.LoadJson("Global", R"([{"Id": 1, "NicknameCost": "many", "WarheadExchangeFactor": "99999999999999999999",
      "VipWheelCost": 70}])");
  EXPECT_EQ(GlobalRow(tables)->NicknameCost, 0);
  EXPECT_EQ(GlobalRow(tables)->WarheadExchangeFactor, 0);
  // One bad cell costs neither the row nor its other cells.
  EXPECT_EQ(GlobalRow(tables)->VipWheelCost, 70);
}

TEST(Tables, TheDropTurntableKeepsItsDecimalRatios) {
  TableSet tables;
  // The one turntable holds 1, then the groups [10, 20] and [50], then their ratios in the same
  // shape: At(1).At(0).At(1) is 20, and its ratio At(2).At(0).At(1) is 0.65.
  tables.LoadJson("Fish", R"([{"Id": 30, "Name": "金龙", "Drop": [[1, [[10, 20], [50]], [[0.35, 0.65], [1.0]]]]}])");
  const auto fish = tables.Get<TFish>().GetRow(30);
  ASSERT_NE(fish, nullptr);
  ASSERT_EQ(fish->Drop.size(), 1u);
  const Value& turntable = fish->Drop[0];
  EXPECT_EQ(turntable.At(1).At(0).At(1).AsInt(), 20);
  EXPECT_DOUBLE_EQ(turntable.At(2).At(0).At(0).AsDouble(), 0.35);
  EXPECT_DOUBLE_EQ(turntable.At(2).At(0).At(1).AsDouble(), 0.65);
  EXPECT_DOUBLE_EQ(turntable.At(2).At(1).At(0).AsDouble(), 1.0);
}

TEST(Tables, RowsAreFoundByIdOrByIdAndSubIdAndKeepTableOrder) {
  TableSet tables;
  // The rows of item 1 are gathered behind its first; a repeated key takes the earlier row's place.
  tables.LoadJson("Item", R"([
      {"Id": 1, "SubId": 1, "Name": "锁定"},
      {"Id": 0, "SubId": 2, "Name": "金币"},
      {"Id": 1, "SubId": 2, "Name": "冰冻"},
      {"Id": 0, "SubId": 1, "Name": "钻石"},
      {"Id": 1, "SubId": 1, "Name": "锁定卡"}])");
  const Table<TItem>& items = tables.Get<TItem>();
  EXPECT_EQ(items.GetRow(1, 1)->Name, "锁定卡");
  EXPECT_EQ(items.GetRow(0, 2)->Name, "金币");
  // No row has id 2, whereas id 1 exists below without a sub id 3: either miss gives null.
  EXPECT_EQ(items.GetRow(2, 1), nullptr);
  EXPECT_EQ(items.GetRow(1, 3), nullptr);
  std::vector<std::string> names;
  for (const auto& row : items.Rows()) names.push_back(row->Name);
  // Groups stand in the order their ids first appear, so 1 comes before 0; nothing is sorted.
  EXPECT_EQ(names, (std::vector<std::string>{"锁定卡", "冰冻", "金币", "钻石"}));
  EXPECT_EQ(items.GetSubRows(0).size(), 2u);
  // Sub id 2 comes first because its row was read before that of sub id 1.
  EXPECT_EQ(items.GetSubRows(0).front()->Name, "金币");
  EXPECT_TRUE(items.GetSubRows(7).empty());

  tables.LoadJson("HotUpdate", R"([{"Id": 3, "GameId": 1001, "Url": "old/"}, {"Id": 1, "GameId": 2001},
      {"Id": 2, "GameId": 1001, "Url": "new/"}])");
  EXPECT_EQ(IdsOf(tables.Get<THotUpdate>().Rows()), (std::vector<int32_t>{3, 1, 2}));
  EXPECT_EQ(tables.Get<THotUpdate>().GetRow(1)->GameId, 2001);
  // Rows 3 and 2 both match; the later in table order wins, although its id is lower.
  EXPECT_EQ(tables.Get<THotUpdate>().LastWhere([](const THotUpdate& row) { return row.GameId == 1001; })->Url, "new/");
  EXPECT_EQ(tables.Get<THotUpdate>().GetRow(4), nullptr);
}

TEST(Tables, AMissingRowThatTheCodeNeedsThrowsAndAMissingOneItMayLackIsNull) {
  TableSet tables;
  // The table is loaded but lacks the row that GlobalRow needs, while the server control table was
  // not loaded at all. Both cases throw.
  tables.LoadJson("Global", R"([{"Id": 2}])");
  EXPECT_THROW(GlobalRow(tables), TableError);
  EXPECT_THROW(ServerControlRow(tables), TableError);
  EXPECT_EQ(tables.Get<TGlobal>().GetRow(1), nullptr);
  // A set that loaded nothing still hands out a table, an empty one. The temporary set lives until
  // the end of the full expression, long enough for the call.
  EXPECT_EQ(TableSet().Get<TItem>().LastRow(), nullptr);
}

TEST(Tables, AReloadReplacesTheTableWhileHeldRowsKeepTheirValues) {
  TableSet tables;
  tables.LoadJson("Item", R"([{"Id": 0, "SubId": 2, "Name": "金币", "UnitPrice": 1}])");
  const auto held_table = tables.Share<TItem>();
  const auto held_row = tables.Get<TItem>().GetRow(0, 2);

  tables.LoadJson("Item", R"([{"Id": 0, "SubId": 2, "Name": "金币", "UnitPrice": 2}])");
  // A reload puts a new table object in place instead of editing the old one, which is why the
  // holders below still read a price of 1.
  EXPECT_NE(tables.Share<TItem>(), held_table);
  EXPECT_EQ(tables.Get<TItem>().GetRow(0, 2)->UnitPrice, 2);
  EXPECT_EQ(held_row->UnitPrice, 1);
  EXPECT_EQ(held_table->GetRow(0, 2)->UnitPrice, 1);
}

TEST(Tables, AMalformedTableThrowsAndLeavesTheOldOne) {
  TableSet tables;
  tables.LoadJson("Language", R"([{"Id": 1, "key": "Tips_1", "CN": "网络连接失败"}])");
  const auto before = tables.Share<TLanguage>();
  // In turn: no JSON, an object instead of an array, elements that are not rows, a bad row behind
  // a good one, and a text cut short.
  for (const char* json : {"", "{}", "[1, 2]", R"([{"Id": 1}, "row"])", R"([{"Id": 1)"}) {
    EXPECT_THROW(tables.LoadJson("Language", json), TableError) << json;
    // Comparing pointers shows that the very same table stands, so the good first row of the
    // fourth text did not get in by itself.
    EXPECT_EQ(tables.Share<TLanguage>(), before) << json;
  }
  // The rows would do, being an empty array; it is the unknown name that is refused.
  EXPECT_THROW(tables.LoadJson("NoSuchTable", "[]"), TableError);
}

// A folder of tables loads every table in use, and needs none of those that are not; one in use that is missing is
// named.
TEST(Tables, AFolderLoadsEveryTableInUseAndNeedsNoOther) {
  const TempFolder folder;
  // The welfare pig's table has its record, and is never loaded.
  for (const TableKind& kind : TableKinds()) {
    if (kind.name != "WelfarePig") WriteFileAtomically(folder.Path() / (kind.name + ".json"), "[]");
  }
  // Overwrites two of the empty tables, so that the ids show each file reaching its own table.
  WriteFileAtomically(folder.Path() / "Fish.json", R"([{"Id": 7}, {"Id": 9}])");
  WriteFileAtomically(folder.Path() / "Item.json", R"([{"Id": 3}])");
  const TableSet tables = TableSet::FromFolder(folder.Path());
  EXPECT_EQ(IdsOf(tables.Get<TFish>().Rows()), (std::vector<int32_t>{7, 9}));
  EXPECT_EQ(IdsOf(tables.Get<TItem>().Rows()), (std::vector<int32_t>{3}));

  std::filesystem::remove(folder.Path() / "Item.json");
  // Caught by hand because the message is checked too; the failure inside the block reports a load
  // that did not throw.
  try {
    TableSet::FromFolder(folder.Path());
    ADD_FAILURE() << "loaded";
  } catch (const TableError& error) {
    EXPECT_STREQ(error.what(), "the table Item is missing");
  }
}

}  // namespace
}  // namespace coral::test
