/*
 * Checks how a reply's error code becomes text. Rows are found by message name and code, as in
 * CLFMEnterSiteAck_3, and where no row matches, a built-in text stands in.
 */
#include "net/errcode_helper.h"

#include <gtest/gtest.h>

#include "content/tables/language_tables.h"
#include "framework/core/singleton.h"
#include "net/protocol/room/fishing_hall.h"

namespace coral {
namespace {

using namespace kxproto;

class ErrorTexts : public testing::Test {
  void TearDown() override { ShutDownSingletons(); }
};

TEST_F(ErrorTexts, ThereIsATextEvenWithoutARow) {
  EXPECT_EQ(errcode_helper::GetText(CLFMEnterSiteAck{-1}), "请求太频繁，请稍后再试。");
  EXPECT_EQ(errcode_helper::GetText(CLFMEnterSiteAck{-2}), "未知错误：CLFMEnterSiteAck_-2");
  EXPECT_EQ(errcode_helper::GetText(CLFMMatchRankAck{}), "未知错误：CLFMMatchRankAck");
}

TEST_F(ErrorTexts, TheLastRowOfTheLatestTableCounts) {
  TLanguageErrcodeHelper::LoadData(
      {{1, "CLFMEnterSiteAck_3", "旧"}, {2, "CLFMEnterSiteAck_3", "已满"}, {3, "CLFMExitSiteAck_1", "不在"}});
  EXPECT_EQ(errcode_helper::GetText(CLFMEnterSiteAck{3}), "已满");

  // Loading replaces the whole table, so the row for CLFMExitSiteAck_1 is gone as well and its
  // text falls back to the unknown-error form.
  TLanguageErrcodeHelper::LoadData({{1, "CLFMEnterSiteAck_3", "新"}});
  EXPECT_EQ(errcode_helper::GetText<CLFMEnterSiteAck>(3), "新");
  EXPECT_EQ(errcode_helper::GetText(CLFMExitSiteAck{1}), "未知错误：CLFMExitSiteAck_1");
}

}  // namespace
}  // namespace coral
