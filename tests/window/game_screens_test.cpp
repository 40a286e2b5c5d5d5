// The composed client's screens drawn in a window while the scripted stage
// play walks from the map to a battle and its result, against the devserver
// on loopback: no screen is mostly one colour, buttons show their labels
// inside their boxes, and world-space units are drawn where the battle
// camera maps them. The PNGs stay in the build folder for a look.
#include <algorithm>
#include <memory>
#include <string>

#include "battle/stage_battle/brain.h"
#include "battle/stage_battle/scene_game.h"
#include "battle/stage_battle/stage_battle_enums.h"
#include "e2e/composed_client_fixture.h"
#include "engine/art_set.h"
#include "engine/game_object.h"
#include "engine/skeleton_animation.h"
#include "engine/ui_camera.h"
#include "engine/ui_art_frame.h"
#include "engine/ui_graphic.h"
#include "engine/world.h"
#include "frame/loading.h"
#include "frame/loading_obj_mgr.h"
#include "frame/tag_enum.h"
#include "parties/party_set_grid.h"
#include "parties/party_set_inventory.h"
#include "services/message_box_info_mgr.h"
#include "services/mission_daily_list.h"
#include "stage_play.h"
#include "ui/popup.h"
#include "ui/popup_place.h"
#include "ui/popup_mgr.h"
#include "units/unit.h"
#include "window_fixture.h"
#include "world_map/map_node.h"
#include "support/build_paths.h"

namespace window_test {
namespace {

using index = ns_popup::popup_enum::index;
using step = client::stage_play::step;
namespace ns_map_party = map::stage_select::party_set;

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr int32_t STAGE = 1;
constexpr uint64_t SEED = 5;
constexpr int MAX_FRAMES = 60 * 60 * 8;
// No screen may be mostly one colour: a full-screen plain image hides it.
constexpr float MOST_OF_THE_SCREEN = 0.9f;
// A stage the map does not have: a play for it walks to the map and stays
// there, tapping away the reward results that come meanwhile.
constexpr int32_t NO_STAGE = 9999;
constexpr SDL_Color BACKGROUND{24, 26, 32, 255};

std::string artefact(const char* in_name) { return std::string(build_paths::window_artefact_dir()) + "/" + in_name; }

bool differs(SDL_Color a, SDL_Color b, int in_by) {
  return std::abs(a.r - b.r) > in_by || std::abs(a.g - b.g) > in_by || std::abs(a.b - b.b) > in_by;
}

// A rectangle of the window (pixels, origin top left) from world corners mapped to the screen.
struct window_box {
  int x0, y0, x1, y1;
  bool contains(SDL_Point in_at) const { return in_at.x >= x0 && in_at.x < x1 && in_at.y >= y0 && in_at.y < y1; }
};

template <class Mapping>
window_box box_of(const engine::rect_transform& in_rect, Mapping in_to_screen) {
  window_box out{WIDTH, HEIGHT, 0, 0};
  for (const engine::vec3& c : in_rect.world_corners()) {
    const SDL_Point p = window_pixel(in_to_screen(engine::vec2{c.x, c.y}), HEIGHT);
    out = {std::min(out.x0, p.x), std::min(out.y0, p.y), std::max(out.x1, p.x), std::max(out.y1, p.y)};
  }
  return out;
}

window_box screen_box(const engine::rect_transform& in_rect) {
  return box_of(in_rect, [](engine::vec2 in_p) { return in_p; });
}

class game_screens : public e2e_support::composed_client_test {
 protected:
  void SetUp() override {
    window_ = open_test_window(WIDTH, HEIGHT);
    ASSERT_NE(window_, nullptr);
    composed_client_test::SetUp();
  }
  void TearDown() override {
    play_.reset();
    composed_client_test::TearDown();
  }
  bool play_until(step in_step) {
    const bool reached = run_until([&] { return play_->current_step() >= in_step; }, MAX_FRAMES, 1);
    if (!reached) ADD_FAILURE() << "stuck at " << client::stage_play::step_name(play_->current_step());
    return reached;
  }
  // The reward results the map hands out on arrival, tapped away as they come.
  void close_map_rewards() {
    for (int frame = 0; frame < 600; ++frame) {
      bool open = false;
      for (const index shown : {index::REWARD_TAKE_RESULT, index::REWARD_TAKE_RESULT_SINGLE}) {
        ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
        if (!popups.is_show(shown)) continue;
        open = true;
        engine::game_object* close = client::stage_play::find_descendant(popups.get_item(shown)->owner(), "btn_close");
        if (close != nullptr && tap(*close)) break;
      }
      if (!open) return;
      frames(1);
    }
    ADD_FAILURE() << "a reward result stays on the map";
  }
  void frames(int in_count) {
    for (int i = 0; i < in_count; ++i) {
      lib_network::http_connect::instance().client().wait(1);
      app_.step(FRAME);
    }
  }
  frame_pixels paint(const char* in_png) {
    window_->paint(app_);
    EXPECT_EQ(window_->save_png(artefact(in_png)), 1);
    return read_frame(window_->renderer());
  }
  // A button's box drawn with its label: the fill near its corner, and
  // pixels of another colour (the label's) inside it, none of which leak
  // just outside its left and right edges along its middle row. The top
  // right quarter is not counted: a count badge may stand there. A button
  // with a portrait over its ground (a hero's slot) shows the portrait.
  static void expect_labelled_button(const frame_pixels& in_frame, const engine::game_object& in_button) {
    SCOPED_TRACE(in_button.name());
    const window_box box = screen_box(*in_button.get_component<engine::rect_transform>());
    const engine::game_object* face = in_button.find_child("pic/img_pic");
    const auto* portrait = face ? face->get_component<engine::image>() : nullptr;
    const auto* picture = portrait && portrait->is_active_and_enabled() ? portrait : in_button.get_component<engine::image>();
    const engine::color fill = picture->get_color();
    ASSERT_GT(box.x1 - box.x0, 10);
    ASSERT_GT(box.y1 - box.y0, 10);
    // A picture without a sprite shows its own colour (one with a sprite, the
    // sprite's; one in an art frame, the frame's; a pulsing one, its colour
    // blended with what lies behind).
    const auto* frame = picture->owner()->get_component<engine::art_frame>();
    const bool in_art = frame != nullptr && engine::art_set::current().state(frame->picture()) == engine::art_state::art;
    if (!picture->get_sprite() && fill.a >= 1.0f && !in_art) {
      EXPECT_TRUE(shows(in_frame.at({box.x0 + 4, box.y0 + 4}), fill.r, fill.g, fill.b));
    }
    const SDL_Color ground = in_frame.at({box.x0 + 4, box.y0 + 4});
    // A pulsing button fades with its label: the label stands out by as much
    // as its alpha lets it.
    const engine::game_object* caption = in_button.find_child("txt");
    const auto* caption_text = caption ? caption->get_component<engine::text>() : nullptr;
    const float faded = caption_text ? std::clamp(caption_text->get_color().a, 0.25f, 1.0f) : 1.0f;
    const int contrast = static_cast<int>(60.0f * faded);
    int label = 0;
    const int mid_x = (box.x0 + box.x1) / 2, mid_y = (box.y0 + box.y1) / 2;
    for (int y = box.y0 + 4; y < box.y1 - 4; ++y)
      for (int x = box.x0 + 4; x < box.x1 - 4; ++x)
        if (x < mid_x || y > mid_y) label += differs(in_frame.at({x, y}), ground, contrast);
    EXPECT_GT(label, 20);
  }

