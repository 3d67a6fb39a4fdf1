/*
 * Shows one mail and turns its button into a claim or a plain close. SetView keeps a copy of the
 * mail, and both the button's caption and its action ask Claimable about that copy, so they agree.
 * The claim leaves as a CLIENT_MAIL_FETCH message with the mail's id; the popup sends no request
 * itself.
 */
#include "social/mail_pop_ctrl.h"

#include "account/events/mail_events.h"
#include "content/tables/item_table.h"
#include "framework/ui/items/item_views.h"
#include "framework/ui/lists/fill_list.h"
#include "social/mail_pop_item.h"
#include "social/mail_rules.h"

namespace coral {
void MailPopCtrl::OnStart() {
  OnClick("BtnDelete", &MailPopCtrl::OnBtnConfirm);
  OnClick("btnRelease", [this] { GetNode().SetActive(false); });
}

void MailPopCtrl::SetView(const kxproto::CLPFMailInfo& mail) {
  mail_info_ = mail;
  SetText("Title", mail.title);
  SetText("Content", mail.content);
  // A finished mail shows no attachments, even if its data still lists them.
  auto items = mail_rules::IsDone(mail) ? std::vector<ItemInfo>() : ToItemInfos(mail.items);
  // An attachment that the tables do not know would be a cell without a picture: it is left out.
  std::erase_if(items, [](const ItemInfo& item) { return ItemRow(item.Key()) == nullptr; });
  FillList<MailPopItem>(ScrollView("ScrollView").Content(), MailPopItem::kTemplate, items,
                        [](MailPopItem& cell, const ItemInfo& item) { cell.SetItem(item); });
  // The caption goes by the mail's own items, not by the cells left after the filter.
  SetText("txtButton", Claimable() ? "领取" : "确定");
}

bool MailPopCtrl::Claimable() const { return mail_rules::Claimable(mail_info_); }

// The popup closes either way, without waiting for the claim's answer.
void MailPopCtrl::OnBtnConfirm() {
  if (Claimable()) Raise(msg_type::CLIENT_MAIL_FETCH, mail_info_.id);
  GetNode().SetActive(false);
}

}  // namespace coral
