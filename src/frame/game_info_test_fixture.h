/*
 * Gives settings tests a running engine app plus a sender that logs requests. Building the fixture
 * makes the folder, points the app's data paths at it, adds the per-frame components and resets
 * the shared settings manager. Tearing it down resets that manager again before the folder goes.
 * In between, a test moves time on with `run_seconds`.
 */
#pragma once
// Tests only: an engine app whose data folder is a private temporary folder,
// with the timer service on the game's clock and the game manager's frame
// time kept up to date, and the settings state back at its defaults before
// and after each test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "frame/game_info_mgr.h"
#include "frame/game_info_sender.h"
#include "frame/game_mgr.h"
#include "frame/timer.h"

namespace game_info_test {

constexpr float FRAME = 1.0f / 60.0f;

// Keeps the game manager's unscaled frame time current, as a scene root does.
class frame_time_ticker : public engine::component {
 protected:
  void update() override { game_mgr::instance().time_udpate(); }
};

// Records every settings request and accepts them all.
class recording_sender final : public game_info_sender {
 public:
  std::vector<std::string> calls;
  int skill_control_set(bool v) override { return put("skill_control_set", v); }
  int joker_control_set(bool v) override { return put("joker_control_set", v); }
  int camera_control_set(bool v) override { return put("camera_control_set", v); }
  int effect_set(bool v) override { return put("effect_set", v); }
  int speed_set(float v) override { return put("speed_set", v); }
  int zoom_set(float v) override { return put("zoom_set", v); }
  int map_filter_set(map::map_enum::filter_type v) override { return put("map_filter_set", v); }
  int lang_set(lang_enum::lang_type v) override { return put("lang_set", v); }

 private:
  // The value is logged as passed, without the scaling the interface describes: true gives
  // "effect_set 1" and 1.5f gives "speed_set 1.500000". An enumeration value is logged as its
  // number.
  template <class T>
  int put(const char* in_name, T in_value) {
    calls.push_back(std::string(in_name) + " " + std::to_string(in_value));
    return 1;
  }
};

class settings_fixture : public ::testing::Test {
 protected:
  settings_fixture() : app_(make_config(services_, folder_)) {
    engine::game_object* object = engine::create_object("frame services");
    object->add_component<frame_time_ticker>();
    object->add_component<ns_timer::timer>();
    // The manager is a singleton that outlives the fixture, so links and sender left by an earlier
    // test are dropped before `init` runs.
    game_info_mgr::instance().set_links({});
    game_info_mgr::instance().set_sender(nullptr);
    game_info_mgr::instance().init();
  }
  ~settings_fixture() override {
    game_info_mgr::instance().set_links({});
    game_info_mgr::instance().set_sender(nullptr);
    game_info_mgr::instance().init();
    // The error_code overload reports failure without throwing; an exception leaving a destructor
    // would end the whole test run.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  void run_seconds(float in_seconds) {
    // Rounds to the nearest whole frame: 0.2 s gives 12 steps, 0.01 s gives one.
    const int frames = static_cast<int>(in_seconds / FRAME + 0.5f);
    for (int i = 0; i < frames; ++i) app_.step(FRAME);
  }
  std::filesystem::path settings_file() const { return folder_ / "save_data_game.dat"; }

  game_info_mgr& mgr() { return game_info_mgr::instance(); }

  // Declaration order matters: `make_config` reads `folder_` and fills in `services_` while `app_`
  // is being built, so both must be initialised first. Declared after `app_`, `services_` would be
  // set back to null.
  std::filesystem::path folder_ = make_folder();
  engine::local_app_services* services_ = nullptr;
  engine::app app_;

 private:
  static std::filesystem::path make_folder() {
    // The process id separates test processes running at once, the serial separates fixtures
    // within one process.
    static std::atomic<int> serial{0};
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("client_settings_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    std::filesystem::create_directories(dir);
    return dir;
  }
  static engine::app_config make_config(engine::local_app_services*& out_services,
                                        const std::filesystem::path& in_folder) {
    auto services = std::make_unique<engine::local_app_services>();
    services->set_data_path(in_folder.string());
    services->set_persistent_data_path(in_folder.string());
    // The plain pointer must be taken before the move, which leaves `services` empty. It does not
    // own the object.
    out_services = services.get();
    engine::app_config config;
    config.services = std::move(services);
    return config;
  }
};

}  // namespace game_info_test
