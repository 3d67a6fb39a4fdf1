// The warehouse's journal of donations and hand-outs, the newest first, which loads older pages as it is scrolled to
// its end.
#pragma once

#include "framework/ui/base_ui.h"
#include "framework/ui/lists/dynamic_infinity_item.h"
#include "net/protocol/platform/guild_benefits.h"

namespace coral {

class GuildWarehouseJournalUI final : public BaseUI {
 public:
  bool IsRefreshing() const { return is_refreshing_; }

 private:
  void OnStart() override;
  void Redraw();
  void OnScrolled(Vec2 position);

  bool is_refreshing_ = false;
};

// One line of the journal: when, who, and what was donated or received.
class GuildWarehouseJournalItem final : public ListCell<kxproto::CLPFGuildBagLog> {
 private:
  void Draw(const kxproto::CLPFGuildBagLog& line) override;
};

}  // namespace coral
