/*
 * Holds the handbook's arithmetic as functions without state: the page functions count from 0 and
 * share kPerPage, and PicturePosition reads a fixed table of places filled column by column from
 * the left.
 */
#include "activities/fish_book_rules.h"

#include <algorithm>

#include "base/format.h"

namespace coral::fish_book_rules {
namespace {

// Seven columns of alternately two and three fish.
const Vec2 kPicPositions[kPerPage] = {{-510, 100},  {-510, -100}, {-340, 200}, {-340, 0},  {-340, -200}, {-170, 100},
                                      {-170, -100}, {0, 200},     {0, 0},      {0, -200},  {170, 100},   {170, -100},
                                      {340, 200},   {340, 0},     {340, -200}, {510, 100}, {510, -100}};

}  // namespace

std::map<int, std::vector<TFishHelper::Row>> Grouped(const std::vector<TFishHelper::Row>& fish, int32_t room_config) {
  std::map<int, std::vector<TFishHelper::Row>> groups;
  for (const auto& row : fish) {
    // IsHide lists the room configurations in which the fish is left out.
    if (!row || std::ranges::find(row->IsHide, room_config) != row->IsHide.end()) continue;
    groups[static_cast<int>(row->PicType)].push_back(row);
  }
  return groups;
}

// Rounds up, then turns the count into an index: 17 fish give 0, 18 give 1.
int LastPage(int fish) { return fish <= 0 ? 0 : (fish + kPerPage - 1) / kPerPage - 1; }

// With 40 fish, page 2 holds 40 - 34 = 6; a page past the end holds 0.
int FishOnPage(int fish, int page) { return std::clamp(fish - page * kPerPage, 0, kPerPage); }

int TurnedPage(int page, bool left, int last_page) {
  return left ? std::max(0, page - 1) : std::min(last_page, page + 1);
}

Vec2 PicturePosition(int slot, int fish_on_page) {
  const int last = std::clamp(fish_on_page, 1, kPerPage) - 1;
  // Three fish fill the columns at -510 and -340, so the middle is -425 and the columns move to
  // -85 and 85.
  const float middle = (kPicPositions[0].x + kPicPositions[last].x) / 2;
  const Vec2 place = kPicPositions[std::clamp(slot, 0, kPerPage - 1)];
  return {place.x - middle, place.y};
}

std::string MultipleText(const TFish& fish) {
  switch (fish.MultipleView) {
    case 0:
      return "???";
    case 1:
      return Format("{0}倍", fish.ShowMultiple);
    case 2:
      return "小游戏";
    case 3:
      if (fish.MultipleRange.size() >= 2) return Format("{0}-{1}倍", fish.MultipleRange[0], fish.MultipleRange[1]);
      return "???";
    default:
      return {};
  }
}

}  // namespace coral::fish_book_rules
