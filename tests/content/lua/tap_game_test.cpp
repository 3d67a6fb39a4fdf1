// The packaged tap game, run by an inner-game host as the app runs it: a screen built from its template, a pulsing
// button, a tap that sends a frame, the server's answer redrawn, and the way back to the hall; twice in one run.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/assets/content_root.h"
#include "content/lua/lua_bundle_loader.h"
#include "content/lua/lua_types.h"
#include "content/lua/qel_main.h"
#include "engine/template.h"
#include "engine/widgets/label.h"
#include "framework/core/message_center.h"
#include "framework/core/service.h"
#include "net/net_byte_array.h"
#include "net/net_events.h"
#include "net/net_interfaces.h"
#include "net/protocol/binary_writer.h"
#include "net/protocol/frame.h"
#include "tests/harness/engine/engine_test.h"
#include "tests/support/folders.h"

namespace coral {
namespace {

// Plays one Lua game from entry to exit, with the hall and the network each replaced by a class
// that only records. The fixture connects both as services, and Enter starts a host whose two
// loaders read scripts and templates from the source tree. A tap's frame ends up in the
// connection's list, while Answer posts the reply straight on the message bus, not through the
// connection. Both rounds share the fixture, its connection and its services, so anything the
// first round leaves behind meets the second.
constexpr uint16_t kTapModule = 20;
constexpr uint16_t kTap = 1;
constexpr uint16_t kTapAck = 2;

// Keeps the frames a script sends.
class RecordingConnection final : public INetComponent {
 public:
  void AddResponser(std::shared_ptr<INetResponser>) override {}
  void ConnectWithTimeout(std::string_view, int32_t, int32_t) override {}
  void Disconnect() override {}
  void Send(const INetProtocol&) override {}
  // The span only views the sender's bytes, so they are copied to stay readable after the call.
  void Send(std::span<const uint8_t> frame) override { frames.emplace_back(frame.begin(), frame.end()); }
  void Request(const INetProtocol&, const MessageType&, ReplyCallback, WaitScreen) override {}
  void ClearWaiting(const MessageType&) override {}
  bool IsWaiting(const MessageType&) const override { return false; }
  void Run() override {}

  std::vector<std::vector<uint8_t>> frames;
};

// The hall's side of leaving: what the content root does on the way back.
// The tap game's row in the hot-update table.
constexpr int32_t kTapGameId = 1002;

struct HallSide final : IContentRoot {
  // Static, so the test reads it without holding the instance given to the service. It is not
  // reset between rounds: it must be 1 after the first and 2 after the second.
  static inline int returns_ = 0;
  void Init() override {}
  bool IsInnerGameRunning() const override { return true; }
  int32_t CurGameId() const override { return kTapGameId; }
  void HallToGame(int32_t) override {}
  void GoToGame(std::shared_ptr<const THotUpdate>, bool) override {}
  void GameToHall() override { ++returns_; }
  bool IsLeavingGame() const override { return false; }
};

std::string ReadSource(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class TapGame : public test::EngineTest {
 public:
  TapGame() {
    Service<IContentRoot>::Connect(std::make_shared<HallSide>());
    // The member's initializer has run before this body, so the pointer is already set. The
    // fixture keeps its own share to read the frames.
    Service<INetComponent>::Connect(connection);
  }

  QelMain& Enter() {
    QelMain& host = Node::Create("GameLuaHost").Add<QelMain>();
    const std::filesystem::path game = test::SourceFolder() / "assets/games/TapGame";
    // Both loaders capture the folder by value, so they stay usable after Enter has returned and
    // its locals are gone.
    host.InitWithScripts(
        [game](const std::string& asset_path) -> std::optional<std::string> {
          const std::string prefix = "Assets/GameRes/TapGame/LuaBytes/";
          if (!asset_path.starts_with(prefix)) return std::nullopt;
          // The module name lies between the prefix and the last ten characters: a path of 50
          // characters loses 32 in front and 10 behind, which leaves 8.
          const std::string module = asset_path.substr(prefix.size(), asset_path.size() - prefix.size() - 10);
          const auto file = game / "Lua" / (module + ".lua");
          if (!std::filesystem::exists(file)) return std::nullopt;
          std::string bytes = ReadSource(file);
          return LuaBundleLoader::Encrypt(bytes);  // as the packer leaves it
        },
        [game](const std::string& path) { return Template::Load((game / (path + ".qml")).string()); }, "TapGame");
    return host;
  }

  void Answer(int32_t taps) {
    BinaryWriter writer;
    writer.BeginFrame(kTapModule, kTapAck);
    writer.Write(taps);
    const auto frame = writer.EndFrame();
    Bus().SendMessage(msg_type::NET_RECEIVE_DATA, {},
                      std::make_shared<const NetByteArray>(NetByteArray{{frame.begin(), frame.end()}}));
  }

  std::shared_ptr<RecordingConnection> connection = std::make_shared<RecordingConnection>();
};

TEST_F(TapGame, IsEnteredPlayedAndLeftTwice) {
  for (int round = 1; round <= 2; ++round) {
    connection->frames.clear();
    QelMain& host = Enter();
    Step();
    AwaitShown("btnTap");
    const float scale_before = Find("btnTap").LocalScale().x;
    Pass(0.2);
    EXPECT_GT(Find("btnTap").LocalScale().x, scale_before) << "the button pulses";

    Tap("btnTap");
    // Asserted, since the next line indexes the first frame. The list was cleared before Enter, so
    // a frame sent merely by entering would fail this too.
    ASSERT_EQ(connection->frames.size(), 1u);
    BinaryReader reader = FrameReader(connection->frames[0]);
    EXPECT_EQ(reader.Read<uint16_t>(), kTapModule);
    EXPECT_EQ(reader.Read<uint16_t>(), kTap);
    EXPECT_EQ(reader.Read<int32_t>(), 1);

    Answer(1);
    // No Step comes between, so the label must already have changed when Answer returns.
    EXPECT_EQ(Find("txtScore").Require<ui::Label>().Text(), "得分：1");
    Screenshot("TapGame");

    Tap("btnBack");
    EXPECT_EQ(HallSide::returns_, round);
    // GameToHall above only counts, so the test takes the game down itself, the host first and
    // then its node.
    host.Destroy();
    host.GetNode().Destroy();
    Step();
    EXPECT_FALSE(Shown("btnTap"));
    Answer(5);  // after the game: no hook, no screen
  }
}

}  // namespace
}  // namespace coral
