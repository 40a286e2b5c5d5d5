// The window's frame at 1280 x 720 with the software renderer (SDL's dummy
// driver, nothing shown): the CPU cost of one frame's drawing (and, for the
// played screens, of reading the input), without the game's step. A still
// screen is drawn anew each time (the window would not draw it again); the
// map at rest measures what such a frame costs when it is not drawn. The
// login scene with a common popup; the composed client walked by the
// scripted stage play (devserver on loopback) to the world map with every
// sample stage, and to stage 1's battle filled up to 60 units with the
// camera panning over them. The map and the lobby are also drawn with every
// picture's stand-in (--art stand-ins), beside the art set.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/art_set.h"
#include "engine/game_object.h"
#include "engine/platform_sign_in.h"
#include "engine/templates.h"
#include "engine/ui_camera.h"
#include "engine/window/sdl_window.h"
#include "frame/game_info_mgr.h"
#include "frame/scene_enum.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "lobby/party_list.h"
#include "lobby/scene_lobby.h"
#include "lobby/scene_lobby_build.h"
#include "network/http_connect.h"
#include "network/network_settings.h"
#include "parties/party_enum.h"
#include "parties/party_info_mgr.h"
#include "parties/party_mgr.h"
#include "scene_registration.h"
#include "stage_play.h"
#include "support/loopback_devserver.h"
#include "ui/popup_mgr.h"
#include "units/unit_mgr.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
// The soldier places of a hero in the stage party.
constexpr int32_t SOLDIERS_PER_HERO = 3;
// The battle camera's pan: world units a frame (twice the following's 2
// units a second at 60 frames), over this far to the right and back.
constexpr float CAMERA_STEP = 0.066f;
constexpr float CAMERA_SWING = 12.0f;

// The login scene a second into the start-up, with a common popup shown.
void open_login_with_popup(engine::app& io_app) {
  client::register_scenes(io_app);
  io_app.load_scene(client::FIRST_SCENE);
  for (int i = 0; i < 60; ++i) io_app.step(FRAME);
  ns_popup::popup_mgr::instance().show_common_popup("Notice", "The <color=#FFCC00>server</color> answered.");
  for (int i = 0; i < 10; ++i) io_app.step(FRAME);
}

void BM_window_paint_login_with_popup(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  engine::app app;
  auto window = engine::window::sdl_window::open({.width = 1280, .height = 720, .software = true, .hidden = true});
  if (!window) {
    state.SkipWithError("no window on the dummy driver");
    return;
  }
  open_login_with_popup(app);
  for (auto _ : state) {
    window->invalidate();
    window->paint(app);
    window->present();
  }
}
BENCHMARK(BM_window_paint_login_with_popup)->Unit(benchmark::kMicrosecond);

// The same scene stepped headless: what a frame costs without the window.
void BM_headless_step_login_with_popup(benchmark::State& state) {
  engine::app app;
  open_login_with_popup(app);
  for (auto _ : state) app.step(FRAME);
}
BENCHMARK(BM_headless_step_login_with_popup)->Unit(benchmark::kMicrosecond);

// The composed client as the devserver's returning player, in a window,
// walked by the scripted play of stage 1.
class played_client {
 public:
  // With in_play false no play starts: the returning player stays in the
  // lobby; with in_stand_ins every picture draws its stand-in (--art stand-ins).
  explicit played_client(bool in_play = true, bool in_stand_ins = false) {
    engine::art_set::current().load({{}, in_stand_ins, {}});
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    window_ = engine::window::sdl_window::open({.width = 1280, .height = 720, .software = true, .hidden = true});
    server_ = test_support::start_loopback_devserver(test_support::PROTOCOL_MODE);
    if (!window_ || !server_) return;
    lib_network::network_settings::instance().set_account_base(server_->base_url() + "/varo");
    game_info_mgr::instance().set_uid("1000000000000001");
    engine::local_sign_in().set_mode(engine::local_platform_sign_in::mode::fixed_id);
    engine::local_sign_in().set_user_id("G-PLAYER-7");
    client::compose(app_);
    app_.load_scene(client::FIRST_SCENE);
    if (in_play) play_ = std::make_unique<client::stage_play>(app_, 1, 5);
  }
  // The player's session and server-kept settings (its battle speed) go with
  // the client, so a later benchmark in this process starts from a new player.
  ~played_client() {
    play_.reset();
    engine::local_sign_in().reset();
    game_info_mgr::instance().init();
  }
  played_client(const played_client&) = delete;
  played_client& operator=(const played_client&) = delete;

