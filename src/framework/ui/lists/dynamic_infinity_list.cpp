/*
 * Shows rows of any number through a small set of cells. Init makes the cells, Provide stores the
 * rows and marks every cell free, and UpdateItem, run at the end of each frame, works out the rows
 * in view and gives free cells to those that lack one. Drawing happens only there, so a callback
 * set just after the rows were given still sees them all.
 */
#include "framework/ui/lists/dynamic_infinity_list.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/scroll_view.h"

namespace coral {

void DynamicInfinityList::Configure(const Value& fields) {
  prefab_ = fields["itemPrefab"].AsShared<const Template>();
  if (fields.Has("cellSize")) cell_size_ = fields["cellSize"].As<Vec2>();
  if (fields.Has("spacingSize")) spacing_ = fields["spacingSize"].As<Vec2>();
  columns_ = std::max(fields["columnCount"].AsInt(), 1);
  if (fields.Has("hideItemCount")) spare_lines_ = fields["hideItemCount"].AsInt();
}

void DynamicInfinityList::Init(Attach attach, Callback on_select, Callback on_update) {
  // The first call wins: InitList's callbacks are dropped if rows were given earlier.
  if (attach_) return;
  if (!prefab_) throw std::logic_error(Format("the list {0} has no cell template", GetNode().Path()));
  // AddCell uses attach_ and copies on_select_ into the cell, so these are set before the first
  // cell is made.
  attach_ = attach;
  on_select_ = std::move(on_select);
  on_update_ = std::move(on_update);

  // The first cell is made before the line count, as its size may set the line height. The lower
  // bound of 1 keeps a template without a size from giving cells of no height.
  const Vec2 natural_size = AddCell().GetNode().Size();
  if (cell_size_.y <= 0) cell_size_ = glm::max(natural_size, Vec2(1));
  const int lines = static_cast<int>(std::ceil(WindowHeight() / GetBlockSizeY())) + spare_lines_;
  while (std::ssize(cells_) < lines * columns_) AddCell();
}

DynamicInfinityItem& DynamicInfinityList::AddCell() {
  Node& node = prefab_->Instantiate(&GetNode());
  node.SetLayer(GetNode().GetLayer());
  DynamicInfinityItem& cell = attach_(node);
  cell.on_select_ = on_select_;
  node.SetActive(false);
  return *cells_.emplace_back(cell);
}

void DynamicInfinityList::Provide(std::shared_ptr<ListRows> rows) {
  rows_ = std::move(rows);
  RefreshDataProvider();
  // Rows given are the answer, even none.
  if (const Ref<Node> window = GetNode().Parent()) {
    if (const Ref<ui::ScrollView> view = window->Get<ui::ScrollView>()) view->RowsAnswered();
  }
}

ListRows& DynamicInfinityList::Rows() const {
  if (!rows_) throw std::logic_error("dataProviders 为空！请先使用SetDataProvider ");
  return *rows_;
}

void DynamicInfinityList::RefreshDataProvider() {
  // Rounds up, so that a part-filled last line counts: 7 rows in 3 columns take 3 lines.
  const int lines = (Rows().Count() + columns_ - 1) / columns_;
  GetNode().SetHeight(GetBlockSizeY() * static_cast<float>(lines));
  // Cells are freed but not hidden. The next UpdateItem assigns them again, which redraws rows
  // whose contents changed in place.
  for (const auto& cell : cells_) cell->in_use_ = false;
}

void DynamicInfinityList::Reset() { GetNode().SetOffset({GetNode().Offset().x, 0}); }

std::pair<int, int> DynamicInfinityList::VisibleRows() const {
  const double top = GetNode().Offset().y;
  const auto first_of_line = [this](double line) {
    // Clamped while still a double, so a far offset cannot overflow the int.
    return static_cast<int>(std::clamp<double>(line * columns_, 0, rows_->Count()));
  };
  // A line that only touches an edge of the window is not in it.
  return {first_of_line(std::floor((top - cell_size_.y) / GetBlockSizeY()) + 1),
          first_of_line(std::ceil((top + WindowHeight()) / GetBlockSizeY()))};
}

void DynamicInfinityList::UpdateItem() {
  if (!rows_) return;
  const auto [first, end] = VisibleRows();
  std::vector<bool> shown(std::max(end - first, 0));
  for (const auto& cell : cells_) {
    // A cell whose row is still in view is left alone, so scrolling draws only the rows that come
    // in.
    cell->in_use_ = cell->in_use_ && cell->index_ >= first && cell->index_ < end;
    if (cell->in_use_) shown[cell->index_ - first] = true;
  }
  for (int index = first; index < end; ++index) {
    if (!shown[index - first]) Assign(FreeCell(), index);
  }
  // Hiding comes last, so a cell that passes from one row to another is not switched off and on.
  for (const auto& cell : cells_) {
    if (!cell->in_use_) cell->GetNode().SetActive(false);
  }
}

// The cells run out only when the window has grown.
DynamicInfinityItem& DynamicInfinityList::FreeCell() {
  const auto found = std::ranges::find_if(cells_, [](const auto& cell) { return !cell->in_use_; });
  return found == cells_.end() ? AddCell() : **found;
}

void DynamicInfinityList::Assign(DynamicInfinityItem& cell, int index) {
  cell.rows_ = rows_;
  cell.index_ = index;
  cell.in_use_ = true;
  const Vec2 place(index % columns_, -(index / columns_));
  cell.GetNode().SetOffset(place * (cell_size_ + spacing_));
  cell.GetNode().SetActive(true);
  // Both calls read the row through the cell, so its rows and index are set above.
  if (on_update_) on_update_(cell);
  cell.OnRenderer();
}

}  // namespace coral
