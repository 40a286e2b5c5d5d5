/*
 * Builds the world the equipment tests run in: JSON files are written first, then loaded into the
 * process-wide tables, and the stores are emptied. Tables and stores are single instances that
 * outlive a test, so setup loads everything again and teardown empties the stores. Many
 * expectations in the tests rest on exact numbers in these records, so a change here can break
 * tests in other files.
 */
#pragma once
// Tests only: a small equipment catalogue in a private content folder, the
// ten tables loaded, empty stores, the diagnostics lines collected and the
// logic random source seeded.
//
// Bases: 0 cane "cane-7", 1 ring, 2 sword, 3 shield, 4 necklace. Stat rows
// name their position in the main range (row r: r*10 .. r*10+1). Catalogue:
//   0 cane A (pick, ability row 0)   1 ring SET (pick)   2 sword A
//   3 cane of grade 7                4 sword B unique (pick)
//   5 ring naming stat row 20        6, 7 cane D (pick)  8 shield D (pick)
//   9 necklace C (pick)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/ability_local_data.h"
#include "engine/app.h"
#include "engine/diagnostics.h"
#include "frame/lang_mgr.h"
#include "frame/test_content_dir.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "items/equipment_tables.h"

namespace equipment_test {

// Builds the JSON of one stat table. Row 2 gets a main range of 20 to 21, so a test can read the
// row number off the value. Each row allows 1 to 2 additional stats out of the in_add_count it
// lists.
inline std::string stat_rows(int in_count, int in_stat, int in_add_count) {
  std::string out = R"({"infos":[)";
  for (int r = 0; r < in_count; ++r) {
    if (r > 0) out += ",";
    out += R"({"i":)" + std::to_string(r) + R"(,"s_i":)" + std::to_string(in_stat) + R"(,"s_mi":)" +
           std::to_string(r * 10) + R"(,"s_ma":)" + std::to_string(r * 10 + 1) + R"(,"as_mn":1,"as_mx":2)";
    // Additional stats are numbered from 6 upwards: four of them give 6 to 9, nine give 6 to 14.
    for (int k = 1; k <= in_add_count; ++k)
      out += R"(,"as)" + std::to_string(k) + R"(_i":)" + std::to_string(5 + k) + R"(,"as)" + std::to_string(k) +
             R"(_mi":0.1,"as)" + std::to_string(k) + R"(_ma":0.2)";
    out += "}";
  }
  return out + "]}";
}

// Only writes files; nothing takes effect until load_catalogue reads them.
inline void write_catalogue(test_content_dir& io_content) {
  io_content.write("lang/lang_eng", R"({"infos":[{"i":"EQUIPMENT_NAME_0","s":"Oak cane"}]})");
  io_content.write("data/ability", R"({"infos":[{"i":0,"d":"D","d_b":"B","t":2,"s_t":-1,"b_i":-1,"e_t":1,"i_i":0}]})");
  io_content.write("data/equipment_ability",
                   R"({"infos":[{"i":0,"a_i":0,"r_mi":0.1,"r_ma":0.2,"p_mi":0.2,"p_ma":0.3,"c_mi":5,"c_ma":8,)"
                   R"("d_mi":2,"d_ma":3,"t_t":1}]})");
  // Weapons need ten rows because the default row of a cane of grade A is 9; five are enough for
  // the other types. The second argument is the main stat, which differs per table and so shows
  // which table a row came from.
  io_content.write("data/equipment_stat_weapon", stat_rows(10, 0, 4));
  io_content.write("data/equipment_stat_shield", stat_rows(5, 1, 4));
  io_content.write("data/equipment_stat_ring", stat_rows(5, 4, 9));
  io_content.write("data/equipment_stat_necklace", stat_rows(5, 2, 9));
  // Only base 0 has a name entry, matching the single language text above.
  io_content.write("data/equipment_base",
                   R"({"infos":[{"i":0,"n":"EQUIPMENT_NAME_0","t":0,"s_t":2,"f_i":7},{"i":1,"t":2,"f_i":3},)"
                   R"({"i":2,"t":0,"s_t":0,"f_i":1},{"i":3,"t":1,"f_i":2},{"i":4,"t":3,"f_i":5}]})");
  // Records leave out "s_i" to get a default stat row. Row 5 alone names one, and 20 lies outside
  // the ring table on purpose.
  io_content.write("data/equipment",
                   R"({"infos":[{"i":0,"o_i":0,"ba_i":0,"g":3,"p_e":1},{"i":1,"ba_i":1,"g":4,"p_e":1},)"
                   R"({"i":2,"ba_i":2,"g":3},{"i":3,"ba_i":0,"g":7},{"i":4,"ba_i":2,"g":2,"p_e":1,"i_u":1},)"
                   R"({"i":5,"ba_i":1,"g":0,"s_i":20},{"i":6,"ba_i":0,"g":0,"p_e":1},)"
                   R"({"i":7,"ba_i":0,"g":0,"p_e":1},{"i":8,"ba_i":3,"g":0,"p_e":1},{"i":9,"ba_i":4,"g":1,"p_e":1}]})");
  // Set 0 takes either weapon base 0 or 2, shield 3 and ring 1, with -1 for no necklace. Set 1
  // lists the same ring, which lets a test see which set is found first.
  io_content.write("data/equipment_set",
                   R"({"infos":[{"i":0,"i_w1":0,"i_w2":2,"i_s1":3,"i_r1":1,"i_n1":-1},{"i":1,"i_w1":-1,"i_r1":1}]})");
  // The second ingredient pair has count 0, so the recipe should keep only the first.
  io_content.write("data/equipment_deck", R"({"infos":[{"i":0,"e_i":1,"b_m1_i":0,"b_m1_c":2,"b_m2_i":1,"b_m2_c":0}]})");
  // Row 1 names base 9, which is absent, to exercise the refusal of hidden items without a base.
  io_content.write("data/equipment_hidden", R"({"infos":[{"i":0,"b_i":0},{"i":1,"b_i":9}]})");
}

