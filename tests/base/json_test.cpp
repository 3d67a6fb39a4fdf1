// JSON read into Values and written from them: every kind, exact large integers, the order of objects, and the depth
// past which a text is refused before the parser sees it.
#include "base/json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "base/fields.h"

namespace coral::test {
namespace {

std::string Nested(int depth, std::string_view inside = "") {
  return std::string(depth, '[') + std::string(inside) + std::string(depth, ']');
}

TEST(Json, EveryKindIsReadAsItsValue) {
  const auto read = ParseJson(
      R"({"z": true, "a": -9223372036854775808, "u": 18446744073709551615, "i": 9223372036854775807, "d": 0.25,
          "s": "鱼\"]", "l": [1, [], {}], "n": null})");
  ASSERT_TRUE(read);
  const ValueMap& map = read->AsMap();
  ASSERT_EQ(map.size(), 8u);
  EXPECT_EQ(map[0].first, "z") << "an object keeps its order";
  EXPECT_EQ(map[0].second.GetKind(), Value::Kind::Bool);
  EXPECT_TRUE(map[0].second.AsBool());
  EXPECT_EQ(map[1].second.GetKind(), Value::Kind::Int);
  EXPECT_EQ(map[1].second.AsInt64(), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(map[2].second.GetKind(), Value::Kind::UInt) << "past int64, exact as unsigned";
  EXPECT_EQ(map[2].second.AsUInt64(), std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(map[3].second.GetKind(), Value::Kind::Int) << "an unsigned number that fits is a plain integer";
  EXPECT_EQ(map[3].second.AsInt64(), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(map[4].second.GetKind(), Value::Kind::Double);
  EXPECT_EQ(map[4].second.AsDouble(), 0.25);
  EXPECT_EQ(map[5].second.AsString(), "鱼\"]");
  const ValueList& list = map[6].second.AsList();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].AsInt(), 1);
  EXPECT_EQ(list[1].GetKind(), Value::Kind::List);
  EXPECT_EQ(list[2].GetKind(), Value::Kind::Map);
  EXPECT_EQ(map[7].second.GetKind(), Value::Kind::Null);

  for (const std::string_view bad : {"", "{", "[1,]", "{'a': 1}", "nul", "1 2"}) {
    EXPECT_FALSE(ParseJson(bad)) << bad;
  }
}

TEST(Json, ATextNestedPastTheLimitIsRefusedAndBracketsInStringsDoNotCount) {
  EXPECT_TRUE(ParseJson(Nested(128)));
  EXPECT_FALSE(ParseJson(Nested(129)));
  // Closing brackets further on do not make up for the depth already reached.
  EXPECT_FALSE(ParseJson("[" + Nested(128) + "]"));
  EXPECT_TRUE(ParseJson("[" + Nested(127) + "," + Nested(127) + "]"));
  // Quoted brackets, an escaped quote among them, and an escaped backslash before the closing quote.
  const std::string quoted = R"("[[{\"[[\\")";
  EXPECT_TRUE(ParseJson(Nested(128, quoted)));
  EXPECT_FALSE(ParseJson(R"(["\\",)" + Nested(128) + "]"));
}

struct Catch {
  CORAL_FIELDS((int32_t, fish)(std::string, name))
};

TEST(Json, ValuesAreWrittenAsTheyWereReadAndARecordAsItsFields) {
  const ValueMap map = {{"b", false},
                        {"a", ValueList{int64_t{-3}, std::numeric_limits<uint64_t>::max(), 0.1f, 2.5, "鱼"}},
                        {"n", Value()},
                        {"r", Value(std::make_shared<const Catch>(Catch{.fish = 7, .name = "鲨"}))}};
  EXPECT_EQ(ToJson(map),
            R"({"b":false,"a":[-3,18446744073709551615,0.1,2.5,"鱼"],"n":null,"r":{"fish":7,"name":"鲨"}})");
  EXPECT_EQ(ToJson(ValueList{1, ValueMap{{"k", true}}}, 1), "[\n 1,\n {\n  \"k\": true\n }\n]");
  // A text that is not UTF-8 is written with its bad bytes replaced rather than refused.
  EXPECT_EQ(ToJson(Value(std::string("a\xff"))), "\"a\xEF\xBF\xBD\"");
}

}  // namespace
}  // namespace coral::test
