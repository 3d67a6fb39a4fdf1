#include "room/features/fishing_match_rule.h"

#include "base/format.h"
#include "framework/ui/touch_options.h"

namespace coral {

void FishingMatchRule::SetViewData(std::vector<std::string> lines) {
  strRule_ = std::move(lines);
  OnClick(
      "btnRuleClose", [this] { GetNode().SetActive(false); }, kLockSelfClick);
  for (int i = 0; i < kLines; ++i) {
    const size_t index = static_cast<size_t>(i);
    SetText(Format("txtRule{0}", i), index < strRule_.size() ? strRule_[index] : std::string());
  }
}

}  // namespace coral
