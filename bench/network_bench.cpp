// Answer splitting and row-list reading on a 1 MB answer, and requests per
// second through the transport's queue to the devserver on loopback.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_devserver.h"
#include "network/http_connect.h"
#include "network/util_network.h"

namespace {

// "0|1|" then rows of 4 short fields, an "end", until about 1 MB.
std::string make_answer() {
  std::string text = "0|1|";
  int row = 0;
  while (text.size() < (1u << 20)) {
    text += std::to_string(row) + "|" + std::to_string(row * 7 % 1000) + "|hero_" + std::to_string(row % 41) + "|1|";
    ++row;
  }
  return text + "end|";
}

void bm_split_and_read_rows(benchmark::State& state) {
  const std::string answer = make_answer();
  for (auto _ : state) {
    auto fields = lib_network::http_connect::retrieve_packet(answer);
    int index = 1;
    auto rows = util_network::instance().retrive_packet(&*fields, 4, index);
    benchmark::DoNotOptimize(rows);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(answer.size()));
}
BENCHMARK(bm_split_and_read_rows)->Unit(benchmark::kMillisecond);

void bm_queue_requests_per_second(benchmark::State& state) {
  const std::unique_ptr<devserver::server> server = bench_support::start_devserver(state);
  if (!server) return;
  lib_network::ip_info_mgr ips;
  ips.reset();
  ips.add_main_ip(server->base_url() + "/s1");
  ips.refresh();
  double clock = 0.0;
  lib_network::http_connect net(ips, [&clock] { return clock; });
  int answered = 0;
  for (auto _ : state) {
    const int target = answered + 1;
    net.send("reward_box_clean_req", lib_network::form_data{{"uid", "1"}, {"db_idx", "1"}},
             [&answered](const lib_network::packet*) { ++answered; }, false, false);
    // Frames as fast as the loopback allows: wait for the socket, then poll.
    while (answered < target || net.is_routine_running()) {
      net.client().wait(5);
      net.poll();
    }
  }
  state.SetItemsProcessed(answered);
  server->stop();
}
BENCHMARK(bm_queue_requests_per_second)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

namespace {
void bm_split_only(benchmark::State& state) {
  const std::string answer = make_answer();
  for (auto _ : state) benchmark::DoNotOptimize(lib_network::http_connect::retrieve_packet(answer));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(answer.size()));
}
BENCHMARK(bm_split_only)->Unit(benchmark::kMillisecond);
}  // namespace
