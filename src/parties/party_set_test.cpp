#include <gtest/gtest.h>

#include "abilities/chemistry_links.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "parties/party_info.h"
#include "parties/party_mgr.h"
#include "parties/party_set_hero_brief.h"
#include "parties/party_set_inventory.h"
#include "parties/party_set_test_support.h"
#include "engine/window/frame_record.h"
#include "support/offscreen_painter.h"
#include "support/request_session.h"
#include "ui/esc_input_checker.h"
#include "ui/tutorial_mgr.h"

namespace {

using namespace party_set_test;
using ns_party::party_mgr;
using equip = ns_party::party_enum::equip_type;

class party_set_editor : public editor_fixture {
 protected:
  // Heroes 0..7 owned, 0..4 in the grid's first slots, hero 9 (not owned) in joker slot 0.
  ps::party_set* open_game() {
    own({0, 1, 2, 3, 4, 5, 6, 7});
    party_test::fill_party(S::GAME, 0, {0, 1, 2, 3, 4});
    party_test::store().joker_set(S::GAME, 0, 0, 9, false, false, false);
    ps::party_set* editor = build();
    EXPECT_TRUE(refresh(editor, {S::GAME, 0, STAGE}));
    return editor;
  }
};

TEST_F(party_set_editor, shows_the_set_as_the_player_sees_it) {
  ps::party_set* editor = open_game();
  ASSERT_TRUE(editor);
  // Grid: heroes by slot; the joker nobody owns leaves its slot empty; no marks yet.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(pictured(grid(i)), i < 5 ? i : -1) << i;
  EXPECT_EQ(joker(0)->hero_index(), -1);
  EXPECT_EQ(pictured(joker(0)), -1);
  EXPECT_EQ(marks(), ".........");
  EXPECT_EQ(text_at("txt_count"), "5/7");
  EXPECT_FALSE(shown(at("btn_party/chemi_warning")));
  // Preview: nine items in reverse slot order, a model first in each filled one.
  auto* preview = get<ps::overview::overview>("overview");
  ASSERT_EQ(preview->items().size(), 9u);
  for (int i = 0; i < 9; ++i) {
    engine::game_object* item = at("overview/list/item_" + std::to_string(i));
    ASSERT_TRUE(item);
    const int slot = 8 - i;
    EXPECT_EQ(item->get_component<ps::overview::overview_item>()->slot_index(), slot);
    const bool filled = slot < 5;
    EXPECT_EQ(item->child(0)->name() == "unit", filled) << slot;
    if (filled) {
      EXPECT_FLOAT_EQ(item->child(0)->local_scale().x, 0.9f);
    }
  }
  // The first set's tab and the owned heroes' tab are the selected ones, their marks drawn inside them.
  EXPECT_FALSE(at("tab_team/item_set1")->get_component<engine::button>()->interactable());
  EXPECT_TRUE(at("tab_team/item_set2")->get_component<engine::button>()->interactable());
  for (const char* tab : {"tab_team/item_set1", "inventory/tab/item_have"}) EXPECT_TRUE(mark_drawn_in(at(tab))) << tab;
  for (const char* tab : {"tab_team/item_set2", "inventory/tab/item_all"})
    EXPECT_FALSE(drawn(at(tab)->find_child("img_check"))) << tab;
  // Owned list: the heroes not in the set.
  EXPECT_EQ(owned_records(), (std::vector<int>{5, 6, 7}));
  // Picking a grid hero opens its brief and registers the pick with the back key.
  ASSERT_TRUE(press(grid(2)));
  EXPECT_EQ(marks(), "AAXAAAAAA");
  for (int i : {0, 8}) EXPECT_TRUE(mark_drawn_in(grid(i)->owner(), "img_arrow")) << i;
  EXPECT_TRUE(brief_shows(2));
  const auto& back = ns_input_checker::esc_input_checker::instance()->items();
  EXPECT_NE(std::find(back.begin(), back.end(),
                      ns_input_checker::esc_input_data(ns_input_checker::esc_input_enum::PARTY_SELECT)),
            back.end());
}

// A tap on an owned hero picks it: its selection mark shows, so does its brief.
TEST_F(party_set_editor, a_tap_on_an_owned_hero_marks_it_and_shows_its_brief) {
  open_game();
  step(2);
  ps::have::have_list* list = owned_list();
  ASSERT_TRUE(press(list->GetItemType(1)));
  const int hero = list->GetDataType(1)->hero_index();
  EXPECT_TRUE(mark_drawn_in(list->GetItemType(1)->owner(), "img_select"));
  EXPECT_FALSE(drawn(list->GetItemType(0)->owner()->find_child("img_select")));
  EXPECT_EQ(marks(), "AAAAAAAAA");
  EXPECT_TRUE(brief_shows(hero));
}

// The owned heroes' list stands in its area: every box it shows lies inside
// the list, from its first row to its last.
TEST_F(party_set_editor, the_owned_heroes_stay_inside_their_list) {
  ps::party_set* editor = open_game();
  ASSERT_TRUE(editor);
  step(2);
  engine::game_object* list = at("inventory/part_have/list");
  ASSERT_TRUE(list);
  const auto area = list->get_component<engine::rect_transform>()->world_corners();
  int boxes = 0;
  for (engine::game_object* item : list->children()) {
    if (!item->active_self() || item->get_component<ps::have::have_item>() == nullptr) continue;
    const auto box = item->get_component<engine::rect_transform>()->world_corners();
    EXPECT_GE(box[0].y, area[0].y - 0.5f) << item->name() << " hangs below the list";
    EXPECT_LE(box[2].y, area[2].y + 0.5f) << item->name() << " rises above the list";
    ++boxes;
  }
  EXPECT_EQ(boxes, 3) << "the owned heroes not in the set";
}

TEST_F(party_set_editor, taps_on_the_grid) {
  open_game();
  // Tapping the selected item again cancels the pick and hides every mark.
  ASSERT_TRUE(press(grid(0)));
  EXPECT_EQ(marks(), "XAAAAAAAA");
  ASSERT_TRUE(press(grid(0)));
  EXPECT_EQ(marks(), ".........");
  // An empty slot with no pick does nothing; no joker shows its remove button then.
  ASSERT_TRUE(press(grid(7)));
  EXPECT_EQ(marks(), ".........");
  EXPECT_EQ(marks(5), ".....");
  // A grid hero dropped on an empty slot moves there (the store redraws the grid).
  ASSERT_TRUE(press(grid(1)));
  ASSERT_TRUE(press(grid(8)));
  EXPECT_EQ(pictured(grid(8)), 1);
  EXPECT_EQ(pictured(grid(1)), -1);
  EXPECT_EQ(marks(), ".........");
  // The picked hero's remove button empties its slot.
  ASSERT_TRUE(press(grid(8)));
  ASSERT_TRUE(press(grid(8)->btn_unequip()));
  EXPECT_EQ(pictured(grid(8)), -1);
  EXPECT_EQ(owned_records(), (std::vector<int>{1, 5, 6, 7}));
}

// Each joker item's remove and cancel buttons take their own taps.
TEST_F(party_set_editor, taps_on_the_joker_row) {
  open_game();
  // A grid hero dropped on a joker slot goes there.
  ASSERT_TRUE(press(grid(1)));
  ASSERT_TRUE(press(joker(1)));
  EXPECT_EQ(pictured(joker(1)), 1);
  EXPECT_EQ(pictured(grid(1)), -1);
  // A picked joker shows its remove button, which empties its slot.
  ASSERT_TRUE(press(joker(1)));
  EXPECT_EQ(marks(5), "AXAAA");
  ASSERT_TRUE(press(joker(1)->btn_unequip()));
  EXPECT_EQ(pictured(joker(1)), -1);
  EXPECT_EQ(owned_records(), (std::vector<int>{1, 5, 6, 7}));
  // A picked joker's cancel button ends the pick.
  ASSERT_TRUE(press(grid(2)));
  ASSERT_TRUE(press(joker(3)));
  ASSERT_EQ(pictured(joker(3)), 2);
  ASSERT_TRUE(press(joker(3)));
  EXPECT_EQ(marks(5), "AAAXA");
  ASSERT_TRUE(press(joker(3)->btn_cancel()));
  EXPECT_EQ(marks(), ".........");
  EXPECT_EQ(marks(5), ".....");
  EXPECT_EQ(pictured(joker(3)), 2);
}

// What a frame draws of the slots' marks: the targets of a pick as arrows
// pointing down onto their slots, and a joker's cancel sign only on the
// joker whose hero is picked.
TEST_F(party_set_editor, a_pick_draws_its_targets_as_arrows_and_only_the_picked_joker_its_cancel_sign) {
  using engine::window::drawn;
  open_game();
  ASSERT_TRUE(press(grid(1)));
  ASSERT_TRUE(press(joker(1)));  // hero 1 now stands in joker slot 1
  test_support::offscreen_painter painter;
  ASSERT_TRUE(painter.ready());
  const auto drawn_in = [&](const engine::component* in_item, drawn::kind in_kind, const std::string& in_content) {
    int count = 0;
    test_support::screen_box box;
    EXPECT_TRUE(test_support::screen_box_of(*in_item->owner(), box));
    const SDL_FRect in{box.left, static_cast<float>(painter.height()) - box.top, box.right - box.left, box.top - box.bottom};
    for (const drawn* d : painter.record().inside(in)) count += d->what == in_kind && d->content == in_content;
    return count;
  };
  const auto count_marks = [&](drawn::kind in_kind, const char* in_content) {
    painter.paint(app_);
    std::string out;
    for (int i = 0; i < 9; ++i) out += drawn_in(grid(i), in_kind, in_content) > 0 ? 'A' : '.';
    out += '|';
    for (int i = 0; i < 5; ++i) out += drawn_in(joker(i), in_kind, in_content) > 0 ? 'A' : '.';
    return out;
  };
  EXPECT_EQ(count_marks(drawn::kind::shape, "arrow-down"), ".........|.....") << "no pick, no targets";
  EXPECT_EQ(count_marks(drawn::kind::text, "<"), ".........|.....") << "no pick, nothing to cancel";
  // A grid hero picked: every other slot and every joker is a target; no joker has a pick to cancel.
  ASSERT_TRUE(press(grid(0)));
  EXPECT_EQ(count_marks(drawn::kind::shape, "arrow-down"), ".AAAAAAAA|AAAAA");
  EXPECT_EQ(count_marks(drawn::kind::text, "<"), ".........|.....");
  ASSERT_TRUE(press(grid(0)));
  // The joker picked: its own cancel sign, the other jokers and the grid its targets.
  ASSERT_TRUE(press(joker(1)));
  EXPECT_EQ(count_marks(drawn::kind::shape, "arrow-down"), "AAAAAAAAA|A.AAA");
  EXPECT_EQ(count_marks(drawn::kind::text, "<"), ".........|.A...");
  ASSERT_TRUE(press(joker(1)->btn_cancel()));
  EXPECT_EQ(count_marks(drawn::kind::shape, "arrow-down"), ".........|.....");
  EXPECT_EQ(count_marks(drawn::kind::text, "<"), ".........|.....");
}

TEST_F(party_set_editor, a_full_grid_takes_an_outside_hero_only_on_occupied_slots) {
  own({0, 1, 2, 3, 4, 5, 6, 7});
  party_test::fill_party(S::GAME, 0, {0, 1, 2, 3, 4, 5, 6});
  ASSERT_TRUE(refresh(build(), {S::GAME, 0, STAGE}));
  step(2);
  ASSERT_TRUE(press(owned_list()->GetItemType(0)));  // hero 7
  EXPECT_EQ(marks(), "AAAAAAA..");
  ASSERT_TRUE(press(grid(8)));
  step(2);
  EXPECT_EQ(toast(), "The party is full: 7 heroes at most.");
  EXPECT_EQ(pictured(grid(8)), -1);
  ASSERT_TRUE(press(grid(0)));  // onto an occupied slot: hero 0 goes back to the list
  EXPECT_EQ(pictured(grid(0)), 7);
  EXPECT_EQ(owned_records(), (std::vector<int>{0}));
}

TEST_F(party_set_editor, the_arena_keeps_its_last_grid_hero) {
  own({0, 1});
  party_test::fill_party(S::PVP_BASIC, 0, {0});
  ps::party_set* editor = build();
  ASSERT_TRUE(refresh(editor, {S::PVP_BASIC, 0, -1}));
  ASSERT_TRUE(press(grid(0)));
  ASSERT_TRUE(press(joker(2)));
  step(2);
  EXPECT_EQ(toast(), "The party needs at least one hero.");
  EXPECT_EQ(pictured(grid(0)), 0);
  EXPECT_EQ(joker(2)->hero_index(), -1);
}

TEST_F(party_set_editor, set_tabs_switch_the_set_unless_the_load_popup_shows) {
  ps::party_set* editor = open_game();
  party_test::fill_party(S::GAME, 1, {6});
  ASSERT_TRUE(show(popup_test::index::PARTY_LOAD, {S::GAME, 0}));
  step(2);
  at("tab_team/item_set2")->get_component<engine::button>()->click();
  EXPECT_EQ(editor->set_index(), 0);
  EXPECT_EQ(pictured(grid(0)), 0);
  mgr().hide(popup_test::index::PARTY_LOAD, false);
  step(2);
  at("tab_team/item_set2")->get_component<engine::button>()->click();
  EXPECT_EQ(editor->set_index(), 1);
  EXPECT_EQ(pictured(grid(0)), 6);
  EXPECT_EQ(text_at("txt_count"), "1/7");
  EXPECT_FALSE(at("tab_team/item_set2")->get_component<engine::button>()->interactable());
  EXPECT_TRUE(at("tab_team/item_set1")->get_component<engine::button>()->interactable());
}

TEST_F(party_set_editor, bad_refreshes_return_0_and_keep_what_was_shown) {
  ps::party_set* editor = open_game();
  struct bad_case {
    const char* what;
    std::vector<int32_t> entries;
  };
  const bad_case cases[] = {
      {"two entries", {S::GAME, 1}},
      {"stage without a row", {S::GAME, 1, STAGE + 1}},
      {"lobby scene", {S::LOBBY, 1, STAGE}},
  };
  for (const bad_case& c : cases) {
    EXPECT_FALSE(refresh(editor, c.entries)) << c.what;
    EXPECT_EQ(editor->scene_index(), S::GAME) << c.what;
    EXPECT_EQ(editor->set_index(), 0) << c.what;
    EXPECT_EQ(pictured(grid(0)), 0) << c.what;
  }
  // The lobby reached the brief and the scene label before the refusal.
  EXPECT_EQ(get<ps::hero_brief>("hero_brief")->scene_index(), S::LOBBY);
  const std::string lobby = ns_scene::scene_mgr::instance()->str_name(S::LOBBY);
  EXPECT_NE(text_at("setting_scene").find("'" + lobby + "'"), std::string::npos);
}

TEST_F(party_set_editor, the_variants_refuse_scenes_of_another_kind) {
  host_ = engine::create_object("host");
  auto* dungeon = ps::build_party_set_template(*host_, ps::editor_kind::DUNGEON)->get_component<ps::party_set_dungeon>();
  auto* dark_eye =
      ps::build_party_set_template(*host_, ps::editor_kind::DARK_EYE)->get_component<ps::party_set_dark_eye>();
  step(1);
  EXPECT_FALSE(refresh(dungeon, {S::GAME, 0}));
  EXPECT_FALSE(refresh(dark_eye, {S::DUNGEON_BOSS, 0}));
  EXPECT_EQ(dungeon->scene_index(), -1);
  EXPECT_TRUE(refresh(dungeon, {S::DUNGEON_BOSS, 2}));
  EXPECT_TRUE(refresh(dark_eye, {S::DARK_EYE_RUBY, 0}));
  EXPECT_EQ(dungeon->set_index(), 2);
}

TEST_F(party_set_editor, the_count_hides_without_party_data) {
  ps::party_set* editor = open_game();
  editor->onRefresh(S::GAME, 7, false);  // a set the scene does not have
  EXPECT_FALSE(shown(at("txt_count")));
}

TEST_F(party_set_editor, the_chemistry_badge_counts_bad_slots) {
  ps::party_set* editor = open_game();
  // Three ring heroes of one type from three homes: every line between them is bad.
  struct row {
    int slot, hero, type, home;
  };
  std::vector<row> rows;
  auto& links = ns_chemistry::chemistry_links::instance();
  links.has_hero_store = [](int) { return true; };
  links.has_hero = [](int, int) { return true; };
  links.hero_row = [&rows](int hero) -> std::optional<ns_chemistry::hero_row_view> {
    for (const row& r : rows)
      if (r.hero == hero) return ns_chemistry::hero_row_view{r.type, r.home};
    return std::nullopt;
  };
  links.party_of = [&rows](int, int, int, int) -> std::optional<ns_chemistry::party_view> {
    ns_chemistry::party_view view{true, 0, {}};
    for (const row& r : rows) view.slots.push_back({r.slot, r.hero});
    return view;
  };
  rows = {{0, 0, 0, 0}, {2, 1, 0, 1}, {8, 2, 0, 2}};
  ASSERT_TRUE(editor->btn_party()->refresh(S::GAME, -1, 0));
  EXPECT_TRUE(shown(at("btn_party/chemi_warning")));
  EXPECT_EQ(text_at("btn_party/chemi_warning/txt_chemi_warning"), "3 bad chemistry");
  // Drawn on a face of its own, the whole warning clear of the button's caption.
  {
    using engine::window::drawn;
    test_support::offscreen_painter painter;
    ASSERT_TRUE(painter.ready());
    const engine::window::frame_record& frame = painter.paint(app_);
    const auto runs_of = [&](const char* in_path) { return frame.of(get<engine::text>(in_path)); };
    const auto caption = runs_of("btn_party/txt"), warning = runs_of("btn_party/chemi_warning/txt_chemi_warning");
    const auto face = frame.of(get<engine::image>("btn_party/chemi_warning"));
    ASSERT_EQ(caption.size(), 1u);
    ASSERT_EQ(warning.size(), 1u);
    ASSERT_EQ(face.size(), 1u);
    EXPECT_EQ(warning[0]->content, "3 bad chemistry");
    const auto apart = [](const SDL_FRect& a, const SDL_FRect& b) {
      return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
    };
    EXPECT_TRUE(apart(face[0]->box, caption[0]->box)) << "the badge lies over the caption";
    EXPECT_TRUE(apart(warning[0]->box, caption[0]->box));
    // The warning reads on its face.
    EXPECT_GE(warning[0]->box.x, face[0]->box.x - 1.0f);
    EXPECT_LE(warning[0]->box.x + warning[0]->box.w, face[0]->box.x + face[0]->box.w + 1.0f);
  }
  rows = {{0, 0, 0, 0}, {8, 1, 0, 0}};
  EXPECT_TRUE(editor->btn_party()->refresh(S::GAME, -1, 0));
  EXPECT_FALSE(shown(at("btn_party/chemi_warning")));
}

TEST_F(party_set_editor, the_manage_popup_freezes_unforced_item_refreshes) {
  open_game();
  ASSERT_TRUE(show(popup_test::index::PARTY_MANAGE, {S::GAME, -1}));
  step(2);
  party_test::store().party_set(S::GAME, 0, 8, 7, false, false, false, false);
  party_mgr::instance().dispatch_party_item_refresh(S::GAME, 0, false);
  EXPECT_EQ(pictured(grid(8)), -1);
  EXPECT_EQ(at("overview/list/item_0")->child(0)->name() == "unit", false);
  party_mgr::instance().dispatch_party_item_refresh(S::GAME, 0, true);
  EXPECT_EQ(pictured(grid(8)), 7);
  EXPECT_EQ(at("overview/list/item_0")->child(0)->name(), "unit");
}

TEST_F(party_set_editor, a_new_hero_loses_its_mark_once) {
  open_game();
  party_test::heroes().get_item(ns_unit::hero::hero_enum::index(5))->set_is_new(true);
  int refreshed = 0;
  auto hook = ns_unit::hero::hero_mgr::instance().event_refresh.connect(
      [&refreshed](ns_unit::hero::hero_enum::index) { ++refreshed; });
  for (int i = 0; i < 2; ++i) party_mgr::instance().dispatch_party_equip_select(5, equip::FROM_INVEN);
  EXPECT_EQ(refreshed, 1);
  EXPECT_FALSE(party_test::heroes().get_item(ns_unit::hero::hero_enum::index(5))->is_new());
}

// The guild war's grid shows injuries.
class injury_list : public ps::party_list_abstract {
 public:
  void init() override {
    party_list_abstract::init();
    use_injury_ = true;
  }
};

TEST_F(party_set_editor, injury_refreshes_redraw_the_cooldowns) {
  own({0, 1});
  party_test::fill_party(S::GAME, 0, {0, 1});
  ps::register_party_set_templates();
  engine::game_object* obj = engine::create_object("injury_list");
  auto* list = obj->add_component<injury_list>();
  list->set_item_template("prefab/party_set/party_item");
  ASSERT_TRUE(list->refresh(S::GAME, 0));
  auto& heroes = party_test::heroes();
  heroes.get_item(ns_unit::hero::hero_enum::index(0))->set_injury_cooltime(90);
  heroes.get_item(ns_unit::hero::hero_enum::index(1))->set_injury_cooltime(30);
  ns_unit::hero::hero_mgr::instance().dispatch_injury_cooltime_refresh(ns_unit::hero::hero_enum::NONE);
  EXPECT_TRUE(shown(list->get_item(0)->txt_injury_cooltime()->owner()));
  EXPECT_TRUE(shown(list->get_item(1)->txt_injury_cooltime()->owner()));
  heroes.get_item(ns_unit::hero::hero_enum::index(1))->set_injury_cooltime(0);
  ns_unit::hero::hero_mgr::instance().dispatch_injury_cooltime_refresh(ns_unit::hero::hero_enum::index(1));
  EXPECT_FALSE(shown(list->get_item(1)->txt_injury_cooltime()->owner()));
  EXPECT_TRUE(shown(list->get_item(0)->txt_injury_cooltime()->owner()));
}

}  // namespace

