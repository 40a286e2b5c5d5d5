// The world map's HUD as a person taps it in the composed client: the guild
// menu and the teams' buff slots stand on the guild map only, at the left
// edge, and each takes its own tap; a tap beside an open list closes it;
// the current stage's marker shows once the stage leaves the view, clear of
// the buttons' captions and badges; a tap on the Dungeon button while the
// shop banner slides across it is the button's; the
// filter's entries and the links read as they should; a frame drawn over
// the last one holds the pixels of one drawn whole. What shows is read from
// the frame the window's painter draws.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "composed_client_fixture.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_screen.h"
#include "engine/window/frame_record.h"
#include "frame/game_info_mgr.h"
#include "support/drawn_under.h"
#include "text_check.h"
#include "support/offscreen_painter.h"
#include "shop/shop_mgr.h"
#include "ui/popup_mgr.h"
#include "world_map/map_filter.h"
#include "world_map/map_mgr.h"
#include "world_map/map_slot_guild.h"

namespace {

using index = ns_popup::popup_enum::index;

class map_hud : public e2e_support::composed_client_test {
 protected:
  static engine::game_object* menu_guild() { return engine::find("menu_guild"); }
  static bool shown(index in_index) { return ns_popup::popup_mgr::instance().is_show(in_index); }
  const engine::window::frame_record& paint() {
    if (!painter_) painter_ = std::make_unique<test_support::offscreen_painter>();
    return painter_->paint(app_);
  }
  // Whether the object's own picture or text is in the frame just painted.
  bool drawn(const engine::game_object& in_obj) const {
    const auto* g = in_obj.get_component<engine::graphic>();
    return g != nullptr && !painter_->record().of(g).empty();
  }
  // The window box of what the object's own graphic drew last frame.
  SDL_FRect drawn_box(const engine::game_object& in_obj) const {
    const auto found = painter_->record().of(in_obj.get_component<engine::graphic>());
    return found.empty() ? SDL_FRect{} : found.front()->box;
  }
  static bool on_screen(const engine::game_object& in_obj) {
    test_support::screen_box box;
    const engine::vec2 screen = engine::screen_size();
    if (!test_support::screen_box_of(in_obj, box)) return false;
    const engine::vec2 at = box.centre();
    return at.x >= 0.0f && at.x <= screen.x && at.y >= 0.0f && at.y <= screen.y;
  }
  static int buff_slots() {
    engine::game_object* menu = menu_guild();
    const auto* slots = menu ? menu->find_child("slot_guild") : nullptr;
    const auto* list = slots ? slots->get_component<ns_scene_map::slot_guild>() : nullptr;
    return list ? static_cast<int>(list->items().size()) : 0;
  }

