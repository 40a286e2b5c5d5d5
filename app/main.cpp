// The client: starts the engine, registers the scenes, opens the first one
// and runs the frame loop, in a window when one can be opened (see
// window_frontend.h); --headless steps with a fixed frame time and no pacing.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "command_line.h"
#include "dark_eye_play.h"
#include "data_folder.h"
#include "dungeon_play.h"
#include "engine/app.h"
#include "engine/art_names.h"
#include "engine/art_set.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/login_enums.h"
#include "frame/save_data_mgr.h"
#include "network/network_settings.h"
#include "scene_registration.h"
#include "stage_play.h"
#include "ui/tutorial_enum.h"
#include "ui/tutorial_mgr.h"
#include "ui_report.h"
#include "window_frontend.h"
#include "window_services.h"

namespace {

std::unique_ptr<engine::local_app_services> make_services(const client::command_line& in_cl) {
  auto services = std::make_unique<client::window_services>();
  // Without a data folder the settings file (and with it the uid) is never kept.
  services->set_data_path(in_cl.data_dir);
  services->set_persistent_data_path(in_cl.data_dir);
  const char* lang = std::getenv("LANG");
  if (lang && std::string(lang).starts_with("ko")) services->set_system_language("Korean");
  return services;
}

// Frames a scripted play may take before it counts as stuck (an hour at 60 fps).
constexpr int64_t PLAY_FRAME_LIMIT = 60 * 60 * 60;

// A scripted play's battle states as they come.
void print_state(int in_type) {
  std::printf("battle state: %d\n", in_type);
  std::fflush(stdout);
}

// Where a scripted play stopped, and its battle's trace hash.
void print_result(const char* in_step, client::scripted_play& io_play) {
  std::printf("play: %s\ntrace hash: %s\n", in_step, ns_battle_trace::battle_trace::hex(io_play.trace().hash()).c_str());
  std::fflush(stdout);
}

// A play cut short (a failed request, a new account begun) says why and
// ends with 1, whatever step it had reached: its result is not the game's.
bool report_cut_short(client::scripted_play& io_play) {
  if (io_play.cut_short().empty()) return false;
  std::fprintf(stderr, "client: the play stopped: %s\n", io_play.cut_short().c_str());
  print_result("STOPPED", io_play);
  return true;
}

// A play that ends short of its result says why, in one line: the frame
// limit that came first, with what held the play: a tutorial on the screen
// (the player's tutorial is not finished), a damaged settings file (the
// play began from the defaults).
void report_unfinished(const char* in_step, int64_t in_frame_limit) {
  const ns_tutorial::tutorial_mgr& tutorials = ns_tutorial::tutorial_mgr::instance();
  std::string why = "the frame limit of " + std::to_string(in_frame_limit) + " frames came before the result";
  if (tutorials.is_playing({ns_tutorial::tutorial_enum::NONE}))
    why += "; the tutorial " + std::string(ns_tutorial::tutorial_enum::str_index(tutorials.current_type())) +
           " holds the screen (the player's tutorial is not finished)";
  if (ns_save_data::save_data_mgr::instance().file_utility().was_damaged())
    why += "; the settings file was damaged, so the play began from the defaults";
  std::fprintf(stderr, "client: the play stopped at %s: %s\n", in_step, why.c_str());
}

// --play-stage: the scripted path, its states as they come, then the result and the trace hash.
int play_stage(engine::app& io_app, const client::command_line& in_cl) {
  client::stage_play play(io_app, in_cl.play_stage, in_cl.seed);
  play.feed().set_state_printer(print_state);
  client::command_line limited = in_cl;
  if (limited.frames < 0) limited.frames = PLAY_FRAME_LIMIT;
  const auto going = [&play] { return play.is_going(); };
  // With --screenshot the window draws the play and shoots its last frame
  // (the result, or frame --frames); the exit code is then the shot's.
  int shot = 0;
  if (in_cl.headless) play.run_unpaced(limited.frames);
  else shot = client::run_client(io_app, limited, going);
  if (report_cut_short(play)) return 1;
  if (play.current_step() == client::stage_play::step::LOCKED) {
    std::fprintf(stderr, "client: stage %d cannot be played: it is locked or unknown\n", in_cl.play_stage);
    return 1;
  }
  print_result(client::stage_play::step_name(play.current_step()), play);
  if (!in_cl.headless) return shot;
  if (play.is_done()) return 0;
  report_unfinished(client::stage_play::step_name(play.current_step()), limited.frames);
  return 1;
}

// A headless scripted play to its end: its states as they come, then the
// result and the trace hash; a play stopped where it cannot go on prints why.
template <class Play>
int run_headless_play(Play& io_play, const client::command_line& in_cl, const std::string& in_locked) {
  io_play.feed().set_state_printer(print_state);
  const int64_t limit = in_cl.frames >= 0 ? in_cl.frames : PLAY_FRAME_LIMIT;
  io_play.run_unpaced(limit);
  if (report_cut_short(io_play)) return 1;
  if (io_play.current_step() == Play::step::LOCKED) {
    std::fprintf(stderr, "client: %s\n", in_locked.c_str());
    return 1;
  }
  print_result(Play::step_name(io_play.current_step()), io_play);
  if (io_play.is_done()) return 0;
  report_unfinished(Play::step_name(io_play.current_step()), limit);
  return 1;
}

// --play-dungeon: the scripted path to the level, then the battle.
int play_dungeon(engine::app& io_app, const client::command_line& in_cl) {
  const int32_t lv = in_cl.dungeon_lv >= 0 ? in_cl.dungeon_lv : 1;
  client::dungeon_play play(io_app, in_cl.play_dungeon, lv, in_cl.seed);
  return run_headless_play(play, in_cl,
                           "dungeon " + std::to_string(in_cl.play_dungeon) + " level " + std::to_string(lv) +
                               " cannot be played: it is locked, not reached or unknown");
}

// --play-dark-eye: the scripted path to the stage's start, then the battle.
int play_dark_eye(engine::app& io_app, const client::command_line& in_cl) {
  client::dark_eye_play play(io_app, in_cl.play_dark_eye, in_cl.seed);
  return run_headless_play(play, in_cl,
                           "dark eye " + std::to_string(in_cl.play_dark_eye) +
                               " cannot be played: it is unknown, not open or refused by the period");
}

}  // namespace

