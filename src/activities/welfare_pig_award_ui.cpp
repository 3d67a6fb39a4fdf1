/*
 * Takes the run's results as the first open parameter, then lets a task add one row per pig and
 * write the total last. SetUI has to run before OnStart, since the task takes the list over as it
 * starts.
 */
#include "activities/welfare_pig_award_ui.h"

#include "activities/pig_rules.h"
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
  row.SetText("Font", vorn_helper::NumberFormat(welfare, 2, false));
  row.Button("PigIcon").SetInteractable(pig_rules::ResultIsGolden(star));
  Node& stars = row.Child("StarRoot");
  for (int index = 0; index < stars.ChildCount(); ++index) {
    stars.ChildAt(index).SetActive(pig_rules::ResultStarShown(star, index));
  }
}

}  // namespace

void WelfarePigAwardUI::SetUI(const Value& params) {
  // Any other kind of parameter leaves the list empty, so no rows appear and the total is that of
  // an empty run.
  if (params.At(0).GetKind() == Value::Kind::List) results_ = params.At(0).AsList();
}

void WelfarePigAwardUI::OnStart() { StartTask(FillResults()); }

Task WelfarePigAwardUI::FillResults() {
  std::vector<int64_t> welfare;
  Node& content = Child("Content");
  // The task owns the list across its waits, and the member is left empty.
  const ValueList results = std::exchange(results_, {});
  for (const Value& entry : results) {
    Node& row = CellTemplate(PrefabAbove(content, "awardItem")).Instantiate(content);
    DrawResult(row.GetOrAdd<Panel>(), entry);
    welfare.push_back(entry["welfare"].AsInt64());
    co_await Seconds(kRowSeconds);
  }
  SetText("TxtTotal", vorn_helper::NumberFormat(pig_rules::RunTotal(welfare), 2, false));
}

}  // namespace coral
