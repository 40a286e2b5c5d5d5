/*
 * Exercises the party popups from the conversion table up to real taps on their buttons. The table
 * and the choosers are checked on bare objects first; then a fixture swaps the tab panels for
 * recording parts, so that a test can read the exact list of scene, stage and set with which a tab
 * was rebuilt. Hooks on party_links stand in for locks, regions, guild requests and mode entry,
 * and have to be set before the popup that consults them is opened. The dungeon and dark eye
 * popups reuse that fixture but carry a real formation editor.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui_button.h"
#include "engine/ui_dropdown.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "parties/converter_scene_sort_type_mgr.h"
#include "parties/equipment_tab.h"
#include "parties/party_manage.h"
#include "parties/party_manage_mode.h"
#include "parties/party_manage_templates.h"
#include "parties/party_manage_test_support.h"
#include "support/tap.h"
#include "parties/party_mgr.h"
#include "parties/party_set.h"
#include "parties/party_tab.h"
#include "parties/soldier_tab.h"
#include "ui/sort_mgr.h"

namespace {

using namespace party_manage_test;
using E = ns_sort::sort_enum;
using ns_party::party_manage;

// --- choosers ---------------------------------------------------------------------

TEST(converter_scene_sort_type, reads_the_one_table_both_ways) {
  const auto& table = converter_scene_sort_type_mgr::instance();
  struct row {
    int scene;
    int entry;
  };
  // Each pair is looked up in both directions, so an entry mapped one way only would fail here.
  for (const row& r : {row{S::GAME, E::SCENE_GAME}, row{S::PVP_BASIC, E::SCENE_PVP_BASIC},
                       row{S::DARK_EYE_RUBY, E::SCENE_DARK_EYE_RUBY}, row{S::INFINITY_TOWER, E::SCENE_INFINITY_TOWER}}) {
    EXPECT_EQ(table.get_sort_type(r.scene), r.entry) << r.scene;
    EXPECT_EQ(table.get_scene_index(r.entry), r.scene) << r.entry;
  }
  // Scenes without an entry, the invalid index -1 among them, convert to NONE and not to some
  // default scene.
  for (int scene : {-1, int(S::STORY_CINEMA_INTRO), int(S::GUILD_BATTLE_MONSTER), int(S::LOBBY)})
    EXPECT_EQ(table.get_sort_type(scene), E::NONE) << scene;
  // Every order reads the same scene through the sort names and the choosers.
  for (int type = E::NONE; type <= E::END; ++type)
    EXPECT_EQ(table.get_scene_index(type), ns_sort::sort_mgr::get_scene_index(type)) << type;
}

// Builds a chooser without any popup around it, so its list can be checked apart from the popup's
// own selection logic.
class choosers : public party_popup_fixture {
 protected:
  template <class Chooser>
  Chooser* make() {
    // The drop-down and the chooser share one object, and init runs last, when the chooser already
    // has its drop-down.
    engine::game_object* obj = engine::create_object("chooser");
    auto* dropdown = obj->add_component<engine::dropdown>();
    auto* chooser = obj->add_component<Chooser>();
    chooser->set_dropdown(dropdown);
    chooser->init();
    return chooser;
  }
  // Copies the list out of the pointer, so a later refresh of the chooser does not alter a result
  // already taken. The chooser must have a list by then.
  static std::vector<E::type> listed(const sort_abstract* in_chooser) { return *in_chooser->sort_type_list(); }
};

TEST_F(choosers, the_scene_list_holds_the_playable_scenes_with_an_entry) {
  // Only the slime dungeon is locked, which leaves the 11 entries below. The vectors are compared
  // whole, so the order of the list is checked too.
  ns_party::party_links::instance().is_dungeon_locked = [](int32_t scene) { return scene == S::DUNGEON_SLIME; };
  const auto* scenes = make<ns_party::sort_scene>();
  EXPECT_EQ(listed(scenes),
            (std::vector<E::type>{E::SCENE_GAME, E::SCENE_DUNGEON_BOSS, E::SCENE_PVP_BASIC, E::SCENE_GUILD_BATTLE,
                                  E::SCENE_DUNGEON_FIRE_MOUNTAIN, E::SCENE_DUNGEON_MARTIN,
                                  E::SCENE_DARK_EYE_EQUIPMENT_FREE_LOW, E::SCENE_DARK_EYE_SOUL_STONE_BLUE,
                                  E::SCENE_DARK_EYE_STAR_STONE, E::SCENE_DARK_EYE_RUBY, E::SCENE_INFINITY_TOWER}));
  // Once cleared, the dungeon is listed.
  ns_party::party_links::instance().is_dungeon_locked = nullptr;
  // The 11 entries from above plus the slime dungeon make 12. An empty lock hook counts as nothing
  // being locked, and the chooser is a new one, built after the hook was cleared.
  EXPECT_EQ(listed(make<ns_party::sort_scene>()).size(), 12u);
  EXPECT_FALSE(ns_party::sort_scene::is_play_enable_scene(-1));
}

TEST_F(choosers, the_set_list_follows_the_scene) {
  auto* sets = make<ns_party::sort_set>();
  struct row {
    int scene;
    std::vector<E::type> entries;
  };
  // The rows end with the scene of five sets on purpose: the failed refresh after the loop is
  // checked against the list this last row leaves behind.
  const row rows[] = {
      {S::GUILD_BATTLE, {E::SET_1}},
      {S::PVP_BASIC, {E::SET_ATTACK, E::SET_DEFENSE}},
      {S::DUNGEON_BOSS, {E::SET_1, E::SET_2, E::SET_3, E::SET_4, E::SET_5}},
  };
  for (const row& r : rows) {
    ASSERT_TRUE(sets->refresh(r.scene)) << r.scene;
    EXPECT_EQ(listed(sets), r.entries) << r.scene;
    // The drop-down has to offer exactly as many options as the list has entries, because picks
    // are made by position.
    EXPECT_EQ(sets->dropdown()->option_count(), static_cast<int>(r.entries.size()));
  }
  // A scene without sets makes refresh return false and keeps the previous list, here the five of
  // the boss dungeon.
  EXPECT_FALSE(sets->refresh(S::STORY_CINEMA_INTRO));
  EXPECT_EQ(listed(sets).size(), 5u);  // unchanged
  sets->refresh(S::PVP_BASIC);
  // In the arena list SET_DEFENSE is the second entry, hence set index 1. The guild battle has a
  // single set, so switching to it must bring the index back to 0 instead of keeping 1.
  sets->set_current_sort_type(E::SET_DEFENSE);
  EXPECT_EQ(sets->current_set_index(), 1);
  sets->refresh(S::GUILD_BATTLE);
  EXPECT_EQ(sets->current_set_index(), 0);
}

// --- the manage popup -------------------------------------------------------------

// A tab part that keeps its content between refreshes (begin_refresh) and
// records the lists it rebuilds with.
class recording_part : public part_abstract {
 public:
  void init() override {}
  // A refresh that begin_refresh answers with SKIP succeeds without being recorded, so refreshes
  // counts only the rebuilds that really took place.
  bool refresh(const logic::enums::obj_list& in_obj_list) override {
    if (begin_refresh() == refresh_kind::SKIP) return true;
    std::vector<int32_t> values;
    // A null list is recorded as an empty vector, so such a rebuild still shows up in refreshes.
    for (size_t i = 0; in_obj_list && i < in_obj_list->size(); ++i)
      values.push_back(util_mgr::instance().convert_to_type<int32_t>(in_obj_list, static_cast<int>(i), -99));
    refreshes.push_back(values);
    return true;
  }
  std::vector<std::vector<int32_t>> refreshes;
};

// Opens the manage popup with a recording_part in all three tabs and logs the requests for guild
// parties.
class manage_popup : public party_popup_fixture {
 protected:
  void SetUp() override {
    party_popup_fixture::SetUp();
    // The builders are set before the templates are registered, so the popup is made with the
    // recording parts from its first opening.
    for (auto type : {party_manage::PARTY, party_manage::SOLDIER, party_manage::EQUIPMENT})
      ns_party::set_party_manage_part_builder(type, [](engine::game_object& io) { io.add_component<recording_part>(); });
    ns_party::register_party_manage_templates();
    // Returning true reports the request as successful; the stage it was made for is kept for the
    // tests to compare.
    ns_party::party_links::instance().guild_party_get = [this](int32_t stage) {
      asked_stages_.push_back(stage);
      return true;
    };
  }
  // Part builders and guild mode live outside the fixture and would leak into the next test. The
  // test on the tabs' own panels, for one, needs the builders to be empty again.
  void TearDown() override {
    for (auto type : {party_manage::PARTY, party_manage::SOLDIER, party_manage::EQUIPMENT})
      ns_party::set_party_manage_part_builder(type, nullptr);
    game_info_mgr::instance().set_is_guild_mode(false);
    party_popup_fixture::TearDown();
  }
  // Takes the parameters as the popup reads them, scene and then stage, both int32_t. The result
  // is null when the popup refuses them.
  party_manage* open_manage(std::vector<std::any> in_params) {
    return open<party_manage>(index::PARTY_MANAGE, std::move(in_params));
  }
  static recording_part* part(party_manage* in_popup, const char* in_name) {
    return find<recording_part>(in_popup, std::string("contents/") + in_name);
  }
  // The player picks an entry of a chooser.
  static void pick(sort_abstract* in_chooser, E::type in_entry) {
    // The list is opened first, as a player would do it. select_option takes a position and not an
    // entry, so the entry is converted: SET_DEFENSE in the arena list becomes 1.
    in_chooser->dropdown()->show();
    in_chooser->dropdown()->select_option(in_chooser->get_list_index(in_entry));
  }
  // The stages guild_party_get was called with, in call order; its size is the number of requests.
  std::vector<int32_t> asked_stages_;
};

// Without test parts the popup carries the three tabs' own panels.
TEST_F(party_popup_fixture, manage_popup_hosts_the_three_tabs) {
  // This test runs on the base fixture, which neither sets builders nor registers templates, so
  // the registration is done here.
  ns_party::register_party_manage_templates();
  party_manage* popup = open<party_manage>(index::PARTY_MANAGE, {int32_t(S::GAME), int32_t(-1)});
  ASSERT_NE(popup, nullptr);
  EXPECT_NE(find<ns_party::part_party::part_party>(popup, "contents/party"), nullptr);
  EXPECT_NE(find<ns_party::part_soldier::part_soldier>(popup, "contents/soldier"), nullptr);
  EXPECT_NE(find<ns_party::part_equipment::part_equipment>(popup, "contents/equipment"), nullptr);
}

TEST_F(manage_popup, bad_openings_leave_it_unfilled) {
  // In turn: the stage is missing, the scene is -1, and two scenes have no entry in the scene
  // chooser.
  const std::vector<std::vector<std::any>> cases = {
      {int32_t(S::GAME)}, {int32_t(-1), int32_t(-1)}, {int32_t(S::STORY_CINEMA_INTRO), int32_t(-1)},
      {int32_t(S::LOBBY), int32_t(-1)}};
  for (const auto& params : cases) EXPECT_EQ(open_manage(params), nullptr) << params.size();
  // A locked scene is not in the chooser, so the popup cannot edit it.
  ns_party::party_links::instance().is_dungeon_locked = [](int32_t scene) { return scene == S::DUNGEON_BOSS; };
  EXPECT_EQ(open_manage({int32_t(S::DUNGEON_BOSS), int32_t(-1)}), nullptr);
}

TEST_F(manage_popup, opens_on_the_scenes_current_set) {
  // The stored set is changed before opening, because the popup takes its first selection from the
  // store. Set 1 of the arena is the defence set.
  party_test::store().set_current_set_index(S::PVP_BASIC, 1, false, false, false);
  party_manage* popup = open_manage({int32_t(S::PVP_BASIC), int32_t(4)});
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(shown(popup->scene_chooser()));
  EXPECT_TRUE(shown(popup->set_chooser()));
  EXPECT_EQ(popup->scene_chooser()->current_sort_type(), E::SCENE_PVP_BASIC);
  EXPECT_EQ(popup->set_chooser()->current_sort_type(), E::SET_DEFENSE);
  // A stage outside region mode is dropped.
  EXPECT_EQ(popup->origin_stage_index(), -1);
  EXPECT_EQ(popup->current_type(), party_manage::PARTY);
  // A recorded list reads scene, stage, set. The outer vector has one element, so opening must
  // rebuild the party part exactly once.
  EXPECT_EQ(part(popup, "party")->refreshes, (std::vector<std::vector<int32_t>>{{S::PVP_BASIC, -1, 1}}));
  EXPECT_FALSE(shown(popup->img_dark()));
  EXPECT_EQ(find<engine::text>(popup, "txt_help")->get_text(), lang_mgr::instance().get_text("PARTY_SET_HELP"));
  // The arena needs no guild parties, so opening on it must not send a request.
  EXPECT_TRUE(asked_stages_.empty());
}

TEST_F(manage_popup, tabs_switch_parts_and_help_and_the_choosers_refresh_them) {
  party_manage* popup = open_manage({int32_t(S::GAME), int32_t(-1)});
  ASSERT_NE(popup, nullptr);
  struct row {
    const char* tab;
    const char* label;
    const char* part;
    const char* help;
  };
  // The popup opens on the party tab, so that tab comes last: every click is then a real change,
  // and the test ends on the party part, which the checks after the loop read.
  const row rows[] = {{"item_soldier", "SOLDIER_PARTY", "soldier", "SOLDIER_SET_HELP"},
                      {"item_equipment", "EQUIPMENT_EQUIP", "equipment", "EQUIPMENT_EQUIP_HELP"},
                      {"item_party", "PARTY_SET2", "party", "PARTY_SET_HELP"}};
  for (const row& r : rows) {
    auto* tab = find<engine::button>(popup, std::string("contents/tab/") + r.tab);
    EXPECT_EQ(find<engine::text>(popup, std::string("contents/tab/") + r.tab + "/txt")->get_text(),
              lang_mgr::instance().get_text(r.label));
    tab->click();
    EXPECT_TRUE(shown(part(popup, r.part))) << r.part;
    // Only the newest rebuild is compared, as a part may have been rebuilt earlier. No stage was
    // given and the store is at its first set, hence -1 and 0.
    EXPECT_EQ(part(popup, r.part)->refreshes.back(), (std::vector<int32_t>{S::GAME, -1, 0}));
    EXPECT_EQ(find<engine::text>(popup, "txt_help")->get_text(), lang_mgr::instance().get_text(r.help));
  }
  // The player moves to the arena: its attack set, then its defence set.
  pick(popup->scene_chooser(), E::SCENE_PVP_BASIC);
  // Changing the scene refills the set chooser and selects that scene's current set, which is
  // still 0, the attack set.
  EXPECT_EQ(popup->set_chooser()->current_sort_type(), E::SET_ATTACK);
  pick(popup->set_chooser(), E::SET_DEFENSE);
  // The second pick reaches the visible part as well: the scene stays the arena and the set moves
  // from 0 to 1.
  EXPECT_EQ(part(popup, "party")->refreshes.back(), (std::vector<int32_t>{S::PVP_BASIC, -1, 1}));
  EXPECT_EQ(popup->edit_scene_index(), S::PVP_BASIC);
  EXPECT_EQ(popup->edit_set_index(), 1);
}

TEST_F(manage_popup, the_guild_parties_are_asked_once_outside_guild_mode) {
  party_manage* popup = open_manage({int32_t(S::GUILD_BATTLE), int32_t(-1)});
  ASSERT_NE(popup, nullptr);
  // Opening on the guild battle outside a region sends one request, with -1 as the stage.
  EXPECT_EQ(asked_stages_, (std::vector<int32_t>{-1}));
  EXPECT_EQ(popup->set_chooser()->current_sort_type(), E::SET_1);
  // Leaving the guild battle and coming back within the same popup must not send a second request.
  pick(popup->scene_chooser(), E::SCENE_GAME);
  pick(popup->scene_chooser(), E::SCENE_GUILD_BATTLE);
  EXPECT_EQ(asked_stages_.size(), 1u);
  // The popup is hidden and given a few frames to go before the next opening, so that a new
  // opening is tested and not the one still on screen.
  mgr().hide(index::PARTY_MANAGE, false);
  step(3);
  game_info_mgr::instance().set_is_guild_mode(true);
  ASSERT_NE(open_manage({int32_t(S::GUILD_BATTLE), int32_t(-1)}), nullptr);
  // Still the single request of the first opening: in guild mode the popup opens without asking.
  EXPECT_EQ(asked_stages_.size(), 1u);
}

TEST_F(manage_popup, region_mode_hides_the_choosers_and_edits_set_0_of_the_region) {
  // Both values have to match for region mode, so the same scene with stage -1, as in the test
  // before, stays in the normal mode.
  ns_party::party_links::instance().is_my_region = [](int32_t scene, int32_t stage) {
    return scene == S::GUILD_BATTLE && stage == 3;
  };
  party_manage* popup = open_manage({int32_t(S::GUILD_BATTLE), int32_t(3)});
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->is_my_region());
  EXPECT_FALSE(shown(popup->scene_chooser()));
  EXPECT_FALSE(shown(popup->set_chooser()));
  // Walks through the tabs with party last. The popup starts on party, so every call is a change
  // of tab.
  for (auto type : {party_manage::SOLDIER, party_manage::EQUIPMENT, party_manage::PARTY}) popup->set_part(type);
  for (const char* name : {"party", "soldier", "equipment"})
    EXPECT_EQ(part(popup, name)->refreshes.back(), (std::vector<int32_t>{S::GUILD_BATTLE, 3, 0})) << name;
}

// Collects the scenes event_my_team_remake is raised for, so that a test can check both the scene
// and the number of calls.
class remake_listener {
 public:
  void on_remake(int32_t in_scene) { scenes.push_back(in_scene); }
  std::vector<int32_t> scenes;
};

TEST_F(manage_popup, dark_overlay_and_closing_for_the_origin_scene) {
  party_manage* popup = open_manage({int32_t(S::GAME), int32_t(-1)});
  ASSERT_NE(popup, nullptr);
  ns_party::party_mgr& party = ns_party::party_mgr::instance();
  party.dispatch_dark_visible(true);
  EXPECT_TRUE(shown(popup->img_dark()));
  party.dispatch_dark_visible(false);
  EXPECT_FALSE(shown(popup->img_dark()));
  remake_listener listener;
  // Declared after the listener, so it is destroyed before the listener it refers to.
  auto hook = party.event_my_team_remake.connect(&listener, &remake_listener::on_remake);
  // The edited scene is moved away from the opening one before closing; otherwise the check below
  // could not tell the two apart.
  pick(popup->scene_chooser(), E::SCENE_PVP_BASIC);
  find<engine::button>(popup, "btn_close")->click();
  // Gives the popup time to fade out, so that is_show can be expected to be false.
  step(12);
  // The event names GAME, the scene the popup was opened for, and not the arena that was being
  // edited last. It is raised once.
  EXPECT_EQ(listener.scenes, (std::vector<int32_t>{S::GAME}));
  EXPECT_FALSE(mgr().is_show(index::PARTY_MANAGE));
}

// --- the dungeon and dark eye variants ---------------------------------------------

class mode_popups : public manage_popup {
 protected:
  // Dungeon scenes are stored as they are and dark eye scenes negated, so one vector shows which
  // hook ran, for which scene and in what order.
  std::vector<int32_t> entered_;
};

// Their close and start buttons stand in front of the editor: each is reached by a tap.
TEST_F(mode_popups, open_for_their_own_kind_and_start_through_the_mode) {
  make_tappable_screen({1280.0f, 720.0f});
  // Passed to tap, which needs a way to let frames pass during the press.
  const auto frame = [this] { step(); };
  engine::vec2 centre;
  auto& links = ns_party::party_links::instance();
  links.dungeon_enter = [this](int32_t scene) {
    entered_.push_back(scene);
    return true;
  };
  links.dark_eye_enter = [this](int32_t scene) {
    entered_.push_back(-scene);
    return true;
  };
  // Each popup refuses a scene of another kind, and the dungeon popup also refuses an empty
  // parameter list.
  EXPECT_EQ(open<ns_party::party_manage_dungeon>(index::PARTY_MANAGE_DUNGEON, {int32_t(S::GAME)}), nullptr);
  EXPECT_EQ(open<ns_party::party_manage_dark_eye>(index::PARTY_MANAGE_DARK_EYE, {int32_t(S::DUNGEON_BOSS)}), nullptr);
  EXPECT_EQ(open<ns_party::party_manage_dungeon>(index::PARTY_MANAGE_DUNGEON, {}), nullptr);

  auto* dungeon = open<ns_party::party_manage_dungeon>(index::PARTY_MANAGE_DUNGEON, {int32_t(S::DUNGEON_SLIME)});
  ASSERT_NE(dungeon, nullptr);
  // The part is checked through the editor's abstract type, so the test does not depend on which
  // editor the mode creates.
  auto* editor = dynamic_cast<map::stage_select::party_set::party_set_abstract*>(dungeon->part());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->scene_index(), S::DUNGEON_SLIME);
  EXPECT_TRUE(test_support::reachable(*dungeon->owner()->find_child("btn_close"), centre));
  // The tap has to land on the button itself; an editor element lying over it would make this fail
  // although the button works.
  ASSERT_TRUE(test_support::tap("btn_start", dungeon->owner(), frame));
  auto* dark_eye = open<ns_party::party_manage_dark_eye>(index::PARTY_MANAGE_DARK_EYE, {int32_t(S::DARK_EYE_RUBY)});
  ASSERT_NE(dark_eye, nullptr);
  EXPECT_TRUE(test_support::reachable(*dark_eye->owner()->find_child("btn_close"), centre));
  ASSERT_TRUE(test_support::tap("btn_start", dark_eye->owner(), frame));
  EXPECT_EQ(entered_, (std::vector<int32_t>{S::DUNGEON_SLIME, -S::DARK_EYE_RUBY}));

  remake_listener listener;
  auto hook = ns_party::party_mgr::instance().event_my_team_remake.connect(&listener, &remake_listener::on_remake);
  // Closed through the manager and not with the button: the event has to come from hiding itself.
  // No frame is stepped in between, so it must be raised during the hide call. The listener was
  // connected after both starts and hears only this one.
  mgr().hide(index::PARTY_MANAGE_DUNGEON, false);
  EXPECT_EQ(listener.scenes, (std::vector<int32_t>{S::DUNGEON_SLIME}));
}

}  // namespace
