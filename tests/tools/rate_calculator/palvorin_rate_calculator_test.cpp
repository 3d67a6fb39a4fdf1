/*
 * Checks the rate calculator at two levels: its static functions on fixed totals, then the whole
 * panel through typing, taps and frames. The panel fixture loads the QML, points the component's
 * output into a temporary folder and steps one frame before a test acts. Results are read back
 * from the log, the fill of the progress bar and the output file. An error has to be announced
 * with ExpectError before the action that logs it.
 */
#include "tools/rate_calculator/palvorin_rate_calculator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/template.h"
#include "engine/widgets/image.h"
#include "platform/files.h"
#include "tests/harness/engine/engine_test.h"
#include "tests/support/folders.h"
#include "tests/support/test_log.h"

namespace coral {
namespace {

using Combinations = std::vector<std::vector<int>>;

TEST(RateCombinations, AreEveryChoiceOnceInTheOrderOfTheirPositions) {
  const std::vector<int> list = {2, 3, 5, 7};
  EXPECT_EQ(PalvorinRateCalculator::FindAllNumberCombine(list, 1), (Combinations{{2}, {3}, {5}, {7}}));
  EXPECT_EQ(PalvorinRateCalculator::FindAllNumberCombine(list, 2),
            (Combinations{{2, 3}, {2, 5}, {2, 7}, {3, 5}, {3, 7}, {5, 7}}));
  EXPECT_EQ(PalvorinRateCalculator::FindAllNumberCombine(list, 3),
            (Combinations{{2, 3, 5}, {2, 3, 7}, {2, 5, 7}, {3, 5, 7}}));
  EXPECT_EQ(PalvorinRateCalculator::FindAllNumberCombine(list, 4), (Combinations{{2, 3, 5, 7}}));
  // Size zero gives no combinations at all, not a list holding one empty combination; a size above
  // the four numbers gives the same.
  EXPECT_TRUE(PalvorinRateCalculator::FindAllNumberCombine(list, 0).empty());
  EXPECT_TRUE(PalvorinRateCalculator::FindAllNumberCombine(list, 5).empty());

  // 1 to 8 of the 17 rates: all 2^16 - 1 of them.
  size_t count = 0;
  for (int k = 1; k <= PalvorinRateCalculator::kRateCombineMax; ++k) {
    count += PalvorinRateCalculator::FindAllNumberCombine(PalvorinRateCalculator::kSingleRate, k).size();
  }
  // C(17,k) equals C(17,17-k), so sizes 0 to 8 make up half of the 2^17 subsets, 65,536; without
  // the empty one that leaves 65,535.
  EXPECT_EQ(count, 65'535U);
}

TEST(RateCombinations, ListEachMatchWithACommaUnlessItIsTheLastOfItsSize) {
  // Smaller sizes come first. Neither [5] nor [2,3] is the last combination of its size, so both
  // keep their comma, even at the end of the text.
  EXPECT_EQ(PalvorinRateCalculator::OutputCombine(5), "倍率5的组合为:\n[5],\n[2,3],");
  EXPECT_EQ(PalvorinRateCalculator::OutputCombine(1), "倍率1的组合为:");
  // 1000 is the last rate, so its line has no comma; the pairs after it still do.
  const std::string thousand = PalvorinRateCalculator::OutputCombine(1000);
  EXPECT_TRUE(thousand.starts_with("倍率1000的组合为:\n[1000]\n")) << thousand;
  // The last combination of eight, the eight largest rates, makes the largest total there is.
  EXPECT_TRUE(PalvorinRateCalculator::OutputCombine(2050).ends_with("\n[50,60,80,100,160,200,400,1000]"));

  for (const int64_t total : {2, 5, 12, 1002, 2000, 2050}) {
    EXPECT_TRUE(PalvorinRateCalculator::HasCombine(total)) << total;
  }
  // Totals outside the reachable range or in a gap within it: 4 would need the 2 twice, and 2051
  // is one above the largest sum. The last value does not fit in 32 bits.
  for (const int64_t total : {int64_t{-5}, int64_t{0}, int64_t{1}, int64_t{4}, int64_t{2051}, int64_t{5'000'000'000}}) {
    EXPECT_FALSE(PalvorinRateCalculator::HasCombine(total)) << total;
  }
}

// The panel as the program opens it, worked by taps.
class RateCalculatorPanel : public test::EngineTest {
 protected:
  RateCalculatorPanel() {
    RegisterComponents<PalvorinRateCalculator>();
    const TemplatePtr panel =
        Template::Load((test::SourceFolder() / "tools/rate_calculator/RateCalculatorUI.qml").string());
    if (!panel) throw test::Stuck("the panel does not compile");
    calculator_ = &panel->Instantiate().Require<PalvorinRateCalculator>();
    calculator_->SetOutputFile(output_);
    Step();
  }

  PalvorinRateCalculator& Calculator() { return *calculator_; }
  float Fill() const { return Find("FillBg/Fill").Require<ui::Image>().FillAmount(); }

  // Rewrites the same rates.json each time. When the tap returns, the first total of a good file
  // is already done.
  void FilterFile(std::string_view json) {
    WriteFileAtomically(folder_.Path() / "rates.json", json);
    Calculator().ChooseRateJson(folder_.Path() / "rates.json");
    Tap("btnFilter");
  }

  // Must stay declared above output_, whose initializer asks it for its path: members are
  // initialized in the order of their declarations.
  test::TempFolder folder_;
  const std::filesystem::path output_ = folder_.Path() / "Resources/Table/PalvorinRateFilterOutput.txt";

 private:
  PalvorinRateCalculator* calculator_ = nullptr;
};

TEST_F(RateCalculatorPanel, ListsTheCombinationsOfTheTypedTotal) {
  Screenshot("RateCalculatorUI");
  Type("InputField", " 5 ");
  Tap("btnCalculate");
  EXPECT_NE(test::LoggedText().find("倍率5的组合为:\n[5],\n[2,3],"), std::string::npos) << test::LoggedText();
}

TEST_F(RateCalculatorPanel, AsksForANumber) {
  const struct {
    const char* typed;
    const char* said;
  } cases[] = {{"", "请输入倍率"},
               {"  ", "请输入倍率"},
               {"12a", "请输入数字“12a”不是整数"},
               {"1.5", "请输入数字“1.5”不是整数"},
               {"99999999999999999999", "请输入数字“99999999999999999999”超出范围"}};
  for (const auto& bad : cases) {
    test::ExpectError(bad.said);
    Type("InputField", bad.typed);
    Tap("btnCalculate");
  }
  EXPECT_EQ(test::LoggedText().find("的组合为"), std::string::npos);
}

TEST_F(RateCalculatorPanel, FiltersATotalAFrameIntoTheFile) {
  WriteFileAtomically(output_, "what an earlier run left\n");
  test::ExpectError("共有2种倍率找不到组合");
  // A rate may be a number or a string. 1 and 2051 have no combination, hence the 2 in the
  // expected error; 12 and 2000 reach the file in input order.
  FilterFile(R"([{"Rate": 12}, {"Rate": "1"}, {"Rate": "2000"}, {"Rate": 2051}])");
  EXPECT_FLOAT_EQ(Fill(), 0.25f);
  Step();
  EXPECT_FLOAT_EQ(Fill(), 0.5f);
  Screenshot("RateCalculatorUI-filtering");
  Await("the filter", [&] { return Fill() == 1.0f; });
  // The full bar only says that the fourth total is done; the file is read one frame later.
  Step();
  EXPECT_EQ(ReadFile(output_), "12\n2000\n\n");
}

TEST_F(RateCalculatorPanel, FiltersNothingFromABadFile) {
  const struct {
    const char* json;
    const char* said;
  } cases[] = {{"", "空文件"},
               {R"({"Rate": 12})", "不是 JSON 数组"},
               {"[{\"Rate\": 12}, {\"Rate\": \"twelve\"}]", "第 2 项：“twelve”不是整数"},
               {"[{\"Rate\": 12}, {\"Rate\": 1.5}]", "第 2 项"},
               {"[{\"Rate\": 12}, 7]", "第 2 项"}};
  test::ExpectError("拖一下文件先");
  Tap("btnFilter");
  // In the last three cases a good 12 precedes the bad item, so filtering that began before the
  // whole array was checked would move the bar or leave a file. Items are counted from 1.
  for (const auto& bad : cases) {
    test::ExpectError(bad.said);
    FilterFile(bad.json);
    StepFrames(3);
  }
  EXPECT_FALSE(std::filesystem::exists(output_));
  EXPECT_FLOAT_EQ(Fill(), 0.0f);
}

}  // namespace
}  // namespace coral
