/*
 * Receives notices from the platform server and turns them into changes of the player, posts under
 * a message id, or calls to the shop and the table loader. The constructor is the routing table:
 * `On` registers a handler method, and `Post` names a notice type with the id it goes out under.
 * The handlers keep no state of their own; what they change lives in the player and the modules
 * they call. A new notice therefore needs a line in the constructor as well as its handler.
 */
#include "hall/hub/client_pf_responser.h"

#include "account/events/mail_events.h"
#include "account/game_player.h"
#include "base/log.h"
#include "content/tables/table_load_helper.h"
#include "framework/core/module_manager.h"
#include "framework/core/sys_defines.h"
#include "framework/ui/common_module.h"
#include "framework/ui/items/item_views.h"
#include "framework/ui/notice_events.h"
#include "hall/hub/notice_kinds.h"
#include "hall/hub/shop_hub.h"
#include "net/protocol/platform/guild.h"
#include "net/protocol/platform/items.h"
#include "net/protocol/platform/mail.h"
#include "net/protocol/platform/notices.h"
#include "net/protocol/platform/player.h"
#include "net/protocol/platform/shop.h"

namespace coral {

using namespace kxproto;

ClientPFResponser::ClientPFResponser() {
  On(&ClientPFResponser::OnRecvClpfResSyncNtf);
  On(&ClientPFResponser::OnRecvClpfResChangedNtf);
  On(&ClientPFResponser::OnRecvClpfItemCountChangeNtf);
  On(&ClientPFResponser::OnRecvClpfRechargeSuccessNtf);
  On(&ClientPFResponser::OnRecvClpfLevelExpChangedNtf);
  On(&ClientPFResponser::OnRecvClpfLevelUpNtf);
  On(&ClientPFResponser::OnRecvClpfVipExpChangedNtf);
  // Posted notices have no handler in this class. Whoever cares listens for the id, as the
  // announcement hub does for NET_ANNOUNCEMENT_CHANGE_NTF.
  Post<CLPFMailArriveNtf>(msg_type::NET_MAIL_ARRIVE_NTF);
  Post<CLPFMailDeleteNtf>(msg_type::NET_MAIL_DELETE_NTF);
  On(&ClientPFResponser::OnRecvClpfGuildJoinResponseNtf);
  Post<CLPFMessageBroadcastNtf>(msg_type::NET_MESSAGEBROADCAST_NTF);
  Post<CLPFAnnouncementChangedNtf>(msg_type::NET_ANNOUNCEMENT_CHANGE_NTF);
  On(&ClientPFResponser::OnRecvClpfClientConfigPublishNtf);
  Post<CLPFBroadcastPositionChangeNtf>(msg_type::NET_MESSAGEBROADCAST_POSCHANGE_NTF);
}

void ClientPFResponser::OnRecvClpfResSyncNtf(const CLPFResSyncNtf& notice) {
  // These are the balances themselves, whereas the change notice below carries differences to add.
  Player().SyncResource(notice.diamond, notice.currency, notice.integral);
}

void ClientPFResponser::OnRecvClpfResChangedNtf(const CLPFResChangedNtf& notice) {
  const std::optional<Balance> balance = BalanceOfChange(notice.res_type);
  // A type that maps to no balance is logged and changes nothing; without this return the switch
  // would read an empty optional.
  if (!balance) return log::Warn("资源变化的类型 {0} 未知", notice.res_type);
  GamePlayer& player = Player();
  // Each case returns and there is no default, so a balance added to the enum without a case here
  // would be dropped without a log line.
  switch (*balance) {
    case Balance::Diamond:
      return player.DeltaDiamond(notice.res_delta, kReasonPlain);
    case Balance::Gold:
      return player.DeltaCurrency(notice.res_delta, kReasonPlain);
    case Balance::BoundGold:
      return player.DeltaBindCurrency(notice.res_delta, kReasonPlain);
    case Balance::Integral:
      // Integral is the one balance changed without a reason argument.
      return player.DeltaIntegral(notice.res_delta);
    case Balance::Magic:
      return player.DeltaMagicValue(notice.res_delta, kReasonPlain);
  }
}

void ClientPFResponser::OnRecvClpfItemCountChangeNtf(const CLPFItemCountChangeNtf& notice) {
  Player().SetItem(notice.items);
}

void ClientPFResponser::OnRecvClpfRechargeSuccessNtf(const CLPFRechargeSuccessNtf& notice) {
  // The items are handed over before the shop hears of the purchase, so whatever that call sets
  // off finds them in place. A notice without items leaves the earlier item data alone and still
  // reaches the shop.
  if (!notice.items.empty()) Modules().Require<CommonModule>().SetItemData(ToItemInfos(notice.items));
  Shops().OnRechargeSuccess(notice.content_type, notice.content_id);
}

void ClientPFResponser::OnRecvClpfLevelExpChangedNtf(const CLPFLevelExpChangedNtf& notice) {
  Player().SetLevelExp(notice.level_exp);
}

void ClientPFResponser::OnRecvClpfLevelUpNtf(const CLPFLevelUpNtf& notice) {
  // The new level and its rewards go over in one call, apart from the experience, which has a
  // notice of its own.
  Player().SetLevel(notice.level, notice.reward_array);
}

void ClientPFResponser::OnRecvClpfVipExpChangedNtf(const CLPFVipExpChangedNtf& notice) {
  Player().SetVipLevel(notice.vip_level, notice.vip_level_exp);
}

void ClientPFResponser::OnRecvClpfGuildJoinResponseNtf(const CLPFGuildJoinResponseNtf& notice) {
  // A refusal names the guild too, and must not make the player its member.
  if (notice.agree != 0) Player().SetGuildId(notice.guild_id);
}

void ClientPFResponser::OnRecvClpfClientConfigPublishNtf(const CLPFClientConfigPublishNtf& notice) {
  // The notice brings only the md5. The address comes from Sys(), which must already hold it when
  // the notice arrives.
  TableLoadHelper::LoadFromNet(Sys().oss_url, notice.md5);
}

}  // namespace coral
