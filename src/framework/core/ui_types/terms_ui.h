// The screen types of src/account/screens/terms_ui.h, for the code that opens or awaits those screens without including
// them. Scripts know a type by its number, which never changes.
#pragma once

#include "framework/core/enum_ui_type.h"

namespace coral::enum_ui_type {

inline constexpr UIType UserAgreementUI{67};
inline constexpr UIType PrivacyGuidelinesUI{68};

}  // namespace coral::enum_ui_type
