// The mailbox: the player's system mail, unfinished mail first, loaded a batch at a time as the list is scrolled to
// its end. A tap opens a mail and marks it read; its popup claims the attachments.
#pragma once

#include "engine/task.h"
#include "framework/ui/base_ui.h"

namespace coral {

class MailUI final : public BaseUI {
 public:
  // The areas of the two tabs: 0 the mail, 1 the exchange records; any other hides both.

 private:
  void OnAwake() override;
  void OnStart() override;

  void OnAllMailAck();
  void CheckMoreMail();
  Task Guard();
  void OnScrollMailValueChanged(Vec2 position);
  void OnRefreshMail();
  void OnOpenMail(const Message& message);
  void OnFetchMail(const Message& message);
  void OnBtnAllGet();

  bool is_mail_checking_ = false;
  bool is_first_init_ = true;
};

}  // namespace coral
