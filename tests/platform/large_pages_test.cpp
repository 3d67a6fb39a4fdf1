#include "platform/large_pages.h"

#include <gtest/gtest.h>

namespace coral {
namespace {

TEST(LargePages, TheSettingIsAddedOnlyWhereTheKernelGivesThemOnAskingAndNothingSaysOtherwise) {
  constexpr std::string_view kOnAsking = "always [madvise] never";
  const struct {
    const char* tunables;
    std::string_view modes;
    std::optional<std::string> wanted;
  } cases[] = {
      {nullptr, kOnAsking, "glibc.malloc.hugetlb=1"},
      {"", kOnAsking, "glibc.malloc.hugetlb=1"},
      // The settings there already are kept.
      {"glibc.malloc.arena_max=2", kOnAsking, "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
      // Named already, as to keep the small pages, or by the program's own start before.
      {"glibc.malloc.hugetlb=0", kOnAsking, std::nullopt},
      {"glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1", kOnAsking, std::nullopt},
      // The kernel gives them to all memory, or to none: nothing to ask for.
      {nullptr, "[always] madvise never", std::nullopt},
      {nullptr, "always madvise [never]", std::nullopt},
      // No such file: a kernel without them.
      {nullptr, "", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TunablesForLargePages(c.tunables, c.modes), c.wanted)
        << (c.tunables ? c.tunables : "(unset)") << " with " << c.modes;
  }
}

}  // namespace
}  // namespace coral
