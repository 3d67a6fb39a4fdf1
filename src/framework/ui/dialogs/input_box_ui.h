// The box that asks for a number of pieces of one item.
#pragma once

#include <functional>
#include <string>

#include "content/tables/item_info.h"
#include "framework/ui/base_ui.h"

namespace coral {

struct InputBoxInfo {
  // The item, and how many of it the player has.
  ItemInfo data;
  std::string title = "提示";
  // "{0}" is the item's name.
  std::string content;
  std::string tips;
  std::string sure = "确认";
  std::string cancle = "取消";
  // The smallest count, and the step of the buttons.
  int limit_min_number = 1;
  // They may outlive the caller: see WhileAlive. The back key runs neither.
  std::function<void(const ItemInfo&)> sure_action;
  std::function<void()> cancle_action;
};

class InputBoxUI final : public BaseUI {
 public:
  static void Open(InputBoxInfo info);

 private:
  void SetUI(const Value& params) override;

  void SetCount(int64_t count);
  void OnTyped(const std::string& text);
  void OnBtnSure();
  void OnBtnCancle();

  int64_t Carried() const { return info_.data.ItemCount; }
  int64_t Step() const { return std::max(info_.limit_min_number, 1); }
  int64_t WithinBounds(int64_t count) const;

  InputBoxInfo info_;
  int64_t count_ = 0;
};

}  // namespace coral
