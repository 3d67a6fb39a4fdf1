#include "sandbox/features/bonus_pool.h"

#include "content/tables/fish_tables.h"
#include "content/tables/global_tables.h"
#include "content/tables/room_tables.h"
#include "sandbox/sandbox.h"

namespace coral::sandbox {
namespace {

using namespace KXPROTO;

constexpr int kTooFewFish = 1;
constexpr int kPoolTooLow = 2;
constexpr int kNoPrizes = 3;
constexpr int64_t kPerMille = 1'000;

}  // namespace

BonusPoolFeature::BonusPoolFeature(Sandbox& sandbox) : Feature(sandbox) { On(&BonusPoolFeature::Draw); }

void BonusPoolFeature::OnStart() {
  rooms_ = &sandbox_.Get<FishingRoomFeature>();
  rooms_->AddRules(*this);
  Subscribe<FishCaught>([this](Account& player, const FishCaught& caught) {
    const FishingRoomFeature::Room* room = rooms_->RoomOf(player);
    const auto row = room ? TableOf<TFishRoom>().GetRow(room->config_id) : nullptr;
    if (!row || row->Type != EnumFishingRoomType::Common) return;
    Pool& pool = player.State<Pool>();
    pool.gold += caught.gold * kSharePerMille / kPerMille;
    const auto fish = TableOf<TFish>().GetRow(caught.fish_config_id);
    if (fish && fish->FishType == EnumFishType::Gold) ++pool.fish;
    Tell(player);
  });
}

void BonusPoolFeature::OnEnter(Account& player, const FishingRoomFeature::Room&, CLFREnterGameWithPasswordAck&) {
  Tell(player);
}

void BonusPoolFeature::Set(Account& player, int64_t gold, int32_t fish) {
  player.State<Pool>() = {gold, fish};
  Tell(player);
}

void BonusPoolFeature::Tell(Account& player) {
  const Pool& pool = player.State<Pool>();
  Push(player, CLFRBonusPoolChangedNtf{.bonus_pool = pool.gold, .bonus_count = pool.fish});
}

CLFRBonusWheelAck BonusPoolFeature::Draw(Account& player, const CLFRBonusWheelReq&) {
  Pool& pool = player.State<Pool>();
  const auto global = TableOf<TFishGlobal>().GetRow(1);
  Require(global && pool.fish >= global->BonusNeedFishCount, kTooFewFish);
  int32_t level = 0;
  for (const auto& row : TableOf<TFishBonusLevel>().Rows()) {
    if (row->NeedBonusPool <= pool.gold) level = row->Id;
  }
  Require(level > 0, kPoolTooLow);
  const auto prizes = TableOf<TFishBonusReward>().GetSubRows(level);
  Require(!prizes.empty(), kNoPrizes);
  const ItemInfo prize =
      prizes[static_cast<size_t>(sandbox_.GetRandom().Range(0, static_cast<int>(prizes.size())))]->Item;
  // The client credits the gold and diamonds of the reply itself; anything else comes with its notice.
  const bool credited =
      ItemKey{prize.ItemID, prize.ItemSubID} == kGoldItem || ItemKey{prize.ItemID, prize.ItemSubID} == kDiamondItem;
  Give(player, {prize}, credited ? Notify::No : Notify::Yes);
  pool = {};
  return {.item = {.item_id = prize.ItemID, .item_sub_id = prize.ItemSubID, .item_count = prize.ItemCount}};
}

}  // namespace coral::sandbox
