#include "content/lua/lua_bindings.h"

#include <filesystem>

#include "base/format.h"
#include "base/json.h"
#include "content/assets/asset.h"
#include "content/assets/asset_config.h"
#include "content/assets/asset_loader.h"
#include "content/assets/bundle_manager.h"
#include "content/assets/content_root.h"
#include "content/assets/context.h"
#include "content/assets/script_host.h"
#include "content/lua/download_lua_behaviour.h"
#include "content/lua/lua_behaviours.h"
#include "content/lua/lua_types.h"
#include "content/tables/table_load_helper.h"
#include "content/update/app_root.h"
#include "engine/clip_player.h"
#include "engine/ease.h"
#include "engine/engine.h"
#include "engine/game_time.h"
#include "engine/template.h"
#include "engine/trigger.h"
#include "engine/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "framework/core/message.h"
#include "framework/core/message_center.h"
#include "framework/core/service.h"
#include "framework/core/sys_defines.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/vorn_helper.h"
#include "net/net_binary_reader_proxy.h"
#include "net/net_binary_writer_proxy.h"
#include "net/net_interfaces.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace coral::lua {
namespace {

using namespace qel_extension;

// A widget that the node must have.
template <class W>
auto Widget() {
  return [](Node& node) -> W& { return node.Require<W>(); };
}

template <class B>
void BindScriptBehaviour(std::string_view name) {
  Bind<B>(name)
      .template Base<Component>()
      .Static("Bind", [](Node& node, Table self) -> B& { return B::Bind(node, std::move(self)); })
      .Static("Remove", [](Node* node) { B::Remove(node); })
      .Static("RemoveBehaviour", [](B* behaviour) { B::Remove(behaviour); });
}

// Bind takes a script table or a plain function: one Lua function serves both.
template <class B>
void BindPointerBehaviour(std::string_view name) {
  Bind<B>(name)
      .template Base<Component>()
      .RawStatic("Bind",
                 [](lua_State* state) {
                   Node& node = *static_cast<Node*>(PointerAt(state, 1, typeid(Node)));
                   B& made = lua_isfunction(state, 2) ? B::Bind(node, Conv<Function>::Get(state, 2))
                                                      : B::Bind(node, Conv<Table>::Get(state, 2));
                   return PushResult<B&>(state, made);
                 })
      .Static("Remove", [](Node* node) { B::Remove(node); })
      .Static("RemoveBehaviour", [](B* behaviour) { B::Remove(behaviour); });
}

struct TimeTag {};
struct VornHelperTag {};
struct GameTag {};
struct JsonTag {};

// A template from the running inner game's archives, else from the hall's resources.
std::shared_ptr<const Template> LoadPrefab(lua_State* state, const std::string& path);

}  // namespace