  // Frames until the play reaches the step, then a few more to settle; false
  // when it never does. With in_stay the play ends there, so the settling
  // frames do not take it on (to the next scene); reward results handed out
  // meanwhile are tapped away as the play would.
  bool reach(client::stage_play::step in_step, int in_settle, bool in_stay) {
    if (!play_) return false;
    for (int i = 0; i < 60 * 60 * 8 && play_->current_step() < in_step; ++i) step();
    const bool reached = play_->current_step() >= in_step;
    if (in_stay) play_.reset();
    for (int i = 0; i < in_settle; ++i) {
      step();
      if (in_stay) client::stage_play::close_reward_results();
    }
    return reached;
  }
  // Frames until the lobby's start-up and camera pan are over; false when it never shows.
  bool reach_lobby() {
    if (!window_ || !server_) return false;
    for (int i = 0; i < 60 * 60 && !lobby(); ++i) step();
    for (int i = 0; i < 60 * 8; ++i) step();
    return lobby() != nullptr;
  }
  // The stage party filled with owned heroes (it takes seven of the nine
  // places), each with its three soldiers, and the lobby rebuilt; the units shown.
  size_t fill_lobby_party() {
    using S = ns_scene::scene_enum;
    auto& heroes = ns_unit::hero::hero_info_mgr_my::instance();
    auto& soldiers = ns_unit::soldier::soldier_info_mgr_my::instance();
    auto& places = ns_soldier_equip::soldier_equip_info_mgr_my::instance();
    int32_t slot = 0, inventory = 9000;
    for (int32_t hero = 0; hero < 100 && slot < ns_party::party_enum::MAX_PARTY_COUNT; ++hero) {
      heroes.load_from_server(static_cast<ns_unit::hero::hero_enum::index>(hero), 0, 1, 0, 0, 0, 0, 0, false);
      if (!ns_party::party_info_mgr_my::instance().party_set(S::GAME, 0, slot, hero, false, false, false, false)) continue;
      for (int32_t soldier_slot = 0; soldier_slot < SOLDIERS_PER_HERO; ++soldier_slot, ++inventory) {
        soldiers.load_from_server(inventory, static_cast<ns_unit::soldier::soldier_enum::index>(0), 0, 0, false, 0, 0, 0,
                                  0, 0, 0, 0, 0, 0, 0, 0);
        places.load_from_server(S::GAME, hero, soldier_slot, inventory, 4);
      }
      ++slot;
    }
    ns_party::party_mgr::instance().dispatch_my_team_remake(S::GAME);
    for (int i = 0; i < 60; ++i) step();
    const ns_scene_lobby::scene_lobby* shown = lobby();
    const auto* units = shown && shown->party() ? shown->party()->items() : nullptr;
    return units ? units->size() : 0;
  }
  // Adds monsters of the sample kinds in a grid on the battlefield until 60 units stand there.
  void fill_units(int in_units) {
    engine::game_object* parent = ns_unit::unit_mgr::instance().parent_transform();
    if (!parent) return;
    int have = static_cast<int>(parent->children().size());
    const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
    std::vector<std::string> kinds;
    for (int32_t index = 0; index < 100; ++index) {
      const std::string path = units.get_file_path(ns_unit::unit_enum::MONSTER, index);
      if (!path.empty() && engine::has_template(path)) kinds.push_back(path);
    }
    for (int i = 0; have < in_units && !kinds.empty(); ++i, ++have) {
      engine::game_object* made = engine::instantiate(kinds[static_cast<size_t>(i) % kinds.size()], parent);
      if (made) made->set_position({4.0f + static_cast<float>(i % 12) * 1.6f, -2.0f + static_cast<float>(i / 12), 0.0f});
    }
  }
  // One window frame: the input read, the tree drawn (when it changed or
  // in_redraw) and shown.
  void window_frame(bool in_redraw) {
    window_->pump_events();
    if (in_redraw) window_->invalidate();
    window_->paint(app_);
    window_->present();
  }

