// The popup of one mail: its title, text and attachments, with the button that claims them.
#pragma once

#include "framework/ui/panel.h"
#include "net/protocol/platform/mail.h"

namespace coral {

class MailPopCtrl final : public Panel {
 public:
  void SetView(const kxproto::CLPFMailInfo& mail);

 private:
  void OnStart() override;
  void OnBtnConfirm();
  bool Claimable() const;

  kxproto::CLPFMailInfo mail_info_;
};

}  // namespace coral
