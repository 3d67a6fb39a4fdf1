#include "content/assets/script_host.h"

#include "base/log.h"
#include "content/assets/context.h"

namespace coral {

void RunHallScript(std::string_view script) {
  const Ref<ScriptHost>& host = Context::Hall().lua_client;
  if (!host) {
    log::Error("the hall has no script host to run {0}", script);
    return;
  }
  try {
    host->DoString(script);
  } catch (const std::exception& error) {
    log::Error("the hall's script {0} failed: {1}", script, error.what());
  }
}

}  // namespace coral
