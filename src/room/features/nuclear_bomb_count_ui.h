// The warhead's count picker: the kind's icon and name, how many are held, and the count to fire, stepped by its
// buttons or typed. Parameter: the ItemInfo of the warhead kind.
#pragma once

#include <cstdint>

#include "content/tables/item_info.h"
#include "framework/ui/base_ui.h"

namespace coral {

class NuclearBombCountUI final : public BaseUI {
 public:
  int64_t CurAmount() const { return cur_amount_; }
  // The count that may be fired: the one the field shows, from 1 to the largest the request can carry.
  static bool IsFirable(int64_t amount, std::string_view shown);

 private:
  void OnAwake() override;
  void SetUI(const Value& params) override;

  int64_t Owned() const;
  void DrawOwned();
  void OnStep(int64_t step);
  void OnInput(const std::string& text);
  void OnFire();

  int64_t cur_amount_ = 1;
  ItemInfo m_item_{};
};

}  // namespace coral
