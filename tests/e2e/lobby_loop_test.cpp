// The lobby in the composed client against the devserver on loopback: the
// returning player lands in the lobby, whose story mode button leads to the
// map and a stage battle; the result's world map button leads back to the
// map and the HUD's lobby button to the lobby, where the options, the party
// management and the quit question open; its heroes stand without hp gauges. The stage select's formation editor
// lists the owned heroes outside the party.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "composed_client_fixture.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "lobby/lobby_enums.h"
#include "lobby/scene_lobby.h"
#include "lobby/scene_lobby_build.h"
#include "parties/party_set_inventory.h"
#include "stage_play.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"
#include "support/drawn_under.h"
#include "support/offscreen_painter.h"
#include "units/template_unit_view.h"
#include "units/unit_gauges.h"

namespace {

using index = ns_popup::popup_enum::index;

constexpr int32_t STAGE = 1;
constexpr uint64_t SEED = 7;
constexpr int MAX_FRAMES = 60 * 60 * 8;

class lobby_loop : public e2e_support::composed_client_test {
 protected:
  void SetUp() override {
    composed_client_test::SetUp();
    app_.add_scene_listener([this](const std::string& in_name) { loads_.push_back(in_name); });
  }
  // The stage party holds hero 3 alone, so TIRN (31) stays in the owned list.
  bool script_party_of_hero_3() { return script_basic_info("|2|0|4|31|2|0|1|3|end|", "|2|0|1|3|end|"); }
  ns_scene_lobby::scene_lobby* lobby() const {
    engine::game_object* root = engine::find(ns_scene_lobby::ROOT_NAME);
    return root != nullptr ? root->get_component<ns_scene_lobby::scene_lobby>() : nullptr;
  }
  bool lobby_idle() const {
    const ns_scene_lobby::scene_lobby* shown = lobby();
    return shown != nullptr && shown->get_brain() != nullptr &&
           shown->get_brain()->current_state_type() == ns_scene_lobby::enums::IDLE;
  }
  static bool is_show(index in_index) { return ns_popup::popup_mgr::instance().is_show(in_index); }
  // Opens a popup from a lobby button and waits until it shows.
  ::testing::AssertionResult open_from_lobby(const char* in_button, index in_popup) {
    return tap_until(in_button, [in_popup] { return is_show(in_popup); }, 120);
  }