void BindEngineTypes() {
  Bind<Vec2>("Vector2")
      .Static("New", [](float x, float y) { return Vec2(x, y); })
      .Property(
          "x", [](Vec2& v) { return v.x; }, [](Vec2& v, float x) { v.x = x; })
      .Property(
          "y", [](Vec2& v) { return v.y; }, [](Vec2& v, float y) { v.y = y; })
      .Method("Add", [](Vec2& a, Vec2& b) { return a + b; })
      .Method("Scale", [](Vec2& a, float by) { return a * by; })
      .Method("Magnitude", [](Vec2& a) { return glm::length(a); });
  Bind<Vec3>("Vector3")
      .Static("New", [](float x, float y, float z) { return Vec3(x, y, z); })
      .Property(
          "x", [](Vec3& v) { return v.x; }, [](Vec3& v, float x) { v.x = x; })
      .Property(
          "y", [](Vec3& v) { return v.y; }, [](Vec3& v, float y) { v.y = y; })
      .Property(
          "z", [](Vec3& v) { return v.z; }, [](Vec3& v, float z) { v.z = z; })
      .Method("Add", [](Vec3& a, Vec3& b) { return a + b; });

  Bind<Object>("Object");
  Bind<Node>("Node")
      .Base<Object>()
      .Static("Create", [](const std::string& name, Node* parent) -> Node& { return Node::Create(name, parent); })
      .Property("name", &Node::Name, [](Node& node, const std::string& name) { node.SetName(name); })
      .Property("tag", &Node::Tag, [](Node& node, const std::string& tag) { node.SetTag(tag); })
      // The one member that a destroyed node answers.
      .RawMethod("IsAlive",
                 [](lua_State* state) {
                   Holder* holder = HolderAt(state, 1);
                   lua_pushboolean(state, holder && holder->AsObject() != nullptr);
                   return 1;
                 })
      .Method("SetActive", &Node::SetActive)
      .Method("ActiveSelf", &Node::ActiveSelf)
      .Method("ActiveInHierarchy", &Node::ActiveInHierarchy)
      .Method("Destroy", &Node::Destroy)
      .Method("Parent", &Node::Parent)
      .Method("SetParent", [](Node& node, Node& parent) { node.SetParent(parent); })
      .Method("ChildCount", &Node::ChildCount)
      .Method("ChildAt", &Node::ChildAt)
      .Method("Find", [](Node& node, const std::string& path) { return node.FindDeep(path); })
      .Method("Child", &Node::Child)
      .Method("LocalPosition", &Node::LocalPosition)
      .Method("SetLocalPosition", [](Node& node, float x, float y) { node.SetLocalPosition(Vec2(x, y)); })
      .Method("LocalScale", &Node::LocalScale)
      .Method("SetLocalScale", [](Node& node, float scale) { node.SetLocalScale(scale); })
      .Method("SetLocalAngle", &Node::SetLocalAngle)
      .Method("Alpha", &Node::Alpha)
      .Method("SetAlpha", &Node::SetAlpha)
      .Method("Size", &Node::Size)
      .Method("SetSortingOrder", &Node::SetSortingOrder)
      .Method("GetLabel", Widget<ui::Label>())
      .Method("GetImage", Widget<ui::Image>())
      .Method("GetButton", Widget<ui::Button>())
      .Method("GetToggle", Widget<ui::Toggle>())
      .Method("GetInputField", Widget<ui::InputField>())
      .Method("GetClips", Widget<ClipPlayer>())
      // Tweens that end with the node.
      .Method("DOMove", [](Node& node, float x, float y,
                           float seconds) { return Animator(node, node).MoveLocal(Vec2(x, y), seconds); })
      .Method("DOScale", [](Node& node, float to, float seconds) { return Animator(node, node).Scale(to, seconds); })
      .Method("DOFade", [](Node& node, float to, float seconds) { return Animator(node, node).Fade(to, seconds); })
      .Method("DORotate", [](Node& node, float degrees,
                             float seconds) { return Animator(node, node).Rotate(Vec3(0, 0, degrees), seconds); })
      .Method("DOPunchScale", [](Node& node, float punch,
                                 float seconds) { return Animator(node, node).PunchScale(Vec3(punch), seconds); })
      .Method("DOKill", [](Node& node) { Animator(node, node).KillAll(); });

  Bind<Component>("Component")
      .Base<Object>()
      .Method("GetNode", &Component::GetNode)
      .Method("Enabled", &Component::Enabled);
  Bind<ui::Label>("Label")
      .Base<Component>()
      .Method("SetText", &ui::Label::SetText)
      .Method("SetFontSize", &ui::Label::SetFontSize);
  Bind<ui::Image>("Image")
      .Base<Component>()
      .Method("SetPicture", &ui::Image::SetPicture)
      .Method("SetFillAmount", &ui::Image::SetFillAmount)
      .Method("SetNativeSize", &ui::Image::SetNativeSize);
  Bind<ui::Button>("Button").Base<Component>();
  Bind<ui::Toggle>("Toggle")
      .Base<Component>()
      .Method("IsOn", &ui::Toggle::IsOn)
      .Method("SetIsOn", &ui::Toggle::SetIsOn);
  Bind<ui::InputField>("InputField")
      .Base<Component>()
      .Method("Text", &ui::InputField::Text)
      .Method("SetText", &ui::InputField::SetText);
  // The skeletal-animation graphic of the UI: named clips.
  Bind<ClipPlayer>("ClipPlayer")
      .Base<Component>()
      .Method("Play", [](ClipPlayer& clips, const std::string& name, bool loop) { return clips.Play(name, loop); })
      .Method("Stop", &ClipPlayer::Stop)
      .Method("IsPlaying", &ClipPlayer::IsPlaying);
  Bind<Trigger>("Collider").Base<Component>();

  Bind<PointerEvent>("PointerEventData")
      .Property("pointerId", [](PointerEvent& event) { return event.pointer_id; })
      .Property("position", [](PointerEvent& event) { return event.position; })
      .Property("pressPosition", [](PointerEvent& event) { return event.press_position; })
      .Property("delta", [](PointerEvent& event) { return event.delta; })
      .Property("clickCount", [](PointerEvent& event) { return event.click_count; });

  Bind<Template>("Prefab")
      .Property("name", &Template::Name)
      .Method("Instantiate", [](Template& made, Node* parent) -> Node& { return made.Instantiate(parent); });
  Bind<TimeTag>("Time")
      .Static("time", []() { return game_time::Now(); })
      .Static("deltaTime", []() { return game_time::Delta(); })
      .Static("frameCount", []() { return game_time::FrameCount(); });
}