  // A press and release at the object's centre, through the window's events.
  ::testing::AssertionResult tap(const engine::game_object& in_obj) { return window_test::tap(*window_, app_, in_obj, HEIGHT, FRAME); }

  int shown_gauges() {
    int shown = 0;
    for (const auto& obj : app_.world().objects())
      if (obj->name() == "hp_gauge" && obj->active_in_hierarchy()) ++shown;
    return shown;
  }

  std::unique_ptr<engine::window::sdl_window> window_;
  std::unique_ptr<client::stage_play> play_;
};

int battle_state() {
  engine::game_object* root = engine::find(ns_scene_game::scene_game::ROOT_NAME);
  const auto* scene = root ? root->get_component<ns_scene_game::scene_game>() : nullptr;
  const ns_scene_game::brain* brain = scene ? scene->brain_concrete() : nullptr;
  return brain ? brain->current_state_type() : ns_scene_game::enums::NONE;
}

engine::game_object* stage_node(int32_t in_stage) {
  for (const auto& obj : engine::app::current()->world().objects()) {
    const auto* node = obj->get_component<ns_scene_map::stage::item_abstract>();
    if (node && obj->active_in_hierarchy() && node->stage_index() == in_stage) return obj.get();
  }
  return nullptr;
}

TEST_F(game_screens, the_map_shows_its_nodes_and_labelled_hud_and_the_stage_select_more_than_its_ground) {
  play_ = std::make_unique<client::stage_play>(app_, NO_STAGE, SEED);
  ASSERT_TRUE(play_until(step::CLICK_NODE));
  frames(120);
  close_map_rewards();
  // The map opens on the stage played last; the stage's node is dragged into view by the map's ground.
  engine::game_object* node = stage_node(STAGE);
  ASSERT_NE(node, nullptr);
  engine::vec2 centre;
  ASSERT_TRUE(test_support::drag_into_reach(*engine::find("touch"), *node, centre, [this](engine::vec2 in_from, engine::vec2 in_to) {
    window_test::drag(*window_, app_, in_from, in_to, HEIGHT, FRAME);
  }));
  const frame_pixels map = paint("map.png");
  EXPECT_LT(commonest_colour_share(map), MOST_OF_THE_SCREEN);
  // The node's picture is drawn in its rectangle, over the map's ground.
  const window_box node_box = screen_box(*node->get_component<engine::rect_transform>());
  const SDL_Color node_centre = map.at({(node_box.x0 + node_box.x1) / 2, (node_box.y0 + node_box.y1) / 2});
  EXPECT_TRUE(differs(node_centre, map.at({node_box.x0 - 30, node_box.y1 + 30}), 20));
  engine::game_object* hud = engine::find("hud");
  ASSERT_NE(hud, nullptr);
  // The warehouse and the mail box keep their captions while their count badges show.
  for (const char* name : {"btn_lobby", "btn_option", "btn_party", "btn_warehouse", "btn_message"})
    expect_labelled_button(map, *hud->find_child(name));
  ASSERT_TRUE(hud->find_child("btn_message/alarm")->active_in_hierarchy()) << "the fixture's mail shows its count";
  // A stage node's label stands under its picture, not over it.
  const window_box picture = screen_box(*node->find_child("img")->get_component<engine::rect_transform>());
  const window_box label_box = screen_box(*node->find_child("txt_info")->get_component<engine::rect_transform>());
  EXPECT_GE(label_box.y0, picture.y1);

  play_ = std::make_unique<client::stage_play>(app_, STAGE, SEED);
  ASSERT_TRUE(play_until(step::CLICK_START));
  // The play would start the battle at once: the popup is looked at first.
  play_ = std::make_unique<client::stage_play>(app_, NO_STAGE, SEED);
  ASSERT_TRUE(run_until([] { return ns_popup::popup_mgr::instance().is_show(index::STAGE_SELECT); }, 600, 1));
  frames(60);
  const frame_pixels select = paint("stage_select.png");
  // The stage select shows the goods bar: each counter's amount stands inside its box.
  for (const char* name : {"goods_gold", "goods_starstone", "goods_ruby"}) {
    SCOPED_TRACE(name);
    engine::game_object* counter = engine::find(name);
    ASSERT_NE(counter, nullptr);
    const window_box outer = screen_box(*counter->get_component<engine::rect_transform>());
    const window_box amount = screen_box(*counter->find_child("txt")->get_component<engine::rect_transform>());
    EXPECT_TRUE(amount.x0 >= outer.x0 && amount.x1 <= outer.x1 && amount.y0 >= outer.y0 && amount.y1 <= outer.y1);
  }
  EXPECT_LT(commonest_colour_share(select), MOST_OF_THE_SCREEN);
  engine::game_object* start = engine::find("btn_start");
  ASSERT_NE(start, nullptr);
  expect_labelled_button(select, *start);

  // The formation tab, clicked where it is drawn, shows the editor: the
  // party's placed heroes as named portraits, the owned heroes on the panel.
  engine::game_object* popup = ns_popup::popup_mgr::instance().get_item(index::STAGE_SELECT)->owner();
  engine::game_object* contents = popup->find_child("contents");
  ASSERT_TRUE(tap(*contents->find_child("tab")->find_child("item_party")));
  frames(30);
  engine::game_object* editor = contents->find_child("party")->find_child("party_set");
  ASSERT_TRUE(editor->active_in_hierarchy());
  const frame_pixels formation = paint("formation.png");
  EXPECT_LT(commonest_colour_share(formation), MOST_OF_THE_SCREEN);
  int placed = 0;
  for (engine::game_object* slot : editor->find_child("party_list")->children()) {
    const auto* item = slot->get_component<ns_map_party::party_item>();
    if (!item || item->is_empty()) continue;
    ++placed;
    expect_labelled_button(formation, *slot);
  }
  EXPECT_GE(placed, 1);
  // The owned heroes' list lies on the panel; this player's heroes all stand in the
  // party, so its entries are looked at on the all heroes tab, which lists them too.
  const window_box panel = screen_box(*popup->find_child(ns_popup::PANEL_NAME)->get_component<engine::rect_transform>());
  const auto on_panel = [&panel](const engine::game_object& in_obj) {
    const window_box box = screen_box(*in_obj.get_component<engine::rect_transform>());
    return panel.contains({box.x0, box.y0}) && panel.contains({box.x1 - 1, box.y1 - 1});
  };
  engine::game_object* inventory = editor->find_child("inventory");
  EXPECT_TRUE(on_panel(*inventory->find_child("part_have")->find_child("list")));
  ASSERT_TRUE(tap(*inventory->find_child("tab")->find_child("item_all")));
  frames(10);
  const frame_pixels all = paint("formation_all.png");
  engine::game_object* first = nullptr;
  for (engine::game_object* entry : inventory->find_child("part_all")->find_child("list")->children())
    if (!first && entry->active_in_hierarchy() && entry->get_component<ns_map_party::all::all_item>()) first = entry;
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(on_panel(*first));
  expect_labelled_button(all, *first);
}

TEST_F(game_screens, a_battle_draws_its_units_where_the_camera_maps_them_and_its_clock) {
  play_ = std::make_unique<client::stage_play>(app_, STAGE, SEED);
  ASSERT_TRUE(play_until(step::BATTLE));
  // Past the opening sweep, into the fight: the units have appeared.
  ASSERT_TRUE(run_until([] { return battle_state() == ns_scene_game::enums::BATTLE; }, 60 * 60, 1));
  // Until the blows land: a gauge and a damage number show.
  ASSERT_TRUE(run_until([this] { return shown_gauges() > 0; }, 60 * 60, 1));
  frames(10);
  // The field has no ground picture yet, so its empty colour may fill most of the screen.
  const frame_pixels battle = paint("battle.png");
  const engine::camera* cam = engine::camera::main();
  ASSERT_NE(cam, nullptr);
  int units = 0, in_view = 0;
  for (const auto& obj : app_.world().objects()) {
    const auto* body = obj->get_component<ns_unit::unit>();
    if (!body || !obj->active_in_hierarchy()) continue;
    SCOPED_TRACE(obj->name());
    ++units;
    // The body box around the skeleton's bones, where the camera maps the unit (when it is in view).
    const engine::vec3 at = obj->position();
    const SDL_Point root = window_pixel(cam->world_to_screen({at.x, at.y + 0.3f}), HEIGHT);
    if (root.x < 0 || root.x >= WIDTH || !obj->find_child("model")->active_in_hierarchy()) continue;
    ++in_view;
    EXPECT_TRUE(differs(battle.at(root), BACKGROUND, 8));
  }
  EXPECT_GE(units, 2);
  EXPECT_GE(in_view, 1);
  // The clock shows the time left in its place at the top.
  engine::game_object* clock = engine::find("txt_battle_time");
  ASSERT_NE(clock, nullptr);
  EXPECT_FALSE(clock->get_component<engine::text>()->get_text().empty());
  const window_box clock_box = screen_box(*clock->get_component<engine::rect_transform>());
  EXPECT_LT(clock_box.y1, HEIGHT / 4);
  int ink = 0;
  for (int y = clock_box.y0; y < clock_box.y1; ++y)
    for (int x = clock_box.x0; x < clock_box.x1; ++x) ink += differs(battle.at({x, y}), BACKGROUND, 60);
  EXPECT_GT(ink, 30);

  ASSERT_TRUE(play_until(step::RESULT_CLEAR));
  // Past the card flip's notice (two seconds).
  frames(180);
  const frame_pixels result = paint("result_clear.png");
  EXPECT_LT(commonest_colour_share(result), MOST_OF_THE_SCREEN);
  engine::game_object* popup = ns_popup::popup_mgr::instance().get_item(index::GAME_RESULT_CLEAR)->owner();
  expect_labelled_button(result, *popup->find_child("btn_world"));
}

}  // namespace
}  // namespace window_test

