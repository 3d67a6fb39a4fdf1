/*
 * Runs the exchange card screen, whose layout, button label and request all depend on whether the
 * player is a businessman. The count can be stepped with buttons or typed, and both ways end in
 * use_count_, but confirming reads the field again and sends that number. The hub's answers come
 * back through Refresh, which takes the held count anew and empties the entry.
 */
#include "commerce/use_exchange_card_ui.h"

#include "account/events/shop_events.h"
#include "account/game_player.h"
#include "commerce/commerce_texts.h"
#include "commerce/exchange_rules.h"
#include "framework/core/ui_types/prize_record_ui.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/exchange_card_hub.h"
#include "hall/hub/nickname_hub.h"

namespace coral {
namespace {

constexpr std::string_view kCountInput = "InputCount";
constexpr std::string_view kCardIdInput = "SendID";
constexpr Vec2 kCardRowAt{-333, 80};
// The businessman's rows stand further apart, 130 and -85 against 80 and -50, to make room for the
// middle row that InitInfo shows only to him.
constexpr Vec2 kCardRowAtForBusinessman{-333, 130};
constexpr Vec2 kCountRowAt{-282, -50};
constexpr Vec2 kCountRowAtForBusinessman{-282, -85};

}  // namespace

void UseExchangeCardUI::OnStart() {
  for (const auto name :
       {msg_type::CLIENT_EXCARD_QUERY_ACK, msg_type::CLIENT_EXCARD_USE_ACK, msg_type::CLIENT_EXCARD_SEND_ACK}) {
    Listen(name, &UseExchangeCardUI::Refresh);
  }
  OnClick("btnUse", &UseExchangeCardUI::OnConfirm, kLockSelfClick);
  OnClick("btnAdd", &UseExchangeCardUI::OnCountChange);
  OnClick("btnSub", &UseExchangeCardUI::OnCountChange);
  OnEditEnded(kCountInput, &UseExchangeCardUI::OnCountEdited);
  OnEditEnded(kCardIdInput, &UseExchangeCardUI::OnIdEdited);
  InitInfo();
}

void UseExchangeCardUI::InitInfo() {
  // Read once at the start; OnConfirm branches on the same stored value, so the request matches
  // the label on the button.
  is_businessman_ = Player().is_businessman;
  card_count_ = ExchangeCards().GetCradNum();
  SetText("txtCardCount", Format("{0}", card_count_));
  const Node& content = Child("Content");
  content.ChildAt(0).SetLocalPosition(is_businessman_ ? kCardRowAtForBusinessman : kCardRowAt);
  content.ChildAt(1).SetActive(is_businessman_);
  content.ChildAt(2).SetLocalPosition(is_businessman_ ? kCountRowAtForBusinessman : kCountRowAt);
  SetText("btnUse/Font", is_businessman_ ? "赠送" : "使用");
}

void UseExchangeCardUI::Refresh() {
  card_count_ = ExchangeCards().GetCradNum();
  SetText("txtCardCount", Format("{0}", card_count_));
  // Cleared together with the field, or the next step would count on from the number already
  // handled.
  use_count_ = 0;
  InputField(kCountInput).SetText("");
  InputField(kCardIdInput).SetText("");
}

void UseExchangeCardUI::OnCountChange(Node& button) {
  // One handler serves both buttons and tells them apart by node name; another name gives step 0.
  const int step = button.Name() == "btnAdd" ? 1 : button.Name() == "btnSub" ? -1 : 0;
  const int64_t stepped = exchange_rules::SteppedCount(use_count_, card_count_, step);
  // When the step changes nothing, the field keeps its text as typed.
  if (stepped == use_count_) return;
  use_count_ = stepped;
  InputField(kCountInput).SetText(Format("{0}", use_count_));
}

void UseExchangeCardUI::OnCountEdited(const std::string& text) {
  // What is not a count counts as none, so that the button never sends an earlier number.
  use_count_ = ParseCount(text).value_or(0);
}

void UseExchangeCardUI::OnIdEdited(const std::string& text) {
  if (text.empty()) return Toast("请填写赠送玩家ID");
  const std::optional<int32_t> id = ParseInt(text);
  if (!id) return Toast("ID输入错误");
  Nicknames().SendPlayerNicknameQueryReq(*id);
}

void UseExchangeCardUI::OnConfirm() {
  // The count sent is the one the field shows, whether typed or stepped.
  const std::optional<int64_t> count = exchange_rules::UsableCount(InputField(kCountInput).Text());
  // Stored before the checks below, so a refused confirmation still leaves the steps starting from
  // the number in the field.
  use_count_ = count.value_or(0);
  if (is_businessman_) {
    const std::string id_text = InputField(kCardIdInput).Text();
    if (id_text.empty()) return Toast("请填写赠送玩家ID");
    const std::optional<int32_t> id = ParseInt(id_text);
    // No toast here, because OnIdEdited already complains about such an id when its editing ends.
    if (!id) return;
    if (!count) return Toast("请使用大于0得数量");
    return ExchangeCards().SendCdkeySendReq(*count, *id);
  }
  if (!count) return Toast("请使用大于0得数量");
  ExchangeCards().SendCdkeyUseReq(*count);
}

void OnClickGameRecord::OnStart() {
  // Qualified because this class's own OnClick without parameters hides the base overloads; the
  // call inside the lambda means that own method.
  Panel::OnClick("", [this] { OnClick(); });
}

void OnClickGameRecord::OnClick() { UI().OpenUI(enum_ui_type::PrizeRecordUI); }

}  // namespace coral
