/*
 * Exercises Value, which holds null, booleans, numbers, texts, lists, maps, shared records or
 * weakly held objects. Getters convert between kinds when the content fits and throw ValueError
 * when it does not, while lookups that find nothing give null. Equality follows numeric value for
 * numbers, content for lists and maps, and identity for records and objects. The later tests press
 * on the places where doubles stop being exact and where integer types end.
 */
#include "base/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace coral::test {
namespace {

TEST(Values, GettersConvertWhatFitsAndRefuseTheRest) {
  EXPECT_EQ(Value(42).AsString(), "42");
  EXPECT_EQ(Value(" 42 ").AsInt(), 42);
  // A text with a fraction is cut toward zero, just like the number -4.7 below.
  EXPECT_EQ(Value("4.7").AsInt(), 4);
  EXPECT_EQ(Value(-4.7).AsInt(), -4);
  EXPECT_EQ(Value("-3e2").AsInt64(), -300);
  EXPECT_EQ(Value(1.5).AsString(), "1.5");
  // The float keeps its own short form; printed after widening to a double, it would show digits
  // such as 0.10000000149.
  EXPECT_EQ(Value(0.1f).AsString(), "0.1");
  EXPECT_EQ(Value(uint64_t{18446744073709551615u}).AsUInt64(), std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(Value(int8_t{-7}).AsInt(), -7);
  EXPECT_TRUE(Value("True").AsBool());
  EXPECT_FALSE(Value(" false ").AsBool());
  EXPECT_FALSE(Value("0").AsBool());
  // Anything but zero is true, even a fraction that AsInt would cut to 0.
  EXPECT_TRUE(Value(0.5).AsBool());
  EXPECT_EQ(Value().AsInt(), 0);
  EXPECT_EQ(Value().AsString(), "");
  EXPECT_FALSE(Value(nullptr).AsBool());

  // Each fails for its own reason: no number in the text, a whole number past 2^31 - 1, a double
  // far out of range, a list, and digits too many even for 64 bits.
  const Value refused[] = {Value("abc"), Value("yes"),       Value(int64_t{3'000'000'000}),
                           Value(1e300), Value(ValueList{}), Value("99999999999999999999")};
  for (const Value& value : refused) EXPECT_THROW(value.AsInt(), ValueError) << testing::PrintToString(value.GetKind());
  EXPECT_THROW(Value(-1).AsUInt64(), ValueError);
  EXPECT_THROW(Value(1e300).AsFloat(), ValueError);
  EXPECT_THROW(Value(std::nan("")).AsInt(), ValueError);
  EXPECT_THROW(Value("yes").AsBool(), ValueError);
  EXPECT_THROW(Value(ValueMap{}).AsString(), ValueError);
}

TEST(Values, ErrorsDoNotRepeatTheContent) {
  try {
    Value("password123").AsInt();
    // Reached only if nothing was thrown; without it the test would pass with no message checked.
    FAIL();
  } catch (const ValueError& error) {
    EXPECT_EQ(std::string(error.what()).find("password123"), std::string::npos);
  }
}

TEST(Values, MapsKeepInsertionOrderAndReplaceInPlace) {
  ValueMap map;
  Put(map, "zebra", 1);
  Put(map, "angel", 2);
  Put(map, "moray", 3);
  // The second "angel" replaces the value and changes its kind but keeps the place, so the map
  // still has three members.
  Put(map, "angel", "two");
  const Value value(map);
  ASSERT_EQ(value.AsMap().size(), 3u);
  EXPECT_EQ(value.AsMap()[0].first, "zebra");
  EXPECT_EQ(value.AsMap()[1].first, "angel");
  EXPECT_EQ(value.AsMap()[2].first, "moray");
  EXPECT_EQ(value["angel"].AsString(), "two");
  EXPECT_TRUE(value.Has("moray"));
  EXPECT_FALSE(value.Has("shark"));
  // A missing key, an index into a map and a key into a number all give null instead of throwing.
  EXPECT_TRUE(value["shark"].IsNull());
  EXPECT_TRUE(value.At(0).IsNull());
  EXPECT_TRUE(Value(5)["x"].IsNull());
  EXPECT_TRUE(Value(5).AsList().empty());

  // Equal maps need not list their members in the same order.
  EXPECT_EQ(value, Value(ValueMap{{"moray", 3}, {"zebra", 1}, {"angel", "two"}}));
  EXPECT_NE(value, Value(ValueMap{{"moray", 3}, {"zebra", 1}}));
}

TEST(Values, NumbersCompareByValueWhateverTheirKinds) {
  EXPECT_EQ(Value(1), Value(1.0));
  EXPECT_EQ(Value(1u), Value(1.0f));
  EXPECT_NE(Value(1), Value("1"));
  // These are 2^53 + 1 and 2^53, which become the same double, so two integers must not be
  // compared by way of doubles.
  EXPECT_NE(Value(int64_t{9'007'199'254'740'993}), Value(int64_t{9'007'199'254'740'992}));
  EXPECT_EQ(Value(ValueList{1, "a"}), Value(ValueList{1.0, "a"}));
  EXPECT_NE(Value(ValueList{1, "a"}), Value(ValueList{"a", 1}));
  EXPECT_EQ(Value(), Value(nullptr));
}

TEST(Values, AssigningAnElementOfItselfIsSafe) {
  Value value(ValueList{Value(ValueList{"deep"})});
  // The new value comes from inside the list being replaced, so that list must not be released
  // before its element has been taken over. Each assignment peels off one level.
  value = value.At(0);
  value = value.At(0);
  EXPECT_EQ(value.AsString(), "deep");
}

struct Prize {
  CORAL_FIELDS((int32_t, item_id)(std::string, name))
};

class Fish final : public Object {};

TEST(Values, SharesRecordsAndHoldsObjectsWeakly) {
  const Value prize = std::make_shared<const Prize>(Prize{.item_id = 3, .name = "pearl"});
  EXPECT_EQ(prize.As<Prize>().name, "pearl");
  // Asking for the wrong type gives a null pointer here, while As throws.
  EXPECT_EQ(prize.AsShared<int>(), nullptr);
  EXPECT_THROW(prize.As<int>(), ValueError);
  EXPECT_EQ(prize.Describe(), Value(ValueMap{{"item_id", 3}, {"name", "pearl"}}));
  // A vector of records becomes a list, and a record in it answers to its field names without a
  // call to Describe.
  EXPECT_EQ(ToValue(std::vector<Prize>{{.item_id = 1}}).At(0)["item_id"].AsInt(), 1);
  // Of keeps the whole vector as one record, to be read back by its exact type rather than as a
  // list.
  EXPECT_EQ(Value::Of(std::vector<int>{4, 5}).As<std::vector<int>>()[1], 5);
  EXPECT_TRUE(Value(std::shared_ptr<Prize>()).IsNull());

  auto fish = std::make_unique<Fish>();
  const Value held(fish.get());
  EXPECT_TRUE(held.AsRef<Fish>());
  fish.reset();
  EXPECT_FALSE(held.AsRef<Fish>());
  // The kind outlives the object: a Value whose object is gone is still an Object, not null, so a
  // caller has to test the Ref.
  EXPECT_EQ(held.GetKind(), Value::Kind::Object);
}

// Past 2^53 a double no longer tells whole numbers apart: two whole numbers are told apart by their digits, and a whole
// number equals the double it rounds to.
TEST(Values, EqualityAtTheEdgesOfTheKinds) {
  constexpr int64_t kTwoTo53 = int64_t{1} << 53;
  EXPECT_NE(Value(uint64_t{kTwoTo53 + 1}), Value(int64_t{kTwoTo53}));
  EXPECT_NE(Value(int64_t{kTwoTo53}), Value(uint64_t{kTwoTo53 + 1}));
  // 2^53 + 1 has no double of its own and rounds to 2^53, hence equal here though the integers
  // above differ.
  EXPECT_EQ(Value(int64_t{kTwoTo53 + 1}), Value(static_cast<double>(kTwoTo53)));

  EXPECT_EQ(Value(ValueMap{{"a", 1}, {"b", 2}}), Value(ValueMap{{"b", 2}, {"a", 1}})) << "members in any order";
  EXPECT_NE(Value(ValueMap{{"a", 1}}), Value(ValueMap{{"a", 1}, {"b", 2}}));
  // Both maps have two members, so the sizes do not tell them apart. Looking up "b" in the second
  // gives null, which would match unless presence is checked too.
  EXPECT_NE(Value(ValueMap{{"a", 1}, {"b", Value()}}), Value(ValueMap{{"a", 1}, {"c", 5}}))
      << "a null member is no missing one";

  Fish one;
  Fish other;
  EXPECT_EQ(Value(&one), Value(&one));
  EXPECT_NE(Value(&one), Value(&other));
  const auto prize = std::make_shared<const Prize>(Prize{.item_id = 3});
  EXPECT_EQ(Value(prize), Value(prize));
  // The copy has the same fields but lives in a separate allocation.
  EXPECT_NE(Value(prize), Value(std::make_shared<const Prize>(*prize))) << "records are the same by their sharing";
}

TEST(Values, WholeNumbersFromDoublesAndTextsStopAtTheTypesEnds) {
  constexpr double kTwoTo63 = 9'223'372'036'854'775'808.0;
  EXPECT_EQ(Value(-kTwoTo63).AsInt64(), std::numeric_limits<int64_t>::min());
  // 2^63 is exact as a double and one past the largest int64_t, while -2^63 above is the smallest
  // and fits.
  EXPECT_THROW(Value(kTwoTo63).AsInt64(), ValueError);
  EXPECT_THROW(Value(1e300).AsInt64(), ValueError);
  EXPECT_THROW(Value(-1e300).AsInt64(), ValueError);
  // Read as a double, one below the smallest would round to it.
  EXPECT_THROW(Value("-9223372036854775809").AsInt64(), ValueError);
  EXPECT_EQ(Value("-9.2e18").AsInt64(), -9'200'000'000'000'000'000);
  // This is 2^64 - 2048, the largest double below 2^64; the next one, 2^64 itself, is refused
  // below.
  EXPECT_EQ(Value(18'446'744'073'709'549'568.0).AsUInt64(), 18'446'744'073'709'549'568u);
  EXPECT_THROW(Value(2 * kTwoTo63).AsUInt64(), ValueError);
  EXPECT_THROW(Value(-1.0).AsUInt64(), ValueError);
  EXPECT_EQ(Value(-0.5).AsUInt64(), 0u) << "toward zero";

  EXPECT_EQ(Value(0.5).AsFloat(), 0.5f);
  EXPECT_EQ(Value(static_cast<double>(std::numeric_limits<float>::max())).AsFloat(), std::numeric_limits<float>::max());
  // Infinity exists as a float and passes through, but a finite number past the float's range,
  // about 3.4e38, is refused rather than turned into infinity.
  EXPECT_EQ(Value(std::numeric_limits<double>::infinity()).AsFloat(), std::numeric_limits<float>::infinity());
  EXPECT_THROW(Value(-1e39).AsFloat(), ValueError);
}

}  // namespace
}  // namespace coral::test
