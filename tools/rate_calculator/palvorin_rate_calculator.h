// The rate calculator's panel: which totals can be made by adding 1 to 8 different single rates. One button lists the
// combinations of the total typed in the field, the other filters a JSON list of totals into a file, a total a frame.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/component.h"

namespace coral {

class PalvorinRateCalculator final : public Component {
 public:
  static constexpr std::array<int, 17> kSingleRate = {2,  3,  5,  7,   10,  15,  20,  30,  40,
                                                      50, 60, 80, 100, 160, 200, 400, 1000};
  static constexpr int kRateCombineMax = 8;

  // Every combination of `count` different elements, in the order of their positions in `source_list`; none when
  // `count` is below 1 or above the list's size.
  static std::vector<std::vector<int>> FindAllNumberCombine(std::span<const int> source_list, int count);
  // The text that the listing logs: a header, and a line for each combination that makes `rate`.
  static std::string OutputCombine(int64_t rate);
  // Whether some combination of 1 to RateCombineMax single rates makes `rate`.
  static bool HasCombine(int64_t rate);

  // The file of totals to filter: a JSON array of objects whose "Rate" is a whole number or a text that holds one.
  void ChooseRateJson(std::filesystem::path file) { rate_json_ = std::move(file); }
  // Where the filter writes the totals that it found.
  void SetOutputFile(std::filesystem::path file) { output_file_ = std::move(file); }

  void CalculateFunc();
  void FilterFunc();

 private:
  void Awake() override;
  Task Filter(std::vector<int64_t> rates);

  std::optional<std::filesystem::path> rate_json_;
  std::filesystem::path output_file_;
  TaskHandle filtering_;
};

}  // namespace coral
