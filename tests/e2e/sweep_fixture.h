#pragma once
// The screen sweep's shared part: the composed client with an offscreen
// painter, a scene's HUD looked at (its objects and what a frame draws of
// them), a switch tapped to see that it shows its change, and the faults
// found compared with the table of those known today (screen_sweep_known.h).
//
// Every frame looked at goes on the test's contact sheet,
// window-artefacts/sweep-<suite>-<test>.png in the build folder;
// SWEEP_PRINT=1 prints every fault found as a row of that table;
// SWEEP_SHOTS=DIR writes each frame looked at to DIR as a PNG, to see it,
// numbered on from the frames already there (every test of a run adds its own).
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "battle_mode_fixture.h"
#include "drawn_check.h"
#include "frame_look_check.h"
#include "engine/game_object.h"
#include "engine/ui_canvas.h"
#include "engine/world.h"
#include "screen_check.h"
#include "screen_sweep_known.h"
#include "shown_check.h"
#include "support/build_paths.h"
#include "support/contact_sheet.h"
#include "support/offscreen_painter.h"
#include "support/tap.h"
#include "tutorial_overlay_check.h"
#include "tutorial_player.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_ui.h"

namespace e2e_support::sweep {

// The small window a player may choose ("windowed small").
inline constexpr engine::vec2 SMALL_WINDOW{952.0f, 538.0f};
// The windows the sweep looks through, and a test's name for each.
inline const auto WINDOWS = ::testing::Values(engine::REFERENCE_SCREEN, SMALL_WINDOW);
inline std::string window_name(const ::testing::TestParamInfo<engine::vec2>& in_info) {
  return std::to_string(static_cast<int>(in_info.param.x)) + "x" + std::to_string(static_cast<int>(in_info.param.y));
}

// On the battle modes' fixture, so that a sweep can also enter their scenes.
class sweep_fixture : public battle_mode_test {
 protected:
  // The sweep's rich player is made up in the client's stores, not held by the server.
  test_support::loopback_mode server_mode() const override { return test_support::PROTOCOL_MODE; }
  // The window the sweep looks through from now on; screens looked at in
  // another than the reference window are told by its size in their keys.
  void use_window(engine::vec2 in_size) {
    engine::set_screen_size(in_size);
    painter_.reset();
    const bool reference = in_size.x == engine::REFERENCE_SCREEN.x && in_size.y == engine::REFERENCE_SCREEN.y;
    window_key_ = reference ? "" : " at " + std::to_string(static_cast<int>(in_size.x)) + "x" +
                                       std::to_string(static_cast<int>(in_size.y));
  }

  // The popup layers: a scene's HUD is the scene less these.
  static std::vector<const game_object*> popup_layers() {
    std::vector<const game_object*> layers;
    for (int l = 0; l < static_cast<int>(ns_popup::popup_enum::layer::END); ++l)
      if (const game_object* layer = ns_popup::popup_mgr::instance().get_layer(static_cast<ns_popup::popup_enum::layer>(l)))
        layers.push_back(layer);
    return layers;
  }
  // The scene's outermost canvases (a battle scene's stand under its root, beside its field).
  std::vector<const game_object*> scene_roots() {
    std::vector<const game_object*> roots;
    for (const auto& obj : app_.world().objects())
      if (obj->active_in_hierarchy() && obj->get_component<engine::canvas>() != nullptr &&
          (obj->parent() == nullptr || obj->parent()->get_component_in_parent<engine::canvas>() == nullptr))
        roots.push_back(obj.get());
    return roots;
  }
  // The scene's HUD as it settles, then each of the named switches on it
  // tapped twice (so it ends as it began), each tap shown.
  void look_at_hud(const std::string& in_scene, const std::vector<std::string>& in_switches = {}) {
    settle(30);
    const drag_into_reach drag = [this](const game_object& in_obj) {
      engine::vec2 centre;
      return static_cast<bool>(drag_map_into_reach(in_obj, centre));
    };
    std::vector<fault> faults = screen_check(scene_roots(), popup_layers(), drag).run();
    for (fault& f : look_at_drawn(scene_roots(), popup_layers(), false, true)) add_once(faults, f.key, f.detail);
    for (const std::string& name : in_switches) {
      const std::vector<const game_object*> roots = scene_roots();
      game_object* control = nullptr;
      engine::vec2 centre;
      for (const game_object* root : roots)
        if (control == nullptr) test_support::find_reachable(name, root, control, centre);
      if (control == nullptr) {
        add_once(faults, "switch out of reach: " + name, "no tap reaches it");
        continue;
      }
      const std::string where = path_of(*control, roots);
      for (int press = 0; press < 2; ++press) tap_shows_change(*control, where, faults);
    }
    record("hud " + in_scene, std::move(faults));
  }
  static std::string path_of(const game_object& in_obj, const std::vector<const game_object*>& in_roots) {
    for (const game_object* o = &in_obj; o != nullptr; o = o->parent())
      if (std::find(in_roots.begin(), in_roots.end(), o) != in_roots.end()) return path_under(in_obj, o);
    return test_support::path_of(&in_obj);
  }

