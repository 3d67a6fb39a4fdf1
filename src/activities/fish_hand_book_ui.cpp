/*
 * Sorts the room's fish by kind once in OnAwake, then shows them a tab and a page at a time.
 * Choosing a tab picks the list and resets the page, an arrow changes only the page, and both end
 * in RefFishShow, which restarts the drawing task. The task reuses the cells under the content
 * node and binds each shown fish to its story.
 */
#include "activities/fish_hand_book_ui.h"

#include <algorithm>

#include "activities/fish_book_item.h"
#include "activities/task_rows.h"
#include "framework/ui/screen_kit.h"

namespace coral {
namespace {

constexpr float kArrowSway = 10;
constexpr float kArrowSeconds = 0.35f;
constexpr const char* kContent = "rectFishContent";

}  // namespace

void FishHandBookUI::OnAwake() {
  fish_pic_type_dic_ = fish_book_rules::Grouped(TFishHelper::Rows(), Sys().room_config_id);
}

void FishHandBookUI::OnStart() {
  // The arrows sway outward, the left one to -10 and the right one to +10 from where they stand,
  // and back without end.
  for (const auto& [name, sway] : {std::pair("btnPageLeft", -kArrowSway), std::pair("btnPageRight", kArrowSway)}) {
    Node& arrow = Child(name);
    Animate(arrow)
        .MoveLocalX(arrow.LocalPosition().x + sway, kArrowSeconds)
        .SetEase(Ease::InOutQuad)
        .SetLoops(-1, LoopType::Yoyo);
  }
  for (int tab = 0; tab < kTabs; ++tab) {
    OnClick(Format("togPicPage{0}", tab), [this, tab] { OnTogPicPageClick(tab); });
  }
  OnClick("Details", [this] { Hide("Details"); });
  Hide("Details");
  OnTogPicPageClick(0);
}

void FishHandBookUI::OnTogPicPageClick(int tab) {
  // Set before the early return, so that a tap on the current tab leaves it lit.
  Toggle(Format("togPicPage{0}", tab)).SetIsOnSilently(true);
  if (tab == cur_type_page_) return;
  cur_type_page_ = tab;
  // Tabs count from 0 and picture types from 1: tab 0 lists type 1. A kind with no fish in this
  // room gives an empty list.
  const auto found = fish_pic_type_dic_.find(tab + 1);
  show_fish_list_ = found == fish_pic_type_dic_.end() ? std::vector<TFishHelper::Row>{} : found->second;
  cur_page_index_ = 0;
  // This is the last page's index, not a count: 17 fish give 0 and hide the arrows, 18 give 1.
  show_page_count_ = fish_book_rules::LastPage(static_cast<int>(show_fish_list_.size()));
  RefRectLRPage();
  RefFishShow();
}

void FishHandBookUI::RefRectLRPage() {
  const bool pages = show_page_count_ > 0;
  Show("rectLRPage", pages);
  if (!pages) {
    OnClick("btnPageLeft", [] {});
    OnClick("btnPageRight", [] {});
    return;
  }
  OnClick("btnPageLeft", [this] { OnLeftRightClick(true); });
  OnClick("btnPageRight", [this] { OnLeftRightClick(false); });
}

void FishHandBookUI::OnLeftRightClick(bool left) {
  const int page = fish_book_rules::TurnedPage(cur_page_index_, left, show_page_count_);
  // At either end the page stays the same, and returning here keeps the pictures from jolting
  // again.
  if (page == cur_page_index_) return;
  cur_page_index_ = page;
  RefFishShow();
}

// A page is drawn a fish a frame; a newer page stops the older one's drawing.
void FishHandBookUI::RefFishShow() {
  fill_.Stop();
  fill_ = StartTask(RefFishItem());
}

Task FishHandBookUI::RefFishItem() {
  const int first = cur_page_index_ * kPerPage;
  Node& content = Child(kContent);
  const int on_page = fish_book_rules::FishOnPage(static_cast<int>(std::ssize(show_fish_list_)), cur_page_index_);
  // Runs over all the slots, even past the last fish, so that cells left from a fuller page are
  // given null and hide.
  for (int slot = 0; slot < kPerPage; ++slot) {
    const int index = first + slot;
    const TFish* fish = index < std::ssize(show_fish_list_) ? show_fish_list_[index].get() : nullptr;
    if (slot >= content.ChildCount()) CellTemplate(PrefabAbove(content, "fishBookItem")).Instantiate(content);
    Node& picture = content.ChildAt(slot);
    auto& item = picture.GetOrAdd<FishBookItem>();
    // The place comes first: PlaceAt rewinds the jolt and may rebuild it paused, and
    // RefFishBookItem then starts it. The other way round the jolt would be stopped at once.
    item.PlaceAt(fish_book_rules::PicturePosition(slot, on_page));
    item.RefFishBookItem(fish);
    if (fish) OnClick(picture, [this, id = fish->Id] { OnItemClick(id); });
    co_await NextFrame();
  }
}

void FishHandBookUI::OnItemClick(int32_t fish_id) {
  const auto story = TFishDescribeHelper::GetRow(fish_id);
  const auto fish = TFishHelper::FirstWhere([fish_id](const TFish& row) { return row.Id == fish_id; });
  // A fish without a story still shows its name.
  SetText("Details/Name", story ? story->Name : fish ? fish->Name : "");
  SetText("Details/Function", story ? story->SubHeading : "");
  SetText("Details/Text", story ? story->Content : "");
  Show("Details");
}

}  // namespace coral
