// The boss dungeon's fight in a window, read from what the painter drew:
// the boss gauge's bar is drawn as full as the boss's HP it reads, in the
// third of the HP the boss is in, and falls with it; a drop a kill leaves
// on the field fades out before it goes.
#include <SDL2/SDL.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "battle/frame/boss_gauge.h"
#include "battle/frame/reward_ingame.h"
#include "e2e/battle_mode_fixture.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/window/frame_record.h"
#include "engine/world.h"
#include "frame/game_info_mgr.h"
#include "frame/scene_enum.h"
#include "network/http_connect.h"
#include "dungeon_play.h"
#include "painted_checks.h"
#include "window_fixture.h"

namespace window_test {
namespace {

using engine::window::drawn;
using engine::window::frame_record;

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr uint64_t SEED = 5;
constexpr int MAX_FRAMES = 60 * 60 * 8;

// The HP line as the gauge draws it: "{hp}/{max}", its numbers grouped.
struct hp_read {
  long hp = 0;
  long max = 0;
};
std::optional<hp_read> read_hp(const std::string& in_text) {
  hp_read out;
  long* into = &out.hp;
  bool digit = false;
  for (const char c : in_text) {
    if (c >= '0' && c <= '9') {
      *into = *into * 10 + (c - '0');
      digit = true;
    } else if (c == '/' && into == &out.hp && digit) {
      into = &out.max;
      digit = false;
    }
  }
  if (into != &out.max || !digit || out.max < 1) return std::nullopt;
  return out;
}

class battle_gauges : public e2e_support::battle_mode_test {
 protected:
  void SetUp() override {
    window_ = open_test_window(WIDTH, HEIGHT);
    ASSERT_NE(window_, nullptr);
    battle_mode_test::SetUp();
  }
  void TearDown() override {
    dungeon_.reset();
    battle_mode_test::TearDown();
  }
  void frame() {
    lib_network::http_connect::instance().client().wait(1);
    app_.step(FRAME);
  }
  static bool battle_is_on() { return game_info_mgr::instance().is_game_ing(); }
  template <class T>
  static T* shown_component() {
    for (const auto& obj : engine::app::current()->world().objects())
      if (T* found = obj->active_in_hierarchy() ? obj->get_component<T>() : nullptr) return found;
    return nullptr;
  }
  // The bar's look now: the HP its text reads and the share of the bar's
  // place its picture is drawn over; none while the gauge is not drawn.
  struct bar_look {
    hp_read hp;
    float drawn_share = 0.0f;
  };
  std::optional<bar_look> look_at_gauge(const ns_scene_ingame::boss_gauge& in_gauge) {
    window_->paint(app_);
    const frame_record& shown = window_->record();
    const engine::game_object& root = *in_gauge.owner();
    const auto hp_runs = shown.of(root.find_child("frame/txt_hp")->get_component<engine::text>());
    const engine::game_object& bar = *root.find_child("frame/img_gauge");
    const auto bar_runs = shown.of(bar.get_component<engine::image>());
    const auto under = shown.of(root.find_child("frame/img_gauge_bg")->get_component<engine::image>());
    if (hp_runs.size() != 1 || bar_runs.size() != 1) return std::nullopt;
    const std::optional<hp_read> hp = read_hp(hp_runs[0]->content);
    EXPECT_TRUE(hp.has_value()) << hp_runs[0]->content;
    if (!hp) return std::nullopt;
    // The layer under the bar shows over the bar's whole place, the name over the frame.
    const SDL_FRect place = window_box_of(bar, HEIGHT);
    EXPECT_EQ(under.size(), 1u) << "the colour under the bar is drawn";
    if (!under.empty()) {
      EXPECT_NEAR(under[0]->box.w, place.w, 1.0f);
    }
    EXPECT_NEAR(bar_runs[0]->box.x, place.x, 1.0f) << "the bar fills from the left";
    const auto name = shown.of(root.find_child("txt_name")->get_component<engine::text>());
    EXPECT_EQ(name.size(), 1u) << "the boss's name is drawn";
    return bar_look{*hp, bar_runs[0]->box.w / place.w};
  }
  // The bar's fill the Part's thirds give for that HP.
  static float fill_for(const hp_read& in_hp) {
    const float ratio = static_cast<float>(in_hp.hp) / static_cast<float>(in_hp.max);
    const int step = std::min(2, static_cast<int>(ratio * 3.0f));
    return std::clamp((ratio - static_cast<float>(step) / 3.0f) * 3.0f, 0.0f, 1.0f);
  }
  // The alpha a drop's picture is drawn in now; none when it is not drawn.
  std::optional<int> drawn_alpha(const engine::game_object& in_drop) {
    window_->paint(app_);
    const engine::game_object* pic = in_drop.find_child("pic");
    for (const drawn& d : window_->record().items)
      if (d.object == pic) return d.color.a;
    return std::nullopt;
  }