void BindTweenTypes() {
  Bind<Tween>("Tween")
      .Method("SetEase", [](Tween& tween, int ease) { return tween.SetEase(static_cast<Ease>(ease)); })
      .Method("SetDelay", &Tween::SetDelay)
      .Method("SetLoops",
              [](Tween& tween, int loops, int type) { return tween.SetLoops(loops, static_cast<LoopType>(type)); })
      .Method("SetRelative", &Tween::SetRelative)
      .Method("From", &Tween::From)
      .Method("OnComplete",
              [](Tween& tween, std::function<void()> callback) { return tween.OnComplete(std::move(callback)); })
      .Method("OnUpdate",
              [](Tween& tween, std::function<void()> callback) { return tween.OnUpdate(std::move(callback)); })
      .Method("Append", &Tween::Append)
      .Method("Join", &Tween::Join)
      .Method("AppendInterval", &Tween::AppendInterval)
      .Method("AppendCallback",
              [](Tween& tween, std::function<void()> callback) { return tween.AppendCallback(std::move(callback)); })
      .Method("Play", &Tween::Play)
      .Method("Pause", &Tween::Pause)
      .Method("Restart", &Tween::Restart)
      .Method("Complete", &Tween::Complete)
      .Method("Kill", &Tween::Kill)
      .Method("IsPlaying", &Tween::IsPlaying)
      .Method("IsComplete", &Tween::IsComplete)
      .Static("Sequence", [](Node& owner) { return Tween::Sequence(owner); });
  Bind<Ease>("Ease")
      .Constant("Linear", static_cast<int>(Ease::Linear))
      .Constant("InQuad", static_cast<int>(Ease::InQuad))
      .Constant("OutQuad", static_cast<int>(Ease::OutQuad))
      .Constant("InOutQuad", static_cast<int>(Ease::InOutQuad))
      .Constant("OutCubic", static_cast<int>(Ease::OutCubic))
      .Constant("InOutSine", static_cast<int>(Ease::InOutSine))
      .Constant("OutBack", static_cast<int>(Ease::OutBack))
      .Constant("OutBounce", static_cast<int>(Ease::OutBounce));
  Bind<LoopType>("LoopType")
      .Constant("Restart", static_cast<int>(LoopType::Restart))
      .Constant("Yoyo", static_cast<int>(LoopType::Yoyo))
      .Constant("Incremental", static_cast<int>(LoopType::Incremental));
}

