/*
 * Tests the builders behind the stage select's panels: the reward and enemy lists, the level and
 * gold texts, the backdrops, and the units placed on the overview's two sides. The base fixture
 * fills one stage in the process-wide stage store, records progress in a second store, and the
 * cases then compare what the builders return with numbers worked out by hand. Dungeon, tower,
 * arena, dark eye and guild data come through std::function links that a case or the derived
 * fixture sets. Stores and links outlive a test, so they have to be put back before the next one
 * runs.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/templates.h"
#include "frame/scene_enum.h"
#include "frame/template_loader.h"
#include "engine/ui_rect_transform.h"
#include "parties/party_mgr.h"
#include "parties/party_set_test_kit.h"
#include "units/unit_view_links.h"
#include "world_map/team_overview.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "world_map/map_mgr.h"
#include "units/monster_catalogue.h"
#include "units/monster_local_data.h"
#include "units/unit_mgr.h"
#include "world_map/enemy_list.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"
#include "world_map/stage_panel_info.h"
#include "world_map/stage_reward_list.h"
#include "world_map/team_overview_backdrop.h"
#include "world_map/team_overview_enemy_row.h"
#include "world_map/team_overview_left_team.h"
#include "world_map/stage_select_links.h"
#include "frame/game_info_mgr.h"
#include "world_map/world_map_links.h"

namespace map::stage_select::stage {
namespace {

using U = ns_unit::unit_enum;
using reward_appear_type = map_enum::reward_appear_type;
// Nothing about 60 itself makes it a boss here; SetUp installs an is_boss link that answers true
// for this index alone.
constexpr int32_t BOSS = 60;

// Stage 0 (top level 20) with enemies and rewards set per test; monster 60
// is the boss.
class stage_select_lists : public ::testing::Test {
 protected:
  // A failed ASSERT here skips the test body, but gtest still runs TearDown, so TearDown must cope
  // with a half-finished setup.
  void SetUp() override {
    lang_mgr::instance().init(true);
    ASSERT_EQ(ns_unit::monster::local_data::instance().load_data(), 1);
    // The manager is handed the address of a fixture member, so it must be given null again before
    // the fixture is destroyed.
    ns_unit::unit_mgr::instance().set_catalogue(U::MONSTER, &monsters_);
    stage_data_mgr::instance().reset();
    // The store was just reset, so this item is stage 0, the index the cases pass to the builders.
    // stage_ is a plain pointer that does not own the stage; resetting the store again leaves it
    // unusable.
    stage_ = stage_data_mgr::instance().add_item().get();
    stage_->set_max_lv(20);
    stage_info_mgr::instance().reset();
    // The unit type is ignored, so any unit with index 60 would count as a boss.
    world_map_links::instance().is_boss = [](int32_t, int32_t in_index) { return in_index == BOSS; };
  }
  void TearDown() override {
    world_map_links::instance().is_boss = nullptr;
    ns_unit::unit_mgr::instance().set_catalogue(U::MONSTER, nullptr);
    stage_info_mgr::instance().reset();
    stage_data_mgr::instance().reset();
  }
  // An overview on a land 600 wide over the stage, whose one entry (monster
  // 7, one copy) has a picture; null when the monster has no picture path.
  mid::overview* overview_with_one_monster() {
    // Leaves before any link or stage entry is touched, so a null result needs no clean-up of the
    // unit links. After a non-null result the caller calls reset_to_defaults on them.
    const std::string path = ns_unit::unit_mgr::instance().get_ui_path(U::MONSTER, 7);
    if (path.empty()) return nullptr;
    party_set_test::register_unit_ui_template(path);
    ns_unit::unit_view_links::instance().unit_row = [](int32_t in_type, int32_t in_index) {
      return ns_unit::unit_mgr::instance().get_unit_local_data_ptr(in_type, in_index);
    };
    enemy(U::MONSTER, 7, -1);
    // Half of a normal count of 0 is 0, and the row still places one copy of a monster, which
    // gives the callers exactly one picture to look for.
    stage_->scaling().count_start_ = 0;
    engine::game_object* root = engine::create_object("overview");
    // The root is off while the land and the overview are attached and goes on last, so the
    // overview is activated with its land already in place.
    root->set_active(false);
    engine::create_object("land", root)->add_component<engine::rect_transform>()->set_size_delta({600.0f, 240.0f});
    auto* overview = root->add_component<mid::overview>();
    root->set_active(true);
    return overview;
  }
  // in_stage_lv is the level from which the entry appears, -1 for no such limit. An in_floor other
  // than -1 marks the entry as belonging to a tower floor, which keeps it out of the stage's list.
  // The returned key finds the entry again in the stage.
  int32_t enemy(U::unit_type in_type, int32_t in_index, int32_t in_stage_lv, int32_t in_floor = -1) {
    const int32_t key = stage_->add_enemy();
    stage_->set_enemy_info(key, in_type, in_index);
    stage_->set_enemy_stage_lv(key, in_stage_lv);
    stage_->get_enemy_item(key)->tower_floor_ = in_floor;
    return key;
  }
  // The value is a fixed 100 because the cases look at level, appearance and type; type 18 is the
  // one that the list leaves out.
  void reward(int32_t in_lv, reward_appear_type in_appear = reward_appear_type::NORMAL, int32_t in_type = 0) {
    const int32_t key = stage_->add_reward();
    stage_->set_reward_info(key, in_type, 0);
    stage_->set_reward_value(key, 100);
    stage_->set_reward_stage_lv(key, in_lv);
    stage_->set_reward_appear_type(key, in_appear);
  }
  // Records progress on stage 0 as the given level and the one below it: after play(3), a level 1
  // reward reads as taken and the level 3 reward is the current one.
  static void play(int32_t in_lv) { stage_info_mgr::instance().load_from_server(0, in_lv, in_lv - 1, 30); }

  stage_data* stage_ = nullptr;
  ns_unit::monster::monster_catalogue monsters_;
};

// Five rewards go in out of order and three come out, sorted by level: the SUB entry and the type
// 18 entry are dropped, leaving 1, 3 and 5.
TEST_F(stage_select_lists, rewards_read_taken_current_or_grey_against_the_progress) {
  reward(5);
  reward(1);
  reward(3);
  reward(2, reward_appear_type::SUB);
  reward(1, reward_appear_type::NORMAL, 18);  // a collection flag
  play(3);
  const auto items = part_reward::make_items_game(0);
  ASSERT_EQ(items.size(), 3u);
  const std::string taken = lang_mgr::instance().get_text("TAKEN");
  EXPECT_EQ(items[0].stage_reward_data->stage_lv(), 1);
  EXPECT_EQ(items[0].str_show_lv(), taken);
  EXPECT_TRUE(items[0].is_normal_material());
  // Level 3 equals the level being played, so it is not taken yet but is already drawn in the
  // normal material. The grey one needs both checks below, since a taken reward also has the
  // normal material.
  EXPECT_EQ(items[1].stage_reward_data->stage_lv(), 3);
  EXPECT_NE(items[1].str_show_lv(), taken);
  EXPECT_TRUE(items[1].is_normal_material());
  EXPECT_FALSE(items[2].is_reward_received());
  EXPECT_FALSE(items[2].is_normal_material());  // level 5: grey
  // Only stage 0 exists, so index 7 gives no list at all instead of an empty one.
  EXPECT_FALSE(part_reward::make_reward_list(7));
}

TEST_F(stage_select_lists, enemies_put_bosses_first_and_keep_the_table_order) {
  const int32_t any_lv = enemy(U::MONSTER, 7, -1);
  enemy(U::MONSTER, 20, 1);
  enemy(U::MONSTER, 29, -1, 2);  // a tower floor's
  const int32_t boss = enemy(U::MONSTER, BOSS, -1);
  enemy(U::MONSTER, 47, -1);
  // Never played: only entries without an appearance level.
  auto items = enemy::make_items_game(2, 0);
  // The result is an optional-like value: a scene that is no stage scene gives none, so it must be
  // tested before it is dereferenced.
  ASSERT_TRUE(items);
  std::vector<int32_t> order;
  for (const auto& item : *items) order.push_back(item.entry->data_.index_);
  // Of five entries, 20 is missing because its appearance level 1 is not reached, and 29 because
  // of its floor. The boss moves from fourth place to the front, while 7 and 47 keep the order in
  // which they were added.
  EXPECT_EQ(order, (std::vector<int32_t>{BOSS, 7, 47}));
  // Compares identity: the item points at the stage's own entry, not at a copy with the same
  // numbers.
  EXPECT_EQ((*items)[1].entry, stage_->get_enemy_item(any_lv));
  EXPECT_EQ((*items)[0].entry, stage_->get_enemy_item(boss));
  play(4);
  // Progress at level 4 lets in monster 20, which makes four; the tower floor's entry stays out
  // whatever the progress.
  EXPECT_EQ(enemy::make_items_game(2, 0)->size(), 4u);
  EXPECT_FALSE(enemy::make_items_game(5, 0));  // not a stage scene
}

TEST_F(stage_select_lists, the_guild_scenes_use_stage_level_one) {
  stage_->scaling().lv_start_ = 3;
  stage_->scaling().lv_add_ = 2;
  enemy(U::MONSTER, 7, -1);
  play(6);
  // The enemy level grows from the start value by the step for each stage level above 1: 3 + 2 *
  // (6 - 1) = 13. Scenes 8 and 9 ignore the progress and count as level 1, so 3 + 2 * 0 = 3.
  EXPECT_EQ((*enemy::make_items_game(2, 0))[0].lv, 13);
  for (int32_t scene : {8, 9}) EXPECT_EQ((*enemy::make_items_game(scene, 0))[0].lv, 3) << scene;
}

// Copies of a monster come from the normal count divided by the number of monsters, kept between 1
// and 10.
TEST_F(stage_select_lists, the_enemy_row_copies_monsters_by_the_normal_count) {
  enemy(U::MONSTER, 7, -1);
  enemy(U::MONSTER, 20, -1);
  struct row {
    int32_t count_start;
    size_t copies;
  };
  // Both ends of the range are covered: 0 is raised to 1 copy, and 25 is cut to 10, so the two
  // monsters give 2 and then 20 placed units.
  for (const row r : {row{1, 1u}, row{50, 10u}}) {  // 1 / 2 = 0 a monster, 50 / 2 = 25
    stage_->scaling().count_start_ = r.count_start;
    stage_->scaling().count_max_ = 150;
    // A fixed seed makes a failure repeatable. The expectations still do not depend on the values
    // drawn: x is exact, and y is only checked against its bounds.
    engine::random_source random(9);
    const auto placed = mid::util_right_team_monster().make(*stage_, 600.0f, random);
    ASSERT_EQ(placed.size(), 2 * r.copies);
    EXPECT_FLOAT_EQ(placed.front().x, 500.0f);  // no boss: 100 from the right
    // Each further unit stands 5 to the left of the one before, across both monsters: with 20
    // units the last is at 500 - 5 * 19 = 405.
    EXPECT_FLOAT_EQ(placed.back().x, 500.0f - 5.0f * static_cast<float>(placed.size() - 1));
    for (const auto& p : placed) {
      EXPECT_GE(p.y, -220.0f);
      EXPECT_LE(p.y, -40.0f);
    }
  }
}

TEST_F(stage_select_lists, the_boss_stands_in_front_and_the_row_behind_it) {
  enemy(U::MONSTER, 7, -1);
  enemy(U::MONSTER, BOSS, -1);
  engine::random_source random(9);
  const auto placed = mid::util_right_team_monster().make(*stage_, 600.0f, random);
  // The case leaves the normal count at the stage's default, so it asks for at least one unit
  // behind the boss and not for an exact number.
  ASSERT_GE(placed.size(), 2u);
  // The boss was added second but is placed first. It takes the spot 100 from the right edge at a
  // fixed height, and the others start 150 further left, at 350.
  EXPECT_EQ(placed[0].entry->data_.index_, BOSS);
  EXPECT_FLOAT_EQ(placed[0].x, 500.0f);
  EXPECT_FLOAT_EQ(placed[0].y, -190.0f);
  EXPECT_FLOAT_EQ(placed[1].x, 350.0f);
}

TEST_F(stage_select_lists, the_information_reads_the_capped_level) {
  EXPECT_EQ(stage_info_ui::shown_lv(*stage_), 1);  // never played
  play(25);
  // The recorded progress is 25, above the stage's top level of 20 set in SetUp, so the shown
  // level stops at 20.
  EXPECT_EQ(stage_info_ui::shown_lv(*stage_), 20);
  const std::string lv1 = stage_info_ui::str_lv(1, 20);
  EXPECT_NE(lv1.find('1'), std::string::npos);
  // Level 0 has no text, and the same holds for the gold line below; levels count from 1.
  EXPECT_EQ(stage_info_ui::str_lv(0, 20), "");
  // Gold by its own name, worded as the map's gold filter.
  const std::string gold = util_mgr::instance().str_num(map_mgr::instance().get_gold(stage_->index(), 1));
  // With an amount of 0 the comparison below would say little, so the case first makes sure that
  // stage 0 really yields gold at level 1.
  ASSERT_NE(gold, "0");
  EXPECT_EQ(stage_info_ui::str_gold_take(stage_, 1), "Gold earned : " + gold);
  EXPECT_EQ(stage_info_ui::str_gold_take(stage_, 0), "");
}

TEST_F(stage_select_lists, a_backdrop_reloads_only_for_another_picture) {
  engine::app app;
  // Together with SetUp's stage this makes indexes 0 to 11; index 11 is needed because it shares
  // its picture with stage 0.
  for (int i = 0; i < 11; ++i) stage_data_mgr::instance().add_item();
  auto* picture = engine::create_object("bg")->add_component<mid::bg>();
  const auto stage = [](int32_t in_index) { return stage_data_mgr::instance().get_item(in_index).get(); };
  EXPECT_TRUE(picture->set_info(stage(0)));
  // False means that no load was started, here because the wanted picture is already up. The scene
  // 5 case below gives the same answer for another reason: there is no picture to load.
  EXPECT_FALSE(picture->set_info(stage(11)));  // the same picture index
  EXPECT_TRUE(picture->set_info(stage(1)));
  EXPECT_FALSE(picture->set_info(5));  // a scene without a picture
  EXPECT_TRUE(picture->set_info(7));
  EXPECT_FALSE(picture->set_info(7));
  // The scene overload has taken over from the stage one, so no stage picture index is remembered.
  EXPECT_EQ(picture->index(), -1);
  EXPECT_EQ(mid::backdrop::path_of_index(mid::backdrop::kind::FIELD, 3), "prefab/background/game/overview/field/3");
}

// Answers the loads when told, so a late answer can come after the scene changed.
class held_loader : public ns_factory::template_loader {
 public:
  // Puts itself in place as the process's current loader and withdraws in the destructor, so it
  // must outlive the loads of the case. Copying is ruled out because the registration belongs to
  // this one object.
  held_loader() { set_current(this); }
  ~held_loader() override { set_current(nullptr); }
  held_loader(const held_loader&) = delete;
  held_loader& operator=(const held_loader&) = delete;
  // Ends in the same queue as load_direct, so a load is held back whichever way it was asked for.
  // The failure callback is dropped; this loader can only answer with success.
  int load(const std::string& in_path, complete_callback in_done, fail_callback,
           const logic::enums::obj_list& in_list) override {
    return load_direct(in_path, std::move(in_done), in_list);
  }
  int load_direct(const std::string& in_path, complete_callback in_done, const logic::enums::obj_list&) override {
    held_.emplace_back(in_path, std::move(in_done));
    return 1;
  }
  void answer_all() {
    // The queue is moved out before the callbacks run: a callback may ask for another load, and
    // adding that to the vector being walked would invalidate the loop. Such a load waits for the
    // next answer_all.
    auto held = std::move(held_);
    for (auto& [path, done] : held) done(path, {path}, nullptr);
  }

 private:
  std::vector<std::pair<std::string, complete_callback>> held_;
};

// The shown picture of the field, null for none (a destroyed one counts as none).
const engine::game_object* shown(const mid::backdrop& in_backdrop) {
  const engine::game_object* obj = in_backdrop.obj();
  return obj && !obj->is_destroying() ? obj : nullptr;
}

TEST_F(stage_select_lists, a_scene_without_a_field_shows_none_not_the_last_scenes) {
  engine::app app;
  held_loader loader;
  constexpr int32_t PVP = ns_scene::scene_enum::PVP_BASIC;
  constexpr int32_t NO_PICTURE = 5;
  // Guards the premise of the case: if scene 5 ever gained a field picture, the test would stop
  // here instead of failing in a confusing way later.
  ASSERT_EQ(mid::backdrop::path_of_scene(mid::backdrop::kind::FIELD, NO_PICTURE), "");
  // An empty object is enough as the template, as the case only asks whether a picture exists.
  engine::register_template(mid::backdrop::path_of_scene(mid::backdrop::kind::FIELD, PVP), [](engine::game_object&) {});
  auto* field = engine::create_object("field")->add_component<mid::field>();

  ASSERT_TRUE(field->set_info(PVP));
  loader.answer_all();
  ASSERT_NE(shown(*field), nullptr);
  // False, yet the call still has effects: the old picture goes away and the new scene index is
  // kept, as the next two checks show.
  EXPECT_FALSE(field->set_info(NO_PICTURE));
  EXPECT_EQ(shown(*field), nullptr);
  EXPECT_EQ(field->scene_index(), NO_PICTURE);

  // A picture still loading when the scene changes to one without a field stays away.
  ASSERT_TRUE(field->set_info(PVP));
  // The load for the arena scene is still in the queue at this point. Its answer arrives after the
  // scene has changed and must be ignored, or the arena's field would appear in a scene that has
  // none.
  EXPECT_FALSE(field->set_info(NO_PICTURE));
  loader.answer_all();
  EXPECT_EQ(shown(*field), nullptr);
}

TEST_F(stage_select_lists, the_party_stands_by_slot_and_defends_unless_a_guild_holds_the_region) {
  using mid::util_left_team;
  using V = engine::vec2;
  // The expected spots fit rows of three slots, 100 apart in x from 100. Slot 7 is the second in
  // the third row: 100 + 100, plus the offset of 200, gives 400.
  EXPECT_EQ(util_left_team::hero_pos(0, 0, 0.0f), (V{100.0f, -120.0f}));
  EXPECT_EQ(util_left_team::hero_pos(5, 1, 0.0f), (V{300.0f, -60.0f}));   // middle row, sky
  EXPECT_EQ(util_left_team::hero_pos(7, 0, 200.0f), (V{400.0f, -200.0f}));  // guild offset
  // A party has slots 0 to 8, so 9 has no position; in the same way soldiers run from 0 to 7 and 8
  // gives none.
  EXPECT_FALSE(util_left_team::hero_pos(9, 0, 0.0f));
  // Soldiers are placed relative to their hero: number 0 is 30 to the left and 10 up, number 7 is
  // 30 to the right and 10 down.
  EXPECT_EQ(util_left_team::soldier_pos(0, V{100.0f, -120.0f}), (V{70.0f, -110.0f}));
  EXPECT_EQ(util_left_team::soldier_pos(7, V{100.0f, -120.0f}), (V{130.0f, -130.0f}));
  EXPECT_FALSE(util_left_team::soldier_pos(8, V{}));
  EXPECT_EQ(util_left_team::defense_objs(200.0f)[0].pos, (V{230.0f, -160.0f}));

  bool held = true;
  // The link captures a local by reference, so changing held changes the answer at once, and the
  // link must be cleared before this function returns.
  stage_select_links::instance().guild_region_has_holder = [&held](int32_t) { return held; };
  // held is true here, yet the stage defends: a holder only matters in guild mode.
  EXPECT_TRUE(util_left_team::check_defense_mode(map_enum::DEFENSE, stage_));  // outside guild mode
  game_info_mgr::instance().set_is_guild_mode(true);
  EXPECT_FALSE(util_left_team::check_defense_mode(map_enum::DEFENSE, stage_));
  held = false;
  EXPECT_TRUE(util_left_team::check_defense_mode(map_enum::DEFENSE, stage_));
  EXPECT_FALSE(util_left_team::check_defense_mode(map_enum::OFFENSE, stage_));
  game_info_mgr::instance().set_is_guild_mode(false);
  stage_select_links::instance().guild_region_has_holder = nullptr;
}

// The overview draws the stage's enemies as unit pictures on its land: one
// copy of a monster at a normal count of 0, 100 from the right without a boss.
TEST_F(stage_select_lists, the_overview_draws_the_enemies_on_its_land) {
  engine::app app;
  auto* overview = overview_with_one_monster();
  ASSERT_NE(overview, nullptr);
  engine::game_object* land = overview->owner()->find_child("land");
  ASSERT_TRUE(overview->refresh(stage_));
  ASSERT_EQ(overview->right_team_units().size(), 1u);
  const auto* drawn = overview->right_team_units()[0].get();
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->parent(), land);
  EXPECT_FLOAT_EQ(drawn->get_component<engine::rect_transform>()->anchored_position().x, 500.0f);
  EXPECT_TRUE(overview->left_team_units().empty());  // no party
  // The drawn pointer is compared afterwards, so rebuilding the right side would show even if the
  // new unit looked the same.
  ns_party::party_mgr::instance().dispatch_my_team_remake(2);  // a party change redraws only the left side
  EXPECT_EQ(overview->right_team_units()[0].get(), drawn);
  ns_unit::unit_view_links::instance().reset_to_defaults();
}

// The mode previews take only their own scenes; the dark eye and the arena
// keep the enemy side, the dungeon draws its own.
TEST_F(stage_select_lists, the_mode_previews_take_their_scenes_and_keep_or_redraw_the_enemies) {
  engine::app app;
  engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
  using S = ns_scene::scene_enum;
  auto* overview = overview_with_one_monster();
  ASSERT_NE(overview, nullptr);
  stage_select_links& links = stage_select_links::instance();
  // Dungeon and arena answer with different battle types, and the dark eye yields a third without
  // a link, so each battle_type check below shows that its own preview set the value.
  links.dungeon_battle_type = [](int32_t) { return static_cast<int32_t>(map_enum::DEFENSE); };
  links.pvp_battle_type = [](int32_t) { return static_cast<int32_t>(map_enum::VS); };
  overview->refresh(stage_);
  const size_t stage_enemies = overview->right_team_units().size();
  ASSERT_EQ(stage_enemies, 1u);

  EXPECT_FALSE(overview->refresh_dungeon(S::GAME));
  EXPECT_FALSE(overview->refresh_dark_eye(S::DUNGEON_SLIME));
  EXPECT_FALSE(overview->refresh_pvp(S::GAME));
  EXPECT_FALSE(overview->refresh_infinity_tower(S::INFINITY_TOWER));  // no floor known
  // Four refusals in a row must leave the overview as it was, still on the stage's scene.
  EXPECT_EQ(overview->scene_index(), S::GAME);

  EXPECT_TRUE(overview->refresh_dark_eye(S::DARK_EYE_RUBY));
  EXPECT_EQ(overview->battle_type(), map_enum::OFFENSE);
  // The unit drawn for the stage is still there, since this preview replaces only the other parts.
  EXPECT_EQ(overview->right_team_units().size(), stage_enemies);
  EXPECT_TRUE(overview->refresh_pvp(S::PVP_BASIC));
  EXPECT_EQ(overview->battle_type(), map_enum::VS);
  EXPECT_EQ(overview->right_team_units().size(), stage_enemies);
  EXPECT_TRUE(overview->refresh_dungeon(S::DUNGEON_MARTIN));
  EXPECT_EQ(overview->scene_index(), S::DUNGEON_MARTIN);
  EXPECT_EQ(overview->battle_type(), map_enum::DEFENSE);
  EXPECT_TRUE(overview->right_team_units().empty());  // its own monster, which has no picture here
  links.dungeon_battle_type = nullptr;
  links.pvp_battle_type = nullptr;
  ns_unit::unit_view_links::instance().reset_to_defaults();
}

}  // namespace
}  // namespace map::stage_select::stage

namespace map::stage_select::stage {
namespace {

TEST_F(stage_select_lists, the_mode_rows_draw_the_dungeon_monster_and_the_tower_floor) {
  // A dungeon places a single monster, on the spot that a stage gives its boss: 600 - 100 = 500
  // across, at height -190.
  const auto slime = mid::util_right_team_monster::make_dungeon(ns_scene::scene_enum::DUNGEON_SLIME, 600.0f);
  ASSERT_EQ(slime.size(), 1u);
  EXPECT_EQ(slime[0].unit_index, 30);
  EXPECT_FLOAT_EQ(slime[0].x, 500.0f);
  EXPECT_FLOAT_EQ(slime[0].y, -190.0f);
  EXPECT_FLOAT_EQ(slime[0].scale, 0.4f);
  EXPECT_TRUE(mid::util_right_team_monster::make_dungeon(ns_scene::scene_enum::GAME, 600.0f).empty());

  // Floor 3 mixes in an empty slot (-1) and puts the boss third, to show that the gap is skipped
  // and the boss is still placed first.
  stage_select_links::instance().infinity_tower_monster_list = [](int32_t in_floor) {
    return in_floor == 3 ? std::vector<int32_t>{7, -1, BOSS, 20} : std::vector<int32_t>{};
  };
  engine::random_source random(9);
  const auto placed = mid::util_right_team_monster().make_infinity_tower(3, 600.0f, random);
  // Cleared before the assertions, because a failed ASSERT leaves the function and would carry the
  // link into later tests.
  stage_select_links::instance().infinity_tower_monster_list = nullptr;
  ASSERT_EQ(placed.size(), 21u);  // the boss, then ten of each other monster
  EXPECT_EQ(placed[0].unit_index, BOSS);
  EXPECT_FLOAT_EQ(placed[0].x, 500.0f);
  EXPECT_EQ(placed[1].unit_index, 7);
  EXPECT_FLOAT_EQ(placed[1].x, 350.0f);
  EXPECT_EQ(placed.back().unit_index, 20);
  // The twenty units behind the boss form one row 5 apart, so the last of them stands 19 steps
  // from 350, at 255.
  EXPECT_FLOAT_EQ(placed.back().x, 350.0f - 5.0f * 19.0f);
  EXPECT_TRUE(mid::util_right_team_monster().make_infinity_tower(0, 600.0f, random).empty());
}

TEST_F(stage_select_lists, the_guild_party_comes_from_the_guild_war) {
  engine::app app;
  engine::game_object* land = engine::create_object("land");
  EXPECT_FALSE(mid::util_left_team::make_guild_party(land, 8, 0, 200.0f));  // no guild war yet
  stage_select_links::instance().guild_defense_party = [](int32_t in_stage) {
    // Stage 4 has a party whose nine slots are empty, while other stages have no party. The two
    // must stay apart: the first gives an empty list, the second none.
    return in_stage == 4 ? std::optional(std::vector<int32_t>(9, -1)) : std::nullopt;
  };
  const auto empty_party = mid::util_left_team::make_guild_party(land, 8, 4, 200.0f);
  const auto no_party = mid::util_left_team::make_guild_party(land, 8, 5, 200.0f);
  stage_select_links::instance().guild_defense_party = nullptr;
  ASSERT_TRUE(empty_party);
  EXPECT_TRUE(empty_party->empty());
  EXPECT_FALSE(no_party);
}

}  // namespace
}  // namespace map::stage_select::stage

namespace map::stage_select::stage {
namespace {

// The special modes' lists through their links: the dungeon answers by level, the dark eye stage by scene.
class mode_lists : public stage_select_lists {
 protected:
  void SetUp() override {
    stage_select_lists::SetUp();
    stage_select_links& links = stage_select_links::instance();
    links.dungeon_max_lv = [](int32_t) { return 9; };
    links.dungeon_last_played_lv = [](int32_t) { return 4; };
    // The value grows with the level, so an entry tells which level was asked for. The null at the
    // end checks that the list builder drops empty entries.
    links.dungeon_reward_list = [](int32_t, int32_t in_lv) {
      return std::vector<stage_reward_data_ptr>{
          std::make_shared<stage_reward_data>(0, 0, 0, 10 * in_lv, in_lv, reward_appear_type::NORMAL), nullptr};
    };
    // Enemies exist at level 4 alone, the last played level. A builder that asked for the top
    // level 9 would get an empty list.
    links.dungeon_enemy_list = [](int32_t, int32_t in_lv) {
      auto entry = std::make_shared<stage_unit_data>();
      entry->data_ = {U::MONSTER, 7};
      return in_lv == 4 ? std::vector<std::shared_ptr<stage_unit_data>>{entry, entry}
                        : std::vector<std::shared_ptr<stage_unit_data>>{};
    };
    links.dungeon_enemy_lv = [](int32_t in_scene, int32_t in_lv) { return in_scene == 16 ? 30 + in_lv : 0; };
    links.dark_eye_reward_of = [](int32_t in_scene) {
      return in_scene == 22 ? std::optional(dark_eye_reward{4, 3, 2}) : std::nullopt;
    };
    // Answers the same for each scene, so scene 23 is refused because of its monster level of 0
    // and not for lack of monsters.
    links.dark_eye_monster_list = [](int32_t) { return std::vector<int32_t>{12, -1, 13}; };
    links.dark_eye_monster_lv = [](int32_t in_scene) { return in_scene == 22 ? 50 : 0; };
  }
  void TearDown() override {
    // Replaces the whole set with a fresh one, so a link added to SetUp later is cleared here
    // without further work.
    stage_select_links::instance() = stage_select_links();
    stage_select_lists::TearDown();
  }
};

TEST_F(mode_lists, dungeon_and_dark_eye_rewards) {
  // The two dungeons differ in which level's rewards they show: this one takes the top level 9,
  // while the slime dungeon takes the last played level 4.
  const auto fire = part_reward::make_reward_list_dungeon(ns_scene::scene_enum::DUNGEON_FIRE_MOUNTAIN);
  ASSERT_TRUE(fire);
  ASSERT_EQ(fire->size(), 1u);  // the empty entry left out
  EXPECT_EQ((*fire)[0]->stage_lv(), 9);  // the top level
  const auto slime = part_reward::make_reward_list_dungeon(ns_scene::scene_enum::DUNGEON_SLIME);
  ASSERT_TRUE(slime);
  EXPECT_EQ((*slime)[0]->stage_lv(), 4);  // the last played level
  const auto dark_eye = part_reward::make_reward_list_dark_eye(22);
  ASSERT_TRUE(dark_eye);
  ASSERT_EQ(dark_eye->size(), 1u);
  EXPECT_EQ((*dark_eye)[0]->stage_lv(), 1);
  EXPECT_EQ((*dark_eye)[0]->reward_data()->value(), 2);
  EXPECT_FALSE(part_reward::make_reward_list_dark_eye(23));
  const auto items = part_reward::make_items_mode(22, dark_eye);
  ASSERT_EQ(items.size(), 1u);
  // A dark eye scene has no stage progress behind it, so code that reads an item's stage_info must
  // allow for null.
  EXPECT_EQ(items[0].stage_info, nullptr);
}

TEST_F(mode_lists, dungeon_and_dark_eye_enemies) {
  const auto dungeon = enemy::make_items_dungeon(16);
  ASSERT_TRUE(dungeon);
  ASSERT_EQ(dungeon->size(), 2u);
  // The level link gives 30 + 4 = 34 for the last played level 4; scene 20 gets 0 from it, which
  // counts as no enemy level and so no list.
  EXPECT_EQ((*dungeon)[0].lv, 34);
  EXPECT_FALSE(enemy::make_items_dungeon(20));  // no enemy level
  const auto dark_eye = enemy::make_items_dark_eye(22);
  ASSERT_TRUE(dark_eye);
  ASSERT_EQ(dark_eye->size(), 2u);  // -1 skipped
  EXPECT_EQ((*dark_eye)[1].entry->data_.index_, 13);
  EXPECT_EQ((*dark_eye)[1].lv, 50);
  EXPECT_FALSE(enemy::make_items_dark_eye(23));
}

}  // namespace
}  // namespace map::stage_select::stage