  std::unique_ptr<test_support::offscreen_painter> painter_;
};

// The painter keeps what each tile of the window holds from frame to frame
// and writes only what it must: frame by frame, over the map at rest, while
// its ground is dragged and under a popup's dimmer fading in, it holds the
// very pixels of a painter that fills its surface whole first every frame.
TEST_F(map_hud, a_frame_drawn_over_the_last_holds_the_pixels_of_one_drawn_whole) {
  ASSERT_TRUE(to_the_map());
  settle(30);
  test_support::offscreen_painter whole;
  ASSERT_TRUE(whole.ready());
  auto same_as_whole = [&] {
    paint();
    whole.surface_lost();
    whole.paint(app_);
    const SDL_Surface& kept = *painter_->surface();
    const SDL_Surface& fresh = *whole.surface();
    for (int y = 0; y < kept.h; ++y)
      if (std::memcmp(static_cast<const uint8_t*>(kept.pixels) + y * kept.pitch,
                      static_cast<const uint8_t*>(fresh.pixels) + y * fresh.pitch, static_cast<size_t>(kept.w) * 4) != 0)
        return false;
    return true;
  };
  EXPECT_TRUE(same_as_whole()) << "the map";
  EXPECT_TRUE(same_as_whole()) << "the map at rest";
  int frame = 0;
  const test_support::frame_step painted = [&] {
    tap_step()();
    EXPECT_TRUE(same_as_whole()) << "frame " << frame;
    ++frame;
  };
  engine::vec2 from;
  ASSERT_TRUE(test_support::free_point_on(*engine::find("touch"), from));
  const engine::vec2 screen = engine::screen_size();
  test_support::drag(from, {from.x + screen.x / 5.0f, from.y - screen.y / 7.0f}, painted);
  for (int i = 0; i < 20; ++i) painted();
  ns_popup::popup_mgr::instance().show_common_popup("Notice", "The map behind a dimmer.");
  for (int i = 0; i < 30; ++i) painted();
  EXPECT_GT(frame, 50);
}

TEST_F(map_hud, the_guild_menu_and_buff_slots_show_on_the_guild_map_only_and_take_their_taps) {
  // A player of guild team 1, whose regions hold buffs.
  ASSERT_TRUE(script_basic_info("|9|end|-1|-1|end|", "|9|end|1|0|end|"));
  ASSERT_TRUE(to_the_map());
  const engine::game_object* menu = menu_guild();
  EXPECT_TRUE(menu == nullptr || !menu->active_in_hierarchy()) << "the story map shows no guild menu";

  // One tap: a second one during the mode change would start it again.
  ASSERT_TRUE(tap("btn_guild"));
  ASSERT_TRUE(run_until([] { return game_info_mgr::instance().is_guild_mode(); }, 900, 5));
  ASSERT_TRUE(run_until([] { return menu_guild() != nullptr && menu_guild()->active_in_hierarchy() && buff_slots() > 0; },
                        900, 5));

  // The slot takes the tap at its centre (its text and symbol are decoration) and shows its team's buffs.
  ASSERT_TRUE(tap_until("slot_buff", [] { return shown(index::GUILD_BUFF_STAGE_OVERVIEW); }, 120));
  // Its close button takes taps once it has faded in.
  ASSERT_TRUE(tap_until("btn_close", [] { return !shown(index::GUILD_BUFF_STAGE_OVERVIEW); }, 120,
                        index::GUILD_BUFF_STAGE_OVERVIEW));

  ASSERT_TRUE(tap("btn_guild_overview"));
  EXPECT_TRUE(run_until([] { return shown(index::GUILD_OVERVIEW); }, 120, 1));
}

// The map filter opens its choices below it on a tap, each showing its name
// on its own ground and the chosen one marked; the one tapped is the map's
// filter, and is marked the next time the list opens.
TEST_F(map_hud, the_filter_tapped_in_the_map_filter_is_the_maps_filter) {
  ASSERT_TRUE(to_the_map());
  engine::game_object* face = engine::find("map_filter");
  ASSERT_TRUE(face != nullptr && face->active_in_hierarchy());
  const auto& choices = face->get_component<ns_scene_map::map_filter>()->sub()->items();
  ASSERT_GE(choices.size(), 2u);
  // The ground colour each entry shows, and its name drawn over it.
  const auto grounds = [&] {
    const engine::window::frame_record& frame = paint();
    std::vector<SDL_Color> out;
    for (const auto& choice : choices) {
      const ns_scene_map::map_filter_sub_item& entry = *choice.get();
      SCOPED_TRACE(entry.owner()->name());
      const auto ground = frame.of(entry.get_component<engine::graphic>());
      const auto name = frame.of(entry.txt());
      EXPECT_FALSE(ground.empty() || name.empty()) << "the entry or its name is not drawn";
      if (ground.empty() || name.empty()) return out;
      EXPECT_EQ(name.front()->content, map::map_mgr::instance().str_filter_name(entry.type()));
      EXPECT_GT(frame.index_of(name.front()), frame.index_of(ground.front()));
      const SDL_Color c = ground.front()->color;
      EXPECT_FALSE(c.r > 200 && c.g > 200 && c.b > 200) << "a white ground under a white name";
      out.push_back(c);
    }
    return out;
  };
  const auto differs = [](SDL_Color a, SDL_Color b) { return a.r != b.r || a.g != b.g || a.b != b.b; };
  // Only the chosen entry's ground differs from the others'.
  const auto marked = [&](const std::vector<SDL_Color>& in_grounds, size_t in_chosen) {
    if (in_grounds.size() != choices.size() || in_chosen >= in_grounds.size()) return false;
    const SDL_Color other = in_grounds[in_chosen == 0 ? 1 : 0];
    for (size_t i = 0; i < in_grounds.size(); ++i)
      if (i != in_chosen && (!differs(in_grounds[i], in_grounds[in_chosen]) || differs(in_grounds[i], other))) return false;
    return true;
  };
  const auto index_of = [&](map::map_enum::filter_type in_type) {
    for (size_t i = 0; i < choices.size(); ++i)
      if (choices[i]->type() == in_type) return i;
    return choices.size();
  };
  ASSERT_TRUE(tap(*face));
  settle(2);
  EXPECT_TRUE(marked(grounds(), index_of(game_info_mgr::instance().map_filter_type())));
  const auto* last = choices.back().get();
  ASSERT_TRUE(tap(*last->owner()));
  settle(2);
  EXPECT_EQ(game_info_mgr::instance().map_filter_type(), last->type());
  EXPECT_FALSE(face->find_child("sub")->active_self());
  ASSERT_TRUE(tap(*face));
  settle(2);
  EXPECT_TRUE(marked(grounds(), choices.size() - 1));
}

// With a filter that labels every node, no link is drawn over a node's
// picture or label, and each label has its plate under it.
TEST_F(map_hud, links_pass_under_the_nodes_and_their_labels) {
  ASSERT_TRUE(to_the_map());
  settle(30);
  engine::game_object* face = engine::find("map_filter");
  ASSERT_NE(face, nullptr);
  const auto* sub = face->get_component<ns_scene_map::map_filter>()->sub();
  ASSERT_TRUE(tap(*face));
  settle(2);
  const auto* by_name = sub->get_item(map::map_enum::STAGE_NAME);
  ASSERT_NE(by_name, nullptr);
  ASSERT_TRUE(tap(*by_name->owner()));
  settle(10);
  const engine::window::frame_record& frame = paint();
  std::set<const engine::graphic*> links;
  for (engine::game_object* link : engine::find("line_list")->children())
    for (const engine::graphic* g : link->get_components_in_children<engine::graphic>()) links.insert(g);
  ASSERT_FALSE(links.empty());
  int labels = 0;
  for (const engine::game_object* node : engine::find("stage_list")->children()) {
    for (const char* part : {"img", "txt_info"}) {
      const engine::game_object* obj = node->find_child(part);
      const auto drawn_part = obj ? frame.of(obj->get_component<engine::graphic>()) : std::vector<const engine::window::drawn*>{};
      if (drawn_part.empty()) continue;
      const engine::window::drawn& item = *drawn_part.front();
      for (const engine::window::drawn* over : frame.drawn_over(frame.index_of(&item), item.box))
        EXPECT_EQ(links.count(over->source), 0u) << "a link is drawn over " << node->name() << "/" << part;
      if (std::string_view(part) != "txt_info") continue;
      ++labels;
      const auto plate = frame.of(node->find_child("img_info")->get_component<engine::graphic>());
      ASSERT_FALSE(plate.empty()) << node->name() << "'s label has no plate";
      EXPECT_LT(frame.index_of(plate.front()), frame.index_of(&item));
      EXPECT_GE(plate.front()->color.a, 200);
    }
  }
  EXPECT_GT(labels, 0);
}

// The list of filters and the stage select's auto-repeat list each close on
// a tap beside them, which picks nothing and leaves the screen as it was.
TEST_F(map_hud, a_tap_beside_an_open_list_closes_it_and_does_nothing_else) {
  ASSERT_TRUE(to_the_map());
  settle(30);
  engine::game_object* face = engine::find("map_filter");
  ASSERT_TRUE(face != nullptr && face->active_in_hierarchy());
  const auto filter_before = game_info_mgr::instance().map_filter_type();
  engine::vec2 beside;
  ASSERT_TRUE(test_support::free_point_on(*engine::find("touch"), beside));
  ASSERT_TRUE(tap(*face));
  settle(2);
  const auto& choices = face->get_component<ns_scene_map::map_filter>()->sub()->items();
  ASSERT_FALSE(choices.empty());
  const engine::game_object& first = *choices.front()->owner();
  paint();
  ASSERT_TRUE(drawn(first)) << "the list shows";
  test_support::screen_box list;
  ASSERT_TRUE(test_support::screen_box_of(*face->find_child("sub"), list));
  ASSERT_FALSE(beside.x >= list.left && beside.x <= list.right && beside.y >= list.bottom && beside.y <= list.top);
  test_support::press_at(beside, tap_step());
  settle(2);
  paint();
  EXPECT_FALSE(drawn(first)) << "the list stays open after a tap beside it";
  EXPECT_EQ(game_info_mgr::instance().map_filter_type(), filter_before);
  EXPECT_FALSE(ns_popup::popup_mgr::instance().is_show_anything());

  ASSERT_TRUE(tap_node(1));
  ASSERT_TRUE(run_until([] { return shown(index::STAGE_SELECT); }, 300, 1));
  settle(30);
  const engine::game_object* select = ns_popup::popup_mgr::instance().get_item(index::STAGE_SELECT)->owner();
  engine::game_object* selector = select->find_child("contents/stage/mid/auto_select");
  ASSERT_TRUE(selector != nullptr && selector->active_in_hierarchy());
  // Beside the panel, where the popup's dark ground would close it.
  ASSERT_TRUE(test_support::free_point_on(*select, beside));
  ASSERT_TRUE(tap(*selector));
  settle(2);
  const engine::game_object* entry = selector->find_child("sub/contents")->children().front();
  paint();
  ASSERT_TRUE(drawn(*entry)) << "the auto-repeat list shows";
  // Each choice's caption keeps to its row (the longest runs to two lines at its first size).
  for (const engine::game_object* choice : selector->find_child("sub/contents")->children()) {
    std::vector<e2e_support::sweep::fault> faults;
    e2e_support::sweep::text_rules::check_block_in_box(
        test_support::drawn_under(painter_->record(), *choice, engine::window::drawn::kind::text), drawn_box(*choice),
        choice->name(), faults);
    for (const auto& f : faults) ADD_FAILURE() << f.key << ": " << f.detail;
  }
  test_support::press_at(beside, tap_step());
  settle(30);
  paint();
  EXPECT_FALSE(drawn(*entry)) << "the auto-repeat list stays open after a tap beside it";
  EXPECT_TRUE(shown(index::STAGE_SELECT)) << "the tap beside the list closed the popup instead";
}

// Dragged until the player's stage leaves the view, the map shows the marker
// at the screen's edge on the stage's side, the hero in it; its tap brings
// the stage back.
TEST_F(map_hud, the_current_stage_marker_shows_once_a_drag_takes_the_stage_out_of_view) {
  ASSERT_TRUE(to_the_map());
  settle(30);
  const engine::game_object* stage = map::map_mgr::instance().transform_current_stage();
  ASSERT_NE(stage, nullptr) << "the player's stage shows the hero";
  engine::game_object* hud = engine::find("hud");
  ASSERT_NE(hud, nullptr);
  engine::game_object* marker = hud->find_child("obj_current_stage");
  ASSERT_NE(marker, nullptr);
  paint();
  ASSERT_TRUE(on_screen(*stage));
  EXPECT_FALSE(drawn(*marker)) << "the stage is in view";
  const engine::vec2 screen = engine::screen_size();
  const engine::vec2 steps[] = {{-screen.x / 2.0f, 0.0f}, {screen.x / 2.0f, 0.0f}};
  for (const engine::vec2 step : steps) {
    for (int i = 0; i < 3 && on_screen(*stage); ++i) {
      engine::vec2 from;
      ASSERT_TRUE(test_support::free_point_on(*engine::find("touch"), from));
      test_support::drag(from, {from.x + step.x, from.y + step.y}, tap_step());
      settle(60);
    }
  }
  ASSERT_FALSE(on_screen(*stage)) << "the drags kept the stage in view";
  paint();
  ASSERT_TRUE(drawn(*marker)) << "no marker while the stage is out of view";
  const SDL_FRect box = drawn_box(*marker);
  EXPECT_TRUE(box.x >= 0.0f && box.y >= 0.0f && box.x + box.w <= screen.x && box.y + box.h <= screen.y)
      << box.x << "," << box.y;
  // It holds the player's hero, standing inside it.
  const auto figures = test_support::drawn_under(painter_->record(), *marker, engine::window::drawn::kind::figure);
  ASSERT_FALSE(figures.empty()) << "the marker shows no hero";
  for (const engine::window::drawn* f : figures)
    EXPECT_TRUE(f->box.x >= box.x - 1.0f && f->box.y >= box.y - 1.0f && f->box.x + f->box.w <= box.x + box.w + 1.0f &&
                f->box.y + f->box.h <= box.y + box.h + 1.0f)
        << f->box.x << "," << f->box.y << " " << f->box.w << "x" << f->box.h;
  // At the edge it keeps clear of the HUD's buttons: no caption or badge lies under it.
  const auto meets = [&box](const SDL_FRect& in_other) {
    return in_other.x < box.x + box.w && box.x < in_other.x + in_other.w && in_other.y < box.y + box.h &&
           box.y < in_other.y + in_other.h;
  };
  for (const engine::game_object* part : hud->children()) {
    if (part == marker || part->get_component<engine::button>() == nullptr) continue;
    for (const auto kind : {engine::window::drawn::kind::text, engine::window::drawn::kind::patch})
      for (const engine::window::drawn* d : test_support::drawn_under(painter_->record(), *part, kind))
        if (d->source->owner() != part) {
          EXPECT_FALSE(meets(d->box)) << part->name() << " \"" << d->content << "\" under the marker at " << box.x
                                      << "," << box.y;
        }
  }
  test_support::screen_box stage_box;
  ASSERT_TRUE(test_support::screen_box_of(*stage, stage_box));
  // On the stage's side of the screen.
  EXPECT_EQ(stage_box.centre().x > screen.x / 2.0f, box.x + box.w / 2.0f > screen.x / 2.0f);
  ASSERT_TRUE(tap(*marker));
  settle(90);
  paint();
  EXPECT_TRUE(on_screen(*stage));
  EXPECT_FALSE(drawn(*marker));
}

// The shop banner is rebuilt whenever the shop or the advertisements
// refresh, as they do while the map's start-up requests are answered around
// the arrival results: it slides out and in across the right column. A tap
// at the Dungeon button's centre while the banner passes over it, right
// after the arrival results close, is the button's: the dungeons open, never
// the advertisement overview.
TEST_F(map_hud, a_tap_on_the_dungeon_button_as_the_arrival_results_close_opens_the_dungeons) {
  ASSERT_TRUE(to_the_map());
  engine::game_object* hud = engine::find("hud");
  ASSERT_NE(hud, nullptr);
  const engine::game_object* dungeon = hud->find_child("btn_dungeon");
  ASSERT_NE(dungeon, nullptr);
  test_support::screen_box button;
  ASSERT_TRUE(test_support::screen_box_of(*dungeon, button));
  const engine::vec2 centre = button.centre();
  // A banner over the button's centre, as it slides.
  const auto banner_over_button = [&centre] {
    const engine::game_object* banners = engine::find("shop_banner");
    if (banners == nullptr) return false;
    for (const engine::game_object* each : banners->children()) {
      test_support::screen_box box;
      if (each->active_in_hierarchy() && test_support::screen_box_of(*each, box) && box.left <= centre.x &&
          centre.x <= box.right && box.bottom <= centre.y && centre.y <= box.top)
        return true;
    }
    return false;
  };
  // The shop's refresh (its answers raise it as the map's start-up requests
  // come in) rebuilds the banner: it slides out, then in again.
  ns_shop::shop_mgr::instance().dispatch_refresh();
  const engine::game_object* banners = engine::find("shop_banner");
  ASSERT_TRUE(run_until(banner_over_button, 240, 1))
      << "no banner slid across the Dungeon button; banners: " << (banners ? banners->children().size() : 0);
  test_support::press_at(centre, tap_step());
  EXPECT_TRUE(run_until([] { return shown(index::DUNGEON_SELECT); }, 120, 1)) << "the tap did not open the dungeons";
  EXPECT_FALSE(shown(index::AD_OVERVIEW)) << "the tap went to the banner";
}

}  // namespace
