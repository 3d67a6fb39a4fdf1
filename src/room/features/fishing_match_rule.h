// The rules panel of the match info screens: four lines and a close button that hides it until the next rules tap.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/panel.h"

namespace coral {

class FishingMatchRule final : public Panel {
 public:
  static constexpr int kLines = 4;

  void SetViewData(std::vector<std::string> lines);

 private:
  std::vector<std::string> str_rule_;
};

}  // namespace coral
