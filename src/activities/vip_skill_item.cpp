/*
 * Builds the picture's path from the icon's bare name.
 */
#include "activities/vip_skill_item.h"

#include <string>

namespace coral {

void VIPSkillItem::SetItemView(std::string_view icon_name) {
  Image("Icon").SetPicture("UI/Icon/Item/" + std::string(icon_name));
}

}  // namespace coral
