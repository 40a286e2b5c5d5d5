/*
 * Checks the ability table through the lookups of ability_mgr, first on the packaged content and
 * then on a small table the test writes itself. The fixture loads the packaged rows and the
 * English texts before each test. The second test writes its own data/ability and calls load_data
 * again, so its lookups see the new rows. It also collects diagnostics in a vector, which lets it
 * count what the load and the later check each report.
 */
#include <set>
#include <string>
#include <vector>

#include "abilities/ability_mgr.h"
#include "abilities/ability_test_fixture.h"
#include "engine/diagnostics.h"
#include "frame/json_helper.h"
#include "frame/test_content_dir.h"

namespace {

using ns_ability::ability_enum;
using ns_ability::ability_mgr;

TEST_F(ability_test, packaged_rows_sit_at_their_index_with_texts_in_both_languages) {
  struct expect_row {
    ability_enum::index index;
    ability_enum::type type;
    ability_enum::effect_type effect;
    ability_enum::index base;
  };
  // One sample per case: a plain debuff, a stat row, a global stat row that points back to the
  // plain one as its base, and a buff of the ETC effect type.
  const expect_row rows[] = {
      {ability_enum::SLOW, ability_enum::type::DEBUFF, ability_enum::effect_type::PROB, ability_enum::NONE},
      {ability_enum::STAT_ATK_ADD, ability_enum::type::STAT, ability_enum::effect_type::STAT_CHANGE, ability_enum::NONE},
      {ability_enum::STAT_ATK_ADD_GLOBAL, ability_enum::type::STAT, ability_enum::effect_type::STAT_CHANGE,
       ability_enum::STAT_ATK_ADD},
      {ability_enum::REVIVAL_DIRECT, ability_enum::type::BUFF, ability_enum::effect_type::ETC, ability_enum::NONE},
  };
  for (const expect_row& e : rows) {
    const auto row = ability_mgr::get_data(e.index);
    // ASSERT rather than EXPECT, because the lines below dereference the row; a missing row ends
    // the test here.
    ASSERT_TRUE(row) << e.index;
    EXPECT_EQ(row->type(), e.type) << e.index;
    EXPECT_EQ(row->effect_type(), e.effect) << e.index;
    EXPECT_EQ(row->base_index(), e.base) << e.index;
  }
  EXPECT_TRUE(ability_mgr::get_data(ability_enum::STAT_ATK_ADD_GLOBAL)->is_global_buff());
  EXPECT_TRUE(ability_mgr::get_data(ability_enum::GOLD_ADD)->is_global_buff());
  EXPECT_FALSE(ability_mgr::get_data(ability_enum::STAT_ATK_ADD)->is_global_buff());
  EXPECT_EQ(ability_mgr::get_data(ability_enum::SLOW)->desc_brief(), "Slows by {0}");
  EXPECT_FALSE(ability_mgr::get_data(7));  // a gap
  EXPECT_FALSE(ability_mgr::instance().check_exception_after_load());

  // Every description key the table names exists in both language files.
  std::set<std::string> keys[2];
  // The order fixes the meaning of keys: keys[0] holds the English keys and keys[1] the Korean
  // ones.
  const char* files[2] = {"lang/lang_eng", "lang/lang_kr"};
  for (int f = 0; f < 2; ++f) {
    const auto records = json_helper::instance().from_file<lang_mgr::data_json>(files[f]);
    ASSERT_TRUE(records);
    for (const auto& r : *records) keys[f].insert(r->i);
  }
  for (int32_t key : *ns_ability::local_data::instance().index_list()) {
    const auto row = ability_mgr::get_data(key);
    for (const std::set<std::string>& lang : keys) {
      // A row with a base shares the description of that base, so the key takes the base's number;
      // a base of -1 means the row's own number is used. STAT_ATK_ADD_GLOBAL is therefore looked
      // up under the number of STAT_ATK_ADD.
      EXPECT_TRUE(lang.count("ABILITY_DESC_" + std::to_string(row->base_index() == -1 ? key : row->base_index())))
          << key;
    }
  }
}

TEST_F(ability_test, misplaced_and_duplicate_records_are_dropped_and_team_wide_bases_checked) {
  std::vector<std::string> lines;
  engine::set_diagnostic_sink([&](std::string_view, std::string_view in_text) { lines.emplace_back(in_text); });
  {
    test_content_dir content;
    // Position 0 names 1 (misplaced); 1 is right; 2 repeats 1; 38 is team-wide
    // with the team-wide base 76; 67 has the plain base 66.
    std::vector<std::string> infos(77, "null");
    // Entries not set here stay "null", the form of a gap, so each record below sits at the
    // position given by its place in the array.
    infos[0] = R"({"i":1,"t":1,"e_t":1})";
    infos[1] = R"({"i":1,"t":1,"e_t":1,"i_i":1})";
    infos[2] = R"({"i":1,"t":2})";
    infos[38] = R"({"i":38,"t":3,"e_t":2,"b_i":76})";
    infos[66] = R"({"i":66,"t":3,"e_t":2})";
    infos[67] = R"({"i":67,"t":3,"e_t":2,"b_i":66})";
    infos[76] = R"({"i":76,"t":7,"e_t":2})";
    std::string text = R"({"infos":[)";
    // The comma goes before each entry but the first, since JSON allows none at the end of the
    // array.
    for (size_t i = 0; i < infos.size(); ++i) text += (i ? "," : "") + infos[i];
    content.write("data/ability", text + "]}");
    // Dropped records do not make the load fail: it still returns 1.
    ASSERT_EQ(ns_ability::local_data::instance().load_data(), 1);
    EXPECT_EQ(ability_mgr::get_data(0), nullptr);
    ASSERT_TRUE(ability_mgr::get_data(1));
    EXPECT_TRUE(ability_mgr::get_data(1)->is_infinity());
    EXPECT_EQ(ability_mgr::get_data(2), nullptr);
    ASSERT_EQ(lines.size(), 1u);  // the misplaced record
    // Emptied so that the next count covers the check alone and not the load before it.
    lines.clear();
    // True means the check found something to report; the packaged table in the test above gives
    // false.
    EXPECT_TRUE(ability_mgr::instance().check_exception_after_load());
    ASSERT_EQ(lines.size(), 1u);  // only 38: 67's base is not team-wide
    EXPECT_NE(lines[0].find("38"), std::string::npos);
  }
  // The sink captured the local vector by reference; left installed, a later diagnostic would
  // write to a destroyed object.
  engine::set_diagnostic_sink({});
}

}  // namespace
