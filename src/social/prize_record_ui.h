// The big-win records: the server's list of notable wins across the hall's games.
#pragma once

#include "framework/ui/base_ui.h"
#include "framework/ui/lists/dynamic_infinity_item.h"
#include "net/protocol/platform/ranking.h"

namespace coral {

struct PrizeRecordData {
  int32_t rank = 0;  // from 1
  kxproto::CLPFGameRankPlayerInfo info;
};

class PrizeRecordUI final : public BaseUI {
  void OnAwake() override;
  void OnStart() override;
  void OnRefresh(const Message& message);
};

// One win: who, in which game, what prize, at what multiple and for how much.
class PrizeRecordItemCtrl final : public ListCell<PrizeRecordData> {
 public:
  // The atlas of the game and prize pictures, which the template delivers.
  static constexpr const char* kAtlas = "UIPrefab/PrizeRecord/";

 private:
  void Draw(const PrizeRecordData& row) override;
  // Shows the atlas's picture of that name, or nothing when the atlas has none.
  void ShowSprite(Widget image, const std::string& name) const;
};

}  // namespace coral