  std::unique_ptr<engine::window::sdl_window> window_;
  std::unique_ptr<client::dungeon_play> dungeon_;
};

TEST_F(battle_gauges, the_boss_gauge_falls_with_the_boss_s_hp_and_a_kill_s_drop_fades) {
  dungeon_ = std::make_unique<client::dungeon_play>(app_, ns_scene::scene_enum::DUNGEON_BOSS, 2, SEED);
  ASSERT_TRUE(run_until([] { return battle_is_on(); }, MAX_FRAMES, 1));
  // The gauge the boss is bound to when it is set up, hidden until its HP changes.
  ns_scene_ingame::boss_gauge* gauge = nullptr;
  ASSERT_TRUE(run_until([&gauge] {
    for (const auto& obj : engine::app::current()->world().objects())
      if (auto* found = obj->get_component<ns_scene_ingame::boss_gauge>(); found != nullptr && found->max_hp() > 0)
        gauge = found;
    return gauge != nullptr;
  }, MAX_FRAMES, 1)) << "no boss gauge was bound";
  // The boss's HP falling through its three thirds, as its hits report it.
  const int32_t max = gauge->max_hp();
  long last = max + 1;
  for (const float share : {0.9f, 0.55f, 0.2f}) {
    SCOPED_TRACE(share);
    const auto hp = static_cast<int32_t>(static_cast<float>(max) * share);
    ASSERT_TRUE(gauge->set_gauge(gauge->unit_id(), hp));
    const std::optional<bar_look> look = look_at_gauge(*gauge);
    ASSERT_TRUE(look.has_value()) << "the gauge's bar and HP are not drawn";
    EXPECT_EQ(look->hp.hp, hp);
    EXPECT_EQ(look->hp.max, max);
    EXPECT_LT(look->hp.hp, last);
    EXPECT_NEAR(look->drawn_share, fill_for(look->hp), 0.02f);
    last = look->hp.hp;
  }
  // A kill's drop: drawn whole when it lands, then fading until it goes.
  engine::ref<engine::game_object> drop;
  std::optional<int> drop_start;
  int drop_least = 256;
  bool drop_gone = false;
  for (int i = 0; i < MAX_FRAMES && !drop_gone && (drop_start || battle_is_on()); ++i) {
    frame();
    if (!drop_start) {
      if (auto* made = shown_component<ns_reward::ingame::reward_abstract>()) {
        drop = made->owner();
        drop_start = drawn_alpha(*drop);
      }
    } else {
      drop_gone = !drop || !drop->active_in_hierarchy();
      if (!drop_gone)
        if (const std::optional<int> alpha = drawn_alpha(*drop)) drop_least = std::min(drop_least, *alpha);
    }
  }
  ASSERT_TRUE(drop_start.has_value()) << "no drop was drawn";
  EXPECT_EQ(*drop_start, 255) << "a drop starts fully drawn";
  EXPECT_TRUE(drop_gone) << "the drop never went";
  EXPECT_LT(drop_least, 128) << "the drop went without fading";
}

}  // namespace
}  // namespace window_test
