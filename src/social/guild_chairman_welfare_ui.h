// The chairman's welfare: the guild's contribution and the gold it earns the chairman today, fetched once a day, and
// the rules.
#pragma once

#include "framework/ui/base_ui.h"

namespace coral {

class GuildChairmanWelfareUI final : public BaseUI {
  void OnStart() override;
  void Redraw();
  void OnFetch();
};

// The rules of the welfare, which its template holds.
class GuildChairmanWelfareHelpUI final : public BaseUI {};

}  // namespace coral
