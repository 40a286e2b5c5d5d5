// The soldier battle unit and lists, the soldiers' part of the team-wide
// buffs, the soldier texts and the facade's popup openers.
#include <gtest/gtest.h>

#include <tuple>

#include "abilities/ability_local_data.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/game_mgr.h"
#include "frame/util_mgr.h"
#include "goods/user_info_mgr.h"
#include "heroes/soldier_buff.h"
#include "heroes/soldier_buy.h"
#include "heroes/soldier_equip_test_fixture.h"
#include "heroes/soldier_lists.h"
#include "heroes/soldier_mgr.h"
#include "heroes/soldier_mgr_links.h"
#include "heroes/soldier_record_links.h"
#include "heroes/soldier_stat.h"
#include "heroes/soldier_unit.h"
#include "heroes/unit_level_mgr.h"
#include "support/unit_view_recorder.h"
#include "units/unit_links.h"
#include "units/unit_revival_data.h"
#include "units/unit_stat.h"

namespace {

using ab = ns_ability::ability_enum;
using team = ns_team::team_enum;
using ns_unit::stat_enum;
using ns_unit::soldier::soldier_mgr_links;
using soldier_equip_test::pos;
using soldier_equip_test::scene;

// Kind 8 (no sky soldier here) is a plain first job whose skill 5 carries a team-wide ability.
class soldier_battle : public soldier_equip_test::fixture {
 protected:
  // Adds kind 8 to the shared soldier table and reloads it, then links record refreshes to the
  // real stat rules so that owned soldiers get computed stats.
  void SetUp() override {
    fixture::SetUp();
    std::string text = soldier_test::soldier_table_text();
    // The text ends in "]}", so inserting two characters before the end puts the new row last
    // inside the array; the row therefore starts with a comma.
    text.insert(text.size() - 2,
                R"(,{"i":8,"n":"SOLDIER_NAME_8","f":"soldier_8","b_a":10,"l_a":2,"b_h":100,"t":0,"s_t":0,)"
                R"("j_p_i":-1,"sk_i":5})");
    table().dispose();
    content_.write("data/soldier", text);
    ASSERT_EQ(table().load_data(), 1);
    ns_unit::soldier::soldier_record_links::instance().refresh_stat = [](const auto& in_request) {
      return ns_unit::soldier::util_stat::refresh_stat(in_request);
    };
  }
  void TearDown() override {
    // Links are cleared before the base teardown. A derived fixture's link can capture the
    // fixture, so it must not outlive the test.
    soldier_mgr_links::instance() = {};
    ns_unit::soldier::soldier_record_links::instance() = {};
    fixture::TearDown();
  }
  // Not called in SetUp, because the first test also checks a list that has no factory.
  static void link_test_factory() {
    soldier_mgr_links::instance().make_factory = [] {
      return std::make_unique<ns_unit::unit_factory>("test soldier factory");
    };
  }
  // A soldier at level 10 with +3 attack and +4 attack a level (kind 0: 10 and 2 a level).
  static void own_rolled(ns_unit::soldier::soldier_info_mgr& io_store) {
    // The store takes experience rather than a level, so level 10 is translated first.
    const int32_t exp_lv10 = ns_unit::unit_level_mgr::instance().get_exp(ns_unit::unit_enum::SOLDIER, 10);
    ASSERT_TRUE(io_store.load_from_server(0, kind(0), exp_lv10, 0, false, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  }
  // Builds a level 10 soldier of kind 0 at inventory index 0 for the given side. The view recorder
  // is set before init. Uses EXPECT because a failing ASSERT returns without a value, which a
  // function returning a pointer cannot do.
  static ns_unit::soldier::soldier* make_unit(team::team_type in_team) {
    auto* made = engine::create_object("soldier")->add_component<ns_unit::soldier::soldier>();
    made->set_view(std::make_unique<test_support::unit_view_recorder>());
    const ns_unit::soldier::soldier_make_data data(2001, 0, 0, -1, 10, 0, in_team, -1.0f, 0.0f,
                                                   ns_unit::unit_enum::make_type::NORMAL, -1, pos::RIGHT_MID, {});
    EXPECT_TRUE(made->init(&data, false));
    return made;
  }
};

// My ids run from 2001 and the enemy's from 3001. A missing factory, a negative kind, a negative
// tower id or floor, and a revival without hp are each refused with an empty result or false.
TEST_F(soldier_battle, lists_hand_out_ids_from_their_base_and_refuse_what_they_cannot_make) {
  ns_unit::soldier::my_soldier_list unlinked;
  EXPECT_FALSE(unlinked.make_normal_data(0, 0, -1, 1, 0, ns_unit::unit_enum::make_type::NORMAL, -1, pos::NONE));

  link_test_factory();
  ns_unit::soldier::my_soldier_list mine;
  ns_unit::soldier::enemy_soldier_list theirs;
  // The numbers are all different, so a mix-up shows: 4 must come back as the inventory index, 7
  // as the squad and 12 as the level.
  const auto first = mine.make_normal_data(0, 4, 7, 12, 1, ns_unit::unit_enum::make_type::NORMAL, -1, pos::LEFT_TOP);
  ASSERT_TRUE(first);
  EXPECT_EQ(std::make_tuple(first->id(), first->inventory_index(), first->squad_id(), first->lv(), first->team()),
            std::make_tuple(2001, 4, 7, 12, team::MY_TEAM));
  EXPECT_EQ(first->unit_type(), ns_unit::unit_enum::SOLDIER);
  EXPECT_EQ(std::make_tuple(first->star(), first->awakening_lv(), first->pos_type_along_hero()),
            std::make_tuple(-1, -1, pos::LEFT_TOP));
  // The second soldier gets 2002; the refused kind -1 after it gets none.
  EXPECT_EQ(mine.make_normal_data(0, 5, -1, 1, 0, ns_unit::unit_enum::make_type::NORMAL, -1, pos::NONE)->id(), 2002);
  EXPECT_FALSE(mine.make_normal_data(-1, 5, -1, 1, 0, ns_unit::unit_enum::make_type::NORMAL, -1, pos::NONE));

  // A tower soldier has no place in the inventory and reports -1 there, while tower 3 and floor 2
  // are kept.
  const auto tower = theirs.make_tower_data(0, 20, 3, 2);
  ASSERT_TRUE(tower);
  EXPECT_EQ(std::make_tuple(tower->id(), tower->inventory_index(), tower->tower_id(), tower->tower_floor()),
            std::make_tuple(3001, -1, 3, 2));
  // Each call breaks one value only, first the floor and then the tower id, so both checks are
  // covered.
  EXPECT_FALSE(theirs.make_tower_data(0, 20, 3, -1));
  EXPECT_FALSE(theirs.make_tower_data(0, 20, -1, 2));

  ns_unit::unit_revival_data dead(nullptr, 0.0f);
  // Kind 0 exists, so the share of 0.0 is what the refusal rests on.
  dead.unit_index_ = 0;
  EXPECT_FALSE(theirs.revival(&dead));  // no share of hp
  EXPECT_FALSE(theirs.revival(nullptr));
}

// Checks which source reset_stat uses for each side and scene. Both stores hold the same rolled
// soldier, so the attack value alone tells whether the record or the table was read.
TEST_F(soldier_battle, my_and_arena_soldiers_take_their_records_stage_enemies_the_table) {
  own_rolled(soldiers());
  own_rolled(ns_unit::soldier::soldier_info_mgr_enemy::instance());
  struct row {
    team::team_type side;
    int scene_index;
    float attack;
  };
  // Level 10 is nine steps above level 1: the record gives 13 + 9 * 6 = 67, the table 10 + 9 * 2 =
  // 28. The gap between them leaves no doubt about the source.
  const float rolled = 10 + 3 + 9 * (2 + 4);
  const float table_attack = 10 + 9 * 2;
  // Only the enemy in the GAME scene gets the table's 28; the other three pairs expect 67.
  for (const row& r : {row{team::MY_TEAM, scene::GAME, rolled}, row{team::ENEMY_TEAM, scene::GAME, table_attack},
                       row{team::ENEMY_TEAM, scene::PVP_BASIC, rolled}, row{team::MY_TEAM, scene::PVP_BASIC, rolled}}) {
    // The scene is set before the unit is made and reset, since it takes part in choosing the
    // source.
    ns_scene::scene_mgr::instance()->reset_scene(r.scene_index);
    ns_unit::soldier::soldier* unit = make_unit(r.side);
    ASSERT_TRUE(unit->reset_stat()) << r.side << " " << r.scene_index;
    EXPECT_EQ(unit->stat()->get_stat_origin_value(stat_enum::ATTACK), r.attack) << r.side << " " << r.scene_index;
    // The unit's hp is a whole number, so the stat is cut to an integer before comparing.
    EXPECT_EQ(unit->max_hp(), static_cast<int32_t>(unit->stat()->hp()));
    EXPECT_EQ(unit->inventory_index(), 0);
    EXPECT_EQ(unit->unit_type(), ns_unit::unit_enum::SOLDIER);
    EXPECT_TRUE(unit->is_skill_auto());
    EXPECT_EQ(unit->pos_type_along_hero(), pos::RIGHT_MID);
  }
  // The owned record is gone: nothing to copy.
  ns_scene::scene_mgr::instance()->reset_scene(scene::GAME);
  // With the store empty, my soldier does not fall back to the table: reset_stat fails.
  soldiers().reset();
  EXPECT_FALSE(make_unit(team::MY_TEAM)->reset_stat());

  auto* other = engine::create_object("soldier")->add_component<ns_unit::soldier::soldier>();
  // Make data of a hero is not soldier make data, so init refuses it and the position along the
  // hero stays -1.
  const ns_unit::unit_make_data hero(ns_unit::unit_enum::HERO, 5, -1, 0, 1, 0, 0, 1, team::MY_TEAM,
                                     ns_unit::unit_enum::make_type::NORMAL, -1, -1.0f);
  EXPECT_FALSE(other->init(&hero, false));
  EXPECT_EQ(other->pos_type_along_hero(), -1);
}

// Adds one team-wide ability, a recorder for the buffs handed out, and a party the tests can
// change through members.
class soldier_team_buff : public soldier_battle {
 protected:
  void SetUp() override {
    soldier_battle::SetUp();
    // One cell for each index up to the global ability, null where unused, so each ability sits at
    // the position of its own index. This needs STAT_ATK_ADD to be the smaller of the two.
    std::vector<std::string> cells(ab::STAT_ATK_ADD_GLOBAL + 1, "null");
    cells[ab::STAT_ATK_ADD] = R"({"i":)" + std::to_string(ab::STAT_ATK_ADD) + R"(,"t":3,"e_t":2})";
    // The global ability names the plain one in b_i, so both rows have to be in the table.
    cells[ab::STAT_ATK_ADD_GLOBAL] = R"({"i":)" + std::to_string(ab::STAT_ATK_ADD_GLOBAL) + R"(,"t":3,"e_t":2,"b_i":)" +
                                     std::to_string(ab::STAT_ATK_ADD) + "}";
    std::string rows;
    for (size_t i = 0; i < cells.size(); ++i) rows += (i ? "," : "") + cells[i];
    content_.write("data/ability", R"({"infos":[)" + rows + "]}");
    ASSERT_EQ(ns_ability::local_data::instance().load_data(), 1);
    ns_unit::unit_links& units = ns_unit::unit_links::instance();
    // Only skill 5, the one kind 8 carries, leads to the team-wide ability; other skills give -1.
    units.skill_ability_index = [](int32_t in_skill) { return in_skill == 5 ? ab::STAT_ATK_ADD_GLOBAL : -1; };
    // Records part, maker id, maker type, maker index and inventory index in this order, which is
    // the order of the expected rows in the test.
    units.global_buff_add = [this](int32_t, int32_t in_part, team::team_type, const ns_ability::ability_stat_data&,
                                   int32_t in_maker_id, int32_t in_maker_type, int32_t in_maker_index,
                                   int32_t in_inventory_index) {
      added.push_back({in_part, in_maker_id, in_maker_type, in_maker_index, in_inventory_index});
      return true;
    };
    // Hero 0 is in the party beside a -1 entry, and hero 1 is the joker. The members are read at
    // call time, so a test can change them between refreshes.
    soldier_mgr_links::instance().current_party = [this](int32_t, int32_t, auto& out_heroes) {
      out_heroes.party = party;
      out_heroes.joker = {1};
      return has_party;
    };
  }
  void TearDown() override {
    // Both hooks are emptied here because soldier_battle clears only the soldier links itself, and
    // global_buff_add captures this fixture.
    ns_unit::unit_links::instance().skill_ability_index = nullptr;
    ns_unit::unit_links::instance().global_buff_add = nullptr;
    ns_ability::local_data::instance().dispose();
    soldier_battle::TearDown();
  }

  std::vector<std::vector<int32_t>> added;
  std::vector<int32_t> party{-1, 0};
  bool has_party = true;
};

// Of three equipped soldiers just one may add a buff: soldier 0 has no skill, soldier 2 belongs to
// the joker, and soldier 1 of kind 8 under hero 0 remains.
TEST_F(soldier_team_buff, party_heroes_soldier_skills_join_once_per_scene_and_jokers_never) {
  own_hero(0);
  own_hero(1);
  own_soldier(0, 2);  // no skill
  own_soldier(1, 8);
  own_soldier(2, 8);
  ASSERT_TRUE(slots().equip_set(scene::GAME, 0, 0, 0, false, false, false));
  ASSERT_TRUE(slots().equip_set(scene::GAME, 0, 1, 1, false, false, false));
  ASSERT_TRUE(slots().equip_set(scene::GAME, 1, 0, 2, false, false, false));  // the joker's
  ns_unit::soldier::util_buff rules;
  // Part 1, no maker id, a soldier as maker, kind 8, inventory index 1: soldier 1 and not soldier
  // 2, which has the same kind.
  const std::vector<std::vector<int32_t>> once = {{1, -1, ns_unit::unit_enum::SOLDIER, 8, 1}};

  EXPECT_EQ(rules.refresh_global_buff(scene::GAME, team::MY_TEAM, false, false, false), 1);
  EXPECT_EQ(added, once);
  // A second refresh for the same scene adds nothing and returns 0, so the buff is not stacked.
  EXPECT_EQ(rules.refresh_global_buff(scene::GAME, team::MY_TEAM, false, false, false), 0);
  EXPECT_EQ(added, once);
  // With both flags set the same scene is worked through again, which adds a second entry.
  EXPECT_EQ(rules.refresh_global_buff(scene::GAME, team::MY_TEAM, true, true, false), 1);
  EXPECT_EQ(added.size(), 2u);

  // From here each call must return 0: a hero without slots, scene -1, and a party that cannot be
  // found. The size check at the end confirms that nothing was recorded either.
  EXPECT_EQ(rules.refresh_global_buff_item(2, team::MY_TEAM, scene::GAME, false), 0);  // no slot record
  EXPECT_EQ(rules.refresh_global_buff(-1, team::MY_TEAM, false, true, false), 0);
  has_party = false;
  EXPECT_EQ(rules.refresh_global_buff(scene::GAME, team::MY_TEAM, false, true, false), 0);
  EXPECT_EQ(added.size(), 2u);
}

// Prepares the texts and popups for the facade tests. Short patterns such as "L{0}" and "M{0}"
// make it visible which key a line was built from.
class soldier_screens : public soldier_battle {
 protected:
  void SetUp() override {
    soldier_battle::SetUp();
    content_.write("lang/lang_eng", R"({"infos":[{"i":"SOLDIER_NAME_0","s":"Infantry"},{"i":"LV","s":"Lv {0}"},)"
                                    R"({"i":"LV3","s":"L{0}"},{"i":"MAX_LV_VALUE","s":"M{0}"},)"
                                    R"({"i":"TRANSCEDENCE_LV","s":"T{0}"},{"i":"SOLDIER_NORMAL","s":"Normal"},)"
                                    R"({"i":"SOLDIER_SPECIAL","s":"Special"},)"
                                    R"({"i":"EQUIPMENT_UNLOCK_FIRST","s":"unlock first"},)"
                                    R"({"i":"SOLDIER_NOT_ENABLE_SELL","s":"not for sale"},)"
                                    R"({"i":"INVENTORY_FULL","s":"inventory full"}]})");
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    // The table was loaded before this language file was written, so its strings are reset once
    // the new texts are in.
    table().reset_str();
    // Only these four popups can open; the tests count on others, such as the overview of owned
    // soldiers, failing.
    for (const char* name : {"soldier_overview_range", "soldier_overview", "soldier_sell", "soldier_manage"})
      engine::register_template(std::string("prefab/popup/soldier/") + name, [](engine::game_object& in_root) {
        ns_popup::build_popup_root(in_root);
        in_root.add_component<popup_test::test_popup>();
      });
  }
  static ns_unit::soldier::soldier_mgr& facade() { return ns_unit::soldier::soldier_mgr::instance(); }
  // Returns the message now on screen and closes it, so the next call cannot read the same one
  // again. Gives an empty string when no message is up. The steps let the popup appear before it
  // is read and go away afterwards.
  std::string common_text() {
    step(3);
    ns_popup::popup* p = mgr().get_item(popup_test::index::COMMON_POPUP);
    if (!p || !mgr().is_show(popup_test::index::COMMON_POPUP)) return std::string();
    const std::string text = p->owner()->find_child("txt_desc")->get_component<engine::text>()->get_text();
    mgr().hide(popup_test::index::COMMON_POPUP, false);
    step(3);
    return text;
  }
};

// Covers the facade's texts and paths, including the inputs that must give an empty string: kind
// 20, which has no row, slot 3 and an empty file name.
TEST_F(soldier_screens, level_lines_show_transcendence_only_for_kinds_that_can_transcend) {
  const util_mgr& util = util_mgr::instance();
  const std::string first_job = util.str_color("L3(M30)", "#FFFFFF");
  EXPECT_EQ(facade().str_lv_info(0, 3, 30, 0), first_job);
  // Level and maximum are both given as 0 and shown as 1, and the transcendence part follows in
  // its own color.
  EXPECT_EQ(facade().str_lv_info(4, 0, 0, 1), util.str_color("L1(M1)", "#FFFFFF") + " / " +
                                                  util.str_color("T1", "#FF0099"));  // last job, raised to 1
  EXPECT_EQ(facade().str_lv_info(20, 3, 30, 0), "");
  const auto row = facade().get_data(0);
  EXPECT_EQ(facade().str_name_with_lv(row.get(), 12), "Infantry Lv 12");
  // Level 0 leaves the level off, so the name stands alone.
  EXPECT_EQ(facade().str_name_with_lv(row.get(), 0), "Infantry");
  EXPECT_EQ(facade().str_type_using_slot(1), "Normal");
  EXPECT_EQ(facade().str_type_using_slot(2), "Special");
  EXPECT_EQ(facade().str_type_using_slot(3), "");
  EXPECT_EQ(facade().get_ui_path(0), "prefab/unit/soldier/ui/soldier_archer");
  EXPECT_EQ(facade().get_ui_path(20), "");
  EXPECT_EQ(ns_unit::soldier::soldier_mgr::get_ui_path(""), "");
}

// The kind decides which overview opens, and a sale is refused with its own message for a locked
// soldier and for a kind that cannot be sold.
TEST_F(soldier_screens, openers_pick_the_overview_and_keep_the_sale_behind_its_checks) {
  EXPECT_TRUE(facade().show_overview(0, 5, team::MY_TEAM, true));
  step(3);
  EXPECT_TRUE(mgr().is_show(popup_test::index::SOLDIER_OVERVIEW_RANGE));
  EXPECT_TRUE(facade().show_overview(7, 5, team::MY_TEAM, true));  // SPECIAL: no ranges
  step(3);
  EXPECT_TRUE(mgr().is_show(popup_test::index::SOLDIER_OVERVIEW));
  EXPECT_FALSE(facade().show_overview(20, 5, team::MY_TEAM, false));
  EXPECT_FALSE(facade().show_overview_have(0));  // not registered here
  EXPECT_FALSE(facade().show_replace(scene::GAME, 0, -1, pos::RIGHT_TOP, 0));

  own_soldier(0, 0);
  own_soldier(1, 7);
  // Locks soldier 0, so the sale must stop at the lock although its kind can be sold; unlocking it
  // at the end lets the same call succeed.
  ASSERT_TRUE(soldiers().get_item(0)->toggle_lock());
  EXPECT_FALSE(facade().show_sell(0));
  EXPECT_EQ(common_text(), "unlock first");
  EXPECT_FALSE(facade().show_sell(1));
  EXPECT_EQ(common_text(), "not for sale");
  // Nothing is held at inventory index 5. The check after it shows that none of the three refusals
  // opened the sale popup.
  EXPECT_FALSE(facade().show_sell(5));
  EXPECT_FALSE(mgr().is_show(popup_test::index::SOLDIER_SELL));
  ASSERT_TRUE(soldiers().get_item(0)->toggle_lock());
  EXPECT_TRUE(facade().show_sell(0));
}

// A purchase into a full inventory pays nothing and asks to make room; the
// question's confirm leads to the soldier inventory.
TEST_F(soldier_screens, a_purchase_into_a_full_inventory_asks_to_make_room_and_leads_there) {
  // The capacity is set to 100 and then filled exactly, indices 0 to 99, so one more soldier has
  // no place.
  soldiers().inventory_count_set(100, false);
  for (int i = 0; i < 100; ++i) own_soldier(i, 0);
  // Plenty of gold, so the refusal cannot come from the price, and any payment would show in the
  // amount checked below.
  ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::GOLD, 100000000);
  game_mgr::instance().reset_action_time();  // whatever earlier tests left behind
  EXPECT_FALSE(ns_unit::soldier::util_buy().buy(kind(0)));
  step(3);
  ns_popup::popup* question = mgr().get_item(popup_test::index::COMMON_CONFIRM_POPUP);
  ASSERT_TRUE(question && mgr().is_show(popup_test::index::COMMON_CONFIRM_POPUP));
  EXPECT_EQ(question->owner()->find_child("txt_desc")->get_component<engine::text>()->get_text(), "inventory full");
  EXPECT_EQ(ns_user::user_info_mgr::instance().get_goods(ns_goods::goods_enum::GOLD), 100000000);
  EXPECT_EQ(soldiers().count(), 100);
  step(30);  // the question settles before it takes a press
  question->owner()->find_child("btn_confirm")->get_component<engine::button>()->click();
  step(30);
  EXPECT_TRUE(mgr().is_show(popup_test::index::SOLDIER_MANAGE));
}

}  // namespace
