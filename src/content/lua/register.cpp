#include "content/lua/register.h"

#include "content/lua/download_lua_behaviour.h"
#include "content/lua/lua_behaviours.h"
#include "content/lua/qel_main.h"

namespace coral {

void RegisterContentLua() {
  using namespace qel_extension;
  RegisterComponents<QelMain, OvixClickLuaBehaviour, OvixOnBeginDragLuaBehaviour, OvixOnDragLuaBehaviour,
                     OvixOnEndDragLuaBehaviour, OvixPointerDownLuaBehaviour, OvixPointerEnterLuaBehaviour,
                     OvixPointerExitLuaBehaviour, OvixPointerUpLuaBehaviour, ColliderLuaBehaviour, DestroyLuaBehaviour,
                     UpdateLuaBehaviour, DownloadLuaBehaviour>();
}

}  // namespace coral
