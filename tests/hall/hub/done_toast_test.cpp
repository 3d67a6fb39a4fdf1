// A request that the server carries out, and whose result nothing else on the screen would show, is told as done.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/events/account_events.h"
#include "account/events/guild_events.h"
#include "account/events/mail_events.h"
#include "account/events/shop_events.h"
#include "account/events/vault_events.h"
#include "net/protocol/platform/binding.h"
#include "net/protocol/platform/exchange_cards.h"
#include "net/protocol/platform/guild.h"
#include "net/protocol/platform/guild_benefits.h"
#include "net/protocol/platform/mail.h"
#include "net/protocol/platform/vault.h"
#include "tests/hall/hub/hub_fixture.h"

namespace coral::test {
namespace {

using namespace kxproto;

// The general "operation succeeded" wording, expected wherever a case names no text of its own.
constexpr std::string_view kDone = "操作成功";

class DoneToasts : public HubFixture {
 protected:
  // Matches the whole text against any toast now showing, so other toasts beside it do not matter.
  bool ToastShown(std::string_view text) { return std::ranges::count(ToastsShown(), text) > 0; }
  // Most cases expect the same words, so a toast left over from one would let the next pass
  // without showing anything.
  void AwaitNoToast() {
    Await("the toasts to go", [&] { return ToastsShown().empty(); });
  }
};

TEST_F(DoneToasts, EachSuccessThatShowsNothingElseSaysSo) {
  namespace E = msg_type;
  // Stands for the item of a vault request, 100 of item 0 with sub-id 2. The vault replies below
  // are left at their defaults, so the item travels beside them.
  const auto item = [] {
    return ValueMap{{"Item", Value(std::make_shared<const CLPFItemInfo>(
                                 CLPFItemInfo{.item_id = 0, .item_sub_id = 2, .item_count = 100}))}};
  };
  // A case without a third value keeps kDone as its text. The replies are wrapped in functions so
  // that none is delivered until the loop reaches its case.
  const struct {
    std::string_view name;
    std::function<void()> deliver;
    std::string_view text = kDone;
  } cases[] = {
      {"kick", [&] { Deliver(E::NET_GUILD_KICK_ACK, CLPFGuildKickMemberAck{}); }},
      {"handle join", [&] { Deliver(E::NET_GUILD_HANDLEJOIN_ACK, CLPFGuildHandleJoinAck{}); }},
      {"modify", [&] { Deliver(E::NET_GUILD_MODIFYINFO_ACK, CLPFGuildModifyInfoAck{}); }},
      {"upgrade",
       [&] {
         // Two replies make up this case: the guild's information is in before the upgrade to
         // level 2 with 30 places arrives.
         Deliver(E::NET_GUILD_QUERYINFO_ACK, CLPFGuildQueryInfoAck{}, {{"isOpenUI", false}});
         Deliver(E::NET_GUILD_UPGRADE_ACK, CLPFGuildUpgradeAck{.guild_level = 2, .guild_max_members = 30});
       }},
      {"warehouse store", [&] { Deliver(E::NET_GUILD_BAGSTORE_ACK, CLPFGuildBagStoreItemAck{}); }},
      {"warehouse fetch", [&] { Deliver(E::NET_GUILD_BAGFETCH_ACK, CLPFGuildBagFetchItemAck{}); }},
      {"mail removed",
       [&] {
         // Two removed ids make this a real removal. The same reply with nothing filled in must
         // not be called done, as the next test checks.
         Deliver(E::NET_MAIL_REMOVE_ACK, CLPFMailRemoveAck{.removed_len = 2, .removed_ids = {5, 6}});
       }},
      {"card used", [&] { Deliver(E::NET_EXCARD_USE_ACK, CLPFCdkeyUseReqAck{}); }},
      {"card given", [&] { Deliver(E::NET_EXCARD_SEND_ACK, CLPFCdkeySendAck{}); }},
      {"phone bound",
       [&] {
         // The reply is left at its defaults, and the number bound comes in the third argument.
         Deliver(E::NET_ACCOUNT_PHONE_BIND_ACK, CLPFAccountPhoneBindAck{}, {{"Phone", "13800000000"}});
       }},
      {"phone changed",
       [&] {
         Deliver(E::NET_ACCOUNT_PHONE_CHANGE2_ACK, CLPFAccountPhoneChange2Ack{}, {{"Phone", "13800000001"}});
       }},
      {"bound",
       [&] {
         Deliver(E::NET_ACCOUNT_UNIFORM_BIND_ACK, CLPFAccountUniformBindAck{}, {{"Type", 4}});
       }},
      {"unbound",
       [&] {
         Deliver(E::NET_ACCOUNT_UNIFORM_UNBIND_ACK, CLPFAccountUniformUnbindAck{}, {{"Type", 4}});
       }},
      {"vault password changed",
       [&] {
         Deliver(E::NET_BANK_PASSWORD_MODIFY_ACK, CLPFBankPasswordModifyAck{}, {{"Password", "333333"}});
       },
       "密码修改成功"},
      {"vault password reset",
       [&] {
         // A reset expects the same words as a change of password, so only the wait for an empty
         // screen tells the two cases apart.
         Deliver(E::NET_BANK_PASSWORD_RESET_ACK, CLPFBankPasswordResetAck{}, {{"Password", "444444"}});
       },
       "密码修改成功"},
      {"vault stored", [&] { Deliver(E::NET_BANK_ITEM_STORE_ACK, CLPFBankItemStoreAck{}, item()); }, "存入成功"},
      {"vault fetched", [&] { Deliver(E::NET_BANK_ITEM_FETCH_ACK, CLPFBankItemFetchAck{}, item()); }, "取出成功"},
      {"vault given", [&] { Deliver(E::NET_BANK_ITEM_SEND_ACK, CLPFBankItemSendAck{}, item()); }, "赠送成功"},
      {"guild applied to",
       [&] {
         // An application names guild 9 beside the reply, while joining at once has it in the
         // reply's own info. The expected words differ too: applied, against joined.
         Deliver(E::NET_GUILD_JOIN_ACK, CLPFGuildJoinAck{}, {{"GuildId", 9}});
       },
       "申请成功"},
      {"guild joined at once", [&] { Deliver(E::NET_GUILD_QUICKJOIN_ACK, CLPFGuildQuickJoinAck{.info = {.id = 9}}); },
       "快速加入成功"},
  };
  for (const auto& success : cases) {
    // All cases fail on the same lines below, so the trace adds the name of the one that did.
    SCOPED_TRACE(success.name);
    AwaitNoToast();
    success.deliver();
    Await("the toast", [&] { return ToastShown(success.text); });
  }
}

// Both replies go in together: a kick refused with a nonzero errcode, and a mail removal that
// lists no ids.
TEST_F(DoneToasts, ARefusalOrARemovalOfNothingIsNotCalledDone) {
  Deliver(msg_type::NET_GUILD_KICK_ACK, CLPFGuildKickMemberAck{.errcode = 3});
  Deliver(msg_type::NET_MAIL_REMOVE_ACK, CLPFMailRemoveAck{});
  // The absence of a toast cannot be awaited, so a wrong one is given a second to appear before
  // the check.
  Pass(1);
  EXPECT_FALSE(ToastShown(kDone));
  // Without this the test would also pass if no toast came up at all.
  EXPECT_FALSE(ToastsShown().empty()) << "the refusal says why";
}

}  // namespace
}  // namespace coral::test
