/*
 * Lists the records of the tables and pairs each with the function that turns parsed JSON rows
 * into its Table. TableSet reaches those functions through the list, by name when it loads a text
 * and one after another when it fills itself with empty tables, so a record that is not listed
 * gets no table at the start. The built tables are handed over as `const void`; the type index
 * stored beside the function says what they are.
 */
#include "content/tables/table_kinds.h"

#include "base/log.h"
#include "base/record_reader.h"
#include "content/tables/fish_tables.h"
#include "content/tables/global_tables.h"
#include "content/tables/item_table.h"
#include "content/tables/language_tables.h"
#include "content/tables/progress_tables.h"
#include "content/tables/room_tables.h"
#include "content/tables/shop_tables.h"

namespace coral {
namespace {

template <class T>
std::shared_ptr<const void> Build(const ValueList& rows) {
  std::vector<T> records;
  for (const Value& row : rows) {
    records.push_back(ReadRecord<T>(row, [&](const char* column, const ValueError& error) {
      // The row is not in `records` yet, so the size plus one counts rows from 1: a bad cell in
      // the first row is logged as row 1.
      log::Error("配置表解析出错：{0} row {1}, {2}: {3}", TableHelper<T>::TableName(), records.size() + 1, column,
                 error.what());
    }));
  }
  return std::make_shared<Table<T>>(std::move(records));
}

template <class T>
TableKind InUse() {
  return {TableHelper<T>::TableName(), typeid(T), true, Build<T>};
}

template <class T>
TableKind Unused() {
  return {TableHelper<T>::TableName(), typeid(T), false, Build<T>};
}

}  // namespace

const std::vector<TableKind>& TableKinds() {
  // Built on the first call and never changed, so references and iterators into it stay good.
  static const std::vector<TableKind> kKinds = {
      InUse<TFish>(),
      InUse<TItem>(),
      InUse<TFishRoom>(),
      InUse<TUserLevel>(),
      InUse<TFishGunForge>(),
      InUse<TVIP>(),
      InUse<TLanguage>(),
      InUse<TLanguageErrcode>(),
      InUse<TFishBonusLevel>(),
      InUse<TFishBonusReward>(),
      InUse<TFishGun>(),
      InUse<TSignIn>(),
      InUse<TFishMatch>(),
      InUse<TVipWheel>(),
      InUse<TGlobal>(),
      InUse<TPathWayPoints>(),
      InUse<TPathName>(),
      InUse<TFishGlobal>(),
      InUse<TRechargeDaily>(),
      InUse<TTask>(),
      InUse<TTaskAchieve>(),
      InUse<TTaskActive>(),
      InUse<TInvestCostReward>(),
      InUse<TInvestGunRecharge>(),
      InUse<TInvestGunReward>(),
      InUse<TShop>(),
      InUse<TRealGoods>(),
      InUse<TShopView>(),
      InUse<THotUpdate>(),
      InUse<TFishFunctionalEffect>(),
      InUse<TFishBoss>(),
      InUse<TFishMultipleHit>(),
      InUse<TServerControl>(),
      InUse<TMailGift>(),
      InUse<TFishDescribe>(),
      InUse<TFishTreatureObject>(),
      InUse<TPayMode>(),
      InUse<TFishEnergyGunValue>(),
      InUse<TMagicTradeItems>(),
      Unused<TDailyTask>(),
      Unused<TFishAppear>(),
      Unused<TFishGroup>(),
      Unused<TFishItemDrop>(),
      Unused<TMailTemplate>(),
      Unused<TPrettyAccount>(),
      Unused<TSensitiveWords>(),
      Unused<TWelfarePig>(),
  };
  return kKinds;
}

}  // namespace coral
