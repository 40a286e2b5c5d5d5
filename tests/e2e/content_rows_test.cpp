// The shipped content holds together: every monster that a mode's table, a
// tower block, a dark-eye row or a summon names has a row with a name text and a picture;
// every block boss is a boss; every skill and ability a unit or card row
// names has its row, a skill its active or passive part; and every card's
// abilities are kept by the card tables with a text that names nothing the
// card lacks.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <fstream>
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
#include "items/card_local_data.h"
#include "scene_registration.h"
#include "support/build_paths.h"
#include "units/monster_enum.h"
#include "units/monster_local_data.h"

namespace {

using monster_names = std::map<int32_t, std::set<std::string>>;  // index -> who names it

class content_rows : public testing::Test {
 protected:
  void SetUp() override {
    client::compose(app_);
    engine::set_content_dir(build_paths::content_source_dir());
    ASSERT_EQ(ns_unit::monster::local_data::instance().load_data(), 1);
    ASSERT_EQ(lang_mgr::instance().load(lang_enum::ENG), 1);
  }
  void TearDown() override { engine::set_content_dir(""); }

  engine::app app_;

  // Whether the monster picture atlas names that sprite.
  static bool has_picture(int32_t in_index) {
    std::ifstream file(std::string(build_paths::content_source_dir()) + "/atlas/pic/monster/monster.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str().find("\"" + std::to_string(in_index) + "\"") != std::string::npos;
  }

