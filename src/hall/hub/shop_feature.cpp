#include "hall/hub/announcement_hub.h"
#include "hall/hub/hub_parts.h"
#include "hall/hub/last_game_hub.h"
#include "hall/hub/nickname_hub.h"
#include "hall/hub/recharge_hub.h"
#include "hall/hub/shop_hub.h"

// The feature's list, the accessors of its parts and its maker.
namespace coral {

// The feature's parts, in the order in which they start to listen.
using ShopFeature = FeatureHub<HubFeatureSlot::Shop, ShopHub, RechargeHub, NicknameHub, AnnouncementHub, LastGameHub>;

ShopHub& Shops() { return ShopFeature::Loaded<ShopHub>(); }

NicknameHub& Nicknames() { return ShopFeature::Loaded<NicknameHub>(); }

AnnouncementHub& Announcements() { return ShopFeature::Loaded<AnnouncementHub>(); }

LastGameHub& LastGames() { return ShopFeature::Loaded<LastGameHub>(); }

RechargeHub& Recharges() { return ShopFeature::Loaded<RechargeHub>(); }

// What the hub makes this feature with.
std::unique_ptr<HubParts> MakeShopParts(BaseModule& hub) { return std::make_unique<ShopFeature>(hub); }

}  // namespace coral
