#include "base/object.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace coral {
namespace {

class Thing : public Object {
 public:
  void End() { Expire(); }
};

// Places are given out again, most recent first: a new object in a gone one's place does not bring its Refs back.
TEST(Lives, ARefTestsFalseOnceItsObjectGoesWhateverTakesItsPlace) {
  std::vector<std::unique_ptr<Thing>> things;
  std::vector<Ref<Thing>> refs;
  for (int i = 0; i < 6; ++i) {
    things.push_back(std::make_unique<Thing>());
    refs.emplace_back(things.back().get());
  }
  const Ref<const Object> widened = refs[2];
  for (const int gone : {4, 1, 2}) things[static_cast<size_t>(gone)].reset();
  std::vector<std::unique_ptr<Thing>> newcomers;
  std::vector<Ref<Thing>> new_refs;
  for (int i = 0; i < 4; ++i) {
    newcomers.push_back(std::make_unique<Thing>());
    new_refs.emplace_back(newcomers.back().get());
  }
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(static_cast<bool>(refs[static_cast<size_t>(i)]), things[static_cast<size_t>(i)] != nullptr) << i;
  }
  EXPECT_FALSE(widened);
  EXPECT_THROW(*refs[1], DeadReference);
  for (size_t i = 0; i < newcomers.size(); ++i) EXPECT_EQ(new_refs[i].Get(), newcomers[i].get()) << i;
  EXPECT_FALSE(Ref<Thing>());
  EXPECT_FALSE(Ref<Thing>(nullptr));
}

// An object may end ahead of its deletion; a Ref taken after that tests false too.
TEST(Lives, AnObjectEndedAheadOfItsDeletionHasNoLiveRefs) {
  Thing thing;
  const Ref<Thing> before(thing);
  thing.End();
  thing.End();
  EXPECT_FALSE(before);
  EXPECT_FALSE(Ref<Thing>(thing));
  EXPECT_TRUE(before == Ref<Thing>());
}

// The table grows a block at a time, four thousand and ninety six places each: objects held past three blocks keep
// their own counts, so that one ended tests false and one alive tests true wherever it sits.
TEST(Lives, ObjectsAcrossTheTablesBlocksKeepTheirOwnLives) {
  constexpr size_t kObjects = 3 * 4096 + 1;
  std::vector<std::unique_ptr<Thing>> things;
  std::vector<Ref<Thing>> refs;
  for (size_t i = 0; i < kObjects; ++i) {
    things.push_back(std::make_unique<Thing>());
    refs.emplace_back(things.back().get());
    if (i % 2 == 0) things.back()->End();
  }
  size_t wrong = 0;
  for (size_t i = 0; i < kObjects; ++i) wrong += static_cast<bool>(refs[i]) == (i % 2 == 0) ? 1 : 0;
  EXPECT_EQ(wrong, 0u);
  things.clear();
  wrong = 0;
  for (const Ref<Thing>& ref : refs) wrong += ref ? 1 : 0;
  EXPECT_EQ(wrong, 0u);
}

// Objects come and go on several threads at once, each testing its own Refs and those of the others' first objects.
TEST(Lives, ObjectsComeAndGoOnSeveralThreads) {
  constexpr int kThreads = 4;
  constexpr int kRounds = 3'000;
  std::vector<std::unique_ptr<Thing>> firsts;
  std::vector<Ref<Thing>> first_refs;
  for (int i = 0; i < kThreads; ++i) {
    firsts.push_back(std::make_unique<Thing>());
    first_refs.emplace_back(firsts.back().get());
  }
  std::vector<int> wrong(kThreads, 0);
  {
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        for (int round = 0; round < kRounds; ++round) {
          auto thing = std::make_unique<Thing>();
          const Ref<Thing> ref(thing.get());
          if (ref.Get() != thing.get()) ++wrong[static_cast<size_t>(t)];
          thing.reset();
          if (ref) ++wrong[static_cast<size_t>(t)];
          if (!first_refs[static_cast<size_t>((t + 1) % kThreads)]) ++wrong[static_cast<size_t>(t)];
        }
      });
    }
  }
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(wrong[static_cast<size_t>(t)], 0) << t;
}

}  // namespace
}  // namespace coral