void BindContentTypes() {
  // Scripts reach the content root through its service, whichever object serves it.
  Bind<IContentRoot>("AppRoot")
      .Static("Get", []() -> IContentRoot& { return ContentRoot(); })
      .Static("IsRunInHall", [] { return AppRoot::IsRunInHall(); })
      .Method("HallToGame", &IContentRoot::HallToGame)
      .Method("GameToHall", &IContentRoot::GameToHall)
      .Method("CurGameId", &IContentRoot::CurGameId)
      .Method("IsInnerGameRunning", &IContentRoot::IsInnerGameRunning)
      .Method("ForceQuit", [](IContentRoot&) { AppRoot::Get().ForceQuit(); });
  Bind<Context>("Context")
      .Base<Object>()
      .Static("Hall", []() -> Context& { return Context::Hall(); })
      .Static("Game", []() -> Context& { return Context::Game(); })
      .Property("LuaClient", [](Context& context) { return context.lua_client; })
      .Property("Loader", [](Context& context) { return context.loader; })
      .Property("BundleMgr", [](Context& context) { return context.bundle_mgr; })
      .Property("Config", [](Context& context) { return context.config; });
  Bind<AssetLoader>("AssetLoader")
      .Method("LoadText",
              [](AssetLoader& loader, const std::string& asset_path) -> std::optional<std::string> {
                const auto text = loader.LoadAsset<TextAsset>(asset_path, false);
                if (!text) return std::nullopt;
                return text->bytes;
              })
      .Method("LoadPrefab", [](AssetLoader& loader, const std::string& asset_path) {
        return loader.LoadAsset<Template>(asset_path, true);
      });
  Bind<BundleManager>("BundleManager")
      .Property("NameEN", &BundleManager::name_en)
      .Method("GetAssetBundleName", &BundleManager::GetAssetBundleName)
      .Method("GetAssetBundleHashName", &BundleManager::GetAssetBundleHashName);
  Bind<AssetConfig>("AssetConfig").Method("IsUpdate", &AssetConfig::IsUpdate);
  Bind<ScriptHost>("QelMain").Base<Component>().Method("DoString", &ScriptHost::DoString);
  // It needs the calling environment, which a plain signature does not see.
  Bind<GameTag>("Game").RawStatic("LoadPrefab", [](lua_State* state) {
    return PushResult(state, LoadPrefab(state, Conv<std::string>::Get(state, 1)));
  });
}

void BindHallTypes() {
  Bind<Message>("Message")
      .Property("Name", &Message::name)
      .Property("Sender", &Message::sender)
      .Property("Content", &Message::content)
      .Method("Get", [](Message& message, const std::string& key) { return message[key]; })
      .Static("Send", [](const std::string& name, Value content) { Bus().SendMessage(name, {}, std::move(content)); });
  Bind<SysDefines>("SysDefines")
      .Constant("ZoneId", SysDefines::kZoneId)
      .Constant("Version", SysDefines::kVersion)
      .Constant("UIPREFAB", std::string(SysDefines::kUiprefab))
      .Constant("AUDIO", std::string(SysDefines::kAudio));
  Bind<UIManager>("UIManager")
      .Static("Instance", []() -> UIManager& { return UI(); })
      .Method("OpenUI", [](UIManager& ui, int type) { ui.OpenUI(static_cast<UIType>(type)); })
      .Method("CloseUI", [](UIManager& ui, int type) { ui.CloseUI(static_cast<UIType>(type)); })
      .Method("FindUIByUIType", [](UIManager& ui, int type) { return ui.FindUIByUIType(static_cast<UIType>(type)); })
      .Method("BindLuaUIObject", &UIManager::BindLuaUIObject)
      .Method("CloseLuaUIObject", &UIManager::CloseLuaUIObject);
  Bind<GameController>("GameController")
      .Base<Component>()
      .Static("Instance", []() -> GameController& { return GameController::Instance(); })
      .Method("UIParent", &GameController::UIParent)
      .Method("UIEffect", &GameController::UIEffect)
      .Method("CreateHintMessage", &GameController::CreateHintMessage);
  Bind<VornHelperTag>("VornHelper")
      .Static("NumberFormat", [](int64_t number, int decimals) { return vorn_helper::NumberFormat(number, decimals); })
      .Static("NumberFormatCurrency", &vorn_helper::NumberFormatCurrency)
      .Static("GetStringlength", &vorn_helper::GetStringlength)
      .Static("LoadConfigByTableName",
              [](const std::string& table) { return TableLoadHelper::LoadConfigByTableName(table); });
}

