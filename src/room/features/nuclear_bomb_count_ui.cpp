/*
 * Keeps the count to fire in cur_amount_ beside the text of the input field. The step buttons
 * write both, while typing changes the count only when the text is a number. On confirmation the
 * two must agree before the room module is asked to fire. The number held is read from the player
 * at each use, so no copy of it can go stale.
 */
#include "room/features/nuclear_bomb_count_ui.h"

#include <algorithm>
#include <limits>

#include "account/game_player.h"
#include "base/format.h"
#include "framework/ui/profile_events.h"
#include "framework/ui/screen_kit.h"
#include "room/model/fishing_room_module.h"
#include "room/scene/room_links.h"

namespace coral {
namespace {

constexpr int64_t kLargestCount = std::numeric_limits<int32_t>::max();

}  // namespace

bool NuclearBombCountUI::IsFirable(int64_t amount, std::string_view shown) {
  // Comparing with the text matters because cur_amount_ keeps the last valid count when the field
  // no longer holds a number; such a field is refused here.
  return amount >= 1 && amount <= kLargestCount && ParseTypedInt64(shown) == amount;
}

void NuclearBombCountUI::OnAwake() {
  OnClick("BtnMinus", [this] { OnStep(-1); });
  OnClick("BtnAdd", [this] { OnStep(1); });
  OnClick("btnOkay", &NuclearBombCountUI::OnFire);
  OnTextChanged("InputField", &NuclearBombCountUI::OnInput);
  Listen(msg_type::CLIENT_PLAYER_ITEM_CHANGED, &NuclearBombCountUI::DrawOwned);
}

void NuclearBombCountUI::SetUI(const Value& params) {
  if (const auto item = params.At(0).AsShared<const ItemInfo>()) m_item_ = *item;
  const ItemKey key{m_item_.ItemID, m_item_.ItemSubID};
  ShowItemIcon(Image("ImageBombIcon"), key);
  SetText("BombName", ItemName(key));
  DrawOwned();
  InputField("InputField").SetText(std::to_string(cur_amount_));
}

// No player, or none of this kind held, counts as 0.
int64_t NuclearBombCountUI::Owned() const {
  const GamePlayer* player = FindPlayer();
  const ItemInfo* held = player ? player->GetItem(m_item_.ItemID, m_item_.ItemSubID) : nullptr;
  return held ? held->ItemCount : 0;
}

void NuclearBombCountUI::DrawOwned() { SetText("BombAmount", Format("当前拥有:{0}个", Owned())); }

void NuclearBombCountUI::OnStep(int64_t step) {
  // The lower bound is applied first and the number held last, so holding none gives 0, which
  // IsFirable refuses. With 3 held, a step up from 3 stays at 3 and a step down from 1 stays at 1.
  cur_amount_ = std::min(Owned(), std::max<int64_t>(1, cur_amount_ + step));
  InputField("InputField").SetText(std::to_string(cur_amount_));
}

// A typed count is taken as it is, unbounded by the steps; what is no number keeps the last count.
void NuclearBombCountUI::OnInput(const std::string& text) {
  if (const auto count = ParseTypedInt64(text)) cur_amount_ = *count;
}

void NuclearBombCountUI::OnFire() {
  // A refused count leaves the screen open, so that it can be corrected.
  if (!IsFirable(cur_amount_, InputField("InputField").Text())) {
    Toast("请输入正确的弹头数量");
    return;
  }
  if (FishingRoomModule* module = RoomModuleOrNull()) module->UseBomb(m_item_.ItemID, m_item_.ItemSubID, cur_amount_);
  CloseUI();
}

}  // namespace coral
