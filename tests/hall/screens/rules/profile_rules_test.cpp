// The profile's rules at their edges: the nickname, the head, the bindings' captions, the level's progress and what
// the phone screens accept.
#include "hall/screens/profile_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "content/tables/progress_tables.h"
#include "hall/screens/level_progress.h"
#include "hall/screens/sms_rules.h"

namespace coral::profile_rules {
namespace {

TEST(ProfileRules, ANicknameIsSetOnceAndWithinSixChineseCharacters) {
  EXPECT_TRUE(NicknameMayChange("", 1));
  EXPECT_TRUE(NicknameMayChange("阿珊", 0));
  EXPECT_FALSE(NicknameMayChange("阿珊", 1));
  EXPECT_FALSE(NicknameMayChange("阿珊", 2));
  const std::pair<std::string_view, std::optional<std::string_view>> cases[] = {
      {"", "请输入昵称"},
      {"珊瑚炮手小王", std::nullopt},               // 6 Chinese characters, 12 wide
      {"珊瑚炮手小王子", "昵称过长(在6个汉字内)"},  // 7, 14 wide
      {"abcdefghijkl", std::nullopt},
      {"abcdefghijklm", "昵称过长(在6个汉字内)"},
      {"珊瑚炮手小ab", std::nullopt},              // 12 wide
      {"珊瑚炮手小abc", "昵称过长(在6个汉字内)"},  // 13 wide
      {"a", std::nullopt},
  };
  for (const auto& [name, refusal] : cases) EXPECT_EQ(NicknameRefusal(name), refusal) << name;
}

TEST(ProfileRules, AConfirmationSendsOnlyAnotherOfTheTwelveHeads) {
  const struct {
    int chosen;
    int current;
    std::optional<int> sent;
  } cases[] = {
      {3, 5, 3},
      {0, 5, 0},
      {11, 5, 11},
      {5, 5, std::nullopt},
      {-1, 5, std::nullopt},
      {12, 5, std::nullopt},
      {0, 0, std::nullopt},
  };
  for (const auto& [chosen, current, sent] : cases) EXPECT_EQ(HeadToSend(chosen, current), sent) << chosen;
  EXPECT_TRUE(IsHead(0));
  EXPECT_TRUE(IsHead(kHeadCount - 1));
  EXPECT_FALSE(IsHead(kHeadCount));
  EXPECT_FALSE(IsHead(-1));
}

TEST(ProfileRules, TheBindingButtonsOfferWhatIsNotYetDone) {
  EXPECT_EQ(PhoneCaption(""), "绑定手机号");
  EXPECT_EQ(PhoneCaption("13800138000"), "修改手机号");
  EXPECT_EQ(WechatCaption(false), "绑定微信");
  EXPECT_EQ(WechatCaption(true), "解绑微信");
  EXPECT_EQ(DeviceCaption(false), "绑定设备号");
  EXPECT_EQ(DeviceCaption(true), "解绑设备号");
}

std::shared_ptr<TUserLevel> Level(int32_t id, int64_t need) {
  auto row = std::make_shared<TUserLevel>();
  row->Id = id;
  row->NeedExp = need;
  return row;
}

TEST(ProfileRules, TheLevelFillsTowardsTheNextLevelAndAtTheTopTowardsTheLast) {
  const std::vector<std::shared_ptr<TUserLevel>> rows = {Level(1, 0), Level(2, 100), Level(3, 400),
                                                         Level(5, 123'456'789)};
  const struct {
    int32_t level;
    int64_t exp;
    int64_t shown;
    int64_t need;
    float fill;
  } cases[] = {
      {1, 50, 50, 100, 0.5f},
      {1, 100, 100, 100, 1.0f},
      {1, 101, 100, 100, 1.0f},  // capped at what the level needs
      {1, 0, 0, 100, 0.0f},
      {2, 399, 399, 400, 0.9975f},
      {3, 5, 5, 123'456'789, 5 / 123'456'789.0f},  // no row of level 4: the last row
      {4, 123'456'788, 123'456'788, 123'456'789, 123'456'788 / 123'456'789.0f},
      {5, 123'456'789, 123'456'789, 123'456'789, 1.0f},  // the top level: the last row, full
      {6, 1, 1, 123'456'789, 1 / 123'456'789.0f},
      {0, 7, 0, 0, 0.0f},  // level 1 needs nothing: no fill
      // A server's extremes: no level is above the highest number, and none below the lowest has a row.
      {INT32_MAX, INT64_MAX, 123'456'789, 123'456'789, 1.0f},
      {INT32_MIN, INT64_MIN, INT64_MIN, 123'456'789, INT64_MIN / 123'456'789.0f},
  };
  for (const auto& [level, exp, shown, need, fill] : cases) {
    const LevelProgress progress = LevelProgress::Of(level, exp, rows);
    EXPECT_EQ(progress.exp, shown) << level << " " << exp;
    EXPECT_EQ(progress.need, need) << level << " " << exp;
    EXPECT_FLOAT_EQ(progress.Fill(), fill) << level << " " << exp;
  }
  const LevelProgress none = LevelProgress::Of(3, 5, {});
  EXPECT_EQ(none.need, 0);
  EXPECT_FLOAT_EQ(none.Fill(), 0.0f);
}

TEST(ProfileRules, APhoneIsElevenDigitsAndACodeFourOrSix) {
  EXPECT_EQ(sms_rules::PhoneComplaint("13800138000"), std::nullopt);
  // Accepted without a toast; the toast of a refusal is the phone screens' flows'.
  EXPECT_TRUE(sms_rules::AcceptsPhone("13800138000"));
  for (const std::string_view phone : {"1380013800", "138001380001", "", "1380013800a", "13800 38000", "+8613800138"}) {
    EXPECT_EQ(sms_rules::PhoneComplaint(phone), "请输入11位数字手机号码") << phone;
  }
  for (const std::string_view code : {"1234", "123456", "0000"}) {
    EXPECT_EQ(sms_rules::CodeComplaint(code), std::nullopt) << code;
    EXPECT_TRUE(sms_rules::AcceptsCode(code)) << code;
  }
  for (const std::string_view code : {"123", "12345", "1234567", "", "12a4", "12 456"}) {
    EXPECT_EQ(sms_rules::CodeComplaint(code), "请输入长度为4或6位数字的验证码") << code;
  }
}

}  // namespace
}  // namespace coral::profile_rules
