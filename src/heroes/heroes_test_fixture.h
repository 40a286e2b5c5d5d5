/*
 * Gives each test a freshly loaded hero table and clears the shared stores and links around it.
 * The table is written as JSON into a content directory and read back through the regular loaders,
 * so tests run against parsed rows. Setup goes from content to loading to empty stores, and
 * teardown undoes it with the base fixture last.
 */
#pragma once
// Tests only: a small hero table (heroes 0..7 and TIRN 31; hero 2 has no
// file name, hero 4 is a tank, hero 5 cannot be picked), the timer service,
// empty stores and the diagnostics lines collected.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/diagnostics.h"
#include "frame/lang_mgr.h"
#include "frame/test_content_dir.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_links.h"
#include "heroes/hero_local_data.h"
#include "ui/popup_test_support.h"
#include "units/unit_factory.h"

namespace heroes_test {

using ns_unit::hero::hero_enum;

// Only the index and type vary: hero_row(4, 2) gives index 4, the name key HERO_NAME_4, the file
// hero_4 and type 2.
inline std::string hero_row(int in_index, int in_type = 0) {
  return R"({"i":)" + std::to_string(in_index) + R"(,"n":"HERO_NAME_)" + std::to_string(in_index) +
         R"(","f":"hero_)" + std::to_string(in_index) + R"(","b_a":30,"l_a":3,"b_h":300,"l_h":30,"p_e":1,"t":)" +
         std::to_string(in_type) + "}";
}

class fixture : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    std::string rows;
    for (int i = 0; i <= 31; ++i) {
      // All 32 positions are written, with null for 8 to 30, so each row sits at the position of
      // its own index and 31 stays reachable.
      std::string row = i == 2   ? R"({"i":2,"n":"HERO_NAME_2","b_h":300})"
                        : i == 4 ? hero_row(4, 2)
                        : i == 5 ? R"({"i":5,"n":"HERO_NAME_5","b_h":300,"p_e":2})"
                        : (i <= 7 || i == 31) ? hero_row(i)
                                              : std::string("null");
      rows += (i ? "," : "") + row;
    }
    content_.write("data/hero", R"({"infos":[)" + rows + "]}");
    content_.write("lang/lang_eng", R"({"infos":[{"i":"HERO_NAME_3","s":"Matilda"}]})");
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    ASSERT_EQ(table().load_data(), 1);
    reset_stores();
    // Installed after loading, so reports holds only what is logged from here on.
    engine::set_diagnostic_sink([this](std::string_view in_tag, std::string_view in_text) {
      reports.push_back(std::string(in_tag) + ": " + std::string(in_text));
    });
  }
  void TearDown() override {
    // The sink captures this fixture, so it is removed before anything else is torn down.
    engine::set_diagnostic_sink({});
    reset_stores();
    ns_unit::hero::hero_links::instance() = {};
    table().dispose();
    popup_fixture::TearDown();
  }
  static void reset_stores() {
    my().reset();
    ns_unit::hero::hero_info_mgr_enemy::instance().reset();
  }
  static ns_unit::hero::local_data& table() { return ns_unit::hero::local_data::instance(); }
  static ns_unit::hero::hero_info_mgr_my& my() { return ns_unit::hero::hero_info_mgr_my::instance(); }
  static hero_enum::index hero(int in_index) { return static_cast<hero_enum::index>(in_index); }
  // The lists make nothing without a factory; this one only has to exist.
  static void link_test_factory() {
    // Teardown clears the links again, so a test that needs the factory has to call this itself.
    ns_unit::hero::hero_links::instance().make_factory = [] {
      return std::make_unique<ns_unit::unit_factory>("test hero factory");
    };
  }

  test_content_dir content_;
  std::vector<std::string> reports;
};

}  // namespace heroes_test