  // A frame painted now, checked for the screen's objects (and, for a
  // scene's HUD, in_with_world, for the world the scene draws behind them).
  std::vector<fault> look_at_drawn(const std::vector<const game_object*>& in_roots,
                                   const std::vector<const game_object*>& in_excluded, bool in_is_popup,
                                   bool in_with_world = false) {
    const engine::window::frame_record& drawn = painter().paint(app_);
    if (!in_roots.empty()) save_shot(in_roots[0]->name());
    const float height = static_cast<float>(painter().height());
    std::vector<fault> faults = drawn_check(drawn, in_roots, in_excluded, height, in_is_popup).run();
    for (fault& f : frame_look_check(drawn, in_roots, in_excluded, in_with_world, engine::screen_size().x, height).run())
      add_once(faults, f.key, f.detail);
    for (const game_object* root : in_roots) check_shown(drawn, *root, in_is_popup, faults);
    return faults;
  }
  // The frame just painted as the next PNG of SWEEP_SHOTS, when set.
  void save_shot(const std::string& in_name) {
    sheet_.add(*painter().surface());
    const char* dir = std::getenv("SWEEP_SHOTS");
    if (dir == nullptr) return;
    static int shot = next_shot(dir);
    const std::string file = std::string(dir) + "/" + std::to_string(shot++) + "_" + in_name + ".png";
    IMG_SavePNG(const_cast<SDL_Surface*>(painter().surface()), file.c_str());
  }
  // One past the highest number of the PNGs in the folder: each test of a
  // run is a process of its own, and numbers on where the last one stopped.
  static int next_shot(const std::string& in_dir) {
    int next = 0;
    std::error_code ignored;
    for (const auto& each : std::filesystem::directory_iterator(in_dir, ignored)) {
      const std::string name = each.path().filename().string();
      const size_t digits = name.find_first_not_of("0123456789");
      if (digits != 0 && digits != std::string::npos && name[digits] == '_')
        next = std::max(next, std::stoi(name.substr(0, digits)) + 1);
    }
    return next;
  }

  // The guide's overlay at its current step, of the kind given: the checks
  // on what a frame draws of it and those of the overlay at that kind of step.
  void look_at_tutorial(ns_tutorial::step_kind in_kind, const std::string& in_kind_name) {
    const ns_tutorial::tutorial_ui* overlay = nullptr;
    for (const auto& obj : app_.world().objects())
      if (const auto* ui = obj->get_component<ns_tutorial::tutorial_ui>(); ui != nullptr && obj->active_in_hierarchy())
        overlay = ui;
    if (overlay == nullptr) {
      record("tutorial " + in_kind_name, {{"overlay does not show", "no guide's overlay stands in the scene"}});
      return;
    }
    std::vector<fault> faults = look_at_drawn({overlay->owner()}, {}, false);
    const bool offered = app_.scene_name() != "story_cinema_intro";
    for (fault& f : tutorial_overlay_check(painter().record(), *overlay, in_kind, offered).run())
      add_once(faults, f.key, f.detail);
    record("tutorial " + in_kind_name, std::move(faults));
  }
  // Plays the running guide to its end as a person does (a tap on each line,
  // a tap through the hole), looking at its overlay at the first step of
  // each kind once the step has settled; false when it does not end.
  bool play_looking_at_each_step_kind(ns_tutorial::tutorial_enum::index in_index, int in_max_frames) {
    constexpr int STEP_SETTLE_FRAMES = 24;  // the mask's slowest fade is 0.3 s
    std::set<ns_tutorial::step_kind> seen;
    int32_t last = -1;
    tutorial_player player([&] {
      lib_network::http_connect::instance().client().wait(1);
      app_.step(FRAME);
      const int32_t step = ns_tutorial::tutorial_mgr::instance().current_step();
      const ns_tutorial::step_kind kind = tutorial_player::kind_now();
      if (step == last || !tutorial_player::playing(in_index) || seen.contains(kind)) return;
      last = step;
      seen.insert(kind);
      settle(STEP_SETTLE_FRAMES);
      look_at_tutorial(kind, step_kind_name(kind));
    });
    return player.play(in_index, in_max_frames);
  }
  static std::string step_kind_name(ns_tutorial::step_kind in_kind) {
    using ns_tutorial::step_kind;
    switch (in_kind) {
      case step_kind::OPEN: return "open";
      case step_kind::TALK: return "talk";
      case step_kind::FIND: return "find";
      case step_kind::SHOW: return "show";
      case step_kind::WAIT: return "wait";
      case step_kind::BUSY: return "busy";
      case step_kind::TIMED: return "timed";
      case step_kind::MSG: return "message";
      case step_kind::SHOW_GOODS_HIDDEN: return "show_goods_hidden";
    }
    return "other";
  }

