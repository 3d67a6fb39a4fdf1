/*
 * Checks how modules are loaded, registered, released and destroyed, and in what order. Load takes
 * a module through Loading to Ready and enters it in the ModuleManager if its type has no entry
 * yet; Release disables it and takes it out again. The module types here report through the
 * file-level counts and ends, which are reset before a test relies on them. The last test turns to
 * the Singleton base that such registries rest on.
 */
#include "framework/core/module_manager.h"

#include <gtest/gtest.h>

#include "framework/core/sys_defines.h"

namespace coral {
namespace {

struct Counts {
  int loads = 0;
  int releases = 0;
};
// Outside the fixture because LoadModule creates the module itself, which leaves a test no way to
// hand it a counter.
Counts counts;

class LoginModule final : public BaseModule {
  void OnLoad() override { ++counts.loads; }
  void OnRelease() override { ++counts.releases; }
};
class FishingRoomModule final : public BaseModule {};
// Appears in neither launch list, so Require has a type to ask for that is not registered.
class MessageBoxLikeModule final : public BaseModule {};

class Modules : public testing::Test {
 protected:
  Modules() { counts = {}; }
  ~Modules() override { ShutDownSingletons(); }
};

TEST_F(Modules, LoadAndReleaseEachHappenOnceAndTheFirstOfATypeStays) {
  ModuleManager& registry = ModuleManager::Instance();
  LoginModule& login = registry.LoadModule<LoginModule>();
  // Already loaded by LoadModule, so this does nothing. The 2 loads counted below are one for
  // login and one for second.
  login.Load();
  EXPECT_EQ(login.State(), EnumObjectState::Ready);
  EXPECT_TRUE(login.HasRegistered());

  const auto second = std::make_shared<LoginModule>();
  // OnLoad runs for this one too, but the place of its type is taken, so it stays outside the
  // registry.
  second->Load();
  EXPECT_EQ(registry.Get<LoginModule>(), &login);
  EXPECT_FALSE(second->HasRegistered());

  login.SetAutoRegister(false);
  EXPECT_TRUE(login.AutoRegister()) << "fixed while registered";
  // Unregistering also releases the module, hence the 1 release below. The login reference is not
  // used after this, as the registry may have held the last owner.
  registry.UnRegister(login);
  EXPECT_EQ(registry.Get<LoginModule>(), nullptr);
  EXPECT_EQ(counts.loads, 2);
  EXPECT_EQ(counts.releases, 1);
  second->Release();
  // A repeated release does nothing: the count ends at 2, one for each module.
  second->Release();
  EXPECT_EQ(counts.releases, 2);
}

TEST_F(Modules, TheLaunchLeavesOutTheFishingModulesForTheEditorsOtherGames) {
  ModuleManager& registry = ModuleManager::Instance();
  // The second list holds the modules that depend on the game group. In the editor with group 2
  // they are left out; with kGroupIdFish they are registered as well.
  registry.SetLaunchList(ModuleManager::ListOf<LoginModule>(), ModuleManager::ListOf<FishingRoomModule>());
  Sys().is_game_editor = true;
  Sys().game_group_id = 2;
  registry.RegisterAllModules();
  EXPECT_NE(registry.Get<LoginModule>(), nullptr);
  EXPECT_EQ(registry.Get<FishingRoomModule>(), nullptr);
  Sys().game_group_id = SysDefines::kGroupIdFish;
  // Running the launch again leaves LoginModule as it is, so its load count stays at 1.
  registry.RegisterAllModules();
  EXPECT_NE(registry.Get<FishingRoomModule>(), nullptr);
  EXPECT_EQ(counts.loads, 1);
  // Get answers null for a type that is not registered, whereas Require throws.
  EXPECT_THROW(registry.Require<MessageBoxLikeModule>(), std::logic_error);
}

TEST_F(Modules, AStateChangeIsHeardWithTheNewAndTheOldState) {
  const auto module = std::make_shared<LoginModule>();
  std::vector<std::pair<EnumObjectState, EnumObjectState>> changes;
  Object observer;
  module->state_changed.Connect(
      observer, [&](Object&, EnumObjectState now, EnumObjectState before) { changes.emplace_back(now, before); });
  // Load makes two changes, by way of Loading, and Release makes one.
  module->Load();
  module->Release();
  EXPECT_EQ(changes, (std::vector<std::pair<EnumObjectState, EnumObjectState>>{
                         {EnumObjectState::Loading, EnumObjectState::Initial},
                         {EnumObjectState::Ready, EnumObjectState::Loading},
                         {EnumObjectState::Disabled, EnumObjectState::Ready}}));
}

// What a module's end undoes, and the order in which the registry ends them: all at once front first, at its own end
// the last loaded first, as a module may rely on those loaded before it.
std::vector<std::string> ends;

// Records its release and its destruction separately, so a test can tell whether OnRelease ran
// before the module went.
class Hub final : public BaseModule {
 public:
  ~Hub() override { ends.emplace_back("hub gone"); }
  void OnLoad() override {
    // Bound through the module, so the binding ends at release without OnRelease having to remove
    // it.
    Listen("CLIENT_SIGNED_SHOW", [this] { ++heard; });
  }
  void OnRelease() override { ends.emplace_back("hub released"); }
  void OnStateChanged(EnumObjectState state, EnumObjectState) override { states.push_back(state); }
  int heard = 0;
  std::vector<EnumObjectState> states;
};
class Room final : public BaseModule {
 public:
  ~Room() override { ends.emplace_back("room gone"); }
  void OnRelease() override { ends.emplace_back("room released"); }
};

TEST_F(Modules, AReleasedModuleLeavesTheRegistryAndTheBusAndMayBeLoadedAgain) {
  ends.clear();
  const auto hub = std::make_shared<Hub>();
  hub->Load();
  EXPECT_EQ(ModuleManager::Instance().Get<Hub>(), hub.get());
  MessageCenter::Instance().SendMessage("CLIENT_SIGNED_SHOW");
  hub->Release();
  MessageCenter::Instance().SendMessage("CLIENT_SIGNED_SHOW");
  EXPECT_EQ(hub->heard, 1) << "its listeners end with it";
  EXPECT_EQ(ModuleManager::Instance().Get<Hub>(), nullptr);
  EXPECT_FALSE(hub->HasRegistered());
  EXPECT_TRUE(hub->AutoRegister());
  EXPECT_EQ(hub->states, (std::vector{EnumObjectState::Loading, EnumObjectState::Ready, EnumObjectState::Disabled}));

  // Another of its type takes its place.
  const auto again = std::make_shared<Hub>();
  // hub still exists at this point, so it was the release, not its destruction, that freed the
  // place for another Hub.
  again->Load();
  EXPECT_EQ(ModuleManager::Instance().Get<Hub>(), again.get());
  EXPECT_TRUE(again->HasRegistered());
}

TEST_F(Modules, AllAtOnceEndsTheFirstLoadedFirstAndTheRegistrysEndTheLastFirst) {
  ends.clear();
  ModuleManager::Instance().LoadModule<Hub>();
  ModuleManager::Instance().LoadModule<Room>();
  // Finishes one module, release and then destruction, before it turns to the next.
  ModuleManager::Instance().UnRegisterAll();
  EXPECT_EQ(ends, (std::vector<std::string>{"hub released", "hub gone", "room released", "room gone"}));
  EXPECT_EQ(ModuleManager::Instance().Get<Hub>(), nullptr);
  EXPECT_EQ(ModuleManager::Instance().Get<Room>(), nullptr);

  ends.clear();
  ModuleManager::Instance().LoadModule<Hub>();
  ModuleManager::Instance().LoadModule<Room>();
  // No "released" entries appear this way: the registry's end destroys the modules without calling
  // OnRelease. Work that must also happen at shutdown cannot rely on OnRelease alone.
  ShutDownSingletons();
  EXPECT_EQ(ends, (std::vector<std::string>{"room gone", "hub gone"}));
}

TEST(Singletons, ASecondInstanceIsRefused) {
  struct Lonely final : Singleton<Lonely> {};
  // Creates the one instance first; the direct construction below is refused because of it.
  Lonely::Instance();
  EXPECT_THROW(Lonely(), SingletonException);
  // Called by hand, since this test does not use the fixture that would do it.
  ShutDownSingletons();
}

}  // namespace
}  // namespace coral