int main(int argc, char** argv) {
  const client::command_line cl = client::parse_command_line(argc, argv);
  if (!cl.ok) {
    std::fprintf(stderr, "client: %s\n%s\n", cl.error.c_str(), client::usage_line().c_str());
    return 2;
  }
  if (cl.help) {
    std::fputs(client::usage_text().c_str(), stdout);
    return 0;
  }
  engine::art_set& art = engine::art_set::current();
  art.load({cl.art_dir, cl.art_stand_ins, {}});
  if (cl.credits) {
    for (const std::string& line : art.credits()) std::printf("%s\n", line.c_str());
    for (const engine::art_package& p : art.packages())
      std::printf("  %s (%s): %s\n", p.name.c_str(), p.licence.c_str(), p.holds.c_str());
    return 0;
  }
  // Held until the process ends: a second client on this folder is refused.
  client::data_folder data_folder;
  if (!cl.data_dir.empty()) {
    const std::string problem = data_folder.claim(cl.data_dir);
    if (!problem.empty()) {
      std::fprintf(stderr, "client: %s\n", problem.c_str());
      return 2;
    }
  }
  if (!lib_network::network_settings::instance().apply_args(argc, argv)) {
    // The file exists (the command line checked): an address or a line of it was refused.
    std::fprintf(stderr,
                 "client: a network setting was refused (addresses: https, or http to loopback only; "
                 "settings file lines: key=value)\n");
    return 2;
  }

  engine::app_config config;
  config.services = make_services(cl);
  engine::app app(std::move(config));
  app.add_scene_listener([](const std::string& in_name) {
    std::printf("scene: %s\n", in_name.c_str());
    std::fflush(stdout);
  });
  // Each start-up state announces itself on the hub's debug event.
  const subscription on_state = game_event_mgr::instance().event_debug.connect([](const std::string& in_text) {
    if (ns_scene_login::enums::state_type_of(in_text) == ns_scene_login::enums::NONE) return;
    std::printf("state: %s\n", in_text.c_str());
    std::fflush(stdout);
  });
  // A returning player without a settings file of its own (the scripted play).
  if (!cl.uid.empty()) game_info_mgr::instance().set_uid(cl.uid);
  client::compose(app);
  // Once the start-up (the login scene) has loaded the tables, every
  // picture name is known: the first scene after it says how many fell back.
  // (The app calls a copy of each listener: the flag is shared.)
  app.add_scene_listener([&art, said = std::make_shared<bool>(false),
                          first = cl.tool.empty() ? std::string(client::FIRST_SCENE) : std::string(client::tool_scene(cl.tool))](
                             const std::string& in_name) {
    if (*said || in_name == first) return;
    *said = true;
    std::printf("%s\n", engine::art_start_line(art).c_str());
    std::fflush(stdout);
  });
  std::unique_ptr<client::ui_report> report;
  if (cl.report_ui) report = std::make_unique<client::ui_report>(app);
  const std::string_view first_scene = cl.tool.empty() ? client::FIRST_SCENE : client::tool_scene(cl.tool);
  if (!app.load_scene(first_scene)) {
    std::fprintf(stderr, "client: no scene named %s\n", std::string(first_scene).c_str());
    return 1;
  }
  const int code = cl.play_stage >= 0     ? play_stage(app, cl)
                   : cl.play_dungeon >= 0 ? play_dungeon(app, cl)
                   : cl.play_dark_eye >= 0 ? play_dark_eye(app, cl)
                                          : client::run_client(app, cl);
  // However the run ended (a quit, the frame count, the window closed), a
  // settings change still waiting for its delayed write is written now: it
  // may be a new uid.
  ns_save_data::save_data_mgr::instance().complete_pending_save();
  return code;
}
