// The map's mode screens (the dungeons, the dark eye, the tower, the arena),
// each opened by its HUD button and closed with the back key, leave the
// stage scene's game as it was: a stage node tapped afterwards opens its
// stage select, which paints on both its tabs what it painted before the
// screens, and its start asks the party warning with the same rows. Each
// screen moves the map to its own node, so the node in view afterwards is
// the screen's; the tower's and the arena's, tapped there, ask first for the
// stage before them, whose stage select their confirm opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "composed_client_fixture.h"
#include "engine/game_object.h"
#include "engine/window/frame_record.h"
#include "frame/lang_mgr.h"
#include "frame/shared_enums.h"
#include "frame/scene_enum.h"
#include "support/drawn_under.h"
#include "support/offscreen_painter.h"
#include "ui/popup_mgr.h"
#include "world_map/holly_mgr.h"
#include "world_map/stage_data.h"
#include "world_map/stage_data_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;
using kind = engine::window::drawn::kind;

// A normal stage the returning player may play (linked to his cleared stage 0).
constexpr int32_t STAGE = 1;

struct screen {
  const char* button;
  index popup;
};
struct road {
  const char* name;
  std::vector<screen> screens;
};
void PrintTo(const road& in_road, std::ostream* out_stream) { *out_stream << in_road.name; }

const screen DUNGEON{"btn_dungeon", index::DUNGEON_SELECT};
const screen DARK_EYE{"btn_dark_eye", index::DARK_EYE_SELECT};
const screen TOWER{"btn_infinity_tower", index::INFINITY_TOWER_SELECT};
const screen ARENA{"btn_pvp", index::PVP_BASIC_SELECT};

class stage_node_after_screens : public e2e_support::composed_client_test {
 protected:
  const engine::window::frame_record& paint() {
    if (!painter_) painter_ = std::make_unique<test_support::offscreen_painter>();
    return painter_->paint(app_);
  }
  // The texts and pictures the frame drew of the shown popup, in a fixed
  // order (where they stand follows the map's view, not the popup's content).
  std::vector<std::string> painted(index in_popup) {
    const engine::game_object* root = shown_root(in_popup);
    if (root == nullptr) return {};
    const engine::window::frame_record& frame = paint();
    std::vector<std::string> out;
    for (const kind each : {kind::text, kind::picture, kind::figure})
      for (const engine::window::drawn* d : test_support::drawn_under(frame, *root, each))
        out.push_back(std::to_string(static_cast<int>(each)) + " " + d->content);
    std::sort(out.begin(), out.end());
    return out;
  }
  // The texts the frame drew of the shown popup, in drawing order.
  std::vector<std::string> painted_texts(index in_popup) {
    const engine::game_object* root = shown_root(in_popup);
    std::vector<std::string> out;
    if (root == nullptr) return out;
    for (const engine::window::drawn* d : test_support::drawn_under(paint(), *root, kind::text))
      out.push_back(d->content);
    return out;
  }
  static bool any_holds(const std::vector<std::string>& in_texts, const std::string& in_part) {
    return std::any_of(in_texts.begin(), in_texts.end(),
                       [&](const std::string& in_text) { return in_text.find(in_part) != std::string::npos; });
  }
  static bool any_shown() { return ns_popup::popup_mgr::instance().is_show_anything(); }
  // The back key, a press a frame, until no popup shows.
  bool back_out() {
    for (int i = 0; i < 120 && any_shown(); ++i) press_key(engine::key_code::escape);
    settle(10);
    return !any_shown();
  }
  // The screen opened by its button, its answers let in, and closed.
  ::testing::AssertionResult visit(const screen& in_screen) {
    const index popup = in_screen.popup;
    if (auto opened = tap_until(in_screen.button, [popup] { return is_show(popup); }, 300); !opened) return opened;
    settle(90);
    if (!back_out()) return ::testing::AssertionFailure() << in_screen.button << "'s screen does not close";
    return ::testing::AssertionSuccess();
  }

  // What the stage's select paints on its two tabs, then what its start asks.
  struct stage_look {
    std::vector<std::string> select, formation, warning;
  };
  ::testing::AssertionResult look_at_stage(stage_look& out_look) {
    if (auto tapped = tap_node(STAGE); !tapped) return tapped;
    if (!shown_and_settled(index::STAGE_SELECT))
      return ::testing::AssertionFailure() << "the node opened no stage select";
    settle(30);
    out_look.select = painted(index::STAGE_SELECT);
    if (auto tab = tap(index::STAGE_SELECT, "item_party"); !tab) return tab;
    settle(30);
    out_look.formation = painted(index::STAGE_SELECT);
    if (auto started = tap(index::STAGE_SELECT, "btn_start"); !started) return started;
    if (!shown_and_settled(index::PARTY_WARNING)) return ::testing::AssertionFailure() << "the start asked nothing";
    out_look.warning = painted(index::PARTY_WARNING);
    if (!back_out()) return ::testing::AssertionFailure() << "the warning and the select do not close";
    return ::testing::AssertionSuccess();
  }

