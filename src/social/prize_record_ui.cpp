/*
 * Asks for the game ranking when the screen starts and shows each answer as a list of wins.
 * OnAwake sets the listener before OnStart sends the request. OnRefresh numbers the rows in the
 * order of the reply, and each cell then draws its own row, looking up its two pictures by name.
 */
#include "social/prize_record_ui.h"

#include "account/events/rank_events.h"
#include "engine/engine.h"
#include "framework/ui/lists/dynamic_infinity_list.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/rank_hub.h"
#include "social/rank_rules.h"

namespace coral {
namespace {

constexpr int32_t kAllGames = 1;
constexpr const char* kList = "Rank/imgMid/scrollRectView/content";

}  // namespace

void PrizeRecordUI::OnAwake() { Listen(msg_type::CLIENT_GAMERANK_ACK, &PrizeRecordUI::OnRefresh); }

void PrizeRecordUI::OnStart() {
  ChildComponent<DynamicInfinityList>(kList).InitList<PrizeRecordItemCtrl>();
  Ranks().GetGameRankListReq(kAllGames);
}

void PrizeRecordUI::OnRefresh(const Message& message) {
  const auto reply = message.content.AsShared<const kxproto::CLPFGetGameRankListAck>();
  std::vector<PrizeRecordData> rows;
  // A message without a reply still sets the rows, which empties the list.
  if (reply) {
    // The size before the push gives the place: the first row gets 1, the second 2.
    for (const auto& info : reply->rank_rows) rows.push_back({static_cast<int32_t>(rows.size()) + 1, info});
  }
  ChildComponent<DynamicInfinityList>(kList).SetDataProvider<PrizeRecordItemCtrl>(std::move(rows));
}

void PrizeRecordItemCtrl::Draw(const PrizeRecordData& row) {
  ShowHead(Image("imgHead"), row.info.head);
  SetText("txtName", row.info.nickname);
  // The name is a prefix and the row's own value, so a gameid of "x" looks for
  // "UIPrefab/PrizeRecord/game_x".
  ShowSprite("imgGameName", "game_" + row.info.gameid);
  ShowSprite("imgPrizeType", "type_" + row.info.prizetype);
  SetText("txtMultiple", row.info.multiple);
  SetText("txtGold", rank_rules::AmountText(row.info.rank_value));
}

void PrizeRecordItemCtrl::ShowSprite(Widget image, const std::string& name) const {
  const std::string path = kAtlas + name;
  const bool known = Engine::Get().Locate(path).has_value();
  if (!known) log::Warn("大奖记录没有图片 {0}", path);
  Image(image).SetPicture(known ? path : "");
  // Set both ways on each draw, so that an image hidden for one row comes back when the cell draws
  // a row whose picture exists.
  Show(image, known);
}

}  // namespace coral
