/*
 * Gives soldier tests a loaded table by writing JSON rows into a test content directory and
 * reading them through the real load_data. Tests reach rows with table() and kind(), and find the
 * diagnostics raised since setup in reports. A derived fixture that overrides SetUp or TearDown
 * must call the ones here, since the table outlives a single test.
 */
#pragma once
// Tests only: a small soldier table. Kind 0 is a root with next jobs 1 and 2,
// 3 follows 1 and 4 follows 3 (a fourth job); 5 names a previous job without
// a row; 6 and 7 are SPECIAL (6 names a previous job, has no price).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/diagnostics.h"
#include "frame/test_content_dir.h"
#include "heroes/soldier_local_data.h"
#include "heroes/soldier_enum.h"
#include "ui/popup_test_support.h"

namespace soldier_test {

using ns_unit::soldier::soldier_enum;

// in_price is pasted in as ready JSON with its own leading comma, so a row can also go without
// price keys.
inline std::string soldier_row(int in_index, int in_type, int in_prev, const std::string& in_price) {
  return R"({"i":)" + std::to_string(in_index) + R"(,"n":"SOLDIER_NAME_)" + std::to_string(in_index) +
         R"(","f":"soldier_archer","b_a":10,"l_a":2,"b_h":100,"l_h":10,"t":)" + std::to_string(in_type) +
         R"(,"s_t":0,"j_p_i":)" + std::to_string(in_prev) + in_price + "}";
}

inline std::string soldier_table_text() {
  const std::string price = R"(,"b_g":0,"b_c":1000)";
  const std::vector<std::string> rows = {
      soldier_row(0, 0, -1, price), soldier_row(1, 0, 0, price), soldier_row(2, 0, 0, price),
      soldier_row(3, 0, 1, price),  soldier_row(4, 0, 3, price), soldier_row(5, 0, 40, price),
      soldier_row(6, 1, 0, ""),     soldier_row(7, 1, -1, price)};
  std::string text = R"({"infos":[)";
  // The comma goes before each row except the first, as JSON allows none after the last.
  for (size_t i = 0; i < rows.size(); ++i) text += (i ? "," : "") + rows[i];
  return text + "]}";
}

class fixture : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    // The file must be in place before load_data reads it.
    content_.write("data/soldier", soldier_table_text());
    ASSERT_EQ(table().load_data(), 1);
    // Set after the load, so reports holds nothing from loading the table itself.
    engine::set_diagnostic_sink([this](std::string_view in_tag, std::string_view in_text) {
      reports.push_back(std::string(in_tag) + ": " + std::string(in_text));
    });
  }
  void TearDown() override {
    // The sink captures this, so it has to go before the fixture is destroyed.
    engine::set_diagnostic_sink({});
    table().dispose();
    popup_fixture::TearDown();
  }
  static ns_unit::soldier::local_data& table() { return ns_unit::soldier::local_data::instance(); }
  static soldier_enum::index kind(int in_index) { return static_cast<soldier_enum::index>(in_index); }

  test_content_dir content_;
  std::vector<std::string> reports;
};

}  // namespace soldier_test
