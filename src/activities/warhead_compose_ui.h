// Warhead composition: a number of warheads of one kind composed into one of the next kind at the fixed rate, or one
// of a kind split into that many of the kind below. Up steps to the next pair of kinds, Down to the one before.
#pragma once

#include <cstdint>

#include "framework/ui/base_ui.h"

namespace coral {

class WarheadComposeUI final : public BaseUI {
 public:
  static constexpr int kCompose = 0;
  static constexpr int kDecompose = 1;
  static constexpr int kPairs = 3;

 private:
  void OnStart() override;
  void Redraw();
  void OnPage();
  void OnStep(int column, int step);
  void OnComposeInput();
  void OnDecomposeInput();
  void OnConfirm();
  int32_t ComposeSubId() const;
  int32_t DecomposeSubId() const;

  int cur_page_ = kCompose;
  int item_index_ = 0;
  int64_t factor_ = 0;
};

}  // namespace coral
