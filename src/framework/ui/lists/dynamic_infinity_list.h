// A list or grid of any length that has only a windowful of cells, which it hands to the rows in view. It sits on the
// content of a scroll view, as the kit's RecyclingList, and follows that content's offset.
#pragma once

#include <memory>
#include <vector>

#include "framework/ui/lists/dynamic_infinity_item.h"
#include "framework/ui/lists/fill_list.h"

namespace coral {

class DynamicInfinityList final : public Component {
 public:
  using Callback = DynamicInfinityItem::Callback;

  // Makes the cells, with a `Cell` on each, once. Giving rows does so too; call this first only for the callbacks,
  // which hear of a cell's Select and of its being given a row.
  template <class Cell = DynamicInfinityItem>
  // NOLINTNEXTLINE(performance-unnecessary-value-param): both move into Init below
  void InitList(Callback on_select = {}, Callback on_update = {}) {
    Init([](Node& cell) -> DynamicInfinityItem& { return cell.GetOrAdd<Cell>(); }, std::move(on_select),
         std::move(on_update));
  }

  // Rows for cells that draw themselves: `Cell` is a ListCell<Row>. They appear at the end of the frame.
  template <class Cell = DynamicInfinityItem, class Row>
  void SetDataProvider(std::vector<Row> rows) {
    InitList<Cell>();
    Provide(std::make_shared<TypedListRows<Row>>(std::move(rows)));
  }
  // Rows for cells without a class of their own: `draw` takes a Panel&, the row and perhaps its index.
  template <class Row, class Draw>
  void SetRows(std::vector<Row> rows, Draw draw) {
    SetDataProvider(std::move(rows));
    on_update_ = [draw](DynamicInfinityItem& cell) mutable { DrawCell(draw, cell, cell.GetData<Row>(), cell.Index()); };
  }

  // The list's own rows. After changing them, refresh. Both throw while there are none.
  template <class Row>
  std::vector<Row>& GetDataProvider() const {
    return Rows().As<Row>();
  }
  void RefreshDataProvider();

  // Scrolls back to the top.
  void Reset();
  // From one cell to the next. Unless the template gives a size, they are known once the cells are made.
  float GetBlockSizeX() const { return cell_size_.x + spacing_.x; }
  float GetBlockSizeY() const { return cell_size_.y + spacing_.y; }

  // Brings the cells in line with the window, as the end of each frame does.
  void UpdateItem();

 private:
  using Attach = DynamicInfinityItem& (*)(Node&);

  void Configure(const Value& fields) override;
  void LateUpdate() override { UpdateItem(); }

  void Init(Attach attach, Callback on_select, Callback on_update);
  void Provide(std::shared_ptr<ListRows> rows);
  ListRows& Rows() const;
  DynamicInfinityItem& AddCell();
  DynamicInfinityItem& FreeCell();
  void Assign(DynamicInfinityItem& cell, int index);
  float WindowHeight() const { return GetNode().Parent()->Size().y; }
  // The first row in view, and the one after the last.
  std::pair<int, int> VisibleRows() const;

  TemplatePtr prefab_;
  Vec2 cell_size_{};
  Vec2 spacing_{};
  int columns_ = 1;
  int spare_lines_ = 1;

  Attach attach_ = nullptr;
  Callback on_select_;
  Callback on_update_;
  std::vector<Ref<DynamicInfinityItem>> cells_;
  std::shared_ptr<ListRows> rows_;
};

}  // namespace coral