namespace {

using ns_tutorial::tutorial_enum;

// Tutorial pointing: a target that exists is pointed at; a missing one ends the tutorial.
TEST_F(party_set_editor, tutorial_states_point_at_their_controls_or_end_the_tutorial) {
  open_game();
  struct tuto_case {
    const char* what;
    tutorial_enum::state::value state;
    std::any extra;
    bool ends;
  };
  const tuto_case cases[] = {
      {"party button", tutorial_enum::state::FIND_PARTY_SETTING_BTN, {}, false},
      {"start button without one", tutorial_enum::state::FIND_BATTLE_BTN, {}, true},
      {"grid item 3", tutorial_enum::state::FIND_HERO_EQUIP_BTN, int32_t{3}, false},
      {"grid item 12", tutorial_enum::state::FIND_HERO_EQUIP_BTN, int32_t{12}, true},
      {"first owned hero", tutorial_enum::state::FIND_HERO_INVEN, int32_t{-1}, false},
      {"a placed hero", tutorial_enum::state::FIND_HERO_INVEN, int32_t{0}, true},
  };
  auto& tutorial = ns_tutorial::tutorial_mgr::instance();
  int ended = 0;
  auto hook = tutorial.event_end.connect([&ended](tutorial_enum::index, bool) { ++ended; });
  for (const tuto_case& c : cases) {
    tutorial.reset_for_test();
    ended = 0;
    tutorial.dispatch_state_change(c.state, c.extra);
    EXPECT_EQ(ended, c.ends ? 1 : 0) << c.what;
  }
  tutorial.reset_for_test();
}

// On loopback: an accepted drop sends one placement and the grid is rebuilt
// from the store's event; a refused one sends nothing and rebuilds nothing.
class party_set_loopback : public party_set_editor {
 protected:
  void SetUp() override {
    party_set_editor::SetUp();
    ASSERT_TRUE(link_.open(app_));
  }
  void TearDown() override {
    link_.close();
    party_set_editor::TearDown();
  }
  test_support::request_session link_;
};

TEST_F(party_set_loopback, a_drop_sends_one_placement_and_redraws_from_the_store) {
  own({0, 1, 2, 3, 4, 5, 6, 7});
  party_test::fill_party(S::GAME, 0, {0, 1, 2, 3, 4, 5, 6});
  ASSERT_TRUE(refresh(build(), {S::GAME, 0, STAGE}));
  const ps::party_item* before = grid(0);
  owned_list()->GetItemType(0)->onClick();  // hero 7 onto an empty slot of the full grid: refused
  grid(8)->onClick();
  EXPECT_EQ(grid(0), before);
  grid(0)->onClick();  // onto hero 0: accepted
  EXPECT_NE(grid(0), before);
  EXPECT_EQ(pictured(grid(0)), 7);
  link_.drain(app_, 0.05f);
  const auto sets = link_.sent("party_set3_req");
  ASSERT_EQ(sets.size(), 1u);
  std::string parties;
  for (const auto& [key, value] : sets[0])
    if (key == "party_list") parties = value;
  EXPECT_EQ(parties, "0|7");
}

}  // namespace

namespace {

TEST_F(party_set_loopback, a_new_hero_shown_twice_sends_one_new_mark_request) {
  open_game();
  party_test::heroes().get_item(ns_unit::hero::hero_enum::index(5))->set_is_new(true);
  for (int i = 0; i < 2; ++i) owned_list()->GetItemType(0)->onClick();  // picked, then the pick cancelled
  owned_list()->GetItemType(0)->onClick();                                // picked again
  link_.drain(app_, 0.05f);
  EXPECT_EQ(link_.sent("hero_new_set_req").size(), 1u);
}

}  // namespace
