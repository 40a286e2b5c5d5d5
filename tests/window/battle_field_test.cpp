// The battle's field in a window, found from the client's own report of
// what it drew (--report-ui's "unit:" and "hud:" lines): early, in the
// middle and late in stage 1's battle, in the boss dungeon's and in the
// arena's, at least one unit's box lies inside the field (the screen less
// the HUD's rectangles) and is drawn there: its pixels are neither the
// battle's sky, its ground nor the window's empty colour. The camera follows
// the front, so the fight stays in view. The PNGs stay in the build folder.
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/frame/scene_ingame_abstract.h"
#include "e2e/battle_mode_fixture.h"
#include "engine/game_object.h"
#include "engine/renderer.h"
#include "engine/world.h"
#include "frame/scene_enum.h"
#include "dungeon_play.h"
#include "stage_play.h"
#include "ui_report.h"
#include "window_fixture.h"
#include "support/build_paths.h"

namespace window_test {
namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr uint64_t SEED = 5;
constexpr int MAX_FRAMES = 60 * 60 * 8;
constexpr SDL_Color EMPTY{24, 26, 32, 255};
// A pixel of the unit's drawing differs this much (summed over r, g, b) from every background colour.
constexpr int DRAWN_DISTANCE = 40;
constexpr int MIN_DRAWN_PIXELS = 20;

std::string artefact(const std::string& in_name) { return std::string(build_paths::window_artefact_dir()) + "/" + in_name; }

struct box {
  int x = 0, y = 0, w = 0, h = 0;
  bool contains(int in_x, int in_y) const { return in_x >= x && in_x < x + w && in_y >= y && in_y < y + h; }
};

int distance(SDL_Color a, SDL_Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

SDL_Color to_pixel(const engine::color& in_color) {
  const auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {byte(in_color.r), byte(in_color.g), byte(in_color.b), 255};
}

class battle_field : public e2e_support::battle_mode_test {
 protected:
  void SetUp() override {
    window_ = open_test_window(WIDTH, HEIGHT);
    ASSERT_NE(window_, nullptr);
    battle_mode_test::SetUp();
    report_ = std::make_unique<client::ui_report>(app_);
    ::testing::internal::CaptureStdout();
  }
  void TearDown() override {
    // A failure's message went into the captured output too.
    const std::string rest = ::testing::internal::GetCapturedStdout();
    if (HasFailure()) std::fprintf(stderr, "%s", rest.substr(rest.size() > 20000 ? rest.size() - 20000 : 0).c_str());
    report_.reset();
    stage_.reset();
    dungeon_.reset();
    battle_mode_test::TearDown();
  }
  void frames(int in_count) {
    for (int i = 0; i < in_count; ++i) {
      lib_network::http_connect::instance().client().wait(1);
      app_.step(FRAME);
    }
  }
  // The report's lines since the last read: where each unit and HUD part stands now.
  void read_report() {
    std::istringstream lines(::testing::internal::GetCapturedStdout());
    ::testing::internal::CaptureStdout();
    for (std::string line; std::getline(lines, line);) {
      std::istringstream in(line);
      std::string head, second;
      in >> head >> second;
      box at;
      if (head == "unit:" && in >> at.x >> at.y >> at.w >> at.h) units_[second] = at;
      if (head == "unit" && second == "gone:" && in >> head) units_.erase(head);
      if (head == "hud:" && in >> at.x >> at.y >> at.w >> at.h) hud_[second] = at;
      if (head == "hud" && second == "gone:" && in >> head) hud_.erase(head);
    }
  }
  // The colours the battle draws behind its units: its sky and ground
  // patches, and the window's empty colour.
  static std::vector<SDL_Color> background_colours() {
    std::vector<SDL_Color> out{EMPTY};
    for (const auto& obj : engine::app::current()->world().objects()) {
      const engine::game_object* parent = obj->parent();
      const bool behind = parent != nullptr && (parent->name() == "bg" || parent->name() == "field" ||
                                                (parent->parent() != nullptr && (parent->parent()->name() == "bg" ||
                                                                                 parent->parent()->name() == "field")));
      if (const auto* body = behind ? obj->get_component<engine::sprite_renderer>() : nullptr)
        out.push_back(to_pixel(body->get_color()));
    }
    return out;
  }
  bool in_field(const box& in_unit) const {
    const int cx = in_unit.x + in_unit.w / 2, cy = in_unit.y + in_unit.h / 2;
    if (cx < 0 || cx >= WIDTH || cy < 0 || cy >= HEIGHT) return false;
    return std::none_of(hud_.begin(), hud_.end(), [&](const auto& in_part) { return in_part.second.contains(cx, cy); });
  }
  // The report's view of the field against the painted frame.
  void expect_a_unit_drawn_on_the_field(const std::string& in_moment) {
    SCOPED_TRACE(in_moment);
    frames(field_report_frames());
    read_report();
    window_->paint(app_);
    EXPECT_EQ(window_->save_png(artefact("battle_field_" + in_moment + ".png")), 1);
    const frame_pixels frame = read_frame(window_->renderer());
    const std::vector<SDL_Color> behind = background_colours();
    EXPECT_GE(behind.size(), 3u) << "the battle has a sky and a ground";
    int in_view = 0, drawn = 0;
    std::string seen_boxes;
    for (const auto& [id, at] : units_) {
      if (!in_field(at)) continue;
      ++in_view;
      seen_boxes += " " + id + "@" + std::to_string(at.x) + "," + std::to_string(at.y) + "," + std::to_string(at.w) +
                    "," + std::to_string(at.h);
      int pixels = 0;
      for (int y = at.y + 2; y < at.y + at.h - 2; ++y)
        for (int x = at.x + 2; x < at.x + at.w - 2; ++x) {
          const SDL_Color seen = frame.at({x, y});
          pixels += std::all_of(behind.begin(), behind.end(),
                                [&seen](SDL_Color in_back) { return distance(seen, in_back) > DRAWN_DISTANCE; });
        }
      if (pixels >= MIN_DRAWN_PIXELS) ++drawn;
    }
    EXPECT_GE(in_view, 1) << units_.size() << " units reported, none inside the field";
    EXPECT_GE(drawn, 1) << in_view << " units inside the field, none drawn there:" << seen_boxes;
  }
  static int field_report_frames() { return client::field_report::LOOK_FRAMES; }
  static bool battle_is_on() { return game_info_mgr::instance().is_game_ing(); }

  std::unique_ptr<engine::window::sdl_window> window_;
  std::unique_ptr<client::ui_report> report_;
  std::unique_ptr<client::stage_play> stage_;
  std::unique_ptr<client::dungeon_play> dungeon_;
  std::map<std::string, box> units_;
  std::map<std::string, box> hud_;
};

TEST_F(battle_field, stage_1_shows_its_fight_early_in_the_middle_and_late) {
  stage_ = std::make_unique<client::stage_play>(app_, 1, SEED);
  ASSERT_TRUE(run_until([] { return battle_is_on(); }, MAX_FRAMES, 1));
  frames(2 * 60);
  expect_a_unit_drawn_on_the_field("stage_1_early");
  frames(15 * 60);
  ASSERT_TRUE(battle_is_on());
  expect_a_unit_drawn_on_the_field("stage_1_middle");
  frames(15 * 60);
  ASSERT_TRUE(battle_is_on());
  expect_a_unit_drawn_on_the_field("stage_1_late");
}

TEST_F(battle_field, the_boss_dungeon_shows_its_fight) {
  // The returning player's party falls to the boss quickly: looked at soon after the start.
  dungeon_ = std::make_unique<client::dungeon_play>(app_, ns_scene::scene_enum::DUNGEON_BOSS, 2, SEED);
  ASSERT_TRUE(run_until([] { return battle_is_on(); }, MAX_FRAMES, 1));
  frames(2 * 60);
  ASSERT_TRUE(battle_is_on());
  expect_a_unit_drawn_on_the_field("dungeon_boss");
}

TEST_F(battle_field, the_arena_shows_its_fight) {
  ASSERT_TRUE(script_stage_4_cleared());
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap("btn_pvp"));
  ASSERT_TRUE(run_until([] { return is_show(index::PVP_BASIC_SELECT); }, 600, 1));
  settle(120);
  ASSERT_TRUE(start_into(index::PVP_BASIC_SELECT, "pvp_basic"));
  ASSERT_TRUE(run_until([] { return battle_is_on(); }, MAX_FRAMES, 1));
  frames(6 * 60);
  ASSERT_TRUE(battle_is_on());
  expect_a_unit_drawn_on_the_field("arena");
}

}  // namespace
}  // namespace window_test