  // Taps the control (a switch, a tab, a selection) at its centre and lets
  // the screen settle: what is drawn at its rectangle differs between the
  // two frames, else a fault under the path.
  void tap_shows_change(game_object& io_control, const std::string& in_path, std::vector<fault>& io_faults) {
    engine::vec2 centre;
    std::string why;
    if (test_support::check_reach(io_control, centre, why) != test_support::reach::ok) return;
    const engine::ref<game_object> control(&io_control);
    test_support::screen_box box;
    if (!test_support::screen_box_of(io_control, box)) return;
    const SDL_FRect rect = window_box(box, static_cast<float>(painter().height()));
    const std::vector<shown_item> before = shown_at(painter().paint(app_), rect);
    test_support::press_at(centre, tap_step());
    settle(5);
    if (!control) return;
    if (shown_at(painter().paint(app_), rect) == before)
      add_once(io_faults, "tap shows no change: " + in_path, "what is drawn at " + frect_text(rect) + " stays the same");
  }

  void record(const std::string& in_screen, std::vector<fault> in_faults) {
    // The screen's key is its first word pair ("popup 114", "hud map") and the window it was looked at in.
    const std::string key = in_screen.substr(0, in_screen.find(' ', in_screen.find(' ') + 1)) + window_key_;
    looked_at_.insert(key);
    for (fault& f : in_faults) found_[key].push_back({std::move(f), in_screen});
  }
  // Faults found against the table's rows for the screens looked at: a new
  // one fails, a listed one that did not happen fails, and so does a listed
  // one that does not say why it stands.
  void compare_with_known() {
    std::map<std::string, std::set<std::string>> listed;
    for (const known_fault& row : KNOWN_FAULTS)
      if (*row.screen != '\0' && looked_at_.contains(row.screen)) {
        listed[row.screen].insert(row.fault);
        if (*row.why == '\0') ADD_FAILURE() << row.screen << ": the listed fault \"" << row.fault << "\" says not why it stands";
      }
    if (std::getenv("SWEEP_PRINT") != nullptr) print_rows();
    for (const auto& [screen, faults] : found_)
      for (const auto& [f, name] : faults)
        if (listed[screen].erase(f.key) == 0) ADD_FAILURE() << name << ": " << f.key << "\n  " << f.detail;
    for (const auto& [screen, keys] : listed)
      for (const std::string& key : keys)
        ADD_FAILURE() << screen << ": the listed fault \"" << key << "\" no longer happens: delete its row";
  }

  // Every fault found as a row of the table, under the comment of its kind.
  void print_rows() const {
    for (size_t group = 0; group < std::size(FAULT_KINDS); ++group) {
      bool titled = false;
      for (const auto& [screen, faults] : found_)
        for (const auto& [f, name] : faults) {
          if (kind_of(f.key) != group) continue;
          if (!titled) std::cout << "    // " << FAULT_KINDS[group].title << "\n";
          titled = true;
          std::cout << "    {\"" << screen << "\", \"" << f.key << "\"},  // " << f.detail << "\n";
        }
    }
  }

  test_support::offscreen_painter& painter() {
    if (!painter_) painter_ = std::make_unique<test_support::offscreen_painter>();
    return *painter_;
  }

 private:
  // One drawn item as compared between two frames.
  using shown_item = std::tuple<int, std::string, int, int, int, int, Uint32>;
  static std::vector<shown_item> shown_at(const engine::window::frame_record& in_drawn, const SDL_FRect& in_rect) {
    std::vector<shown_item> out;
    for (const drawn* d : in_drawn.inside(in_rect)) {
      const auto i = [](float v) { return static_cast<int>(std::lround(v)); };
      const Uint32 ink = (Uint32{d->color.r} << 24) | (Uint32{d->color.g} << 16) | (Uint32{d->color.b} << 8) | d->color.a;
      out.emplace_back(static_cast<int>(d->what), d->content, i(d->box.x), i(d->box.y), i(d->box.w), i(d->box.h), ink);
    }
    return out;
  }

  struct found_fault {
    fault what;
    std::string screen_name;
  };
  std::map<std::string, std::vector<found_fault>> found_;
  std::set<std::string> looked_at_;
  std::string window_key_;
  std::unique_ptr<test_support::offscreen_painter> painter_;
  test_support::contact_sheet sheet_{sheet_path()};

  static std::string sheet_path() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "-" + test->name() : "sweep";
    for (char& c : name)
      if (c == '/') c = '-';
    return std::string(build_paths::window_artefact_dir()) + "/sweep-" + name + ".png";
  }
};

}  // namespace e2e_support::sweep
