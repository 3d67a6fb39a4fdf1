// The chairman's choice of the member who receives an item from the guild's warehouse: the members, narrowed by a
// typed user id, and a confirmation before the hand-out.
#pragma once

#include <optional>

#include "content/tables/item_info.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/lists/dynamic_infinity_item.h"

namespace kxproto {
struct CLPFGuildMember;
}  // namespace kxproto

namespace coral {

class GuildWarheadAllotUI final : public BaseUI {
 private:
  void SetUI(const Value& params) override;
  void OnStart() override;
  void OnUpdate(float seconds) override;

  void ShowMembers(std::vector<kxproto::CLPFGuildMember> members);
  void ShowAllMembers();
  void OnSearch();
  void OnChosen(const kxproto::CLPFGuildMember& member);

  std::optional<ItemInfo> info_;
  std::string search_user_id_;
};

// A member to choose: head, id, name and VIP level.
class GuildWarheadAllotItem final : public ListCell<kxproto::CLPFGuildMember> {
  void OnStart() override;
  void Draw(const kxproto::CLPFGuildMember& member) override;
};

}  // namespace coral