  static int32_t stage_of_type(map::map_enum::stage_type in_type) {
    map::stage_data_mgr& stages = map::stage_data_mgr::instance();
    for (int32_t each : stages.index_list())
      if (stages.get_item(each)->stage_type() == in_type) return each;
    return -1;
  }

  std::unique_ptr<test_support::offscreen_painter> painter_;
};

class stage_node_after_road : public stage_node_after_screens, public ::testing::WithParamInterface<road> {};

TEST_P(stage_node_after_road, the_stage_select_and_its_start_paint_as_before_the_screens) {
  ASSERT_TRUE(to_the_map());
  settle(30);
  stage_look before;
  ASSERT_TRUE(look_at_stage(before));
  ASSERT_FALSE(before.select.empty());
  ASSERT_NE(before.formation, before.select) << "the formation tab shows nothing of its own";
  ASSERT_FALSE(before.warning.empty());
  for (const screen& each : GetParam().screens) ASSERT_TRUE(visit(each));

  stage_look after;
  ASSERT_TRUE(look_at_stage(after));
  EXPECT_EQ(after.select, before.select);
  EXPECT_EQ(after.formation, before.formation) << "the formation shows another set or other heroes";
  EXPECT_EQ(after.warning, before.warning) << "the party warning asks other rows";
}

INSTANTIATE_TEST_SUITE_P(roads, stage_node_after_road,
                         ::testing::Values(road{"dungeon_and_dark_eye", {DUNGEON, DARK_EYE}}, road{"tower", {TOWER}},
                                           road{"arena", {ARENA}},
                                           road{"every_screen", {DUNGEON, DARK_EYE, TOWER, ARENA}}),
                         [](const ::testing::TestParamInfo<road>& in_info) { return std::string(in_info.param.name); });

// The screen's node, in view once the screen closed, tapped where it
// stands: the question titled with the screen's name names the stage before
// it, which the returning player has not cleared; the confirm opens that
// stage's select.
TEST_F(stage_node_after_screens, the_tower_and_arena_nodes_left_in_view_ask_for_the_stage_before_them) {
  struct ask_case {
    screen opened;
    map::map_enum::stage_type type;
  };
  const ask_case cases[] = {{TOWER, map::map_enum::stage_type::INFINITY_TOWER}, {ARENA, map::map_enum::stage_type::HOLLY}};
  ASSERT_TRUE(to_the_map());
  settle(30);
  for (const ask_case& c : cases) {
    SCOPED_TRACE(c.opened.button);
    const int32_t stage = stage_of_type(c.type);
    ASSERT_GE(stage, 0);
    const map::stage_data& data = *map::stage_data_mgr::instance().get_item(stage);
    ASSERT_FALSE(data.stage_index_prev_list().empty());
    const map::stage_data& before = *map::stage_data_mgr::instance().get_item(data.stage_index_prev_list().front());
    const std::string title = c.type == map::map_enum::stage_type::INFINITY_TOWER
                                  ? lang_mgr::instance().get_text("INFINITY_TOWER")
                                  : ns_holly::holly_mgr::instance().get_data(ns_scene::scene_enum::PVP_BASIC)->name();
    ASSERT_TRUE(visit(c.opened));
    const auto* node = client::stage_play::find_node(stage);
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(map_at_rest());
    ASSERT_TRUE(tap(*node->owner())) << "the map did not stay at the screen's node";
    ASSERT_TRUE(shown_and_settled(index::COMMON_CONFIRM_POPUP));
    const std::vector<std::string> asked = painted_texts(index::COMMON_CONFIRM_POPUP);
    EXPECT_NE(std::find(asked.begin(), asked.end(), title), asked.end()) << "no title " << title;
    EXPECT_TRUE(any_holds(asked, before.name())) << "the question names no " << before.name();
    EXPECT_FALSE(is_show(index::STAGE_SELECT));
    ASSERT_TRUE(tap(index::COMMON_CONFIRM_POPUP, "btn_confirm"));
    ASSERT_TRUE(shown_and_settled(index::STAGE_SELECT));
    const std::vector<std::string> select = painted_texts(index::STAGE_SELECT);
    EXPECT_TRUE(any_holds(select, before.name())) << "the select shows no " << before.name();
    ASSERT_TRUE(back_out());
  }
}

}  // namespace
