/*
 * Fills the labels txtRule0 to txtRule3 from the given lines: a label without a line is blanked,
 * and lines past the fourth are not shown.
 */
#include "room/features/fishing_match_rule.h"

#include "base/format.h"
#include "framework/ui/touch_options.h"

namespace coral {

void FishingMatchRule::SetViewData(std::vector<std::string> lines) {
  str_rule_ = std::move(lines);
  OnClick(
      "btnRuleClose", [this] { GetNode().SetActive(false); }, kLockSelfClick);
  for (int i = 0; i < kLines; ++i) {
    const size_t index = static_cast<size_t>(i);
    SetText(Format("txtRule{0}", i), index < str_rule_.size() ? str_rule_[index] : std::string());
  }
}

}  // namespace coral
