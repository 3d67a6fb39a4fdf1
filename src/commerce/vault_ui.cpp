/*
 * Drives the vault screen: storing, fetching and giving items, the movement log and the password
 * change. The target counts are what the player holds and the tmp counts what the screen shows for
 * the amount being entered; confirming a store or a fetch sends the difference. The text field and
 * the slider update each other, with syncing_ stopping the echo. A gift also needs a receiver
 * whose id was checked by a nickname query. Answers to the item requests run InitVaultView, which
 * reads the counts again and empties the entry.
 */
#include "commerce/vault_ui.h"

#include "account/events/account_events.h"
#include "account/events/vault_events.h"
#include "account/game_player.h"
#include "base/saturating.h"
#include "commerce/commerce_texts.h"
#include "commerce/vault_password.h"
#include "commerce/vault_rules.h"
#include "content/tables/item_table.h"
#include "engine/widgets/scroll_view.h"
#include "framework/core/time_helper.h"
#include "framework/ui/items/item_views.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/nickname_hub.h"
#include "hall/hub/vault_hub.h"
#include "net/protocol/platform/vault.h"

namespace coral {
namespace {

constexpr int64_t kVaultMsPerSecond = 1000;
constexpr std::string_view kMain = "Main";
constexpr std::string_view kAmountInput = "Main/InputMain";
constexpr std::string_view kSlider = "Main/Slider";
constexpr std::string_view kReceiverInput = "SendID/InputField";
constexpr std::string_view kNickName = "SendID/NickName";

struct PageTexts {
  std::string_view caption;
  std::string_view placeholder;
};
// Indexed by page number in the order store, fetch, send, so a further page with an amount needs
// its entry at the same position.
constexpr PageTexts kPageTexts[] = {{"存入数量：", "请输入需要存入的数量..."},
                                    {"取出数量：", "请输入需要取出的数量..."},
                                    {"赠送数量：", "请输入需要赠送的数量..."}};

}  // namespace

void VaultUI::OnStart() {
  for (const auto name : {msg_type::CLIENT_BANK_ITEM_QUERY_ACK, msg_type::CLIENT_BANK_ITEM_STORE_ACK,
                          msg_type::CLIENT_BANK_ITEM_FETCH_ACK}) {
    // Query, store and fetch answers all end in a fresh reading of the counts, so nothing is added
    // up locally.
    Listen(name, &VaultUI::InitVaultView);
  }
  Listen(msg_type::CLIENT_BANK_ITEM_SEND_ACK, &VaultUI::OnBankItemSendAck);
  Listen(msg_type::CLIENT_BANK_ITEM_LOG_QUERY_ACK, &VaultUI::OnBankItemLogQueryAck);
  Listen<NicknameAnswered>(&VaultUI::OnNicknameQueryAck);
  Listen(msg_type::CLIENT_BANK_PASSWORD_MODIFY_ACK, &VaultUI::OnPasswordChanged);

  const Node& pages = Child("togGroup");
  for (int i = 0; i < pages.ChildCount(); ++i) OnClick(pages.ChildAt(i), [this, i] { OnToggle(i); });
  const Node& kinds = Child("Tapbutton");
  // Bounded by both the buttons and kKinds, since the index is later used to read kKinds.
  for (int i = 0; i < kinds.ChildCount() && i < static_cast<int>(kKinds.size()); ++i) {
    OnClick(kinds.ChildAt(i), [this, i] { OnTypeToggle(i); });
  }
  OnClick("Main/btnOK", &VaultUI::OnClickMainConfirm, kLockSelfClick);
  OnClick("SendID/btnDetection", &VaultUI::OnClickSendCheck, kLockSelfClick);
  OnClick("Password/btnOK", &VaultUI::OnClickPasswordConfirm, kLockSelfClick);
  OnTextChanged(kAmountInput, &VaultUI::OnMainInputValueChanged);
  OnSlide(kSlider, &VaultUI::OnMainSliderValueChanged);
  // A check belongs to the id it asked about: another id must be checked again.
  OnTextChanged(kReceiverInput, &VaultUI::DropReceiver);

  Vaults().SendBankItemQueryReq();
  // Shows the counts known so far; the answer to the query above replaces them.
  SetMainRect(kStorePage);
}

void VaultUI::OnToggle(int page) {
  const bool main = page <= kSendPage;
  Show(kMain, main);
  Show("Record", page == kLogPage);
  Show("Password", page == kPasswordPage);
  // Only pages up to the gift page reach SetMainRect, which uses the page as an index into
  // kPageTexts.
  if (main) return SetMainRect(page);
  cur_page_ = page;
  // The log is requested anew each time its page is opened.
  if (page == kLogPage) Vaults().SendBankItemLogQueryReq();
}

void VaultUI::OnTypeToggle(int kind) {
  // Set before InitVaultView, which reads it to choose the item kind.
  cur_type_ = kind;
  InitVaultView();
}

void VaultUI::SetMainRect(int page) {
  cur_page_ = page;
  const PageTexts& texts = kPageTexts[page];
  SetText("Main/TextInputMain", texts.caption);
  InputField(kAmountInput).SetPlaceholder(texts.placeholder);
  Show("SendID", page == kSendPage);
  // Entering the gift page starts without a receiver, so a check made on an earlier visit does not
  // carry over.
  if (page == kSendPage) DropReceiver();
  // Empties the entry as well, so an amount typed for storing is not taken along to fetching or
  // giving.
  InitVaultView();
}

void VaultUI::InitVaultView() {
  const ItemKey kind = kKinds[cur_type_];
  const auto row = TItemHelper::GetRow(kind.id, kind.sub_id);
  // Without a table row there is no minimum for a gift.
  min_send_amount_ = row ? row->BankMinSendAmount : 0;
  target_in_vault_ = vault_rules::CountIn(Vaults().GetBankItemInfoList(), kind);
  // Gold is kept as the player's currency; the other kinds are counted as items.
  target_out_vault_ = kind == kGoldItem ? Player().currency : Player().ItemCount(kind);
  // Shown and held counts start out equal, so confirming a store or a fetch without entering an
  // amount sends nothing.
  tmp_in_vault_ = target_in_vault_;
  tmp_out_vault_ = target_out_vault_;
  SetText("Main/TextIn", Format("{0}", tmp_in_vault_));
  SetText("Main/TextOut", Format("{0}", tmp_out_vault_));
  // Clearing the field and the slider would otherwise reach their change handlers, which answer
  // changes made by the player.
  syncing_ = true;
  InputField(kAmountInput).SetText("");
  Slider(kSlider).SetValue(0);
  syncing_ = false;
}

// Taken from the held counts, not the shown ones, so the limit stays put while an amount is being
// entered.
int64_t VaultUI::Limit() const {
  return vault_rules::Limit(cur_page_, {.vault = target_in_vault_, .bag = target_out_vault_});
}

void VaultUI::ShowPending(int64_t amount) {
  // Each amount is applied to the held counts afresh. With 100 in the vault and 500 in the bag,
  // storing 200 shows 300 and 300, and changing it to 50 shows 150 and 450.
  const vault_rules::Counts pending =
      vault_rules::Pending(cur_page_, {.vault = target_in_vault_, .bag = target_out_vault_}, amount);
  tmp_in_vault_ = pending.vault;
  tmp_out_vault_ = pending.bag;
  SetText("Main/TextIn", Format("{0}", tmp_in_vault_));
  SetText("Main/TextOut", Format("{0}", tmp_out_vault_));
}

void VaultUI::OnMainInputValueChanged(const std::string& text) {
  if (syncing_) return;
  ui::InputField& input = InputField(kAmountInput);
  const int64_t limit = Limit();
  const vault_rules::Typed typed = vault_rules::TypedAmount(text, limit);
  switch (typed.kind) {
    case vault_rules::Typed::Kind::Clear:
      // The emptied field comes back as a new change with amount 0, which resets the shown counts
      // and the slider.
      return input.SetText("");
    case vault_rules::Typed::Kind::DropLastDigit:
      // The shortened text is handled as a new change.
      return input.SetText(text.substr(0, text.size() - 1));
    case vault_rules::Typed::Kind::Amount:
      break;
  }
  ShowPending(typed.amount);
  // Without the flag the slider would answer with whole percents: 333 typed against a limit of
  // 1,000 would be rewritten as 330.
  syncing_ = true;
  Slider(kSlider).SetValue(vault_rules::SliderPlace(typed.amount, limit));
  syncing_ = false;
}

void VaultUI::OnMainSliderValueChanged(float value) {
  if (syncing_) return;
  const int64_t amount = vault_rules::SliderAmount(value, Limit());
  ShowPending(amount);
  // Here the flag keeps the new text from being handled as typing, which would move the slider
  // while it is being dragged.
  syncing_ = true;
  InputField(kAmountInput).SetText(amount == 0 ? "" : Format("{0}", amount));
  syncing_ = false;
}

void VaultUI::OnClickMainConfirm() {
  const ItemKey kind = kKinds[cur_type_];
  const vault_rules::Counts held{.vault = target_in_vault_, .bag = target_out_vault_};
  const vault_rules::Counts shown{.vault = tmp_in_vault_, .bag = tmp_out_vault_};
  if (cur_page_ == kStorePage || cur_page_ == kFetchPage) {
    // The amount comes from the counts on screen, so a store or a fetch moves what the player
    // sees.
    const int64_t amount = vault_rules::MoveAmount(cur_page_, held, shown);
    if (amount <= 0) return;
    if (cur_page_ == kStorePage) return Vaults().SendBankItemStoreReq(kind.id, kind.sub_id, amount);
    return Vaults().SendBankItemFetchReq(kind.id, kind.sub_id, amount);
  }
  // The log and password pages also set cur_page_, and nothing may be sent from them here.
  if (cur_page_ != kSendPage) return;
  const vault_rules::Gift gift =
      vault_rules::GiftOf(checked_send_id_.has_value(), InputField(kAmountInput).Text(), min_send_amount_);
  if (gift.refusal) return Toast(*gift.refusal);
  // GiftOf names an amount only when the receiver was checked, so checked_send_id_ holds a value
  // here.
  if (gift.amount) Vaults().SendBankItemSendReq(kind.id, kind.sub_id, *gift.amount, *checked_send_id_);
}

void VaultUI::OnClickSendCheck() {
  const std::optional<int32_t> id = ParseInt(InputField(kReceiverInput).Text());
  if (!id) return;
  // Remembered before the request goes out, because OnNicknameQueryAck accepts an answer only for
  // this id.
  queried_send_id_ = id;
  Nicknames().SendPlayerNicknameQueryReq(*id);
}

void VaultUI::OnNicknameQueryAck(const NicknameAnswered& answer, const Message& message) {
  // Only the answer to the latest check names the receiver: an earlier check's answer may still be on its way, and an
  // answer about an id that is no longer in the field confirms nobody.
  if (!queried_send_id_ || answer.UserId != queried_send_id_) return;
  if (ParseInt(InputField(kReceiverInput).Text()) != queried_send_id_) return;
  // The pending id becomes the checked one and is emptied in the same step, so a repeated answer
  // finds nothing to confirm.
  checked_send_id_ = std::exchange(queried_send_id_, std::nullopt);
  SetText(kNickName, "接收人昵称:" + LiteralText(message.content.AsString()));
  Show(kNickName);
}

// Forgets the pending check along with the finished one, so an answer still on its way cannot
// bring the receiver back.
void VaultUI::DropReceiver() {
  Hide(kNickName);
  queried_send_id_.reset();
  checked_send_id_.reset();
}

void VaultUI::OnBankItemSendAck() {
  // Each gift uses up its check; a second one to the same id has to be checked again.
  DropReceiver();
  InitVaultView();
}

void VaultUI::OnBankItemLogQueryAck() {
  // Called before the test for an empty log, so the list is told of the answer in that case too.
  ScrollView("Record/ScrollView").RowsAnswered();
  const auto& log = Vaults().GetBankItemLogInfoList();
  if (log.empty()) return;
  const Node& rows = Child("Record/ScrollView/Content");
  for (int k = 0; k < rows.ChildCount(); ++k) {
    Node& row = rows.ChildAt(k);
    // The list has a fixed set of rows: those beyond the log are hidden, and entries beyond the
    // rows are not shown.
    const bool filled = k < static_cast<int>(log.size());
    Show(row, filled);
    if (!filled) continue;
    const kxproto::CLPFBankItemLogInfo& entry = log[k];
    const bool own = vault_rules::OwnMovement(entry.log_type);
    // Stores and fetches carry the player's own name and id, gifts and receipts those of the other
    // side.
    const std::string party = vault_rules::PartyText(own ? Player().nick_name : entry.refer_nickname,
                                                     own ? Player().user_id : entry.refer_user_id);
    const std::string_view behaviour = vault_rules::MovementWord(entry.log_type);
    const std::string amount =
        Format("<color=#fdff4e><b><size=36>{0}</size></b></color> {1}", SaturatingAbs(entry.item.item_count),
               ItemName({entry.item.item_id, entry.item.item_sub_id}));
    const std::string when =
        time_helper::ConvertToFormat(static_cast<uint64_t>(entry.timestamp) * kVaultMsPerSecond, "MM/dd HH:mm:ss");
    SetText(row.Child("Text"), when + " " + std::string(behaviour) + " " + party + " " + amount);
  }
}

void VaultUI::OnClickPasswordConfirm() {
  const std::string old_password = InputField("Password/InputFieldOld").Text();
  const std::string new_password = InputField("Password/InputFieldNew").Text();
  // The checks run in the order old, new, confirmation and stop at the first failure, so one tap
  // gives one toast.
  if (!vault_password::Accepts(old_password, "请输入6位数字原密码")) return;
  if (!vault_password::Accepts(new_password, "请输入6位数字新密码")) return;
  // Compared as typed; scrambling happens only once all three entries have passed.
  if (InputField("Password/InputFieldAffirm").Text() != new_password) return Toast("请输入相同的确认密码");
  Vaults().SendBankPasswordModifyReq(vault_password::Scrambled(old_password), vault_password::Scrambled(new_password));
}

// The fields are emptied on the server's answer and not on sending, so the entries remain in place
// until then.
void VaultUI::OnPasswordChanged() {
  for (const std::string_view field : {"Password/InputFieldOld", "Password/InputFieldNew", "Password/InputFieldAffirm"})
    InputField(field).SetText("");
}

}  // namespace coral
