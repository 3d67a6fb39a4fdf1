#include "activities/welfare_pig_award_ui.h"

#include "activities/task_rows.h"
#include "framework/ui/lists/fill_list.h"
#include "framework/ui/screen_kit.h"
#include "framework/ui/vorn_helper.h"

namespace coral {
namespace {

constexpr double kRowSeconds = 0.1;

void DrawResult(Panel& row, const Value& entry) {
  const int64_t welfare = entry["welfare"].AsInt64();
  const int star = entry["star"].AsInt();
  row.SetText("Font", VornHelper::NumberFormat(welfare, 2, false));
  const bool golden = star > WelfarePigAwardUI::kStarsOfGoldenPig;
  row.Button("PigIcon").SetInteractable(golden);
  Node& stars = row.Child("StarRoot");
  for (int index = 0; index < stars.ChildCount(); ++index) stars.ChildAt(index).SetActive(!golden && star >= index);
}

}  // namespace

void WelfarePigAwardUI::SetUI(const Value& params) {
  if (params.At(0).GetKind() == Value::Kind::List) results_ = params.At(0).AsList();
}

void WelfarePigAwardUI::OnStart() { StartTask(FillResults()); }

Task WelfarePigAwardUI::FillResults() {
  int64_t total = 0;
  Node& content = Child("Content");
  const ValueList results = std::exchange(results_, {});
  for (const Value& entry : results) {
    Node& row = CellTemplate(PrefabAbove(content, "awardItem")).Instantiate(content);
    DrawResult(row.GetOrAdd<Panel>(), entry);
    total += entry["welfare"].AsInt64();
    co_await Seconds(kRowSeconds);
  }
  SetText("TxtTotal", VornHelper::NumberFormat(total, 2, false));
}

}  // namespace coral
