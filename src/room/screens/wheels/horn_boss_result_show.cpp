/*
 * Fills the panel from the values it is given, then closes it on a timer. SetParameters writes the
 * texts, asks AddCell for a cell for the currency and one for each item, and keeps the callback
 * until the timer runs. The currency cell is made before the item cells.
 */
#include "room/screens/wheels/horn_boss_result_show.h"

#include "content/assets/res_manager.h"
#include "content/tables/fish_tables.h"
#include "content/tables/room_tables.h"
#include "framework/core/sys_defines.h"
#include "framework/ui/items/item_info_item.h"

namespace coral {
namespace {

constexpr float kCellScale = 1.5f;
constexpr std::string_view kHornMagicIcon = "UI/Icon/Item/Ico_Common_Magic_00";
constexpr std::string_view kGoldIcon = "UI/Icon/Item/Ico_Common_Gold_00";
constexpr Color kWhite{1, 1, 1, 1};

}  // namespace

// A template that fails to load throws, so callers can use the returned cell without a null test.
Node& HornBossResultShow::AddCell() {
  const Ref<Node> cell = Resources().LoadInstance("UIControl/itemInfo", &Child("rectGoods"));
  if (!cell) throw std::runtime_error("no reward cell template");
  cell->SetLocalScale(kCellScale);
  return *cell;
}

void HornBossResultShow::SetParameters(int32_t config_id, int64_t gun_value, int32_t multiple, int64_t currency,
                                       const std::vector<ItemInfo>& item_list, std::function<void()> action) {
  SetText("TextGunValue", gun_value);
  SetText("TextMultiple", multiple);
  const auto fish = TFishHelper::GetRow(config_id);
  // An unknown fish id leaves the name empty, and the text is just "BOSS".
  SetText("TextBossName", (fish ? fish->Name : std::string()) + "BOSS");
  // With nothing left after the trade-out there is no currency cell, only those of the items.
  if (currency > 0) {
    // An energy room pays magic value; a normal room pays the same win in coins.
    const auto room = TFishRoomHelper::GetRow(Sys().room_config_id);
    const bool magic = room && room->Type == EnumFishingRoomType::Energy;
    Node& cell = AddCell();
    Image(cell.Child("imgItemIcon")).SetPicture(magic ? kHornMagicIcon : kGoldIcon);
    SetText(cell.Child("txtNumber"), currency);
    SetText(cell.Child("txtItemName"), magic ? "魔力值" : "金币");
    Label(cell.Child("txtNumber")).SetColor(kWhite);
    Label(cell.Child("txtItemName")).SetColor(kWhite);
  }
  for (const ItemInfo& item : item_list) {
    Node& cell = AddCell();
    cell.GetOrAdd<ItemInfoItem>().SetItemView(item, false);
    // White is set after SetItemView, so it is the last colour these labels are given here.
    Label(cell.Child("txtNumber")).SetColor(kWhite);
    Label(cell.Child("txtItemName")).SetColor(kWhite);
  }
  action_ = std::move(action);
  Invoke(kShownSeconds, [this] {
    // The callback runs while the panel still exists.
    if (action_) action_();
    GetNode().Destroy();
  });
}

}  // namespace coral
