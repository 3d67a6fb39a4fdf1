// The list of factors that an item can be traded into magic at, with the current one marked; a tap picks one.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/ui/panel.h"

namespace coral {

class FactorSelection final : public Panel {
 public:
  static constexpr float kEntryHeight = 80;
  static constexpr float kListPadding = 20;

  void SetCallback(std::function<void(int)> on_select) { select_callback_ = std::move(on_select); }
  // Makes the list anew for these factors.
  void Rebuild(const std::vector<int64_t>& factors, int64_t current);

 private:
  void OnSelect(int index);

  std::function<void(int)> select_callback_;
  std::vector<Ref<Node>> lst_select_item_;
};

}  // namespace coral
