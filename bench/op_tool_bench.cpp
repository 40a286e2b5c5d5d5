// The operator scene's two large answers: a ranking of 5,000 players shown
// as rows and then matched with a 5,000-row new-grade answer by uid (under
// 100 ms), and 10,000 generated codes put into the codes box (under 20 ms).
// Only in a tools build.
#include <benchmark/benchmark.h>

#if CLIENT_TOOLS

#include <string>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_input_field.h"
#include "engine/ui_screen.h"
#include "frame/lang_enum.h"
#include "frame/lang_mgr.h"
#include "network/packet_types.h"
#include "tools/op_tool/coupon_generate.h"
#include "tools/op_tool/guild_grade_move.h"
#include "tools/op_tool/scene_op_tool.h"

namespace {

constexpr int PLAYERS = 5000;
constexpr int CODES = 10000;
using lib_network::packet;

packet ranking_answer() {
  packet out{"0", "1"};
  for (int i = 0; i < PLAYERS; ++i) {
    const std::string n = std::to_string(i);
    for (std::string field : {"u" + n, std::to_string(100000 - i), n, std::string("12"), std::string("3"),
                              std::string("15"), "player" + n})
      out.push_back(std::move(field));
  }
  out.push_back("end");
  return out;
}

// Every player again, in the opposite order, with grade 2.
packet new_grade_answer() {
  packet out{"0", "1"};
  for (int i = PLAYERS - 1; i >= 0; --i) {
    out.push_back("u" + std::to_string(i));
    out.push_back("2");
  }
  out.push_back("end");
  return out;
}

struct scene {
  scene() {
    engine::set_screen_size({1860.0f, 900.0f});
    lang_mgr::instance().load(lang_enum::ENG);
    ns_op_tool::build_scene_op_tool();
    for (int i = 0; i < 2; ++i) app.step(1.0f / 60.0f);
  }
  // The panels are hidden until their tabs are shown: looked up from the frame.
  template <class T>
  static T* part(const char* in_path) {
    return engine::find("op_tool/canvas/control")->find_child(in_path)->get_component<T>();
  }
  engine::app app;
};

void BM_op_tool_ranking_and_new_grades(benchmark::State& state) {
  scene s;
  auto* moves = scene::part<ns_op_tool::guild::grade_move::part_grade_move>("guild/grade_move");
  const packet ranking = ranking_answer();
  const packet grades = new_grade_answer();
  for (auto _ : state) {
    moves->onRankingGetAns(&ranking);
    moves->onNewGradeGetAns(&grades);
    state.PauseTiming();
    if (moves->get_list()->items().size() != PLAYERS || moves->get_list()->items().back()->info()->grade() != 2)
      state.SkipWithError("the rows did not take the new grades");
    moves->get_list()->dispose_items();
    s.app.step(1.0f / 60.0f);  // the destroyed rows go at the frame's end
    state.ResumeTiming();
  }
  state.counters["rows"] = PLAYERS;
}
BENCHMARK(BM_op_tool_ranking_and_new_grades)->Unit(benchmark::kMillisecond);

void BM_op_tool_codes_into_the_box(benchmark::State& state) {
  scene s;
  auto* generate = scene::part<ns_op_tool::coupon::part_generate>("coupon/generate");
  packet answer{"0", "1"};
  for (int i = 0; i < CODES; ++i) answer.push_back("CODE" + std::to_string(1000000000 + i));
  answer.push_back("end");
  for (auto _ : state) {
    generate->input_coupon()->set_text("");
    generate->onGenerateAns(&answer);
    benchmark::DoNotOptimize(generate->input_coupon()->text().size());
  }
  state.counters["codes"] = CODES;
}
BENCHMARK(BM_op_tool_codes_into_the_box)->Unit(benchmark::kMillisecond);

}  // namespace

#endif
