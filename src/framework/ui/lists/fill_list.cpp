/*
 * Finds a cell template when it is first needed, and makes, shows or hides a parent's children to
 * match a count. Surplus children stay, inactive, for a later fill.
 */
#include "framework/ui/lists/fill_list.h"

#include "base/text.h"
#include "content/assets/res_manager.h"

namespace coral {

Node& CellTemplate::Instantiate(Node& parent) {
  // The result is kept, so one fill looks a name up once.
  if (!source_) source_ = Contains(name_, "/") ? Resources().LoadPrefab(name_) : parent.Prefab(name_);
  if (!source_) throw std::runtime_error(Format("there is no template {0}", name_));
  return source_->Instantiate(&parent);
}

std::vector<Ref<Node>> ShowCells(Node& parent, CellTemplate source, size_t count) {
  std::vector<Ref<Node>> cells = parent.Children();
  // Doomed children are neither counted nor used again.
  std::erase_if(cells, [](const Ref<Node>& cell) { return cell->IsDoomed(); });
  while (cells.size() < count) cells.emplace_back(source.Instantiate(parent));
  for (size_t i = 0; i < cells.size(); ++i) cells[i]->SetActive(i < count);
  cells.resize(count);
  return cells;
}

}  // namespace coral
