// The packaged tables as the client loads them at start-up (each joined to
// its step by the composed client): as shipped, every one loads without a
// line; with the first or the last key of its first record misspelt (a
// letter's case changed, as one flipped bit does it), every one says so in a
// line naming its file and the misspelt key, and where the records must
// carry that key (their index, an attachment's owner) names it as missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "engine/app.h"
#include "engine/diagnostics.h"
#include "engine/text_resource.h"
#include "frame/table_load_order.h"
#include "scene_registration.h"
#include "support/build_paths.h"

namespace {

std::string read_file(const std::filesystem::path& in_path) {
  std::ifstream in(in_path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_file(const std::filesystem::path& in_path, const std::string& in_text) {
  std::ofstream(in_path, std::ios::binary | std::ios::trunc) << in_text;
}

class table_damage : public testing::Test {
 protected:
  void SetUp() override {
    client::compose(app_);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::copy(std::filesystem::path(build_paths::content_source_dir()) / "data", dir_ / "data");
    engine::set_content_dir(dir_.string());
    engine::set_diagnostic_sink([this](std::string_view, std::string_view in_line) { lines_.emplace_back(in_line); });
  }
  void TearDown() override {
    engine::set_diagnostic_sink(nullptr);
    engine::set_content_dir("");
    for (int step = 1; step <= static_cast<int>(table_steps.size()); ++step)
      if (local_json_data::local_data_base* table = table_load_order::instance().table_at(step)) table->dispose();
    std::filesystem::remove_all(dir_);
  }
  // What loading the table said.
  std::vector<std::string> load(local_json_data::local_data_base& io_table) {
    lines_.clear();
    io_table.load_data();
    return lines_;
  }

  engine::app app_;
  const std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() / ("table_damage_" + std::to_string(::getpid()));
  std::vector<std::string> lines_;
};

std::string joined(const std::vector<std::string>& in_lines) {
  std::string out;
  for (const std::string& each : in_lines) out += each + "\n";
  return out;
}

TEST_F(table_damage, every_table_loads_unsaid_as_shipped_and_names_a_misspelt_key) {
  // The attachment tables whose records must name their owner.
  const std::vector<std::string> owner_keyed = {"data/card_normal_ability", "data/reward_box_reward",
                                                "data/obj_make_condition", "data/mission_level"};
  int checked = 0;
  // In the load order, so an attachment table finds the owners it extends.
  for (const table_step& step : table_steps) {
    local_json_data::local_data_base* table = table_load_order::instance().table_at(step.step);
    ASSERT_NE(table, nullptr) << step.resource << " is not joined";
    SCOPED_TRACE(table->filename());
    const std::filesystem::path file = dir_ / (table->filename() + ".json");
    const std::string shipped = read_file(file);
    EXPECT_EQ(joined(load(*table)), "");

    // The first and the last member of the first record: "infos":[...{"<key>":...,"<key>":...}.
    const size_t record = shipped.find('{', shipped.find("\"infos\""));
    ASSERT_NE(record, std::string::npos);
    const std::string first_record = shipped.substr(record, shipped.find('}', record) - record);
    std::vector<size_t> keys;  // where each key's name starts, in the file
    for (size_t at = first_record.find('"'); at != std::string::npos; at = first_record.find('"', at + 1)) {
      const size_t end = first_record.find('"', at + 1);
      if (end == std::string::npos) break;
      if (first_record.find_first_not_of(" \t\r\n", end + 1) != std::string::npos &&
          first_record[first_record.find_first_not_of(" \t\r\n", end + 1)] == ':')
        keys.push_back(record + at + 1);
      at = end;
    }
    ASSERT_FALSE(keys.empty());
    for (const size_t key : {keys.front(), keys.back()}) {
      const std::string right = shipped.substr(key, shipped.find('"', key) - key);
      std::string damaged = shipped;
      damaged[key] = static_cast<char>(damaged[key] ^ 0x20);  // "cg" -> "Cg"
      const std::string misspelt = damaged.substr(key, right.size());
      write_file(file, damaged);
      const std::string said = joined(load(*table));
      EXPECT_NE(said.find(table->filename() + ": "), std::string::npos) << right << ": " << said;
      // Named with the first record's position (a table may open with gaps).
      const std::string named = "\"" + misspelt + "\" (record ";
      EXPECT_NE(said.find(named), std::string::npos) << said;
      EXPECT_NE(said.find(") is no key of this table"), std::string::npos) << said;
      const bool owner_key = (right == "b_i" || right == "c_i") &&
                             std::find(owner_keyed.begin(), owner_keyed.end(), table->filename()) != owner_keyed.end();
      EXPECT_EQ(said.find("\"" + right + "\" (record ") != std::string::npos && said.find(") is missing") != std::string::npos,
                right == "i" || owner_key)
          << said;
    }
    write_file(file, shipped);
    table->load_data();
    ++checked;
  }
  EXPECT_EQ(checked, 51);
}

}  // namespace
