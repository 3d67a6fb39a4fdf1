// The list of features. Hooks run in this order.
#include "sandbox/features/activities.h"
#include "sandbox/features/agents.h"
#include "sandbox/features/binding.h"
#include "sandbox/features/bonus_pool.h"
#include "sandbox/features/exchange_cards.h"
#include "sandbox/features/fishing_hall.h"
#include "sandbox/features/fishing_room.h"
#include "sandbox/features/guild_benefits.h"
#include "sandbox/features/guild_warehouse.h"
#include "sandbox/features/guilds.h"
#include "sandbox/features/hall_queries.h"
#include "sandbox/features/items.h"
#include "sandbox/features/login.h"
#include "sandbox/features/mail.h"
#include "sandbox/features/mail_gifts.h"
#include "sandbox/features/matches.h"
#include "sandbox/features/piercing_and_laser.h"
#include "sandbox/features/profile.h"
#include "sandbox/features/rankings.h"
#include "sandbox/features/real_goods.h"
#include "sandbox/features/reward_wheels.h"
#include "sandbox/features/room_extras.h"
#include "sandbox/features/shop.h"
#include "sandbox/features/tap_game.h"
#include "sandbox/features/tasks.h"
#include "sandbox/features/treasure.h"
#include "sandbox/features/vault.h"
#include "sandbox/features/warheads.h"
#include "sandbox/features/welfare.h"
#include "sandbox/features/world_boss.h"

namespace coral::sandbox {

// Adds each feature to the sandbox by its type. The features exchange data through the Account's
// typed state and through events rather than by holding each other, so most of what they share
// does not hang on their order here. What does is the order of their hooks, and what a constructor
// can find already there. Anything that needs a feature further down the list belongs in OnStart,
// not in a constructor.
void AddAllFeatures(Sandbox& sandbox) {
  sandbox.Add<LoginFeature>();
  sandbox.Add<MailFeature>();
  sandbox.Add<RankingsFeature>();
  sandbox.Add<ShopFeature>();
  sandbox.Add<HallQueriesFeature>();
  sandbox.Add<TasksFeature>();
  sandbox.Add<ProfileFeature>();
  sandbox.Add<BindingFeature>();
  sandbox.Add<TapGameFeature>();
  sandbox.Add<FishingHallFeature>();
  sandbox.Add<FishingRoomFeature>();
  sandbox.Add<MatchesFeature>();
  sandbox.Add<WarheadsFeature>();
  // Works on the Seat state of RoomExtrasFeature, which is added later. That is fine, as the state
  // is made when it is first asked for.
  sandbox.Add<BonusPoolFeature>();
  sandbox.Add<TreasureFeature>();
  sandbox.Add<VaultFeature>();
  sandbox.Add<WelfareFeature>();
  sandbox.Add<GuildsFeature>();
  sandbox.Add<GuildWarehouseFeature>();
  sandbox.Add<GuildBenefitsFeature>();
  // Fills a new pig in its login hook, which runs after any login hook of HallQueriesFeature
  // above, whose pig it is.
  sandbox.Add<ActivitiesFeature>();
  sandbox.Add<ItemsFeature>();
  sandbox.Add<RewardWheelsFeature>();
  sandbox.Add<WorldBossFeature>();
  sandbox.Add<RoomExtrasFeature>();
  sandbox.Add<RealGoodsFeature>();
  sandbox.Add<ExchangeCardsFeature>();
  sandbox.Add<AgentsFeature>();
  sandbox.Add<MailGiftsFeature>();
  sandbox.Add<PiercingAndLaserFeature>();
  // One feature a line.
}

}  // namespace coral::sandbox
