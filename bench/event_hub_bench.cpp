// The hub's dispatch cost: an event with no listener, and one with ten
// listeners subscribed the listener bases' way.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "frame/custom_callback.h"
#include "frame/game_event_mgr.h"

namespace {

// Each override calls the base first and touches the hub only when the base returns true, so a
// refused call leaves the subscription as it was.
class counter : public ns_custom::callback::CustomCallback {
 public:
  void init() override {}
  bool add_event() override {
    if (!CustomCallback::add_event()) return false;
    game_event_mgr::instance().event_battle_time_refresh.subscribe(this, &counter::on_time);
    return true;
  }
  bool remove_event() override {
    if (!CustomCallback::remove_event()) return false;
    game_event_mgr::instance().event_battle_time_refresh.unsubscribe(this, &counter::on_time);
    return true;
  }
  void on_time(int32_t in_time) { sum_ += in_time; }
  int64_t sum_ = 0;
};

void bm_dispatch_no_listener(benchmark::State& state) {
  auto& hub = game_event_mgr::instance();
  for (auto _ : state) benchmark::DoNotOptimize(hub.dispatch_battle_time_refresh(1));
}
BENCHMARK(bm_dispatch_no_listener);

void bm_dispatch_ten_listeners(benchmark::State& state) {
  auto& hub = game_event_mgr::instance();
  // The hub is given each listener's address, so unique_ptr keeps the counters in place while the
  // vector grows.
  std::vector<std::unique_ptr<counter>> listeners;
  for (int i = 0; i < 10; ++i) {
    listeners.push_back(std::make_unique<counter>());
    listeners.back()->add_event();
  }
  for (auto _ : state) benchmark::DoNotOptimize(hub.dispatch_battle_time_refresh(1));
  // The hub is a singleton that outlives this function, so the listeners are disposed before the
  // vector frees them.
  for (auto& l : listeners) l->dispose();
  // One item is one dispatch to the ten listeners, not one listener call.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(bm_dispatch_ten_listeners);

}  // namespace
