// What signing in needs of the layers above it. Each connects its own through Service.
#pragma once

namespace coral {

// The root of the content framework, which the editor's start sets going only after the login.
class ContentStarter {
 public:
  virtual ~ContentStarter() = default;
  virtual void StartContent() = 0;
};

// The hall's data hub, which must not keep one player's vault password for the next.
class VaultPasswordKeeper {
 public:
  virtual ~VaultPasswordKeeper() = default;
  virtual void ForgetVaultPassword() = 0;
};

}  // namespace coral
