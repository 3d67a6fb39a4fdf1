// Receiving happens inside a frame, so the largest message has a budget of 1 ms, and a burst must cost no more for each
// of its frames than a trickle does.
#include <benchmark/benchmark.h>

#include "net/protocol/frame.h"
#include "net/protocol/frame_splitter.h"
#include "net/protocol/room/entry.h"
#include "net/protocol/room/shooting.h"

namespace coral {
namespace {

using namespace KXPROTO;

CLFRGetReadyAck LargestSnapshot() {
  CLFRFishAppearInfo fish;
  fish.rates.resize(fish.rate_len = fish.rates_max_length);
  CLFRGetReadyAck snapshot;
  snapshot.players.assign(snapshot.player_len = snapshot.players_max_length, {.nickname = std::string(31, 'a')});
  snapshot.fishes.assign(snapshot.fish_count = snapshot.fishes_max_length, fish);
  snapshot.item_using_array.resize(snapshot.item_using_len = snapshot.item_using_array_max_length);
  snapshot.treasure_array.resize(snapshot.treasure_length = snapshot.treasure_array_max_length);
  return snapshot;
}

void DecodeLargestSnapshot(benchmark::State& state) {
  const auto frame = EncodeFrame(LargestSnapshot());
  for (auto _ : state) benchmark::DoNotOptimize(DecodeFrame(frame));
  state.SetLabel(std::to_string(frame.size()) + " bytes");
}
BENCHMARK(DecodeLargestSnapshot)->Unit(benchmark::kMicrosecond);

void SplitFramesOfOneReceive(benchmark::State& state) {
  const auto frame = EncodeFrame(CLFRShootNtf{});
  std::vector<uint8_t> received;
  for (int64_t i = 0; i < state.range(0); ++i) received.insert(received.end(), frame.begin(), frame.end());

  FrameSplitter splitter;
  for (auto _ : state) {
    splitter.Append(received);
    while (const auto next = splitter.Next()) benchmark::DoNotOptimize(next->data());
  }
  state.counters["per_frame"] = {static_cast<double>(state.range(0)),
                                 benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}
BENCHMARK(SplitFramesOfOneReceive)->Arg(100)->Arg(10'000);

}  // namespace
}  // namespace coral
