#include "activities/factor_selection.h"

#include "activities/task_rows.h"

namespace coral {

void FactorSelection::Rebuild(const std::vector<int64_t>& factors, int64_t current) {
  for (const Ref<Node>& entry : lstSelectItem_) {
    if (entry) entry->Destroy();
  }
  lstSelectItem_.clear();
  Node& grid = Child("Grid");
  for (int index = 0; index < std::ssize(factors); ++index) {
    Node& entry = CellTemplate(PrefabAbove(grid, "rateSelectItem")).Instantiate(grid);
    Panel& cell = entry.GetOrAdd<Panel>();
    cell.SetText("FontNotOn", factors[index]);
    cell.SetText("ObjIsOn/FontIsOn", factors[index]);
    cell.Show("ObjIsOn", factors[index] == current);
    OnClick(entry, [this, index] { OnSelect(index); });
    lstSelectItem_.emplace_back(&entry);
  }
  GetNode().SetHeight(kEntryHeight * static_cast<float>(factors.size()) + kListPadding);
}

void FactorSelection::OnSelect(int index) {
  for (int other = 0; other < std::ssize(lstSelectItem_); ++other) {
    if (lstSelectItem_[other]) lstSelectItem_[other]->Child("ObjIsOn").SetActive(other == index);
  }
  if (selectCallback_) selectCallback_(index);
}

}  // namespace coral
