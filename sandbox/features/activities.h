// The golden pig's hammer, smash and search, and the VIP wheel's spin. Their states are the lobby's queries', in
// HallQueriesFeature, so that a query after a change tells the truth.
#pragma once

#include "net/protocol/platform/investments.h"
#include "net/protocol/platform/welfare.h"
#include "sandbox/feature.h"

namespace coral::sandbox {

class ActivitiesFeature final : public Feature {
 public:
  // A search finds another pig this often, in percent; tests set it to 0 or 100.
  int search_found_percent = 50;
  // The gold in a fresh pig.
  static constexpr int32_t kFirstPigGold = 20'000;
  // The hammer pieces handed out once a day.
  static constexpr int64_t kDailyHammerPieces = 10;

  struct PigRun {
    int32_t searches = 0;  // pigs found since the smash
    bool smashed = false;
  };

  explicit ActivitiesFeature(Sandbox& sandbox);

 private:
  void OnLogin(Session& session) override;
  CLPFWelfarePigFetchMaterialAck FetchHammer(Account& player, const CLPFWelfarePigFetchMaterialReq&);
  CLPFWelfarePigBrokenAck Smash(Account& player, const CLPFWelfarePigBrokenReq&);
  CLPFWelfarePigSearchAck Search(Account& player, const CLPFWelfarePigSearchReq&);
  CLPFActVipWheelAck Spin(Account& player, const CLPFActVipWheelReq&);
};

}  // namespace coral::sandbox
