// The shipped content holds together: every monster that a mode's table, a
// tower block, a dark-eye row or a summon names has a row with a name text and a picture;
// every block boss is a boss; every skill and ability a unit or card row
// names has its row, a skill its active or passive part; and every card's
// abilities are kept by the card tables with a text that names nothing the
// card lacks; and every reward a table names has the row its type reads.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "arena/dark_eye/util_dark_eye_data.h"
#include "arena/dungeon/util_dungeon_data.h"
#include "arena/tower/util_monster.h"
#include "abilities/ability_enum.h"
#include "abilities/ability_local_data.h"
#include "abilities/util_str.h"
#include "combat/converter_tables.h"
#include "combat/skill_local_data.h"
#include "combat/skill_mgr.h"
#include "engine/json_read.h"
#include "combat/util_summon_make.h"
#include "engine/app.h"
#include "engine/text_resource.h"
#include "frame/lang_enum.h"
#include "frame/lang_mgr.h"
#include "goods/collection.h"
#include "goods/upgrade_ingredient_mgr.h"
#include "goods/util_take.h"
#include "heroes/hero_json_data.h"
#include "heroes/hero_local_data.h"
#include "items/card_ingredient_mgr.h"
#include "items/card_local_data.h"
#include "items/equipment_enum.h"
#include "items/equipment_ingredient_mgr.h"
#include "items/soul_stone_mgr.h"
#include "named_rewards.h"
#include "scene_registration.h"
#include "support/build_paths.h"
#include "units/monster_enum.h"
#include "units/monster_local_data.h"

namespace {

using monster_names = std::map<int32_t, std::set<std::string>>;  // index -> who names it

// Fixture for the monster, skill, hero and card tests below. Each test gets a fresh app, but the
// tables are process-wide singletons, so SetUp loads only the monster rows and English texts, and
// a test that needs other tables loads them itself before reading them.
class content_rows : public testing::Test {
 protected:
  void SetUp() override {
    client::compose(app_);
    // The content directory is set before the two loads, so that they read the shipped content.
    engine::set_content_dir(build_paths::content_source_dir());
    // A load reports success as 1. A fatal assertion here makes gtest skip the test body, so no
    // test runs its lookups against tables that failed to load; TearDown still runs.
    ASSERT_EQ(ns_unit::monster::local_data::instance().load_data(), 1);
    ASSERT_EQ(lang_mgr::instance().load(lang_enum::ENG), 1);
  }
  // Undoes the directory set in SetUp, because the setting is global and would otherwise carry
  // over into later tests of the same process.
  void TearDown() override { engine::set_content_dir(""); }

  // A member rather than a local of SetUp, so that the composed app lives for the whole test body.
  engine::app app_;

  // Whether the monster picture atlas names that sprite.
  static bool has_picture(int32_t in_index) {
    // The atlas is read afresh on each call. If it cannot be opened the text stays empty, and
    // every index then reports no picture.
    std::ifstream file(std::string(build_paths::content_source_dir()) + "/atlas/pic/monster/monster.json");
    std::stringstream text;
    text << file.rdbuf();
    // The search is over plain text, not parsed JSON. The quotes around the number keep a short
    // index from matching inside a longer one: "12" in quotes is not found in "112" in quotes.
    return text.str().find("\"" + std::to_string(in_index) + "\"") != std::string::npos;
  }

