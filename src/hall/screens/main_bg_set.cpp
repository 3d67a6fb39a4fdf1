/*
 * Turns on the child at the hall style's index; a style outside the children turns on none.
 */
#include "hall/screens/main_bg_set.h"

#include "engine/node.h"
#include "framework/core/sys_defines.h"

namespace coral {

void MainBgSet::Awake() {
  const int style = Sys().hall_style;
  if (style >= 0 && style < GetNode().ChildCount()) GetNode().ChildAt(style).SetActive(true);
}

}  // namespace coral
