/*
 * Builds the skill, active and passive tables as JSON text and loads them into the shared table
 * singletons. Rows are gathered with add(), and nothing is written until load(). The destructor
 * empties the three singletons, so the rows do not leak into the next test. The content directory
 * is held by reference and must outlive the fixture.
 */
#pragma once
// Tests only: writes a skill table whose rows sit at the skill indices the
// test names (the table keys rows by position), each with its own active or
// passive row, and loads it.
#include <map>
#include <string>

#include "combat/skill_local_data.h"
#include "frame/test_content_dir.h"

namespace ns_skill {

// The action, target, object and filename fields reach the file only for active rows, and
// ability_index only for passive ones; both kinds use the two text keys.
struct skill_test_row {
  int32_t action_type = skill_enum::ATTACK;
  int32_t target_team = 1;
  int32_t buff_index = -1;
  int32_t object_type = -1;
  int32_t show_type = -1;
  int32_t trigger_type = 0;
  float knock_back_distance = 0.0f;
  std::string filename;
  bool is_passive = false;
  int32_t ability_index = -1;
  std::string name_key;
  std::string desc_key;
};

// An active row of that action and target team; the rest set by the test.
inline skill_test_row active_row(int32_t in_action_type, int32_t in_target_team) {
  skill_test_row row;
  row.action_type = in_action_type;
  row.target_team = in_target_team;
  return row;
}

class skill_table_fixture {
 public:
  explicit skill_table_fixture(const test_content_dir& in_content) : content_(in_content) {}
  ~skill_table_fixture() {
    local_data::instance().dispose();
    local_active_data::instance().dispose();
    local_passive_data::instance().dispose();
  }
  skill_table_fixture(const skill_table_fixture&) = delete;
  skill_table_fixture& operator=(const skill_table_fixture&) = delete;

  // Adding the same index again replaces the earlier row.
  void add(skill_enum::index in_index, skill_test_row in_row) { rows_[static_cast<int32_t>(in_index)] = std::move(in_row); }

  // Writes the three tables and loads them; positions without a row are null rows.
  void load() const {
    std::string skills, actives, passives;
    // The map is ordered, so its last key is the highest index; -1 for an empty map skips the loop
    // and writes empty lists.
    const int32_t last = rows_.empty() ? -1 : rows_.rbegin()->first;
    int32_t active_row = 0, passive_row = 0;
    for (int32_t i = 0; i <= last; ++i) {
      if (i > 0) skills += ",";
      const auto found = rows_.find(i);
      if (found == rows_.end()) {
        // The null holds the position: a lone row at index 3 must be the fourth element.
        skills += "null";
        continue;
      }
      const skill_test_row& s = found->second;
      // Each kind counts its own rows. An active skill at 2, a passive at 5 and an active at 7 get
      // use rows 0, 0 and 1.
      const int32_t use_row = s.is_passive ? passive_row++ : active_row++;
      // Keys and filenames go in unescaped, so a quote or backslash in one would break the JSON.
      // The full and brief descriptions share one key.
      skills += R"({"i":)" + std::to_string(i) + R"(,"n":")" + s.name_key + R"(","d":")" + s.desc_key +
                R"(","d_b":")" + s.desc_key + R"(","u_t":)" + (s.is_passive ? "1" : "0") + R"(,"u_t_i":)" +
                std::to_string(use_row) + "}";
      std::string& list = s.is_passive ? passives : actives;
      if (!list.empty()) list += ",";
      list += s.is_passive ? R"({"i":)" + std::to_string(use_row) + R"(,"a_i":)" + std::to_string(s.ability_index) + "}"
                           : R"({"i":)" + std::to_string(use_row) + R"(,"f":")" + s.filename + R"(","a_t":)" +
                                 std::to_string(s.action_type) + R"(,"o_t":)" + std::to_string(s.object_type) +
                                 R"(,"t_t":)" + std::to_string(s.trigger_type) + R"(,"s_t":)" +
                                 std::to_string(s.show_type) + R"(,"t_tm":)" + std::to_string(s.target_team) +
                                 R"(,"b_i":)" + std::to_string(s.buff_index) + R"(,"kn_d":)" +
                                 std::to_string(s.knock_back_distance) + "}";
    }
    content_.write("data/skill_active", R"({"infos":[)" + actives + "]}");
    content_.write("data/skill_passive", R"({"infos":[)" + passives + "]}");
    content_.write("data/skill", R"({"infos":[)" + skills + "]}");
    // The skill table loads last because its rows look up their active or passive row while
    // loading.
    local_active_data::instance().load_data();
    local_passive_data::instance().load_data();
    local_data::instance().load_data();
  }

 private:
  const test_content_dir& content_;
  std::map<int32_t, skill_test_row> rows_;
};

}  // namespace ns_skill