void BindBehaviourTypes() {
  BindScriptBehaviour<UpdateLuaBehaviour>("QelExtension.UpdateLuaBehaviour");
  BindPointerBehaviour<OvixClickLuaBehaviour>("QelExtension.OvixClickLuaBehaviour");
  BindScriptBehaviour<DownloadLuaBehaviour>("QelExtension.DownloadLuaBehaviour");
  Bind<DownloadLuaBehaviour>("QelExtension.DownloadLuaBehaviour")
      .Method("StartDownload", &DownloadLuaBehaviour::StartDownload)
      .Method("StopDownload", &DownloadLuaBehaviour::StopDownload)
      .Method("Clear", &DownloadLuaBehaviour::Clear)
      .Method("GetRawRequest", &DownloadLuaBehaviour::GetRawRequest)
      .Method("GetDownloadLength", &DownloadLuaBehaviour::GetDownloadLength);
  BindPointerBehaviour<OvixOnBeginDragLuaBehaviour>("QelExtension.OvixOnBeginDragLuaBehaviour");
  BindPointerBehaviour<OvixOnDragLuaBehaviour>("QelExtension.OvixOnDragLuaBehaviour");
  BindPointerBehaviour<OvixOnEndDragLuaBehaviour>("QelExtension.OvixOnEndDragLuaBehaviour");
  BindScriptBehaviour<DestroyLuaBehaviour>("QelExtension.DestroyLuaBehaviour");
  BindScriptBehaviour<ColliderLuaBehaviour>("QelExtension.ColliderLuaBehaviour");
  BindPointerBehaviour<OvixPointerDownLuaBehaviour>("QelExtension.OvixPointerDownLuaBehaviour");
  BindPointerBehaviour<OvixPointerEnterLuaBehaviour>("QelExtension.OvixPointerEnterLuaBehaviour");
  BindPointerBehaviour<OvixPointerExitLuaBehaviour>("QelExtension.OvixPointerExitLuaBehaviour");
  BindPointerBehaviour<OvixPointerUpLuaBehaviour>("QelExtension.OvixPointerUpLuaBehaviour");
}