  // Each named index without a row, a name text or a picture.
  static std::string missing(const monster_names& in_named) {
    // One line per faulty index, with all its users. An empty result means that every named index
    // passed, which is what the caller compares against.
    std::string out;
    for (const auto& [index, users] : in_named) {
      const auto row = ns_unit::monster::local_data::instance().get_data_using_index(index);
      const std::string key = "MONSTER_NAME_" + std::to_string(index);
      // The checks run from the most basic fault to the least, and the first that applies is the
      // only one reported: an index without a row is not also listed as lacking a text or a
      // picture. A null fault means the index is fine.
      const char* fault = !row                                           ? " (no row)"
                          : lang_mgr::instance().get_text(key).empty() ? " (no name text)"
                          : !has_picture(index)                        ? " (no picture)"
                                                                       : nullptr;
      if (!fault) continue;
      out += std::to_string(index) + fault + " named by";
      for (const std::string& user : users) out += " " + user;
      out += "\n";
    }
    return out;
  }
};

TEST_F(content_rows, every_monster_a_mode_names_has_a_row_and_a_name) {
  // Gathers the indexes from every source first and checks them once at the end, so a monster used
  // by several modes gives one report line that lists all of them.
  monster_names named;
  const ns_infinity_tower::util_monster tower;
  for (int32_t floor = 1; floor <= 200; ++floor) {
    // The list is kept in a local before the loop. Looping directly over value() of the temporary
    // result could leave the loop reading a destroyed object.
    const std::vector<int32_t> floor_monsters = tower.make_monster_index_list(floor).value();
    for (int32_t index : floor_monsters)
      named[index].insert("tower block " + std::to_string(ns_infinity_tower::util_monster::block_of(floor)));
  }

  const ns_dark_eye::util_dark_eye_data dark_eye;
  // The scenes come from the table's own index list, which is why get_item is dereferenced here
  // without a null check.
  for (int32_t scene : dark_eye.index_list())
    for (int32_t index : dark_eye.get_item(scene)->monster_index_list())
      named[index].insert("dark eye " + std::to_string(scene));

  ns_dungeon::util_dungeon_data dungeons;
  // Fills the dungeon data, so it has to run before the index list is read.
  dungeons.init();
  for (int32_t scene : dungeons.get_index_list()) {
    const ns_dungeon::dungeon_data* dungeon = dungeons.get_item(scene);
    // Levels count from 1 up to and including max_lv. A level for which get_enemy_item gives null
    // is passed over and does not count as a fault.
    for (int32_t lv = 1; lv <= dungeon->max_lv(); ++lv)
      if (const auto* enemies = dungeon->get_enemy_item(lv))
        for (const auto& enemy : *enemies) named[enemy->data_.index_].insert("dungeon " + std::to_string(scene));
  }

  const ns_unit::util_summon_make summons;
  // Tries every ability number below END, since no list says which of them summon.
  for (int32_t ability = 0; ability < ns_ability::ability_enum::END; ++ability) {
    const auto summon = summons.make_summon_data(ability);
    // Only monster summons count: another unit type's index belongs to a different table, and
    // looking it up among the monsters would give a false result. A negative index names no
    // monster.
    if (summon && summon->unit_type() == ns_unit::unit_enum::MONSTER && summon->unit_index() >= 0)
      named[summon->unit_index()].insert("summon " + std::to_string(ability));
  }
  // The slime dungeon's preview shows the big slime.
  named[ns_unit::monster::monster_enum::SLIME_BIG].insert("slime dungeon preview");

  // Comparing with an empty string makes gtest print the whole report on failure, so one run shows
  // every faulty index.
  EXPECT_EQ(missing(named), "");
}

// The last monster of every tenth floor is its block's boss (the red dragon
// leads every hundredth); each is a boss row.
TEST_F(content_rows, every_block_boss_is_a_boss_row) {
  using M = ns_unit::monster::monster_enum;
  const ns_infinity_tower::util_monster tower;
  std::string not_bosses;
  for (int32_t floor = 10; floor <= 200; floor += 10) {
    // front() and back() below need at least one monster in the list of each tenth floor.
    const std::vector<int32_t> monsters = tower.make_monster_index_list(floor).value();
    // Floor 30 takes the last monster of its list; floors 100 and 200 take the first, because
    // there the leader stands at the front.
    const int32_t boss = floor % 100 == 0 ? monsters.front() : monsters.back();
    const auto row = ns_unit::monster::local_data::instance().get_data_using_index(boss);
    // A boss index without any row is reported in the same way as a row of a type that is not a
    // boss.
    if (!row || !M::is_boss_type(row->type()))
      not_bosses += " floor " + std::to_string(floor) + ": " + std::to_string(boss);
  }
  EXPECT_EQ(not_bosses, "");
}

// The named index of each column of each unit table's rows, skipping -1.
std::map<int32_t, std::set<std::string>> named_in(const std::string& in_table, const std::vector<std::string>& in_columns) {
  // The document owns the parsed values that rows points into, so it must outlive the loop. The
  // result holds its own copies of the strings.
  const rapidjson::Document doc = e2e_support::content_json("data/" + in_table + ".json");
  std::map<int32_t, std::set<std::string>> out;
  // The IsObject check comes first because rapidjson does not allow a member lookup on a value
  // that is not an object. A table that cannot be read this way yields an empty map, not a
  // failure.
  const rapidjson::Value* rows = doc.IsObject() ? engine::json_read::read_array(doc, "infos") : nullptr;
  if (rows == nullptr) return out;
  for (const rapidjson::Value& row : rows->GetArray()) {
    if (!row.IsObject()) continue;
    // A column the row lacks is read as -1 and skipped, just like a written -1. A hero row with
    // "i" 3 and "sk_i" 7 adds the user "hero 3 sk_i" under key 7.
    for (const std::string& column : in_columns)
      if (const int32_t index = engine::json_read::read_int(row, column.c_str(), -1); index >= 0)
        out[index].insert(in_table + " " + std::to_string(engine::json_read::read_int(row, "i", -1)) + " " + column);
  }
  return out;
}

// Adds to what io_all already holds: an index found in both keeps the users of both, and a user
// named twice appears once.
void merge(std::map<int32_t, std::set<std::string>>& io_all, const std::map<int32_t, std::set<std::string>>& in_more) {
  for (const auto& [index, users] : in_more) io_all[index].insert(users.begin(), users.end());
}

// A skill missing its active or passive part plays and does nothing: a
// card's skill that named a passive row the table lacks gave no buff.
TEST_F(content_rows, every_skill_and_ability_a_unit_or_card_names_has_its_row) {
  // The casts give the list one common element type, which the loop needs because the instances
  // are of different classes. The filename in the message tells which load failed.
  for (auto* table : {static_cast<local_json_data::local_data_base*>(&ns_ability::local_data::instance()),
                      static_cast<local_json_data::local_data_base*>(&ns_skill::local_active_data::instance()),
                      static_cast<local_json_data::local_data_base*>(&ns_skill::local_passive_data::instance()),
                      static_cast<local_json_data::local_data_base*>(&ns_skill::local_data::instance())})
    ASSERT_EQ(table->load_data(), 1) << table->filename();
  // Skill and ability numbers are separate index spaces, so each has its own map.
  std::map<int32_t, std::set<std::string>> skills, abilities;
  merge(skills, named_in("hero", {"sk_i"}));
  merge(skills, named_in("soldier", {"sk_i"}));
  // Monsters name skills in two columns, so both are read; heroes and soldiers are read from one.
  merge(skills, named_in("monster", {"sk_i", "psk_i"}));
  merge(abilities, named_in("hero", {"ab1_i", "ab2_i", "ab3_i", "ab4_i"}));
  merge(abilities, named_in("card_normal_ability", {"a_i"}));
  // Abilities of type SKILL lead on to a skill, so the skills behind them are added here, before
  // the skill check below. An ability without a row is skipped now and reported by the next loop.
  for (const auto& [ability, users] : abilities) {
    const auto row = ns_ability::local_data::instance().get_data_using_index(ability);
    if (row && row->type() == ns_ability::ability_enum::type::SKILL)
      skills[converter_ability_skill_mgr::instance().get_skill_index(ability)].insert("ability " +
                                                                                    std::to_string(ability));
  }
  std::string faults;
  // Only the first user in string order is printed. Each key was created together with a user, so
  // begin() is valid.
  for (const auto& [index, users] : abilities)
    if (!ns_ability::local_data::instance().get_data_using_index(index))
      faults += "\n  ability " + std::to_string(index) + " (no row) named by " + *users.begin();
  for (const auto& [index, users] : skills) {
    const auto row = ns_skill::skill_mgr::get_data(index);
    using use = ns_skill::skill_enum::use_type;
    // The first matching fault wins, and the row test must come first because the others
    // dereference the row. A part is absent when its field is -1: a passive skill with
    // ability_index -1 gives "no passive part", while an action_type of -1 matters only for an
    // active one.
    const char* fault = !row                                                       ? "no row"
                        : row->use_type() == use::ACTIVE && row->action_type() == -1 ? "no active part"
                        : row->use_type() == use::PASSIVE && row->ability_index() == -1 ? "no passive part"
                        : row->use_type() != use::ACTIVE && row->use_type() != use::PASSIVE ? "no use type"
                                                                                           : nullptr;
    if (fault) faults += "\n  skill " + std::to_string(index) + " (" + fault + ") named by " + *users.begin();
  }
  EXPECT_EQ(faults, "");
}

// Every hero's Abilities tab shows its skill and its growth abilities: each
// row writes every skill and growth ability column, names a skill with a
// row, and keeps the abilities of its two star steps through the load's checks.
TEST_F(content_rows, every_hero_names_its_skill_and_keeps_its_star_abilities) {
  for (auto* table : {static_cast<local_json_data::local_data_base*>(&ns_ability::local_data::instance()),
                      static_cast<local_json_data::local_data_base*>(&ns_skill::local_active_data::instance()),
                      static_cast<local_json_data::local_data_base*>(&ns_skill::local_passive_data::instance()),
                      static_cast<local_json_data::local_data_base*>(&ns_skill::local_data::instance()),
                      static_cast<local_json_data::local_data_base*>(&ns_unit::hero::local_data::instance())})
    ASSERT_EQ(table->load_data(), 1) << table->filename();
  // The fixed skill columns are joined by the keys of every growth slot, taken from the hero class
  // itself, so a slot added there is checked here as well.
  std::vector<std::string> columns{"sk_i", "sk_r", "sk_p", "sk_d", "sk_c", "sk_ra", "sk_ra2", "sk_t_t"};
  for (const auto& slot : ns_unit::hero::json_data::SLOT_KEYS) columns.insert(columns.end(), std::begin(slot), std::end(slot));
  const rapidjson::Document doc = e2e_support::content_json("data/hero.json");
  const rapidjson::Value* rows = doc.IsObject() ? engine::json_read::read_array(doc, "infos") : nullptr;
  ASSERT_NE(rows, nullptr);
  // The raw row count must equal the number of heroes, so a dropped or surplus row stops the test
  // before the loop.
  ASSERT_EQ(rows->Size(), static_cast<rapidjson::SizeType>(ns_unit::hero::hero_enum::END));
  std::string faults;
  for (const rapidjson::Value& row : rows->GetArray()) {
    const int32_t index = engine::json_read::read_int(row, "i", -1);
    // This looks at the raw JSON for presence alone. Reading the value with a default would hide
    // an absent column, since it would look the same as a written default.
    for (const std::string& column : columns)
      if (!row.HasMember(column.c_str())) faults += "\n  hero " + std::to_string(index) + " has no " + column;
    // From here on the loaded row is checked instead of the raw one, which shows what the load
    // kept.
    const auto hero = ns_unit::hero::local_data::instance().get_data_using_index(index);
    if (!hero) {
      faults += "\n  hero " + std::to_string(index) + " (no row)";
      // The checks below dereference the hero, so a hero without a loaded row is reported and
      // left.
      continue;
    }
    if (!ns_skill::skill_mgr::get_data(hero->base_stat()->skill_index))
      faults += "\n  hero " + std::to_string(index) + " names no skill with a row";
    constexpr size_t STAR_ABILITIES = 2;
    // This is a minimum: a hero that keeps two or more passes, and one that keeps a single ability
    // is reported with the count 1.
    if (hero->ability_dic().size() < STAR_ABILITIES)
      faults += "\n  hero " + std::to_string(index) + " keeps " + std::to_string(hero->ability_dic().size()) +
                " growth abilities";
  }
  EXPECT_EQ(faults, "");
}

// A card ability the tables refuse (a skill ability without its skill row)
// leaves the card without a skill to play; "{4}" names a skill a card has not.
TEST_F(content_rows, every_card_ability_is_kept_and_its_text_names_only_what_the_card_has) {
  ASSERT_EQ(ns_ability::local_data::instance().load_data(), 1);
  ASSERT_EQ(ns_skill::local_data::instance().load_data(), 1);
  ASSERT_EQ(ns_skill::local_active_data::instance().load_data(), 1);
  // These loads follow the ability and skill loads above, so those rows are already present when
  // the card abilities are read in.
  for (auto* table : {static_cast<local_json_data::local_data_base*>(&ns_card::local_normal_data::instance()),
                      static_cast<local_json_data::local_data_base*>(&ns_card::local_normal_data_ability::instance()),
                      static_cast<local_json_data::local_data_base*>(&ns_card::local_monster_data::instance()),
                      static_cast<local_json_data::local_data_base*>(&ns_card::local_data::instance())})
    ASSERT_EQ(table->load_data(), 1);
  // The number of abilities each card must have after loading. Card 0 keeps two, cards 1 and 2 one
  // each, so a refused ability shows up as a smaller count. These numbers must change together
  // with the cards' shipped abilities.
  const struct { int32_t card; size_t abilities; } cards[] = {{0, 2}, {1, 1}, {2, 1}};
  const ns_ability::util_str texts;
  for (const auto& expected : cards) {
    const auto row = ns_card::local_data::instance().get_data_using_index(expected.card);
    // Both pointers are needed by the lines below, so a card without either one ends the test.
    ASSERT_TRUE(row && row->normal_data()) << expected.card;
    const auto& abilities = row->normal_data()->ability_list();
    EXPECT_EQ(abilities.size(), expected.abilities) << "card " << expected.card;
    for (const auto& ability : abilities) {
      const std::string text = texts.str_ability_minmax(*ability, -1, false, false);
      EXPECT_FALSE(text.empty()) << "card " << expected.card << " ability " << ability->index();
      // Two single quotes side by side mean that a quoted name was filled in with nothing: "Cast
      // ''" is found at position 5 and fails.
      EXPECT_EQ(text.find("''"), std::string::npos) << "card " << expected.card << ": " << text;
    }
  }
}

// The row indexes ("i") of a packaged table.
std::set<int32_t> row_indexes(const std::string& in_table) {
  // A table that cannot be read gives an empty set, so every reward that names one of its rows is
  // then reported as having no row.
  const rapidjson::Document doc = e2e_support::content_json("data/" + in_table + ".json");
  std::set<int32_t> out;
  if (const rapidjson::Value* rows = doc.IsObject() ? engine::json_read::read_array(doc, "infos") : nullptr)
    for (const rapidjson::Value& row : rows->GetArray())
      if (row.IsObject()) out.insert(engine::json_read::read_int(row, "i", -1));
  return out;
}

// For kinds whose index is an enum key and not a table row. The end itself is left out: 3 gives 0,
// 1 and 2, and an end of 0 gives an empty set.
std::set<int32_t> keys_below(int32_t in_end) {
  std::set<int32_t> out;
  for (int32_t i = 0; i < in_end; ++i) out.insert(i);
  return out;
}

// A reward whose index has no row takes nothing, or shows an empty slot.
TEST(content_reward_rows, every_reward_a_table_names_has_the_row_its_type_reads) {
  using r = ns_reward::reward_enum;
  // Each type whose index names a row: the table's rows or the kind's keys.
  const std::map<int32_t, std::set<int32_t>> rows_of{
      {r::GOODS, keys_below(ns_goods::goods_enum::END)},
      {r::HERO, row_indexes("hero")},
      {r::EQUIPMENT, row_indexes("equipment")},
      {r::EQUIPMENT_HIDDEN, row_indexes("equipment_hidden")},
      {r::SOLDIER, row_indexes("soldier")},
      {r::CARD, row_indexes("card")},
      {r::REWARD_BOX, row_indexes("reward_box")},
      {r::REWARD_BOX_KEY, row_indexes("reward_box_key")},
      {r::BOSS_INGREDIENT, row_indexes("boss_ingredient")},
      {r::EQUIPMENT_INGREDIENT, keys_below(ns_equipment_ingredient::equipment_ingredient_enum::END)},
      {r::CARD_INGREDIENT, keys_below(ns_card_ingredient::card_ingredient_enum::END)},
      {r::UPGRADE_INGREDIENT, keys_below(ns_upgrade_ingredient::upgrade_ingredient_enum::END)},
      {r::TROPHY, row_indexes("trophy")},
      {r::TROPHY_RANDOM, row_indexes("trophy_reward_list")},
      {r::EQUIPMENT_HIDDEN_RANDOM, keys_below(static_cast<int32_t>(ns_equipment::equipment_enum::type::END))},
      {r::COLLECTION, keys_below(ns_collection::collection_enum::END)},
      {r::OBJ_MAKE, row_indexes("obj_make")},
      {r::SOUL_STONE, keys_below(ns_soul_stone::soul_stone_enum::END)},
  };
  // Each key is a pair of reward type and index, and its value is the set of places that name it.
  const e2e_support::named_reward_map named = e2e_support::named_rewards();
  // Guards against an empty pass: if the collection found few or no rewards, the loop below would
  // have next to nothing to check and would still succeed.
  ASSERT_GT(named.size(), 10u);
  std::string faults;
  for (const auto& [reward, users] : named) {
    const auto& [type, index] = reward;
    const auto rows = rows_of.find(type);
    // The type is checked before the index. A valid type that has no entry in rows_of passes
    // whatever its index, since that index is not held to name a row; a HERO reward whose index is
    // not in the hero table gives "no row".
    const char* fault = !ns_reward::util_take::is_reward_kind(type)          ? "no such reward type"
                        : rows != rows_of.end() && !rows->second.count(index) ? "no row"
                                                                              : nullptr;
    if (fault)
      faults += "\n  type " + std::to_string(type) + " index " + std::to_string(index) + " (" + fault + ") named by " +
                *users.begin();
  }
  EXPECT_EQ(faults, "");
}

}  // namespace
