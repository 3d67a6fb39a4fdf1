// One mail of the mailbox's list: its title, text and date, marked as unfinished or finished.
#pragma once

#include "framework/ui/lists/dynamic_infinity_item.h"
#include "net/protocol/platform/mail.h"

namespace coral {

class MailItemCtrl final : public ListCell<kxproto::CLPFMailInfo> {
 public:
  // The two looks of a cell: [0] for unfinished mail, [1] for finished.
  static constexpr const char* kStates[] = {"objState0", "objState1"};

  int32_t Id() const { return id_; }

 private:
  void Draw(const kxproto::CLPFMailInfo& mail) override;

  int32_t id_ = 0;
};

}  // namespace coral
