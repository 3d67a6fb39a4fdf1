#include "framework/core/module_manager.h"

#include <gtest/gtest.h>

#include "framework/core/sys_defines.h"

namespace coral {
namespace {

struct Counts {
  int loads = 0;
  int releases = 0;
};
Counts counts;

class LoginModule final : public BaseModule {
  void OnLoad() override { ++counts.loads; }
  void OnRelease() override { ++counts.releases; }
};
class FishingRoomModule final : public BaseModule {};
class MessageBoxLikeModule final : public BaseModule {};

class Modules : public testing::Test {
 protected:
  Modules() { counts = {}; }
  ~Modules() override { ShutDownSingletons(); }
};

TEST_F(Modules, LoadAndReleaseEachHappenOnceAndTheFirstOfATypeStays) {
  ModuleManager& registry = ModuleManager::Instance();
  LoginModule& login = registry.LoadModule<LoginModule>();
  login.Load();
  EXPECT_EQ(login.State(), EnumObjectState::Ready);
  EXPECT_TRUE(login.HasRegistered());

  const auto second = std::make_shared<LoginModule>();
  second->Load();
  EXPECT_EQ(registry.Get<LoginModule>(), &login);
  EXPECT_FALSE(second->HasRegistered());

  login.SetAutoRegister(false);
  EXPECT_TRUE(login.AutoRegister()) << "fixed while registered";
  registry.UnRegister(login);
  EXPECT_EQ(registry.Get<LoginModule>(), nullptr);
  EXPECT_EQ(counts.loads, 2);
  EXPECT_EQ(counts.releases, 1);
  second->Release();
  second->Release();
  EXPECT_EQ(counts.releases, 2);
}

TEST_F(Modules, TheLaunchLeavesOutTheFishingModulesForTheEditorsOtherGames) {
  ModuleManager& registry = ModuleManager::Instance();
  registry.SetLaunchList(ModuleManager::ListOf<LoginModule>(), ModuleManager::ListOf<FishingRoomModule>());
  Sys().is_game_editor = true;
  Sys().game_group_id = 2;
  registry.RegisterAllModules();
  EXPECT_NE(registry.Get<LoginModule>(), nullptr);
  EXPECT_EQ(registry.Get<FishingRoomModule>(), nullptr);
  Sys().game_group_id = SysDefines::kGroupIdFish;
  registry.RegisterAllModules();
  EXPECT_NE(registry.Get<FishingRoomModule>(), nullptr);
  EXPECT_EQ(counts.loads, 1);
  EXPECT_THROW(registry.Require<MessageBoxLikeModule>(), std::logic_error);
}

TEST_F(Modules, AStateChangeIsHeardWithTheNewAndTheOldState) {
  const auto module = std::make_shared<LoginModule>();
  std::vector<std::pair<EnumObjectState, EnumObjectState>> changes;
  Object observer;
  module->state_changed.Connect(
      observer, [&](Object&, EnumObjectState now, EnumObjectState before) { changes.emplace_back(now, before); });
  module->Load();
  module->Release();
  EXPECT_EQ(changes, (std::vector<std::pair<EnumObjectState, EnumObjectState>>{
                         {EnumObjectState::Loading, EnumObjectState::Initial},
                         {EnumObjectState::Ready, EnumObjectState::Loading},
                         {EnumObjectState::Disabled, EnumObjectState::Ready}}));
}

TEST(Singletons, ASecondInstanceIsRefused) {
  struct Lonely final : Singleton<Lonely> {};
  Lonely::Instance();
  EXPECT_THROW(Lonely(), SingletonException);
  ShutDownSingletons();
}

}  // namespace
}  // namespace coral