// The order matters: catalogue rows resolve their ability, stat and base rows while they load, so
// those tables must be filled before local_data. The sets, recipes and hidden rows come last.
inline void load_catalogue() {
  ns_ability::local_data::instance().load_data();
  ns_equipment::local_ability_data::instance().load_data();
  ns_equipment::local_stat_weapon_data::instance().load_data();
  ns_equipment::local_stat_shield_data::instance().load_data();
  ns_equipment::local_stat_ring_data::instance().load_data();
  ns_equipment::local_stat_necklace_data::instance().load_data();
  ns_equipment::local_base_data::instance().load_data();
  ns_equipment::local_data::instance().load_data();
  ns_equipment::local_set_data::instance().load_data();
  ns_equipment::local_deck_data::instance().load_data();
  ns_equipment::local_hidden_data::instance().load_data();
}

// Needed on both sides of a test, since items or pick state left in the single instances would
// reach the next one.
inline void reset_stores() {
  ns_equipment::equipment_info_mgr_my::instance().init();
  ns_equipment::equipment_info_mgr_enemy::instance().init();
  ns_equipment::equipment_mgr::instance().reset_util_pick();
}

class fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    write_catalogue(content_);
    lang_mgr::instance().init(true);
    // Installed before the tables load, so that lines reported during loading are collected too.
    // The lambda holds a pointer to this fixture and must be removed before the fixture is
    // destroyed.
    engine::set_diagnostic_sink([this](std::string_view in_tag, std::string_view in_text) {
      reports.push_back(std::string(in_tag) + ": " + std::string(in_text));
    });
    load_catalogue();
    reset_stores();
    // Seeded last, so a test body starts from the same random state whatever the setup drew.
    engine::logic_random().seed(7);
  }
  void TearDown() override {
    // Removes the sink that points into this object; a line reported later would otherwise write
    // to a destroyed list.
    engine::set_diagnostic_sink({});
    reset_stores();
  }
  static ns_equipment::equipment_info_mgr& my() { return ns_equipment::equipment_info_mgr_my::instance(); }
  static ns_equipment::equipment_mgr& mgr() { return ns_equipment::equipment_mgr::instance(); }

  // A member, so the folder lasts for the whole test and a test can rewrite a file and load its
  // table again.
  test_content_dir content_;
  // One entry per diagnostic, in the form "tag: text", in order of arrival. It includes the lines
  // from setup, so a test that counts its own must clear it first.
  std::vector<std::string> reports;
};

}  // namespace equipment_test
