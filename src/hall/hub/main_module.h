// The hall's data hub: hall screens ask it for their data, it sends the requests through the facade, keeps what the
// replies bring and raises the CLIENT_ events on which the screens redraw. Its sources are split by feature.
#pragma once

#include <cstdint>

#include "framework/core/base_module.h"
#include "hall/hub/account_hub.h"
#include "hall/hub/global_hub.h"
#include "hall/hub/guild_benefits_hub.h"
#include "hall/hub/guild_hub.h"
#include "hall/hub/mail_hub.h"
#include "hall/hub/shop_hub.h"
#include "hall/hub/task_hub.h"
#include "hall/hub/trade_hub.h"
#include "hall/hub/welfare_hub.h"

namespace KXPROTO {
struct CLGTLoginAck;
}  // namespace KXPROTO

namespace coral {

// Made of one class per feature, whose members it reaches as its own; a screen includes the headers of the features it
// calls and calls their accessors instead.
class MainModule final : public BaseModule,
                         public GlobalHub,
                         public MailHub,
                         public TradeHub,
                         public ShopHub,
                         public WelfareHub,
                         public TaskHub,
                         public GuildHub,
                         public GuildBenefitsHub,
                         public AccountHub {
 public:
  MainModule();
  ~MainModule() override;

 private:
  BaseModule& Module() override { return *this; }
  void OnLoad() override;
  void OnRelease() override;

  // A new player signing in finds none of the last one's caches.
  void OnLogin(const KXPROTO::CLGTLoginAck& ack);
  void ResetCaches();

  int32_t signed_in_user_ = 0;
};

MainModule& Hub();

}  // namespace coral
