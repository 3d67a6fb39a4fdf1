#include "activities/fish_hand_book_ui.h"

#include <algorithm>

#include "activities/fish_book_item.h"
#include "activities/task_rows.h"
#include "framework/ui/screen_kit.h"

namespace coral {
namespace {

// Seven columns of alternately two and three fish.
const Vec2 kPicPositions[FishHandBookUI::kPerPage] = {
    {-510, 100}, {-510, -100}, {-340, 200}, {-340, 0},  {-340, -200}, {-170, 100}, {-170, -100}, {0, 200},   {0, 0},
    {0, -200},   {170, 100},   {170, -100}, {340, 200}, {340, 0},     {340, -200}, {510, 100},   {510, -100}};
constexpr float kArrowSway = 10;
constexpr float kArrowSeconds = 0.35f;
constexpr const char* kContent = "rectFishContent";

}  // namespace

Vec2 FishHandBookUI::PicturePosition(int slot, int fish_on_page) {
  const int last = std::clamp(fish_on_page, 1, kPerPage) - 1;
  const float middle = (kPicPositions[0].x + kPicPositions[last].x) / 2;
  const Vec2 place = kPicPositions[std::clamp(slot, 0, kPerPage - 1)];
  return {place.x - middle, place.y};
}

int FishHandBookUI::LastPage(int fish) { return fish <= 0 ? 0 : (fish + kPerPage - 1) / kPerPage - 1; }

std::map<int, std::vector<TFishHelper::Row>> FishHandBookUI::Grouped(const std::vector<TFishHelper::Row>& fish,
                                                                     int32_t room_config) {
  std::map<int, std::vector<TFishHelper::Row>> groups;
  for (const auto& row : fish) {
    if (!row || std::ranges::find(row->IsHide, room_config) != row->IsHide.end()) continue;
    groups[static_cast<int>(row->PicType)].push_back(row);
  }
  return groups;
}

void FishHandBookUI::OnAwake() { fishPicTypeDic = Grouped(TFishHelper::Rows(), Sys().RoomConfigID); }

void FishHandBookUI::OnStart() {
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
  Toggle(Format("togPicPage{0}", tab)).SetIsOnSilently(true);
  if (tab == curTypePage) return;
  curTypePage = tab;
  const auto found = fishPicTypeDic.find(tab + 1);
  showFishList = found == fishPicTypeDic.end() ? std::vector<TFishHelper::Row>{} : found->second;
  curPageIndex = 0;
  showPageCount = LastPage(static_cast<int>(showFishList.size()));
  RefRectLRPage();
  RefFishShow();
}

void FishHandBookUI::RefRectLRPage() {
  const bool pages = showPageCount > 0;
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
  const int page = left ? std::max(0, curPageIndex - 1) : std::min(showPageCount, curPageIndex + 1);
  if (page == curPageIndex) return;
  curPageIndex = page;
  RefFishShow();
}

// A page is drawn a fish a frame; a newer page stops the older one's drawing.
void FishHandBookUI::RefFishShow() {
  fill_.Stop();
  fill_ = StartTask(RefFishItem());
}

Task FishHandBookUI::RefFishItem() {
  const int first = curPageIndex * kPerPage;
  Node& content = Child(kContent);
  const int on_page = std::min<int>(kPerPage, static_cast<int>(std::ssize(showFishList)) - first);
  for (int slot = 0; slot < kPerPage; ++slot) {
    const int index = first + slot;
    const TFish* fish = index < std::ssize(showFishList) ? showFishList[index].get() : nullptr;
    if (slot >= content.ChildCount()) CellTemplate(PrefabAbove(content, "fishBookItem")).Instantiate(content);
    Node& picture = content.ChildAt(slot);
    auto& item = picture.GetOrAdd<FishBookItem>();
    item.PlaceAt(PicturePosition(slot, on_page));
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
