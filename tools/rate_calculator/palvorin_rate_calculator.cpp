/*
 * Finds which combinations of the single rates add up to a total, by trying them all. Awake ties
 * the panel's two buttons to the two uses: CalculateFunc logs the combinations for one typed
 * total, and FilterFunc reads a list of totals and starts Filter, a task that spreads the search
 * over frames and writes the output at its end. Both rest on FindAllNumberCombine, called once for
 * each size up to kRateCombineMax.
 */
#include "tools/rate_calculator/palvorin_rate_calculator.h"

#include <charconv>
#include <numeric>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "base/format.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "platform/files.h"

namespace coral {
namespace {

// Paths of children below this component's node; they have to match the panel's template.
constexpr char kInputField[] = "InputField";
constexpr char kFill[] = "FillBg/Fill";
constexpr char kCalculateButton[] = "btnCalculate";
constexpr char kFilterButton[] = "btnFilter";

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  // Blank text ends here, so the search from the back below is sure to find something. For " 12\n"
  // it finds index 2 and the first index is 1, which gives the length 2.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A whole number, or a message that says why the text is none.
int64_t ParseRate(std::string_view text) {
  const std::string_view digits = Trimmed(text);
  // std::from_chars takes a minus sign but neither a plus sign nor leading blanks, so both are
  // removed first.
  const std::string_view unsigned_digits = digits.starts_with('+') ? digits.substr(1) : digits;
  int64_t rate = 0;
  const auto [end, error] =
      std::from_chars(unsigned_digits.data(), unsigned_digits.data() + unsigned_digits.size(), rate);
  if (error == std::errc::result_out_of_range) throw std::invalid_argument(Format("“{0}”超出范围", digits));
  // Parsing stops quietly at the first character that does not fit, as at the point of "12.5", so
  // the end is compared too.
  if (error != std::errc() || end != unsigned_digits.data() + unsigned_digits.size()) {
    throw std::invalid_argument(Format("“{0}”不是整数", digits));
  }
  return rate;
}

int64_t SumOf(const std::vector<int>& combination) {
  // The type of the start value is the type of the sum; a plain 0 would add up in int.
  return std::accumulate(combination.begin(), combination.end(), int64_t{0});
}

}  // namespace

// Combines positions, not values, so equal rates at different positions count as different ones.
// The results come in the order of their positions: three entries taken two at a time give 0 1, 0
// 2, 1 2. A count below 1 or above the size gives none.
std::vector<std::vector<int>> PalvorinRateCalculator::FindAllNumberCombine(std::span<const int> source_list,
                                                                           int count) {
  const int size = static_cast<int>(source_list.size());
  if (count < 1 || count > size) return {};
  // Position i runs from i up to size - count + i; the rightmost one that can still move moves, and those to its right
  // follow it closely.
  std::vector<int> positions(count);
  std::iota(positions.begin(), positions.end(), 0);
  std::vector<std::vector<int>> combinations;
  while (true) {
    std::vector<int>& combination = combinations.emplace_back();
    for (const int position : positions) combination.push_back(source_list[position]);
    int moving = count - 1;
    while (moving >= 0 && positions[moving] == size - count + moving) --moving;
    // No position can move any more, so the combination just stored was the last.
    if (moving < 0) return combinations;
    // With size 4 and count 2, positions 0 3 have the right one at its limit, 4 - 2 + 1 = 3. The
    // left one moves to 1 and the right one follows to 2.
    ++positions[moving];
    for (int i = moving + 1; i < count; ++i) positions[i] = positions[i - 1] + 1;
  }
}

std::string PalvorinRateCalculator::OutputCombine(int64_t rate) {
  std::string text = Format("倍率{0}的组合为:", rate);
  for (int count = 1; count <= kRateCombineMax; ++count) {
    const auto combinations = FindAllNumberCombine(kSingleRate, count);
    for (size_t i = 0; i < combinations.size(); ++i) {
      if (SumOf(combinations[i]) != rate) continue;
      text += "\n[";
      for (size_t j = 0; j < combinations[i].size(); ++j) text += Format(j == 0 ? "{0}" : ",{0}", combinations[i][j]);
      text += "]";
      // Every line but the one of the last combination of its size ends with a comma.
      if (i + 1 < combinations.size()) text += ",";
    }
  }
  return text;
}

// Stops at the first match, so a total that cannot be made costs the most: every combination of
// every size is built and summed.
bool PalvorinRateCalculator::HasCombine(int64_t rate) {
  for (int count = 1; count <= kRateCombineMax; ++count) {
    for (const auto& combination : FindAllNumberCombine(kSingleRate, count)) {
      if (SumOf(combination) == rate) return true;
    }
  }
  return false;
}

void PalvorinRateCalculator::Awake() {
  Child(kCalculateButton).Require<ui::Button>().clicked.Connect(*this, [this] { CalculateFunc(); });
  Child(kFilterButton).Require<ui::Button>().clicked.Connect(*this, [this] { FilterFunc(); });
}

void PalvorinRateCalculator::CalculateFunc() {
  const std::string input = Child(kInputField).Require<ui::InputField>().Text();
  // Blank input gets a message of its own instead of the parser's.
  if (Trimmed(input).empty()) return log::Error("请输入倍率");
  int64_t rate = 0;
  try {
    rate = ParseRate(input);
  } catch (const std::invalid_argument& error) {
    return log::Error("请输入数字{0}", error.what());
  }
  log::Info(OutputCombine(rate));
}

void PalvorinRateCalculator::FilterFunc() {
  if (!rate_json_) return log::Error("拖一下文件先");
  const std::optional<std::string> text = ReadFile(*rate_json_);
  if (!text) return log::Error("读不到 {0}", rate_json_->string());
  if (text->empty()) return log::Error("空文件");
  const std::optional<Value> list = ParseJson(*text);
  if (!list || list->GetKind() != Value::Kind::List) return log::Error("{0} 不是 JSON 数组", rate_json_->string());

  // Read whole before the first frame: a bad entry stops the filter before it writes anything.
  std::vector<int64_t> rates;
  for (const Value& entry : list->AsList()) {
    // The conditional yields a temporary, which the reference keeps alive for this round. An entry
    // that is no map gets a default Value in place of its rate.
    const Value& rate = entry.GetKind() == Value::Kind::Map ? entry["Rate"] : Value();
    try {
      if (rate.GetKind() == Value::Kind::Int || rate.GetKind() == Value::Kind::UInt) {
        rates.push_back(rate.AsInt64());
      } else if (rate.GetKind() == Value::Kind::String) {
        // Rates written as strings follow the same rules as typed ones, so " +12 " counts as 12.
        rates.push_back(ParseRate(rate.AsString()));
      } else {
        throw std::invalid_argument(Format("{0} 没有整数的 Rate", ToJson(entry)));
      }
    } catch (const std::exception& error) {
      // Each entry before this one added exactly one rate, so the size plus one is its number
      // counted from 1: after three good entries, the message names the fourth.
      return log::Error("{0} 的第 {1} 项：{2}", rate_json_->string(), rates.size() + 1, error.what());
    }
  }
  // A click during a run replaces it, so two tasks never share the bar and the output file.
  filtering_.Stop();
  filtering_ = StartTask(Filter(std::move(rates)));
}

// The rates are taken by value so that the coroutine owns them; FilterFunc returns while the task
// is still waiting for frames.
Task PalvorinRateCalculator::Filter(std::vector<int64_t> rates) {
  ui::Image& fill = Child(kFill).Require<ui::Image>();
  fill.SetFillAmount(0);
  std::string found;
  int missing = 0;
  // An empty list skips the loop, and with it the division by its size; the output is then a
  // single line break.
  for (size_t done = 0; done < rates.size();) {
    if (HasCombine(rates[done])) {
      found += Format("{0}\n", rates[done]);
    } else {
      ++missing;
    }
    ++done;
    fill.SetFillAmount(static_cast<float>(done) / static_cast<float>(rates.size()));
    // One total is handled per frame, which lets the bar move. After the last one there is no
    // wait: four totals show 0.25, 0.5, 0.75 and 1 with three waits between them.
    if (done < rates.size()) co_await NextFrame();
  }
  try {
    // Each total already ends its own line, so the file closes with an empty one: 12 and 30 give
    // "12\n30\n\n".
    WriteFileAtomically(output_file_, found + "\n");
  } catch (const std::exception& error) {
    log::Error("写不了 {0}：{1}", output_file_.string(), error.what());
    co_return;
  }
  log::Error("共有{0}种倍率找不到组合", missing);
}

}  // namespace coral
