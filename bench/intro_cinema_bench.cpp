// The intro cinema battle, whole, headless, in the composed client on
// loopback: a new player lands in it, every step that waits for the player
// (a talk line, a pointed control) is answered on its first frame, and the
// run goes from the scene's first frame to the fourth talk's end. Each frame
// is timed in this thread's processor time; the figures are the whole run,
// the worst BATTLE frame (110 units: 7 heroes, 103 monsters) and the worst
// make frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/platform_sign_in.h"
#include "engine/random.h"
#include "frame/battle_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/rect.h"
#include "network/http_connect.h"
#include "network/network_settings.h"
#include "scene_registration.h"
#include "stories/scenes/cinema_intro/scene_story_cinema_intro.h"
#include "stories/tutorials/script_step.h"
#include "support/loopback_devserver.h"
#include "ui/tutorial_mgr.h"

namespace {

using intro_enums = ns_scene_story_cinema_intro::enums;
using ns_tutorial::step_kind;
using ns_tutorial::tutorial_enum;
using ns_tutorial::tutorial_mgr;
constexpr float FRAME = 1.0f / 60.0f;
constexpr int MAX_FRAMES = 60 * 300;

double thread_ms() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

ns_scene_story_cinema_intro::scene_story_cinema_intro* intro_scene() {
  engine::game_object* root = engine::find("story_cinema_intro");
  return root != nullptr ? root->get_component<ns_scene_story_cinema_intro::scene_story_cinema_intro>() : nullptr;
}

int intro_state() {
  auto* scene = intro_scene();
  auto* brain = scene != nullptr ? scene->brain_concrete() : nullptr;
  return brain != nullptr ? brain->current_state_type() : intro_enums::NONE;
}

// A step the player would answer (a line, a control to find or use): answered at once.
void answer_the_player() {
  tutorial_mgr& tutorials = tutorial_mgr::instance();
  if (tutorials.current_state() != tutorial_mgr::PLAYING) return;
  auto* script = dynamic_cast<ns_tutorial::tuto_type_story_table*>(tutorials.tuto_type());
  const int32_t step = tutorials.current_step();
  if (script == nullptr || step < 0 || static_cast<size_t>(step) >= script->rows().size()) return;
  const step_kind kind = script->rows()[static_cast<size_t>(step)].kind;
  if (kind == step_kind::TALK || kind == step_kind::FIND || kind == step_kind::SHOW)
    tutorials.next_step(0.0f, ns_rect::rect_xy(600.0f, 600.0f, 80.0f, 80.0f));
}

struct intro_figures {
  double total_ms = 0.0;
  double worst_battle_ms = 0.0;
  double worst_make_ms = 0.0;
  int battle_units = 0;
  int frames = 0;
};

intro_figures play_intro_once() {
  intro_figures out;
  auto server = test_support::start_loopback_devserver(test_support::PROTOCOL_MODE);
  lib_network::network_settings::instance().set_account_base(server->base_url() + "/varo");
  game_info_mgr::instance().set_uid("");
  engine::local_sign_in().reset();
  {
    engine::app app;
    client::compose(app);
    app.load_scene(client::FIRST_SCENE);
    lib_network::http_connect& transport = lib_network::http_connect::instance();
    for (int i = 0; i < MAX_FRAMES && app.scene_name() != "story_cinema_intro"; ++i) {
      transport.client().wait(5);
      app.step(FRAME);
    }
    engine::logic_random().seed(5);
    bool talk_4_seen = false;
    for (int i = 0; i < MAX_FRAMES && app.scene_name() == "story_cinema_intro"; ++i) {
      const int state = intro_state();
      const double start = thread_ms();
      answer_the_player();
      app.step(FRAME);
      const double spent = thread_ms() - start;
      out.total_ms += spent;
      ++out.frames;
      if (state == intro_enums::MAKE_ENEMY_TEAM || state == intro_enums::MAKE_MY_TEAM)
        out.worst_make_ms = std::max(out.worst_make_ms, spent);
      if (state == intro_enums::BATTLE) {
        out.worst_battle_ms = std::max(out.worst_battle_ms, spent);
        const battle_mgr& battle = battle_mgr::instance();
        int units = 0;
        for (auto* side : {battle.my_team(), battle.enemy_team()})
          if (side != nullptr) units += static_cast<int>(side->get_unit_index_list().size());
        out.battle_units = std::max(out.battle_units, units);
      }
      const bool talk_4 = tutorial_mgr::instance().is_playing({tutorial_enum::STORY_CINEMA_INTRO_4});
      if (talk_4_seen && !talk_4) break;  // its end asks for the scene change
      talk_4_seen = talk_4_seen || talk_4;
    }
  }
  server->stop();
  lib_network::network_settings::instance().reset();
  return out;
}

void BM_intro_cinema_whole(benchmark::State& io_state) {
  intro_figures figures;
  for (auto _ : io_state) figures = play_intro_once();
  io_state.counters["intro_cpu_ms"] = figures.total_ms;
  io_state.counters["worst_battle_frame_ms"] = figures.worst_battle_ms;
  io_state.counters["worst_make_frame_ms"] = figures.worst_make_ms;
  io_state.counters["battle_units"] = figures.battle_units;
  io_state.counters["frames"] = figures.frames;
}
BENCHMARK(BM_intro_cinema_whole)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
