// The chairman's list of those who applied to the guild, to accept or refuse one or all. The server takes one
// applicant a request, so a sequence sends them one after another, each once the last has been answered.
#pragma once

#include <vector>

#include "engine/task.h"
#include "framework/ui/base_ui.h"

namespace coral {

class GuildApplicationListUI final : public BaseUI {
 public:
  static constexpr int32_t kAgree = 1;
  static constexpr int32_t kDeny = 0;

  bool IsHandling() const { return is_handling_; }

 private:
  void OnStart() override;
  void OnBtnRelease() override;

  void OnJoinListRefresh();
  void OnAll(int32_t agree);
  void OnTryHandle(const Message& message);
  Task HandleAll();

  bool is_handling_ = false;
  std::vector<int32_t> try_handle_ids_;
  int32_t try_handle_agree_ = kDeny;
  bool is_handle_reqing_ = false;
};

}  // namespace coral
