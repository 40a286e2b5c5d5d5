// The packaged hero, soldier and monster tables write every stat a unit's
// panels show: a column a row leaves out loads as the loader's -1, which a
// panel shows as "-3" defence at level 3 or "-100%" dodge.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/text_resource.h"
#include "frame/json_helper.h"

namespace {

constexpr std::string_view STAT_COLUMNS[] = {
    "b_a", "l_a", "b_ma", "l_ma", "b_d", "l_d", "b_md", "l_md", "b_h", "l_h", "m",    "a_s",  "c_p",
    "c_r", "d_r", "r_p",  "r_c",  "r_d", "r_s", "r_b",  "r_bs", "r_sh", "r_k", "r_sl",
};
// Monsters scale from the party they meet by these.
constexpr std::string_view RATIO_COLUMNS[] = {"a_r", "sa_r", "de_r", "sd_r", "h_r"};

// "row 3: c_p d_r" for each row that lacks a column or holds a negative stat.
std::string faults_of(const rapidjson::Value& in_rows, bool in_has_ratios) {
  std::string out;
  for (rapidjson::SizeType i = 0; i < in_rows.Size(); ++i) {
    const rapidjson::Value& row = in_rows[i];
    if (row.IsNull()) continue;  // a gap in the indices
    std::string row_faults;
    const auto check = [&](std::string_view in_key) {
      const auto found = row.FindMember(rapidjson::StringRef(in_key.data(), in_key.size()));
      if (found == row.MemberEnd()) row_faults += " " + std::string(in_key);
      else if (!found->value.IsNumber() || found->value.GetDouble() < 0.0)
        row_faults += " " + std::string(in_key) + "<0";
    };
    for (const std::string_view key : STAT_COLUMNS) check(key);
    if (in_has_ratios)
      for (const std::string_view key : RATIO_COLUMNS) check(key);
    if (!row_faults.empty()) out += "row " + std::to_string(i) + ":" + row_faults + "\n";
  }
  return out;
}

TEST(unit_stat_columns_test, every_packaged_unit_row_writes_every_stat_and_none_is_negative) {
  struct table {
    std::string_view path;
    bool has_ratios;
  };
  for (const table& t : {table{"data/hero", false}, table{"data/soldier", false}, table{"data/monster", true}}) {
    SCOPED_TRACE(t.path);
    const auto text = engine::load_text_resource(t.path);
    ASSERT_TRUE(text);
    rapidjson::Document doc;
    std::string error;
    const rapidjson::Value* rows = json_detail::parse_infos(doc, *text, &error);
    ASSERT_NE(rows, nullptr) << error;
    ASSERT_GT(rows->Size(), 0u);
    EXPECT_EQ(faults_of(*rows, t.has_ratios), "");
  }
}

}  // namespace
