// The list of features. Hooks run in this order.
#include "sandbox/features/login.h"
#include "sandbox/features/mail.h"
#include "sandbox/features/rankings.h"

namespace coral::sandbox {

void AddAllFeatures(Sandbox& sandbox) {
  sandbox.Add<LoginFeature>();
  sandbox.Add<MailFeature>();
  sandbox.Add<RankingsFeature>();
  // One feature a line.
}

}  // namespace coral::sandbox
