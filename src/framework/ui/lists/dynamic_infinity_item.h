// A cell of a DynamicInfinityList. It shows one row after another as the list scrolls.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/ui/panel.h"

namespace coral {

// A list's rows, whatever their type.
struct ListRows {
  virtual ~ListRows() = default;
  virtual int Count() const = 0;

  // Throws std::bad_cast when they are of another type.
  template <class Row>
  std::vector<Row>& As();
};

template <class Row>
struct TypedListRows final : ListRows {
  explicit TypedListRows(std::vector<Row> given) : rows(std::move(given)) {}
  int Count() const override { return static_cast<int>(rows.size()); }

  std::vector<Row> rows;
};

template <class Row>
std::vector<Row>& ListRows::As() {
  return dynamic_cast<TypedListRows<Row>&>(*this).rows;
}

class DynamicInfinityItem : public Panel {
 public:
  using Callback = std::function<void(DynamicInfinityItem&)>;

  // Of the row that it was given last. The row is the list's own: a change to it stays when the cell moves on.
  int Index() const { return index_; }
  template <class Row>
  Row& GetData() const {
    if (!rows_) throw std::logic_error("the cell has not been given a row");
    return rows_->As<Row>().at(index_);
  }

  // Tells the list's owner that the player chose this cell.
  void Select();

 private:
  friend class DynamicInfinityList;

  // Draws the row.
  virtual void OnRenderer() {}

  std::shared_ptr<ListRows> rows_;
  int index_ = 0;
  bool in_use_ = false;
  Callback on_select_;
};

// The base of a cell class whose rows are of one type.
template <class Row>
class ListCell : public DynamicInfinityItem {
 public:
  Row& Data() const { return GetData<Row>(); }

 private:
  virtual void Draw(const Row& row) = 0;
  void OnRenderer() final { Draw(Data()); }
};

}  // namespace coral