 private:
  void step() {
    lib_network::http_connect::instance().client().wait(1);
    app_.step(FRAME);
  }
  ns_scene_lobby::scene_lobby* lobby() const {
    engine::game_object* root = app_.scene_name() == "lobby" ? engine::find(ns_scene_lobby::ROOT_NAME) : nullptr;
    auto* shown = root ? root->get_component<ns_scene_lobby::scene_lobby>() : nullptr;
    return shown && shown->get_brain() ? shown : nullptr;
  }

  engine::app app_;
  std::unique_ptr<engine::window::sdl_window> window_;
  std::unique_ptr<devserver::server> server_;
  std::unique_ptr<client::stage_play> play_;
};

// The map with every sample stage, drawn anew each frame or left at rest.
void map_frames(benchmark::State& state, bool in_redraw, bool in_stand_ins = false) {
  played_client client(true, in_stand_ins);
  if (!client.reach(client::stage_play::step::CLICK_NODE, 120, true)) {
    state.SkipWithError("the play did not reach the map");
    return;
  }
  for (auto _ : state) client.window_frame(in_redraw);
}

void BM_window_frame_map_all_stages(benchmark::State& state) { map_frames(state, true); }
BENCHMARK(BM_window_frame_map_all_stages)->Unit(benchmark::kMicrosecond);

void BM_window_frame_map_all_stages_stand_ins(benchmark::State& state) { map_frames(state, true, true); }
BENCHMARK(BM_window_frame_map_all_stages_stand_ins)->Unit(benchmark::kMicrosecond);

void BM_window_frame_map_at_rest(benchmark::State& state) { map_frames(state, false); }
BENCHMARK(BM_window_frame_map_at_rest)->Unit(benchmark::kMicrosecond);

void BM_window_frame_battle_60_units(benchmark::State& state) {
  played_client client;
  if (!client.reach(client::stage_play::step::BATTLE, 240, false)) {
    state.SkipWithError("the play did not reach the battle");
    return;
  }
  client.fill_units(60);
  // The camera pans across the units and back, as it does following the
  // front: every frame the whole field is drawn anew.
  engine::camera* cam = engine::camera::main();
  if (!cam) {
    state.SkipWithError("the battle has no camera");
    return;
  }
  engine::game_object* eye = cam->owner();
  const engine::vec3 start = eye->position();
  float step = CAMERA_STEP;
  for (auto _ : state) {
    engine::vec3 at = eye->position();
    if (at.x + step > start.x + CAMERA_SWING || at.x + step < start.x) step = -step;
    eye->set_position({at.x + step, at.y, at.z});
    client.window_frame(false);
  }
  eye->set_position(start);
}
BENCHMARK(BM_window_frame_battle_60_units)->Unit(benchmark::kMicrosecond);

void lobby_frames(benchmark::State& state, bool in_stand_ins) {
  played_client client(false, in_stand_ins);
  if (!client.reach_lobby()) {
    state.SkipWithError("the client did not reach the lobby");
    return;
  }
  const size_t units = client.fill_lobby_party();
  if (units != static_cast<size_t>(ns_party::party_enum::MAX_PARTY_COUNT * (1 + SOLDIERS_PER_HERO))) {
    state.SkipWithError("the lobby does not show the full party");
    return;
  }
  for (auto _ : state) client.window_frame(true);
  state.counters["units"] = static_cast<double>(units);
}

void BM_window_frame_lobby_full_party(benchmark::State& state) { lobby_frames(state, false); }
BENCHMARK(BM_window_frame_lobby_full_party)->Unit(benchmark::kMicrosecond);

void BM_window_frame_lobby_full_party_stand_ins(benchmark::State& state) { lobby_frames(state, true); }
BENCHMARK(BM_window_frame_lobby_full_party_stand_ins)->Unit(benchmark::kMicrosecond);

}  // namespace
