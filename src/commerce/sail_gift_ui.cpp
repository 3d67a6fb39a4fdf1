/*
 * Shows a list of gift items in one of two grids, large cells for a few gifts and small ones for
 * more, and checks the fishing guide when the screen is released.
 */
#include "commerce/sail_gift_ui.h"

#include <algorithm>

#include "framework/ui/items/item_views.h"
#include "framework/ui/lists/fill_list.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/guide_hub.h"

namespace coral {
namespace {

constexpr size_t kMostCells = 6;
constexpr size_t kMostBigCells = 3;
constexpr int kSailGiftDecimals = 2;
constexpr int32_t kFirstGuideStep = 1;

}  // namespace

void SailGiftUI::SetUI(const Value& params) {
  if (params.GetKind() != Value::Kind::List) return;
  for (const Value& param : params.AsList()) {
    const auto item = param.AsShared<const ItemInfo>();
    // One parameter that is not an item empties the whole list, so no partial gift is drawn.
    if (!item) return gift_items_.clear();
    gift_items_.push_back(*item);
  }
  if (gift_items_.empty()) return;
  // Three gifts fill the big grid and four the small one; of eight, the first six are shown.
  const size_t shown = std::min(gift_items_.size(), kMostCells);
  const bool big = shown <= kMostBigCells;
  Show("GiftGridBig", big);
  Show("GiftGridSmall", !big);
  // Just the items to be shown are copied, as FillList takes a whole list.
  const std::vector<ItemInfo> items(gift_items_.begin(), gift_items_.begin() + static_cast<std::ptrdiff_t>(shown));
  FillList<SailGiftItem>(Child(big ? "GiftGridBig" : "GiftGridSmall"),
                         GetNode().Prefab(big ? "GiftItemBig" : "GiftItemSmall"), items,
                         [](SailGiftItem& cell, const ItemInfo& item) { cell.SetView(item); });
}

// The guide step waits for the release, so it is not checked while the gifts are on screen.
void SailGiftUI::OnRelease() { Guides().CheckFishingGuide(kFirstGuideStep); }

void SailGiftItem::SetView(const ItemInfo& item) {
  ShowItemIcon(Image("Icon"), item.Key());
  SetText("Name", ItemName(item.Key()));
  SetText("Count", vorn_helper::NumberFormat(item.ItemCount, kSailGiftDecimals));
}

}  // namespace coral
