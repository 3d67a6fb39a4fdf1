/*
 * Marks the stored style's toggle and, on confirmation, stores the chosen one.
 */
#include "account/screens/style_ui.h"

#include "account/stored_keys.h"
#include "framework/core/sys_defines.h"
#include "platform/platform.h"

namespace coral {

void StyleUI::OnStart() {
  const Node& styles = Child("toggles");
  // With three toggles, 0 to 2 are kept, while -1 or 3 becomes 0.
  const int stored = Platform::Get().Prefs().GetInt(kHallStyleKey);
  // A style that has no toggle has no lobby either.
  Sys().hall_style = stored >= 0 && stored < styles.ChildCount() ? stored : 0;
  Toggle(styles.ChildAt(Sys().hall_style)).SetIsOn(true);
  OnClick("btnSure", &StyleUI::KeepChoice);
}

void StyleUI::KeepChoice() {
  for (const Ref<Node>& style : Child("toggles").Children()) {
    // The style is the toggle's place among its siblings, so reordering them changes what a stored
    // number means.
    if (Toggle(style).IsOn()) Sys().hall_style = style->SiblingIndex();
  }
  Platform::Get().Prefs().SetInt(kHallStyleKey, Sys().hall_style);
  CloseUI();
}

}  // namespace coral
