// What the fish handbook decides: which fish each tab lists, how they fall into pages, where a page's pictures stand,
// which page an arrow turns to, and how a fish's pay reads.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "content/tables/fish_tables.h"

namespace coral::fish_book_rules {

inline constexpr int kPerPage = 17;

// The fish of each picture type that the room shows, in table order.
std::map<int, std::vector<TFishHelper::Row>> Grouped(const std::vector<TFishHelper::Row>& fish, int32_t room_config);
// The last page's index for that many fish; 0 for a page or less.
int LastPage(int fish);
// How many fish page `page` holds out of that many.
int FishOnPage(int fish, int page);
// The page an arrow turns to, held between the first and the last.
int TurnedPage(int page, bool left, int last_page);
// Where a slot's picture stands on a page of that many fish: the columns the page fills are centred on the well.
Vec2 PicturePosition(int slot, int fish_on_page);
// What a fish pays, as its row says to show it; empty for a way of showing it that is not known.
std::string MultipleText(const TFish& fish);

}  // namespace coral::fish_book_rules