  std::vector<std::string> loads_;
};

TEST_F(lobby_loop, from_the_lobby_to_a_stage_battle_and_back_then_its_buttons_and_the_back_key) {
  ASSERT_TRUE(script_party_of_hero_3());
  ASSERT_TRUE(reached_scene("lobby"));

  // Story mode → map → stage 1's battle → its result. While the stage
  // select shows, its formation tab is opened and the editor's owned-hero
  // list read (before the play's own look of the frame).
  std::vector<int32_t> owned;
  enum class look { OPEN_TAB, READ, BACK, DONE } step = look::OPEN_TAB;
  test_support::hook_tap tap_tab;
  const int reader = app_.add_tick_hook(engine::tick_phase::input, [&owned, &step, &tap_tab] {
    if (step == look::DONE || !is_show(index::STAGE_SELECT)) return;
    ns_popup::popup* select = ns_popup::popup_mgr::instance().get_item(index::STAGE_SELECT);
    const auto* list = select->owner()->get_component_in_children<map::stage_select::party_set::have::have_list>(true);
    switch (step) {
      case look::OPEN_TAB:
        if (tap_tab("item_party", select->owner())) step = look::READ;
        break;
      case look::READ:
        if (list == nullptr || list->data_count() == 0) break;
        for (int i = 0; i < list->data_count(); ++i) owned.push_back(list->GetDataType(i)->hero_index());
        step = look::BACK;
        break;
      case look::BACK:
        if (tap_tab("item_stage", select->owner())) step = look::DONE;
        break;
      case look::DONE: break;
    }
  });
  // Before its result the battle scene offers none of the menu's screens to a tap.
  int menu_reached = 0;
  const int menu_reader = app_.add_tick_hook(engine::tick_phase::input, [this, &menu_reached] {
    if (app_.scene_name() != "game" || is_show(index::GAME_RESULT_CLEAR) || is_show(index::GAME_RESULT_FAIL)) return;
    engine::game_object* hero = nullptr;
    engine::vec2 centre;
    if (test_support::find_reachable("btn_hero", nullptr, hero, centre)) ++menu_reached;
  });
  auto play = std::make_unique<client::stage_play>(app_, STAGE, SEED, false);
  ASSERT_TRUE(run_until([&] { return play->is_done(); }, MAX_FRAMES, 1))
      << "stuck at " << client::stage_play::step_name(play->current_step());
  app_.remove_tick_hook(reader);
  app_.remove_tick_hook(menu_reader);
  EXPECT_EQ(menu_reached, 0) << "frames in which a tap reached the menu's Hero button during the battle";
  // Every owned hero outside the party of hero 3, TIRN first, as the login lists them.
  EXPECT_EQ(owned, (std::vector<int32_t>{31, 0, 1, 2, 4, 7}));
  play.reset();
  const auto map_at = std::find(loads_.begin(), loads_.end(), "map");
  ASSERT_NE(map_at, loads_.end());
  EXPECT_NE(std::find(loads_.begin(), map_at, "lobby"), map_at);
  EXPECT_NE(std::find(map_at, loads_.end(), "game"), loads_.end());

  // The result's world map button, then the HUD's lobby button.
  const index result = is_show(index::GAME_RESULT_CLEAR) ? index::GAME_RESULT_CLEAR : index::GAME_RESULT_FAIL;
  ASSERT_TRUE(tap_until("btn_world", [this] { return app_.scene_name() == "map"; }, 600, result));
  loads_.clear();
  ASSERT_TRUE(tap_until("btn_lobby", [this] { return app_.scene_name() == "lobby" && lobby_idle(); }, 60 * 15));
  EXPECT_EQ(loads_, (std::vector<std::string>{"loading", "lobby"}));

  // The party: hero 3 in slot 1, made from its template at 0.8 of its size.
  const auto* shown = lobby()->party()->items();
  ASSERT_NE(shown, nullptr);
  ASSERT_EQ(shown->size(), 1u);
  ns_unit::unit* hero = shown->front().get();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->index(), 3);
  EXPECT_FLOAT_EQ(hero->x(), 0.3f);
  EXPECT_FLOAT_EQ(hero->y(), -0.9f);
  const auto* view = dynamic_cast<ns_unit::template_unit_view*>(hero->view());
  ASSERT_TRUE(view != nullptr && view->model_object() != nullptr);
  EXPECT_FLOAT_EQ(view->model_object()->owner()->local_scale().x, 0.8f);
  // At rest, untouched, the hero draws no hp gauge (a gauge shows only after a change of hp).
  const auto* gauge = hero->owner()->get_component_in_children<ns_unit::hp_gauge>(true);
  ASSERT_NE(gauge, nullptr);
  test_support::offscreen_painter painter;
  ASSERT_TRUE(painter.ready());
  const engine::window::frame_record& drawn = painter.paint(app_);
  EXPECT_TRUE(std::any_of(drawn.items.begin(), drawn.items.end(), [](const engine::window::drawn& in_item) {
    return in_item.what == engine::window::drawn::kind::figure;
  })) << "the hero itself is drawn";
  for (const auto kind : {engine::window::drawn::kind::patch, engine::window::drawn::kind::text,
                          engine::window::drawn::kind::picture})
    EXPECT_TRUE(test_support::drawn_under(drawn, *gauge->owner(), kind).empty());

  ASSERT_TRUE(open_from_lobby("btn_option", index::OPTION));
  ASSERT_TRUE(tap_until("btn_close", [] { return !is_show(index::OPTION); }, 120, index::OPTION));

  ASSERT_TRUE(open_from_lobby("btn_party", index::PARTY_MANAGE));
  ASSERT_TRUE(tap_until("btn_close", [] { return !is_show(index::PARTY_MANAGE); }, 120, index::PARTY_MANAGE));

  // The back key asks whether to quit; again, the question closes.
  for (const bool shows : {true, false}) {
    engine::input::feed_key(engine::key_code::escape, true);
    engine::input::feed_key(engine::key_code::escape, false);
    EXPECT_TRUE(run_until([shows] { return is_show(index::EXIT_CONFIRM) == shows; }, 60, 1)) << shows;
  }
  EXPECT_EQ(app_.scene_name(), "lobby");
}

}  // namespace