void BindSystemTypes() {
  // The files of the data folder. Relative names stay below it; no other part of the disk is reachable.
  struct FileTag {};
  struct DirectoryTag {};
  struct PathTag {};
  static const auto kInData = [](const std::string& name) {
    if (!IsSafeRelativePath(name))
      throw std::invalid_argument(Format("{0} is not a name within the data folder", name));
    return Platform::Get().DataFolder() / name;
  };
  Bind<FileTag>("File")
      .Static("Exists", [](const std::string& name) { return std::filesystem::is_regular_file(kInData(name)); })
      .Static("ReadAllText", [](const std::string& name) { return ReadFile(kInData(name)); })
      .Static("WriteAllText",
              [](const std::string& name, const std::string& text) { WriteFileAtomically(kInData(name), text); })
      .Static("Delete", [](const std::string& name) { std::filesystem::remove(kInData(name)); })
      .Static("Length", [](const std::string& name) -> int64_t {
        std::error_code error;
        const auto size = std::filesystem::file_size(kInData(name), error);
        return error ? -1 : static_cast<int64_t>(size);
      });
  Bind<DirectoryTag>("Directory")
      .Static("Exists", [](const std::string& name) { return std::filesystem::is_directory(kInData(name)); })
      .Static("CreateDirectory", [](const std::string& name) { std::filesystem::create_directories(kInData(name)); });
  Bind<PathTag>("Path")
      .Static("Combine", [](const std::string& a,
                            const std::string& b) { return (std::filesystem::path(a) / b).generic_string(); })
      .Static("GetFileName", [](const std::string& path) { return std::filesystem::path(path).filename().string(); })
      .Static("GetDirectoryName",
              [](const std::string& path) { return std::filesystem::path(path).parent_path().generic_string(); });
  Bind<JsonTag>("Json").Static("Decode", [](const std::string& text) {
    auto parsed = ParseJson(text);
    if (!parsed) throw std::invalid_argument("the text is not JSON");
    return *std::move(parsed);
  });
  Bind<NetBinaryReaderProxy>("NetBinaryReaderProxy")
      .Property("ModuleId", &NetBinaryReaderProxy::ModuleId)
      .Property("ProtocolId", &NetBinaryReaderProxy::ProtocolId)
      .Method("ReadInt8", &NetBinaryReaderProxy::ReadInt8)
      .Method("ReadUInt8", &NetBinaryReaderProxy::ReadUInt8)
      .Method("ReadInt16", &NetBinaryReaderProxy::ReadInt16)
      .Method("ReadUInt16", &NetBinaryReaderProxy::ReadUInt16)
      .Method("ReadInt32", &NetBinaryReaderProxy::ReadInt32)
      .Method("ReadUInt32", &NetBinaryReaderProxy::ReadUInt32)
      .Method("ReadInt64", &NetBinaryReaderProxy::ReadInt64)
      .Method("ReadUInt64", &NetBinaryReaderProxy::ReadUInt64)
      .Method("ReadString", &NetBinaryReaderProxy::ReadString);
  Bind<NetBinaryWriterProxy>("NetBinaryWriterProxy")
      .Static("New", [](int32_t mid, int32_t pid) { return std::make_shared<NetBinaryWriterProxy>(mid, pid); })
      .Method("WriteInt8", &NetBinaryWriterProxy::WriteInt8)
      .Method("WriteUInt8", &NetBinaryWriterProxy::WriteUInt8)
      .Method("WriteInt16", &NetBinaryWriterProxy::WriteInt16)
      .Method("WriteUInt16", &NetBinaryWriterProxy::WriteUInt16)
      .Method("WriteInt32", &NetBinaryWriterProxy::WriteInt32)
      .Method("WriteUInt32", &NetBinaryWriterProxy::WriteUInt32)
      .Method("WriteInt64", &NetBinaryWriterProxy::WriteInt64)
      .Method("WriteUInt64", &NetBinaryWriterProxy::WriteUInt64)
      .Method("WriteString", &NetBinaryWriterProxy::WriteString)
      .Method("Send", [](NetBinaryWriterProxy& writer) { writer.Send(Service<INetComponent>::Get()); });
}

void BindAll() {
  BindEngineTypes();
  BindTweenTypes();
  BindContentTypes();
  BindHallTypes();
  BindBehaviourTypes();
  BindSystemTypes();
}

namespace {

std::shared_ptr<const Template> LoadPrefab(lua_State* state, const std::string& path) {
  if (const Env* env = Env::Of(state); env && env->prefabs) {
    if (auto made = env->prefabs(path)) return made;
  }
  if (const auto file = Engine::Get().Locate(path)) {
    if (auto made = Template::Load(*file)) return made;
  }
  throw std::runtime_error(Format("there is no template {0}", path));
}

}  // namespace

}  // namespace coral::lua