namespace window_test {
namespace {

// The map HUD's mission and mail buttons, clicked where they are drawn,
// open their popups, whose tabs, rows and buttons are drawn with labels and
// take clicks: the mail box's take-all takes the three letters.
// A battle's start changes the scene through the loading screen: while it
// shows, its picture and its text are drawn over everything the scenes draw
// (only the session's questions and toasts may stand above it), and the
// battle's first state takes it away.
TEST_F(game_screens, the_loading_screen_stands_over_the_scene_while_a_battle_loads) {
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap_node(STAGE));
  ASSERT_TRUE(shown_and_settled(index::STAGE_SELECT));
  const loading* screen = loading_obj_mgr::instance() ? loading_obj_mgr::instance()->loading_screen() : nullptr;
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(tap_until("btn_start", [screen] { return screen->is_active(); }, 600, index::STAGE_SELECT));
  const engine::game_object* overlays = screen->owner()->parent();
  const engine::game_object* text = screen->owner()->find_child("txt");
  ASSERT_NE(text, nullptr);
  const auto is_above_it = [](const engine::game_object* in_obj) {
    for (std::string_view tag : {tag_enum::POPUP_COMMON, tag_enum::NOTICE})
      if (is_under(in_obj, engine::find_with_tag(tag))) return true;
    return false;
  };
  int looks = 0, over_a_scene = 0;
  for (int frame = 0; frame < MAX_FRAMES && screen->is_active(); ++frame) {
    frames(1);
    if (!screen->is_active() || screen->alpha() < 0.5f) continue;
    ++looks;
    window_->paint(app_);
    const int picture_at = painted_index(*window_, *screen->owner());
    ASSERT_GE(picture_at, 0) << "frame " << frame << ": the loading screen is not drawn";
    EXPECT_GT(painted_index(*window_, *text), picture_at) << "frame " << frame;
    EXPECT_FALSE(window_->record().texts_with("Loading").empty()) << "frame " << frame;
    int last_below = -1;
    const auto& painted = window_->record().items;
    for (size_t i = 0; i < painted.size(); ++i) {
      const engine::game_object* obj = painted[i].source ? painted[i].source->owner() : nullptr;
      if (obj && !is_under(obj, overlays) && !is_above_it(obj)) last_below = static_cast<int>(i);
    }
    EXPECT_GT(picture_at, last_below) << "frame " << frame << ": drawn under the scene";
    over_a_scene += last_below >= 0;
  }
  EXPECT_GT(looks, 0);
  EXPECT_GT(over_a_scene, 0) << "never drawn over what a scene draws";
  EXPECT_EQ(app_.scene_name(), "game");
  EXPECT_FALSE(screen->is_active());
}

TEST_F(game_screens, the_mission_and_mail_popups_open_from_the_hud_and_take_clicks) {
  play_ = std::make_unique<client::stage_play>(app_, NO_STAGE, SEED);
  ASSERT_TRUE(play_until(step::CLICK_NODE));
  frames(120);
  close_map_rewards();
  engine::game_object* hud = engine::find("hud");
  ASSERT_NE(hud, nullptr);
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  ASSERT_TRUE(tap(*hud->find_child("btn_mission")));
  ASSERT_TRUE(run_until([&popups] { return popups.is_show(index::MISSION_MANAGE); }, 600, 1));
  frames(60);
  const frame_pixels missions = paint("mission_manage.png");
  EXPECT_LT(commonest_colour_share(missions), MOST_OF_THE_SCREEN);
  engine::game_object* contents = popups.get_item(index::MISSION_MANAGE)->owner()->find_child("contents");
  for (const char* tab : {"item_mission_daily", "item_mission"})
    expect_labelled_button(missions, *contents->find_child("tab")->find_child(tab));
  const auto* daily = contents->find_child("mission_daily/list")->get_component<ns_mission::daily::list>();
  ASSERT_GT(daily->data_count(), 0);
  expect_labelled_button(missions, *daily->GetItemType(0)->btn_take().btn->owner());
  ASSERT_TRUE(tap(*contents->find_child("tab")->find_child("item_mission")));
  frames(10);
  EXPECT_TRUE(contents->find_child("mission")->active_in_hierarchy());
  ASSERT_TRUE(tap(*popups.get_item(index::MISSION_MANAGE)->owner()->find_child("btn_close")));
  ASSERT_TRUE(run_until([&popups] { return !popups.is_show(index::MISSION_MANAGE); }, 600, 1));

  ASSERT_TRUE(tap(*hud->find_child("btn_message")));
  // The mail list is the server's answer: up to 10 ms a frame for it, however loaded the machine.
  ASSERT_TRUE(run_until([] { return ns_message_box::message_box_info_mgr::instance().count() == 3; }, 600, 10));
  frames(30);
  const frame_pixels mail = paint("message_box.png");
  engine::game_object* all = popups.get_item(index::MESSAGE_BOX)->owner()->find_child("contents/inven/btn_take_all");
  ASSERT_TRUE(all->active_in_hierarchy());
  expect_labelled_button(mail, *all);
  ASSERT_TRUE(tap(*all));
  ASSERT_TRUE(run_until([&popups] { return popups.is_show(index::REWARD_TAKE_RESULT_SINGLE); }, 600, 1));
  EXPECT_EQ(ns_message_box::message_box_info_mgr::instance().count(), 0);
  EXPECT_EQ(server_->requests_named("message_box_take2_req").size(), 1u);
}

}  // namespace
}  // namespace window_test
