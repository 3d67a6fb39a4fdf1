// The room screen's item buttons, which show what is held or what a use costs, use or buy on a tap, drain while the
// item cools down and, for lock, multiple hit and rage, repeat the use by themselves once a long press has switched
// that on; and the selector of the multiple-hit rate. The screen changes no item or currency itself: it asks, and
// redraws when the profile or the room says what came of it.
#include <algorithm>

#include "account/game_player.h"
#include "account/net_controller.h"
#include "content/tables/item_table.h"
#include "framework/core/ui_types/nuclear_bomb_count_ui.h"
#include "framework/ui/screen_kit.h"
#include "framework/ui/widgets/long_press_helper.h"
#include "room/model/fishing_room_module.h"
#include "room/model/room_player.h"
#include "room/model/room_player_events.h"
#include "room/scene/fishing_site_ctrl.h"
#include "room/scene/room_links.h"
#include "room/screens/base_fishing_ui.h"
#include "room/screens/fish_room_players_property.h"
#include "room/screens/item_button_rules.h"

namespace coral {
namespace {

constexpr float kLongPressSeconds = 1;
constexpr float kLongPressBlockSeconds = 1;
constexpr float kAutoUseAfterCoolDown = 1;
constexpr float kRatePanelSeconds = 0.5f;
constexpr int32_t kItemGroup = 1;
constexpr int32_t kItemService = 1;

// Each entry pairs a button name with the toast for switching its automatic use on and the one for
// switching it off.
struct AutoToasts {
  std::string_view button;
  std::string_view on;
  std::string_view off;
};
constexpr std::array<AutoToasts, 3> kAutoToasts{{
    {"btnItem_1_1", "锁定功能自动使用已开启", "锁定功能自动使用已关闭"},
    {"btnItem_1_15", "倍击功能自动使用已开启", "倍击功能自动使用已关闭"},
    {"btnItem_1_4", "狂暴功能自动使用已开启", "狂暴功能自动使用已关闭"},
}};

// The result of the search is dereferenced unchecked, so the name must be in kAutoToasts. Callers
// ask only after FindAutoUse has found the button, which means a button added to auto_use_ needs a
// row here too.
const AutoToasts& ToastsOf(std::string_view button) {
  return *std::ranges::find(kAutoToasts, button, &AutoToasts::button);
}

// Id 1 with SubId 15 gives "btnItem_1_15". The click, long-press and cool-down code reads the ids
// back out of this name, so the format and those parsers must change together.
std::string ButtonName(const TItem& item) { return Format("btnItem_{0}_{1}", item.Id, item.SubId); }

const ItemInfo* Held(const TItem& item) { return Player().GetItem(item.Id, item.SubId); }

}  // namespace

// A button that has no entry in auto_use_ counts as off.
bool BaseFishingUI::IsAutoUse(std::string_view button) const {
  const auto found = std::ranges::find(auto_use_, button, &AutoUse::button);
  return found != auto_use_.end() && found->on;
}

BaseFishingUI::AutoUse* BaseFishingUI::FindAutoUse(std::string_view button) {
  const auto found = std::ranges::find(auto_use_, button, &AutoUse::button);
  return found == auto_use_.end() ? nullptr : &*found;
}

void BaseFishingUI::BindItemButtons() {
  for (AutoUse& auto_use : auto_use_) {
    const auto found = btn_dic_.find(std::string(auto_use.button));
    // A listed button that this screen lacks is skipped and simply gets no long press.
    if (found == btn_dic_.end() || !found->second) continue;
    found->second->GetOrAdd<LongPressHelper>().AddListener(
        [this](Node& button, bool pressed) { OnLongPressItem(button, pressed); }, kLongPressSeconds);
  }
  OnClick("selectRate", [this] { OnRectMulRate(); });
  const Ref<Node> parts = GetNode().FindDeep("rateParts");
  if (!parts) return;
  const std::vector<Ref<Node>> children = parts->Children();
  for (size_t i = 0; i < children.size(); ++i) {
    // The child's position becomes the index into lst_table_multiple_hit_, so the children must
    // stand in the order of that table.
    OnClick(*children[i], [this, i] { OnMulRateSelect(static_cast<int32_t>(i)); });
  }
}

void BaseFishingUI::InitItemButtons() {
  for (const auto& item : TItemHelper::Rows()) {
    if (item->Id != kItemGroup) continue;
    if (const Ref<Node> button = FindButtonInBtnDicByKey(ButtonName(*item))) {
      // OnUseItem takes any fill above 0 for a running cool-down, so an empty fill is what makes
      // the button usable.
      Image(button->Child("imgFill")).SetFillAmount(0);
      SetBtnItemShow(*button, *item);
    }
  }
}

Ref<Node> BaseFishingUI::FindButtonInBtnDicByKey(const std::string& key) const {
  const auto found = btn_dic_.find(key);
  return found == btn_dic_.end() ? Ref<Node>() : found->second;
}

void BaseFishingUI::SetBtnItemShow(Node& button, const TItem& item) {
  const item_button::Look look = item_button::LookOf(item, Held(item));
  Show(button.Child("txtCount"), look.shows_count);
  Show(button.Child("imgNeed"), !look.shows_count);
  SetText(look.shows_count ? button.Child("txtCount") : button.Child("txtNeedCount"), look.text);
}

void BaseFishingUI::PlayerItemChange(const Message& message) {
  const auto item = message.content.AsShared<TItem>();
  if (!item) return;
  if (const Ref<Node> button = FindButtonInBtnDicByKey(ButtonName(*item))) SetBtnItemShow(*button, *item);
}

void BaseFishingUI::OnClickItem(Node& button, const std::string& name) {
  if (AutoUse* auto_use = FindAutoUse(name)) {
    // For a second after a long press taps are swallowed; otherwise a click arriving as the finger
    // lifts would switch the automatic use straight off again.
    if (auto_use->long_press_block) return;
    // A tap while automatic use is on only switches it off; it does not use the item as well.
    if (auto_use->on) {
      auto_use->on = false;
      Toast(std::string(ToastsOf(name).off));
      return;
    }
  }
  // For "btnItem_1_15" the underscores are at 7 and 9, so the ids read are 1 and 15. Both parts
  // must be numeric, since std::stoi throws otherwise.
  const size_t first = name.find('_');
  const size_t second = name.find('_', first + 1);
  if (first == std::string::npos || second == std::string::npos) return;
  const auto row =
      TItemHelper::GetRow(std::stoi(name.substr(first + 1, second - first - 1)), std::stoi(name.substr(second + 1)));
  if (row) OnUseItem(button, *row);
}

void BaseFishingUI::OnLongPressItem(Node& button, bool pressed) {
  if (!pressed) return;
  const std::string name = button.Name();
  if (AutoUse* auto_use = FindAutoUse(name)) {
    auto_use->on = true;
    Toast(std::string(ToastsOf(name).on));
    auto_use->long_press_block = true;
    // The entry is looked up again by name when the second is over, so no pointer is kept across
    // the wait.
    Invoke(kLongPressBlockSeconds, [this, name] {
      if (AutoUse* blocked = FindAutoUse(name)) blocked->long_press_block = false;
    });
  }
  const size_t first = name.find('_');
  const size_t second = name.find('_', first + 1);
  // Testing the second underscore is enough: with no first one, first + 1 wraps to 0 and the
  // second search fails as well.
  if (second == std::string::npos) return;
  const auto row =
      TItemHelper::GetRow(std::stoi(name.substr(first + 1, second - first - 1)), std::stoi(name.substr(second + 1)));
  // The long press also uses the item now, because it is the end of a cool-down that triggers the
  // next automatic use. If the item is already cooling down, OnUseItem returns and the running
  // drain carries on the cycle.
  if (row) OnUseItem(button, *row);
}

// Shared by items already held and items just bought, so the VIP level for use is checked even
// after a purchase. A bomb sends no request here; it opens the count screen instead.
void BaseFishingUI::UseHeld(const TItem& item, const ItemInfo& held) {
  if (Player().vip_level < item.MinVipLevelForUse) {
    Toast(Format("需要VIP{0}可以使用{1}", item.MinVipLevelForUse, item.Name));
  } else if (item.Effect == EnumItemEffectType::Bomb) {
    UI().OpenUI(enum_ui_type::NuclearBombCountUI, {Value::Of(held)});
  } else {
    Net().SendItemUseReq(item.Id, item.SubId, item.UseAmount, kItemGroup, kItemService);
  }
}

// The checks run in order: cool-down, enough held, enough currency, VIP level for buying. Only
// when all of them let it through is a purchase requested, and its callback then uses the item.
void BaseFishingUI::OnUseItem(Node& button, const TItem& item) {
  if (const Ref<Node> fill = button.FindDeep("imgFill"); fill && Image(*fill).FillAmount() > 0) return;
  const GamePlayer& profile = Player();
  // Held may give null, and this line relies on Enough being false in that case before it
  // dereferences the pointer.
  if (const ItemInfo* held = Held(item); item_button::Enough(item, held)) return UseHeld(item, *held);
  if (const std::string short_of = item_button::ShortOf(item, profile.currency, profile.diamond); !short_of.empty()) {
    return Toast(short_of);
  }
  if (profile.vip_level < item.MinVipLevelForPurchase) {
    return Toast(Format("需要VIP{0}可以购买{1}", item.MinVipLevelForPurchase, item.Name));
  }
  // The callback captures the row by value, so it does not depend on the caller's reference when
  // the reply comes.
  Net().SendItemBuyReq(item.Id, item.SubId, item.UseAmount, WhileAlive(*this, [this, item] {
                         UseHeld(item, ItemInfo{item.Id, item.SubId, 1});
                       }));
}

// The own use drains its button over the cool-down; every use sets the seat's item state and plays its effect.
void BaseFishingUI::PlayerUseItem(const ItemUsed& event) {
  const auto& info = event.ItemInfo;
  const RoomPlayerPtr& player = event.Player;
  if (!info || !player) return;
  const auto row = TItemHelper::GetRow(info->item_info.ItemID, info->item_info.ItemSubID);
  if (!row) return;
  const FishingRoomModule* module = RoomModuleOrNull();
  // Only the own player's use drains a button. The cool-down must be at least 1, because
  // RefImgFill divides by its whole milliseconds.
  if (module && player == module->Playerself() && info->cooldown >= 1) {
    if (const Ref<Node> button = FindButtonInBtnDicByKey(ButtonName(*row))) {
      const Ref<Node> fill = &button->Child("imgFill");
      // The fill must be set before the task starts: RefImgFill loops only while it is above 0,
      // and OnUseItem refuses further taps from this moment.
      Image(*fill).SetFillAmount(1);
      StartTask(RefImgFill(fill, static_cast<uint64_t>(info->cooldown)));
    }
  }
  // An item whose time has passed already ends at once, rather than wrapping round to an endless one.
  const uint64_t left = item_button::TimeLeft(info->end_time, time_helper::GetServerTimestamp());
  if (FishingSiteCtrl* seat = RoomPlayers().GetSiteCtrlBySiteId(player->GetClientSeat())) seat->UseItem(*row, left);
  switch (row->Effect) {
    case EnumItemEffectType::Frozen:
      PlayIceEffect();
      break;
    case EnumItemEffectType::Summon:
      PlaySmallBell(row->SubId);
      break;
    case EnumItemEffectType::Bomb:
      PlayFullBombEffect(row->SubId);
      break;
    default:
      break;
  }
}

// Drains the fill by elapsed server time rather than by frames, then waits a little and repeats
// the use if automatic use is on. With 4000 ms, 1000 ms after the start the fill is 1 - 0.25 =
// 0.75.
Task BaseFishingUI::RefImgFill(Ref<Node> fill, uint64_t milliseconds) {
  const uint64_t start = time_helper::GetServerTimestamp();
  while (fill && Image(*fill).FillAmount() > 0) {
    co_await NextFrame();
    // The node can be destroyed during a wait, so the reference is tested again after each one.
    if (!fill) co_return;
    const double passed = static_cast<double>(time_helper::GetServerTimestamp() - start);
    Image(*fill).SetFillAmount(static_cast<float>(1 - std::min(1.0, passed / static_cast<double>(milliseconds))));
  }
  co_await Seconds(kAutoUseAfterCoolDown);
  if (!fill) co_return;
  // The button is taken as the fill's grandparent, so the fill must sit two levels below the node
  // that carries the item name. The flag is read only now, so switching off during the drain still
  // stops the next use.
  const Ref<Node> button = fill->Parent() ? fill->Parent()->Parent() : Ref<Node>();
  if (!button || !IsAutoUse(button->Name())) co_return;
  const std::string& name = button->Name();
  const int32_t sub_id = std::stoi(name.substr(name.rfind('_') + 1));
  // This closes the cycle: the use leads to PlayerUseItem, which starts the next drain. It takes
  // the same path as a tap, so it may also buy the item, and a refusal ends the repetition until
  // the item is used again.
  if (const auto row = TItemHelper::GetRow(kItemGroup, sub_id)) OnUseItem(*button, *row);
}

void BaseFishingUI::OnPlayerCloseItemAutoUse() {
  // Drains already running go on to their end, find the flag off and stop there.
  for (AutoUse& auto_use : auto_use_) auto_use.on = false;
}

// Auto-kill is off so that the one tween can be played forwards and backwards again and again; it
// is rebuilt only when the handle is no longer alive.
Tween BaseFishingUI::RateTween() {
  if (!rate_panel_.IsAlive()) {
    rate_panel_ = Animate(GetNode().Child("rateParts"))
                      .Scale(Vec3(1), kRatePanelSeconds)
                      .SetEase(Ease::OutBack)
                      .SetAutoKill(false)
                      .Pause();
  }
  return rate_panel_;
}

void BaseFishingUI::SetMultipleHit() {
  const GamePlayer* profile = FindPlayer();
  if (!profile || !GetNode().FindDeep("txtCurRate")) return;
  SetText("txtCurRate", Format("{0}倍", profile->multiple_hit));
  const Ref<Node> parts = GetNode().FindDeep("rateParts");
  if (!parts) return;
  // The loop stops at the shorter of the table and the children, so a surplus on either side is
  // left alone.
  for (size_t i = 0; i < lst_table_multiple_hit_.size() && static_cast<int>(i) < parts->ChildCount(); ++i) {
    const TFishMultipleHit& row = *lst_table_multiple_hit_[i];
    Node& part = parts->ChildAt(static_cast<int>(i));
    const bool locked = profile->vip_level < row.VipLevelNeed;
    // A locked rate is not marked as chosen, even when it equals the current one.
    const bool chosen = !locked && row.MultipleHit == profile->multiple_hit;
    part.ChildAt(0).SetActive(!chosen);
    part.ChildAt(1).SetActive(chosen);
    part.ChildAt(2).SetActive(locked);
  }
  // Every refresh folds the panel away, and the flag is cleared with it so that the next tap on
  // the selector opens it.
  RateTween().PlayBackwards();
  is_mul_rate_open_ = false;
}

void BaseFishingUI::OnRectMulRate() {
  is_mul_rate_open_ = !is_mul_rate_open_;
  if (is_mul_rate_open_) {
    RateTween().PlayForward();
  } else {
    RateTween().PlayBackwards();
  }
}

void BaseFishingUI::OnMulRateSelect(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= lst_table_multiple_hit_.size()) return;
  const TFishMultipleHit& row = *lst_table_multiple_hit_[static_cast<size_t>(index)];
  const GamePlayer& profile = Player();
  if (row.MultipleHit == profile.multiple_hit) return;
  if (profile.vip_level >= row.VipLevelNeed) {
    // The label and marks are not touched here; SetMultipleHit redraws them from the profile.
    Net().SendMultipleHitChangeReq(row.MultipleHit);
  } else {
    Toast(Format("VIP{0}解锁", row.VipLevelNeed));
  }
}

}  // namespace coral
