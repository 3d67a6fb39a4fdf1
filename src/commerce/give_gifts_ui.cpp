#include "commerce/give_gifts_ui.h"

#include <algorithm>

#include "account/events/account_events.h"
#include "account/events/mail_events.h"
#include "account/game_player.h"
#include "commerce/commerce_texts.h"
#include "commerce/gift_rules.h"
#include "framework/ui/lists/dynamic_infinity_list.h"
#include "framework/ui/profile_events.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/mail_gift_hub.h"
#include "hall/hub/nickname_hub.h"
#include "platform/platform.h"

namespace coral {
namespace {

constexpr std::string_view kIdInput = "ActiveArea/PlayerID/InputField";
constexpr std::string_view kInspect = "ActiveArea/Inspect";
constexpr std::string_view kRecord = "PresentRecordUI";
constexpr std::string_view kRecordList = "PresentRecordUI/PresentRecord/scrollRectView/content";
constexpr std::string_view kEntryTag = "giftsItem";
constexpr size_t kEntryPrefix = 11;
constexpr int kMessageBoxSeconds = 10;
constexpr int kGiftShortDecimals = 2;
constexpr int64_t kGiftMsPerSecond = 1000;

// Gold as the screen's figures show it.
std::string WanText(int64_t gold) { return gift_rules::InTenThousands(gold) + "<size=25>万</size>"; }

}  // namespace

int64_t GiveGiftsUI::ValueOf(const TMailGift& gift) { return gift.Items.empty() ? 0 : gift.Items[0].ItemCount; }

void GiveGiftsUI::OnStart() {
  DrawBalance();
  std::vector<Ref<Node>> tagged = GetNode().FindTagged(kEntryTag);
  std::ranges::stable_sort(tagged, {}, [](const Ref<Node>& node) { return node->SiblingIndex(); });
  for (const Ref<Node>& node : tagged) {
    const std::optional<int32_t> number =
        node->Name().size() > kEntryPrefix ? ParseInt(node->Name().substr(kEntryPrefix)) : std::nullopt;
    const auto gift = number ? TMailGiftHelper::GetRow(*number + 1) : nullptr;
    if (!gift) {
      log::Error("the gift entry {0} names no gift", node->Name());
      node->SetActive(false);
      continue;
    }
    const size_t index = entries_.size();
    entries_.push_back({gift, node});
    Image(node->Child("Icon")).SetPicture("UI/Icon/Item/" + gift->Asset);
    OnClick(node->Child("Icon"), [this, index] { OnGiftIconClick(index); });
    ui::InputField& count = CountField(entries_.back());
    count.SetCharacterLimit(kCountDigits);
    OnTextChanged(count, &GiveGiftsUI::OnItemInputValueChanged);
    if (!gift->Items.empty()) ShowItemIcon(Image(node->Child("btnGive/GoldIcon")), gift->Items[0].Key());
    SetText(node->Child("btnGive/Font"), WanText(ValueOf(*gift)));
  }

  OnClick("ActiveArea/Total/btnEmpty", &GiveGiftsUI::Refresh);
  OnEditEnded(kIdInput, &GiveGiftsUI::OnInputEndEdit);
  // A check belongs to the id it asked about: another id must be checked again.
  OnTextChanged(kIdInput, &GiveGiftsUI::DropReceiver);
  OnClick("ActiveArea/PlayerID/btnInspect", &GiveGiftsUI::OnInputEndEdit, kLockSelfClick);
  OnClick("ActiveArea/Inspect/btnClose", [this] { Hide(kInspect); });
  OnClick("ActiveArea/btnGives", &GiveGiftsUI::OnBtnGivesClick, kLockSelfClick);
  OnClick(
      "ActiveArea/btnRecord", [] { MailGifts().MailGiftLogQueryReq(); }, kLockSelfClick);
  OnClick("PresentRecordUI/PresentRecord/btnClose", [this] { Hide(kRecord); });
  Listen<NicknameAnswered>(&GiveGiftsUI::OnPlayerNicknameQuery);
  Listen(msg_type::CLIENT_MAIL_GIFT_LOG_QUERY_ACK, [this] {
    Show(kRecord);
    ChildComponent<DynamicInfinityList>(kRecordList)
        .SetDataProvider<GiftLogItemCtrl>(MailGifts().GetMailGiftLogInfoList());
  });
  Listen(msg_type::CLIENT_PLAYER_CURRENCY_CHANGED, &GiveGiftsUI::DrawBalance);
  Refresh();
}

ui::InputField& GiveGiftsUI::CountField(const Entry& entry) const {
  return InputField(entry.node->Child("InputAmount"));
}

void GiveGiftsUI::DrawBalance() { SetText("ActiveArea/Balance/Font", WanText(Player().currency)); }

void GiveGiftsUI::DrawTotal() { SetText("ActiveArea/Total/Font", WanText(total_)); }

void GiveGiftsUI::OnGiftIconClick(size_t index) {
  ui::InputField& field = CountField(entries_.at(index));
  if (const auto count = gift_rules::TappedCount(field.Text())) field.SetText(Format("{0}", *count));
}

void GiveGiftsUI::OnItemInputValueChanged() {
  // The fields' texts live as long as this call.
  std::vector<std::string> counts;
  counts.reserve(entries_.size());
  for (const Entry& entry : entries_) counts.push_back(CountField(entry).Text());
  std::vector<gift_rules::Entry> fields;
  for (size_t i = 0; i < entries_.size(); ++i) {
    fields.push_back({.gift_id = entries_[i].gift->Id, .value = ValueOf(*entries_[i].gift), .count = counts[i]});
  }
  gift_rules::Selection selection = gift_rules::Select(fields);
  give_gifts_ = std::move(selection.gifts);
  total_ = selection.total;
  DrawTotal();
}

void GiveGiftsUI::OnInputEndEdit() {
  const std::string text = InputField(kIdInput).Text();
  if (text.empty()) return Toast("请填写赠送玩家ID");
  const std::optional<int32_t> id = ParseInt(text);
  if (!id) return Toast("ID输入错误");
  queried_id_ = id;
  Nicknames().SendPlayerNicknameQueryReq(*id);
}

void GiveGiftsUI::OnPlayerNicknameQuery(const NicknameAnswered& answer, const Message& message) {
  // Only the answer to the latest check names the receiver: an earlier check's answer may still be on its way, and an
  // answer about an id that is no longer in the field confirms nobody.
  if (!queried_id_ || answer.UserId != queried_id_) return;
  if (ParseInt(InputField(kIdInput).Text()) != queried_id_) return;
  checked_id_ = std::exchange(queried_id_, std::nullopt);
  nick_name_ = message.content.AsString();
  SetText("ActiveArea/Inspect/Name", LiteralText(nick_name_));
  Show(kInspect);
}

void GiveGiftsUI::DropReceiver() {
  queried_id_.reset();
  checked_id_.reset();
  Hide(kInspect);
}

void GiveGiftsUI::OnBtnGivesClick() {
  const std::string id_text = InputField(kIdInput).Text();
  const auto refusal = gift_rules::GiveRefusal(id_text, Player().user_id, !give_gifts_.empty(), checked_id_);
  if (refusal) return Toast(std::string(*refusal));

  Pending pending{.user_id = *checked_id_};
  for (const auto& [id, count] : give_gifts_) pending.gifts.push_back({.id = id, .amount = count});
  const std::string text = "确认向 <color=#ff5d5d>" + LiteralText(nick_name_) + "（ID:" + id_text +
                           "）</Color>  赠送<color=#f6ff00>金币*" +
                           vorn_helper::NumberFormat(total_, kGiftShortDecimals) + "</Color> 么？";
  UI().OpenMessageBoxUI({.content = text,
                         .count_time = kMessageBoxSeconds,
                         .message_type = EnumMessageBoxType::OkCancel,
                         .btn_ok = WhileAlive(*this, [this, pending] { OnBtnOK(pending); })});
  // A cancelled gift needs a new check.
  DropReceiver();
}

void GiveGiftsUI::OnBtnOK(const Pending& pending) {
  MailGifts().MailGiftSendReq(pending.gifts, pending.user_id);
  Refresh();
  InputField(kIdInput).SetText("");
  DrawBalance();
}

void GiveGiftsUI::Refresh() {
  for (const Entry& entry : entries_) CountField(entry).SetText("");
  give_gifts_.clear();
  total_ = 0;
  DrawTotal();
}

void GiveGiftsUI::SetGiftsLocalData() {
  const Preferences& prefs = Platform::Get().Prefs();
  for (size_t i = 0; i < entries_.size(); ++i) {
    const std::string key = Format("Gifts_{0}", i + 1);
    if (!prefs.HasKey(key)) continue;
    const int count = prefs.GetInt(key);
    CountField(entries_[i]).SetText(count > 0 ? Format("{0}", count) : std::string());
  }
  OnItemInputValueChanged();
}

void GiftLogItemCtrl::OnAwake() { Listen(msg_type::CLIENT_MAIL_GIFT_RECALL_ACK, &GiftLogItemCtrl::OnGiftRecallAck); }

void GiftLogItemCtrl::Draw(const kxproto::CLPFMailGiftLogInfo& log) {
  record_number_ = log.recordNumber;
  SetText("txtTime",
          time_helper::ConvertToFormat(static_cast<uint64_t>(log.timestamp) * kGiftMsPerSecond, "yyyy-MM-dd HH:mm:ss"));
  SetText("txtPlayer", LiteralText(log.refer_nickname) + Format("（UID: {0}）", log.refer_user_id));
  ShowItemIcon(Image("imgIcon"), {log.item.item_id, log.item.item_sub_id});
  SetText("txtMoney", gift_rules::InTenThousands(log.item.item_count) + "<size=20>万</size>");
  SetText("txtStatus", std::string(gift_rules::StatusText(log.status)));
  Show("btnRecall", gift_rules::MayRecall(log.status, Player().is_businessman));
  OnClick(
      "btnRecall", [this] { MailGifts().MailGiftRecallReq(record_number_); }, kLockSelfClick);
}

void GiftLogItemCtrl::OnGiftRecallAck(const Message& message) {
  const auto reply = message.content.AsShared<const kxproto::CLPFMailGiftRecallAck>();
  if (!reply || reply->recordNumber != record_number_) return;
  Hide("btnRecall");
  SetText("txtStatus", "撤回");
}

}  // namespace coral
