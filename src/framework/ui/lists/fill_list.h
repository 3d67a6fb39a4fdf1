// Short lists: one instance of a template for each element. Long ones are for DynamicInfinityList.
#pragma once

#include <string_view>
#include <type_traits>

#include "engine/template.h"
#include "framework/ui/panel.h"

namespace coral {

// A parameter that names a template: by the name of a `Prefab` in or near the list's parent, by a resource path, which
// has a "/" in it, or as the template itself.
class CellTemplate {
 public:
  CellTemplate(const char* name) : name_(name) {}
  CellTemplate(std::string_view name) : name_(name) {}
  CellTemplate(TemplatePtr source) : source_(std::move(source)) {}

  // Throws when there is no such template.
  Node& Instantiate(Node& parent);

 private:
  std::string_view name_;
  TemplatePtr source_;
};

// Shows the first `count` children of `parent`, making those that are missing, and hides the others.
std::vector<Ref<Node>> ShowCells(Node& parent, CellTemplate source, size_t count);

// Calls `draw(cell, row)` or `draw(cell, row, index)`.
template <class Cell, class Row, class Draw>
void DrawCell(Draw& draw, Cell& cell, Row&& row, [[maybe_unused]] int index) {
  if constexpr (std::is_invocable_v<Draw&, Cell&, Row&, int>) {
    draw(cell, row, index);
  } else {
    draw(cell, row);
  }
}

// Gives each row a child of `parent`, which holds nothing else, with a `Cell` on it. Cells are used again by the next
// fill, so `draw` sets all that differs between rows.
template <class Cell = Panel, class Rows, class Draw>
void FillList(Node& parent, CellTemplate source, Rows&& rows, Draw draw) {
  const auto cells = ShowCells(parent, std::move(source), std::size(rows));
  for (int index = 0; auto&& row : rows) {
    DrawCell(draw, cells[index]->template GetOrAdd<Cell>(), row, index);
    ++index;
  }
}

}  // namespace coral
