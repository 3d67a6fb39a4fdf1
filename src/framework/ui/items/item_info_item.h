// An item's cell: its icon, name and count. It hides itself for a count of 0 and for an item that the table lacks.
#pragma once

#include <concepts>
#include <functional>
#include <optional>

#include "content/tables/item_info.h"
#include "framework/ui/panel.h"

namespace coral {

class ItemInfoItem : public Panel {
 public:
  using Action = std::function<void(ItemInfoItem&)>;
  static constexpr std::string_view kTemplate = "UIControl/itemInfo";

  // `on_click` hears of clicks on the icon. The count stays hidden, or shown, unless `hidden_count` is given.
  void SetItemView(const ItemInfo& item, Action on_click = {}, bool hidden_name = true,
                   std::optional<bool> hidden_count = {});
  // Exactly a bool, as a lambda would convert to one.
  void SetItemView(const ItemInfo& item, std::same_as<bool> auto hidden_name) { SetItemView(item, {}, hidden_name); }

  const ItemInfo& GetData() const { return item_; }

 protected:
  virtual void RefItemView();

 private:
  ItemInfo item_{};
  bool hidden_name_ = true;
  bool hidden_count_ = false;
  Action on_click_;
};

}  // namespace coral
