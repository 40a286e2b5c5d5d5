// The region popup's PARTY part on loopback: defence mode on the player's
// own region, attack mode elsewhere, the owned list's filters and pick, the
// injury countdowns and a placement that reaches the server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/setting_scene.h"
#include "abilities/tactics_text.h"
#include "engine/ui_graphic.h"
#include "frame/atlas_mgr.h"
#include "frame/time_mgr.h"
#include "guild/core/guild_mgr.h"
#include "guild/core/guild_test_fixture.h"
#include "guild/defence/guild_party_info_mgr.h"
#include "guild/rules/guild_templates.h"
#include "guild/screens/guild_party_set.h"
#include "guild/screens/guild_party_set_heroes.h"
#include "guild/screens/guild_select.h"
#include "guild/screens/guild_select_templates.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "parties/party_links.h"
#include "parties/party_mgr.h"
#include "parties/party_set_test_kit.h"
#include "parties/party_test_support.h"
#include "support/test_battle.h"
#include "ui/picture_links.h"
#include "world_map/enemy_list_view.h"

namespace {

namespace gps = ns_guild::select::party_set;
using ns_guild::select::guild_select;
using popup_test::index;
using test_support::request_session;

constexpr int32_t GUILD = guild_test::S::GUILD_BATTLE;
constexpr int32_t MINE = 0;   // the region the popup opens on when defending
constexpr int32_t OTHER = 1;  // the player's second region, or another team's

class guild_party_set_screen : public guild_test::fixture {
 protected:
  // The base fixture comes first and the item templates are registered before a popup can be
  // opened. Every test then starts with the same heroes: 3 to 6 are owned, and 5 stands in the
  // guild scene's attack set 0.
  void SetUp() override {
    fixture::SetUp();
    ns_guild::register_guild_templates();
    ns_guild::select::register_guild_select_templates();
    map::stage_select::stage::enemy::register_item_template();
    party_test::set_up_parties();
    party_set_test::plug_hero_sort();
    party_set_test::plug_hero_models(kinds_);
    // The sprite name carries the hero index, so pictured() can read back which hero a slot shows.
    // A negative index gives no sprite.
    ns_ui::picture_links::instance().hero_pic = [](int32_t i) {
      return i >= 0 ? std::make_shared<const engine::sprite>(engine::sprite{"hero-" + std::to_string(i), "test"})
                    : nullptr;
    };
    // Stage names become "R0", "R1" and so on, which the heading check relies on.
    ns_card_ui::setting_scene_links::instance().stage_name = [](int32_t s) { return "R" + std::to_string(s); };
    route_regions();
    for (int32_t hero : {3, 4, 5, 6}) party_test::own(hero);
    party_test::fill_party(GUILD, 0, {5});
    game_info_mgr::instance().set_is_guild_mode(true);
  }
  // The region parties are emptied and the links cleared before the party support is torn down;
  // the base fixture goes last because its SetUp ran first.
  void TearDown() override {
    ns_guild_party::guild_party_info_mgr::instance().reset();
    ns_party::party_links::instance() = {};
    ns_card_ui::setting_scene_links::instance() = {};
    ns_ui::picture_links::instance().reset_to_defaults();
    party_set_test::unplug_editor_kit();
    party_test::tear_down_parties();
    fixture::TearDown();
  }
  // The party model's routing reaches the region parties as the composition makes it.
  static void route_regions() {
    ns_party::party_links& links = ns_party::party_links::instance();
    auto& regions = ns_guild_party::guild_party_info_mgr::instance();
    // Ownership questions go to the guild model, while the party links below go to the region
    // parties, so the editor and the tests work on the same data.
    links.is_my_region = [](int32_t in_scene, int32_t in_stage) { return guild().is_my_region(in_scene, in_stage); };
    links.convert_stage_index_using_my_region = [](int32_t in_scene, int32_t in_stage) {
      return guild().convert_stage_index_using_my_region(in_scene, in_stage);
    };
    links.region_party = [&regions](int32_t in_stage) -> ns_party::party_info_abstract* {
      return regions.get_item(in_stage, false);
    };
    links.region_of_hero = [&regions](int32_t in_hero) { return regions.get_stage_index(in_hero); };
    links.guild_check_set_enable = [&regions](bool in_is_party, int32_t in_stage, int32_t in_slot, int32_t in_hero,
                                              bool in_notice) {
      // One link serves both kinds of slot, and the first argument chooses between the party check
      // and the joker check.
      return in_is_party ? regions.check_party_set_enable(in_stage, in_slot, in_hero, in_notice)
                         : regions.check_joker_set_enable(in_stage, in_slot, in_hero, in_notice);
    };
    links.guild_set = [&regions](bool in_is_party, int32_t in_stage, int32_t in_slot, int32_t in_hero, bool in_send,
                                 bool in_notice, bool in_after) {
      // The setters return a number and only 1 counts as success, so any other result reaches the
      // party model as false.
      return (in_is_party ? regions.party_set(in_stage, in_slot, in_hero, in_send, in_notice, in_after)
                          : regions.joker_set(in_stage, in_slot, in_hero, in_send, in_notice, in_after)) == 1;
    };
    links.guild_reset_slot = [&regions](int32_t in_hero, int32_t in_except) {
      return regions.reset_slot(in_hero, in_except, false) != 0;
    };
  }
  // The region's owner, here and in the popup's one-region answer.
  void hold(int32_t in_stage, int32_t in_team, const std::string& in_uid) {
    // The owner is written in two places because opening the popup asks the server for the region:
    // the scripted answer has to repeat the local owner, or it would replace it.
    const auto item = owners().get_item(in_stage, true);
    item->set_guild_type(in_team);
    item->set_uid(in_uid);
    devserver::scripted_answer answer;
    // For stage 1, team 2 and uid "rival" the body reads 0|1|0|1|rival|2|7|N|43200|end.
    answer.body = "0|1|0|" + std::to_string(in_stage) + "|" + in_uid + "|" + std::to_string(in_team) + "|7|N|43200|end";
    link.server->script("guild_stage_each_get2_req", answer);
  }
  // Places a defender without sending it, so a later count of requests holds only what the test
  // itself did. A failed ASSERT here leaves just this helper, and the test goes on.
  static void defend(int32_t in_stage, int32_t in_slot, int32_t in_hero) {
    ASSERT_EQ(ns_guild_party::guild_party_info_mgr::instance().party_set(in_stage, in_slot, in_hero, false, false, false),
              1);
  }
  // The popup on the region's PARTY tab, its region answered.
  gps::party_set* open(int32_t in_stage) {
    // The first steps bring the popup up, drain() lets the region's answer in, and the second
    // steps let the editor settle on it. Owners and defenders must therefore be set before this
    // call.
    show(index::GUILD_SELECT, {in_stage, static_cast<int32_t>(guild_select::PARTY), -1});
    step(12);
    drain();
    step(12);
    // The cast gives null for a missing popup or one of another type, and open() then returns
    // null. The lookup helpers below dereference popup_, so tests assert on the result first.
    popup_ = dynamic_cast<guild_select*>(mgr().get_item(index::GUILD_SELECT));
    return popup_ ? get<gps::party_set>("") : nullptr;
  }
  engine::game_object* at(const std::string& in_path) const {
    // Paths are relative to the editor's root, and an empty path means the root itself.
    engine::game_object* root = popup_->owner()->find_child("contents/party/party_set");
    return in_path.empty() ? root : root->find_child(in_path);
  }
  template <class T>
  T* get(const std::string& in_path) const {
    engine::game_object* obj = at(in_path);
    return obj ? obj->get_component<T>() : nullptr;
  }
  bool visible(const std::string& in_path) const {
    // A missing object counts as not visible. Only the object's own flag is read, not those of its
    // parents.
    engine::game_object* obj = at(in_path);
    return obj && obj->active_self();
  }
  std::string text_at(const std::string& in_path) const { return get<engine::text>(in_path)->get_text(); }
  int pictured(const std::string& in_item) const {
    const auto* img = at(in_item + "/pic/img_pic")->get_component<engine::image>();
    const std::string name(img->sprite_name());
    // "hero-5" gives 5, as the prefix is five characters long; a name without the prefix gives -1.
    return name.rfind("hero-", 0) == 0 ? std::stoi(name.substr(5)) : -1;
  }
  gps::have::have_list* owned() const { return get<gps::have::have_list>("inventory/part_have/list"); }
  std::vector<int> owned_records() const {
    std::vector<int> out;
    // Reads the list's records rather than its item views, in list order, so the expected vectors
    // check the sort as well as the filter.
    for (int i = 0; i < owned()->data_count(); ++i) out.push_back(owned()->GetDataType(i)->hero_index());
    return out;
  }
  static void injure(int32_t in_hero, int32_t in_sec) {
    ns_unit::hero::hero_info_mgr_my::instance()
        .get_item(static_cast<ns_unit::hero::hero_enum::index>(in_hero))
        ->set_injury_cooltime(in_sec);
  }

