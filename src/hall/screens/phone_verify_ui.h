// The popup that asks for an SMS code sent to the bound phone and hands it to whoever opened it: the code on
// confirmation, the empty text when the player closes it, by its button or by the back key.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/ui/base_ui.h"

namespace coral {

class PhoneVerifyUI final : public BaseUI {
 public:
  // Opened with {"Callback": Value::Of(CodeCallback)}.
  using CodeCallback = std::function<void(const std::string& code)>;

  // The number with the six characters from the fourth on hidden, as many of them as the number has.
  static std::string MaskPhone(std::string_view phone);

 private:
  // Above the profile and the phone binding, which open it.
  int UIOrder() const override { return kAboveBinding; }
  static constexpr int kAboveBinding = 22;

  void SetUI(const Value& params) override;
  void OnStart() override;
  void OnUpdate(float seconds) override;
  void OnRelease() override;
  void Confirm();
  // Calls the opener at most once.
  void Answer(const std::string& code);

  CodeCallback callback_;
  bool answered_ = false;
};

}  // namespace coral
