// The recycled list: a column of 100,000 records scrolled from the first to
// the last record and back, one step per frame. Each iteration is one frame;
// "items" is the number of item objects the list ever made (it must stay
// fixed however long the list), "per_frame" the time of one frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_canvas.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"
#include "ui/list_view_controller_ui.h"

namespace {

constexpr int RECORDS = 100000;
constexpr float STEP = 37.0f;  // offset change per frame, not a multiple of the pitch
constexpr float DT = 1.0f / 60.0f;

struct record : ListView::ListViewItemInspectorData {};
class item : public ListView::ListViewItem<record> {};
class column : public ListView::ListViewControllerUI_V<record, item> {};

// A 400 x 1000 column (10 items of 100 visible) under an overlay canvas.
column* make_column() {
  engine::set_screen_size({1024.0f, 1024.0f});
  engine::register_template("prefab/bench/item", [](engine::game_object& in_root) {
    in_root.add_component<engine::rect_transform>()->set_size_delta({100.0f, 100.0f});
    in_root.add_component<item>();
  });
  engine::game_object* canvas = engine::create_object("canvas");
  canvas->add_component<engine::canvas>();
  engine::game_object* o = engine::create_object("list", canvas);
  o->add_component<engine::rect_transform>()->set_size_delta({400.0f, 1000.0f});
  column* l = o->add_component<column>();
  l->templates = {"prefab/bench/item"};
  l->Init();
  for (int i = 0; i < RECORDS; ++i) l->AddDataItem(std::make_shared<record>());
  l->ViewUpdate(true);
  return l;
}

// Moves the offset one step on, turning at either end.
void next_offset(column* in_list, float& io_direction) {
  float o = in_list->scrollOffset + io_direction * STEP;
  if (o < in_list->min_scroll_offset() || o > 0.0f) {
    io_direction = -io_direction;
    o = in_list->scrollOffset + io_direction * STEP;
  }
  in_list->scrollOffset = o;
}

void report(benchmark::State& state, const column* in_list) {
  state.counters["items"] = static_cast<double>(in_list->item_count());
  state.counters["per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The list's own per-frame work: window, recycling, placement.
void list_view_scroll_view_update(benchmark::State& state) {
  engine::app a;
  column* l = make_column();
  a.step(DT);
  float direction = -1.0f;
  for (auto _ : state) {
    next_offset(l, direction);
    benchmark::DoNotOptimize(l->ViewUpdate(false));
  }
  report(state, l);
}
BENCHMARK(list_view_scroll_view_update);

// A whole engine frame with the list (and its scroller) in it.
void list_view_scroll_frame(benchmark::State& state) {
  engine::app a;
  column* l = make_column();
  a.step(DT);
  float direction = -1.0f;
  for (auto _ : state) {
    next_offset(l, direction);
    a.step(DT);
  }
  report(state, l);
}
BENCHMARK(list_view_scroll_frame);

}  // namespace