  // Set by open() and not owned here; the popup manager hands it out.
  guild_select* popup_ = nullptr;
  // Handed to plug_hero_models in SetUp, so it is a member that lives until TearDown has unplugged
  // the editor kit.
  test_support::test_catalogue kinds_;
};

TEST_F(guild_party_set_screen, the_players_own_region_edits_its_defence) {
  // Both the player's team and the player's uid are needed for defence mode; the same team with
  // another uid is a team mate's region.
  hold(MINE, 1, request_session::UID);
  defend(MINE, 0, 3);
  gps::party_set* part = open(MINE);
  ASSERT_NE(part, nullptr);
  EXPECT_TRUE(part->is_defence());
  EXPECT_FALSE(visible("btn_start"));
  EXPECT_FALSE(visible("btn_party_load"));
  EXPECT_FALSE(visible("btn_party_unequip"));
  EXPECT_TRUE(visible("btn_give_up"));
  // Null rather than hidden: the region editor's template is built without set tabs.
  EXPECT_EQ(at("tab_team"), nullptr);
  EXPECT_EQ(text_at("setting_scene"), ns_tactics::str_format_all(lang_mgr::instance().get_text("SETTING_SCENE"),
                                                                  {util_mgr::instance().str_apostrophe("R0")}));
  // The grid, the preview and the count show the region's party, not the attack set.
  EXPECT_EQ(pictured("party_list/item0"), 3);
  EXPECT_EQ(get<gps::overview>("overview")->get_item(0)->hero_index(), 3);
  EXPECT_EQ(text_at("txt_count"), "1/7");
  // Empty-only ticked: the attack set's hero 5 is listed, the defender 3 is not.
  EXPECT_EQ(owned_records(), (std::vector<int>{4, 5, 6}));

  // The handler is called directly because the button is hidden in defence mode; it must still
  // refuse to open the unequip popup.
  part->onPartyUnequipClick();  // a defence has nothing to take off
  step(3);
  EXPECT_FALSE(mgr().is_show(index::PARTY_UNEQUIP));
}

TEST_F(guild_party_set_screen, another_teams_region_edits_the_attack_set) {
  ASSERT_NE(ns_atlas::atlas_mgr::instance().load(ns_atlas::atlas_enum::COMMON, "general/common", "common"), nullptr);
  hold(OTHER, 2, "rival");
  // Hero 3 defends a region other than the one opened, so the filter has to look at every region's
  // defence and not just at this one.
  defend(MINE, 0, 3);
  gps::party_set* part = open(OTHER);
  ASSERT_NE(part, nullptr);
  EXPECT_FALSE(part->is_defence());
  EXPECT_TRUE(visible("btn_start"));
  EXPECT_TRUE(visible("btn_party_load"));
  EXPECT_FALSE(visible("btn_give_up"));
  EXPECT_EQ(pictured("party_list/item0"), 5);
  EXPECT_EQ(text_at("txt_count"), "1/7");
  // A region defender is left out while empty-only is ticked, listed when it is not.
  EXPECT_EQ(owned_records(), (std::vector<int>{4, 6}));
  // The box starts ticked, so this click unticks it. The list is remade within the click, which is
  // why no step is needed. Hero 3 comes back, while 5 stays out because it belongs to the attack
  // set being edited.
  at("inventory/part_have/slot_empty_only")->get_component<check_box>()->onClick();
  EXPECT_EQ(owned_records(), (std::vector<int>{3, 4, 6}));
  // The defender carries the party mark in the list.
  const auto* mark = owned()->get_item(3)->owner()->find_child("pic/img_equip");
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(mark->active_self());
}

TEST_F(guild_party_set_screen, a_team_mates_region_hides_start_and_give_up) {
  // Team 1 is the player's own team but the uid is not the player's, so the region can be neither
  // attacked nor given up.
  hold(OTHER, 1, "mate");
  ASSERT_NE(open(OTHER), nullptr);
  EXPECT_FALSE(visible("btn_start"));
  EXPECT_FALSE(visible("btn_give_up"));
}

TEST_F(guild_party_set_screen, picking_and_placing_sends_the_regions_change) {
  hold(MINE, 1, request_session::UID);
  defend(MINE, 0, 3);
  ASSERT_NE(open(MINE), nullptr);
  gps::have::have_list* list = owned();
  gps::have::have_item* item = list->get_item(4);
  ASSERT_NE(item, nullptr);
  // A second tap on the picked hero cancels the pick.
  item->onClick();
  ASSERT_NE(list->select_item_data(), nullptr);
  // The list must drop its picked record and the grid must leave its placing state; checking one
  // alone would not show that the cancel reached both.
  item->onClick();
  EXPECT_EQ(list->select_item_data(), nullptr);
  EXPECT_EQ(get<gps::party_list>("party_list")->current_state(), gps::party_list::NONE);

  // The pick was cancelled above, so the hero is picked afresh before the slot is tapped.
  item->onClick();
  get<map::stage_select::party_set::party_item>("party_list/item4")->onClick();
  drain();
  const auto forms = sent("guild_party_set3_req");
  // Exactly one request: the placement is sent once, and the defender set up earlier added none.
  ASSERT_EQ(forms.size(), 1u);
  EXPECT_EQ(request_session::value(forms[0], "stage"), "0");
  EXPECT_EQ(request_session::value(forms[0], "party_list"), "4|4");
  EXPECT_EQ(pictured("party_list/item4"), 4);
  EXPECT_EQ(text_at("txt_count"), "2/7");
  // Hero 4 now belongs to the edited defence and leaves the list. Hero 5 remains because the
  // attack set is not the party being edited.
  EXPECT_EQ(owned_records(), (std::vector<int>{5, 6}));
  // A defence change must not also be sent as a change to an ordinary party set.
  EXPECT_TRUE(sent("party_set_req").empty());
}

TEST_F(guild_party_set_screen, injury_countdowns_show_until_they_run_out) {
  hold(MINE, 1, request_session::UID);
  defend(MINE, 0, 3);
  // Hero 3 is in the grid and hero 4 in the owned list, so each place where a countdown shows gets
  // its own value. Both are set before opening so that the first refresh sees them.
  injure(3, 90);
  injure(4, 30);
  ASSERT_NE(open(MINE), nullptr);
  const ns_time::time_mgr& time = ns_time::time_mgr::instance();
  EXPECT_EQ(text_at("party_list/item0/txt_injury_cooltime"), time.time_to_str_num(90));
  // This pointer is used again after the refresh below, which must update the same item instead of
  // making a new one.
  engine::text* listed = owned()->get_item(4)->txt_injury_cooltime();
  EXPECT_EQ(listed->get_text(), time.time_to_str_num(30));
  EXPECT_TRUE(listed->owner()->active_self());
  EXPECT_FALSE(owned()->get_item(6)->txt_injury_cooltime()->owner()->active_self());

  injure(4, 0);
  // NONE names no single hero, yet hero 4's countdown must still be hidden once its time is 0.
  ns_unit::hero::hero_mgr::instance().dispatch_injury_cooltime_refresh(ns_unit::hero::hero_enum::index::NONE);
  EXPECT_FALSE(listed->owner()->active_self());
}

TEST_F(guild_party_set_screen, the_all_tab_lists_obtainable_heroes_once) {
  hold(MINE, 1, request_session::UID);
  ASSERT_NE(open(MINE), nullptr);
  gps::inventory* inv = get<gps::inventory>("inventory");
  inv->onClickTab(gps::inventory::TYPE_ALL);
  auto* list = get<gps::all::all_list>("inventory/part_all/list");
  // The player owns four heroes, so more than four records proves that the tab also lists heroes
  // that are not owned.
  ASSERT_GT(list->data_count(), 4);
  const int before = list->data_count();
  // Leaving the tab and coming back refreshes it again; an equal count shows that the heroes were
  // not appended a second time.
  inv->onClickTab(gps::inventory::TYPE_HAVE);
  inv->onClickTab(gps::inventory::TYPE_ALL);
  EXPECT_EQ(list->data_count(), before);
}

}  // namespace
