// The game-server client's cost in a frame: one frame of the loop with no request, and with ten
// requests in flight to a loopback server that never answers (the poll of libcurl's multi handle).
//   BM_ServerClientIdle      a frame with the client idle
//   BM_ServerTenInFlight     a frame with ten requests waiting
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/PlayerLoop.h"
#include "engine/net/WebRequest.h"
#include "support/LoopbackHttpServer.h"

namespace {

void Frames(benchmark::State& state, int requests) {
    engine::PlayerLoop::ResetForTests();
    test_support::LoopbackHttpServer server;
    server.SetReply({200, "{}", "", /*never=*/true});
    std::vector<std::unique_ptr<engine::WebRequest>> inFlight;
    for (int i = 0; i < requests; ++i) {
        inFlight.push_back(engine::WebRequest::Post(server.base() + "/user/get_reward", "{}"));
        inFlight.back()->set_timeout(600);
        inFlight.back()->SendWebRequest();
    }
    engine::PlayerLoop::Tick(1.0 / 60);
    for (auto _ : state) engine::PlayerLoop::Tick(1.0 / 60);
    state.counters["in_flight"] = static_cast<double>(engine::WebRequest::inFlight());
    inFlight.clear();
}

void BM_ServerClientIdle(benchmark::State& state) { Frames(state, 0); }
void BM_ServerTenInFlight(benchmark::State& state) { Frames(state, 10); }

}  // namespace

BENCHMARK(BM_ServerClientIdle);
BENCHMARK(BM_ServerTenInFlight);
