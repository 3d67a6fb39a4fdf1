/*
 * Fills the announcement's three labels from its parameters; a date that does not parse is shown
 * as it came.
 */
#include "framework/ui/notices/notice_ui.h"

#include "base/date_time.h"

namespace coral {

void NoticeUI::SetUI(const Value& params) {
  SetText("txtNoticTitle", params.At(0));
  SetText("txtContent", params.At(1));
  const std::string time = params.At(2).AsString();
  const auto date = DateTime::Parse(time);
  SetText("txtTime", date ? date->ToString("yyyy年MM月dd日") : time);
}

}  // namespace coral