  // Each named index without a row, a name text or a picture.
  static std::string missing(const monster_names& in_named) {
    std::string out;
    for (const auto& [index, users] : in_named) {
      const auto row = ns_unit::monster::local_data::instance().get_data_using_index(index);
      const std::string key = "MONSTER_NAME_" + std::to_string(index);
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
  monster_names named;
  const ns_infinity_tower::util_monster tower;
  for (int32_t floor = 1; floor <= 200; ++floor) {
    const std::vector<int32_t> floor_monsters = tower.make_monster_index_list(floor).value();
    for (int32_t index : floor_monsters)
      named[index].insert("tower block " + std::to_string(ns_infinity_tower::util_monster::block_of(floor)));
  }

  const ns_dark_eye::util_dark_eye_data dark_eye;
  for (int32_t scene : dark_eye.index_list())
    for (int32_t index : dark_eye.get_item(scene)->monster_index_list())
      named[index].insert("dark eye " + std::to_string(scene));

  ns_dungeon::util_dungeon_data dungeons;
  dungeons.init();
  for (int32_t scene : dungeons.get_index_list()) {
    const ns_dungeon::dungeon_data* dungeon = dungeons.get_item(scene);
    for (int32_t lv = 1; lv <= dungeon->max_lv(); ++lv)
      if (const auto* enemies = dungeon->get_enemy_item(lv))
        for (const auto& enemy : *enemies) named[enemy->data_.index_].insert("dungeon " + std::to_string(scene));
  }

  const ns_unit::util_summon_make summons;
  for (int32_t ability = 0; ability < ns_ability::ability_enum::END; ++ability) {
    const auto summon = summons.make_summon_data(ability);
    if (summon && summon->unit_type() == ns_unit::unit_enum::MONSTER && summon->unit_index() >= 0)
      named[summon->unit_index()].insert("summon " + std::to_string(ability));
  }
  // The slime dungeon's preview shows the big slime.
  named[ns_unit::monster::monster_enum::SLIME_BIG].insert("slime dungeon preview");

  EXPECT_EQ(missing(named), "");
}

// The last monster of every tenth floor is its block's boss (the red dragon
// leads every hundredth); each is a boss row.
TEST_F(content_rows, every_block_boss_is_a_boss_row) {
  using M = ns_unit::monster::monster_enum;
  const ns_infinity_tower::util_monster tower;
  std::string not_bosses;
  for (int32_t floor = 10; floor <= 200; floor += 10) {
    const std::vector<int32_t> monsters = tower.make_monster_index_list(floor).value();
    const int32_t boss = floor % 100 == 0 ? monsters.front() : monsters.back();
    const auto row = ns_unit::monster::local_data::instance().get_data_using_index(boss);
    if (!row || !M::is_boss_type(row->type()))
      not_bosses += " floor " + std::to_string(floor) + ": " + std::to_string(boss);
  }
  EXPECT_EQ(not_bosses, "");
}

// The named index of each column of each unit table's rows, skipping -1.
std::map<int32_t, std::set<std::string>> named_in(const std::string& in_table, const std::vector<std::string>& in_columns) {
  std::ifstream file(std::string(build_paths::content_source_dir()) + "/data/" + in_table + ".json");
  std::stringstream text;
  text << file.rdbuf();
  rapidjson::Document doc;
  doc.Parse(text.str().c_str());
  std::map<int32_t, std::set<std::string>> out;
  const rapidjson::Value* rows = doc.IsObject() ? engine::json_read::read_array(doc, "infos") : nullptr;
  if (rows == nullptr) return out;
  for (const rapidjson::Value& row : rows->GetArray()) {
    if (!row.IsObject()) continue;
    for (const std::string& column : in_columns)
      if (const int32_t index = engine::json_read::read_int(row, column.c_str(), -1); index >= 0)
        out[index].insert(in_table + " " + std::to_string(engine::json_read::read_int(row, "i", -1)) + " " + column);
  }
  return out;
}

void merge(std::map<int32_t, std::set<std::string>>& io_all, const std::map<int32_t, std::set<std::string>>& in_more) {
  for (const auto& [index, users] : in_more) io_all[index].insert(users.begin(), users.end());
}

// A skill missing its active or passive part plays and does nothing: a
// card's skill that named a passive row the table lacks gave no buff.
TEST_F(content_rows, every_skill_and_ability_a_unit_or_card_names_has_its_row) {
  for (auto* table : {static_cast<local_json_data::local_data_base*>(&ns_ability::local_data::instance()),
                      static_cast<local_json_data::local_data_base*>(&ns_skill::local_active_data::instance()),
                      static_cast<local_json_data::local_data_base*>(&ns_skill::local_passive_data::instance()),
                      static_cast<local_json_data::local_data_base*>(&ns_skill::local_data::instance())})
    ASSERT_EQ(table->load_data(), 1) << table->filename();
  std::map<int32_t, std::set<std::string>> skills, abilities;
  merge(skills, named_in("hero", {"sk_i"}));
  merge(skills, named_in("soldier", {"sk_i"}));
  merge(skills, named_in("monster", {"sk_i", "psk_i"}));
  merge(abilities, named_in("hero", {"ab1_i", "ab2_i"}));
  merge(abilities, named_in("card_normal_ability", {"a_i"}));
  for (const auto& [ability, users] : abilities) {
    const auto row = ns_ability::local_data::instance().get_data_using_index(ability);
    if (row && row->type() == ns_ability::ability_enum::type::SKILL)
      skills[converter_ability_skill_mgr::instance().get_skill_index(ability)].insert("ability " +
                                                                                    std::to_string(ability));
  }
  std::string faults;
  for (const auto& [index, users] : abilities)
    if (!ns_ability::local_data::instance().get_data_using_index(index))
      faults += "\n  ability " + std::to_string(index) + " (no row) named by " + *users.begin();
  for (const auto& [index, users] : skills) {
    const auto row = ns_skill::skill_mgr::get_data(index);
    using use = ns_skill::skill_enum::use_type;
    const char* fault = !row                                                       ? "no row"
                        : row->use_type() == use::ACTIVE && row->action_type() == -1 ? "no active part"
                        : row->use_type() == use::PASSIVE && row->ability_index() == -1 ? "no passive part"
                        : row->use_type() != use::ACTIVE && row->use_type() != use::PASSIVE ? "no use type"
                                                                                           : nullptr;
    if (fault) faults += "\n  skill " + std::to_string(index) + " (" + fault + ") named by " + *users.begin();
  }
  EXPECT_EQ(faults, "");
}

// A card ability the tables refuse (a skill ability without its skill row)
// leaves the card without a skill to play; "{4}" names a skill a card has not.
TEST_F(content_rows, every_card_ability_is_kept_and_its_text_names_only_what_the_card_has) {
  ASSERT_EQ(ns_ability::local_data::instance().load_data(), 1);
  ASSERT_EQ(ns_skill::local_data::instance().load_data(), 1);
  ASSERT_EQ(ns_skill::local_active_data::instance().load_data(), 1);
  for (auto* table : {static_cast<local_json_data::local_data_base*>(&ns_card::local_normal_data::instance()),
                      static_cast<local_json_data::local_data_base*>(&ns_card::local_normal_data_ability::instance()),
                      static_cast<local_json_data::local_data_base*>(&ns_card::local_monster_data::instance()),
                      static_cast<local_json_data::local_data_base*>(&ns_card::local_data::instance())})
    ASSERT_EQ(table->load_data(), 1);
  const struct { int32_t card; size_t abilities; } cards[] = {{0, 2}, {1, 1}, {2, 1}};
  const ns_ability::util_str texts;
  for (const auto& expected : cards) {
    const auto row = ns_card::local_data::instance().get_data_using_index(expected.card);
    ASSERT_TRUE(row && row->normal_data()) << expected.card;
    const auto& abilities = row->normal_data()->ability_list();
    EXPECT_EQ(abilities.size(), expected.abilities) << "card " << expected.card;
    for (const auto& ability : abilities) {
      const std::string text = texts.str_ability_minmax(*ability, -1, false, false);
      EXPECT_FALSE(text.empty()) << "card " << expected.card << " ability " << ability->index();
      EXPECT_EQ(text.find("''"), std::string::npos) << "card " << expected.card << ": " << text;
    }
  }
}

}  // namespace
