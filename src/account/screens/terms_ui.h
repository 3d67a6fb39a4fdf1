// The user agreement and the privacy guidelines, which only show their templates' texts.
#pragma once

#include "framework/ui/base_ui.h"

namespace coral {

class UserAgreementUI final : public BaseUI {};
class PrivacyGuidelinesUI final : public BaseUI {};

}  // namespace coral
