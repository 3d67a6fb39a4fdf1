/*
 * Keeps one cell per factor, in the order given, and marks a single cell as chosen. Rebuild
 * destroys the old cells and makes new ones; a tap goes through OnSelect, which moves the mark and
 * then reports the index, not the factor.
 */
#include "activities/factor_selection.h"

#include "activities/task_rows.h"

namespace coral {

void FactorSelection::Rebuild(const std::vector<int64_t>& factors, int64_t current) {
  for (const Ref<Node>& entry : lst_select_item_) {
    if (entry) entry->Destroy();
  }
  lst_select_item_.clear();
  Node& grid = Child("Grid");
  for (int index = 0; index < std::ssize(factors); ++index) {
    Node& entry = CellTemplate(PrefabAbove(grid, "rateSelectItem")).Instantiate(grid);
    Panel& cell = entry.GetOrAdd<Panel>();
    cell.SetText("FontNotOn", factors[index]);
    cell.SetText("ObjIsOn/FontIsOn", factors[index]);
    cell.Show("ObjIsOn", factors[index] == current);
    OnClick(entry, [this, index] { OnSelect(index); });
    lst_select_item_.emplace_back(&entry);
  }
  // Three factors make 3 * 80 + 20 = 260.
  GetNode().SetHeight(kEntryHeight * static_cast<float>(factors.size()) + kListPadding);
}

void FactorSelection::OnSelect(int index) {
  for (int other = 0; other < std::ssize(lst_select_item_); ++other) {
    if (lst_select_item_[other]) lst_select_item_[other]->Child("ObjIsOn").SetActive(other == index);
  }
  if (select_callback_) select_callback_(index);
}

}  // namespace coral
