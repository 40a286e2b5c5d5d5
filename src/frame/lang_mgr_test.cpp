/*
 * Exercises the localisation table against small language files written by each test, then checks
 * the packaged tables and the UI layer order. The fixture's own table takes its language from a
 * test variable, so a test switches language by assigning that variable and forcing another init.
 * A counter connected to the shared event manager shows how many loads were announced. The
 * packaged-table and layer tests use no fixture and read the program's real data.
 */
#include "frame/lang_mgr.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/diagnostics.h"
#include "frame/game_event_mgr.h"
#include "frame/json_helper.h"
#include "frame/layer_mgr.h"
#include "frame/test_content_dir.h"

namespace {

class lang_mgr_test : public testing::Test {
 protected:
  // The source captures the fixture and reads the variable at each call, so a later assignment
  // takes effect without setting the source again.
  void SetUp() override {
    lang_.set_lang_type_source([this] { return lang_type_; });
    loaded_ = game_event_mgr::instance().event_lang_loaded.connect([this] { ++loaded_events_; });
  }

  test_content_dir content_;
  lang_mgr lang_;
  int lang_type_ = lang_enum::ENG;
  int loaded_events_ = 0;
  // Declared last, so it is destroyed first, while the counter its handler increments still
  // exists.
  subscription loaded_;
};

TEST_F(lang_mgr_test, unknown_empty_and_not_yet_loaded_keys_read_as_empty) {
  EXPECT_EQ(lang_.get_text("YES"), "");
  content_.write("lang/lang_eng", R"({"infos":[{"i":"YES","s":"Yes"},{"i":"DUP","s":"old"},{"i":"DUP","s":"new"}]})");
  ASSERT_EQ(lang_.init(false), 1);
  EXPECT_EQ(lang_.get_text("YES"), "Yes");
  EXPECT_EQ(lang_.get_text("DUP"), "new") << "a key present twice takes the later text";
  EXPECT_EQ(lang_.get_text("NO_SUCH_KEY"), "");
  EXPECT_EQ(lang_.get_text(""), "");
}

// The first call uses up the unforced attempt even though it found no table; only force reaches
// the file written afterwards.
TEST_F(lang_mgr_test, a_failed_first_init_is_not_retried_without_force) {
  EXPECT_EQ(lang_.init(false), 0);
  EXPECT_TRUE(lang_.did_init());
  content_.write("lang/lang_eng", R"({"infos":[{"i":"YES","s":"Yes"}]})");
  EXPECT_EQ(lang_.init(false), 0);
  EXPECT_EQ(lang_.get_text("YES"), "");
  EXPECT_EQ(lang_.init(true), 1);
  EXPECT_EQ(lang_.get_text("YES"), "Yes");
}

TEST_F(lang_mgr_test, switching_language_loads_its_table_raises_lang_loaded_and_a_failed_load_keeps_the_old) {
  content_.write("lang/lang_eng", R"({"infos":[{"i":"YES","s":"Yes"}]})");
  content_.write("lang/lang_kr", R"({"infos":[{"i":"YES","s":"예"}]})");
  ASSERT_EQ(lang_.init(true), 1);
  lang_type_ = lang_enum::KR;
  EXPECT_EQ(lang_.get_filename(), "lang/lang_kr");
  ASSERT_EQ(lang_.init(true), 1);
  EXPECT_EQ(lang_.get_text("YES"), "예");
  // NONE is not KR, so the name falls back to the English file, which the next step overwrites
  // with malformed text.
  lang_type_ = lang_enum::NONE;
  EXPECT_EQ(lang_.get_filename(), "lang/lang_eng");
  content_.write("lang/lang_eng", "{broken");
  std::vector<std::string> reports;
  engine::set_diagnostic_sink([&](std::string_view in_tag, std::string_view in_text) {
    reports.push_back(std::string(in_tag) + " " + std::string(in_text));
  });
  EXPECT_EQ(lang_.init(true), 0);
  // The sink refers to the local vector, so it is removed before the checks below, where a failing
  // ASSERT would leave the test early.
  engine::set_diagnostic_sink(nullptr);
  EXPECT_EQ(lang_.get_text("YES"), "예");
  // One event each for the English and Korean loads; the failed third load adds none.
  EXPECT_EQ(loaded_events_, 2);
  ASSERT_EQ(reports.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test: the
  // tag, a space, then the file name and a colon.
  EXPECT_EQ(reports[0].rfind("lang lang/lang_eng: ", 0), 0u) << reports[0];
}

TEST(lang_mgr, language_names_are_fixed) {
  EXPECT_EQ(lang_mgr::str_lang(lang_enum::ENG), "ENGLISH");
  EXPECT_EQ(lang_mgr::str_lang(lang_enum::KR), "한국어");
  EXPECT_EQ(lang_mgr::str_lang(lang_enum::NONE), "");
  EXPECT_EQ(lang_mgr::str_lang(lang_enum::END), "");
}

// The packaged tables: both readable, with the same keys and no key twice.
TEST(lang_mgr, packaged_language_tables_hold_the_same_keys) {
  auto eng = json_helper::instance().from_file<lang_mgr::data_json>("lang/lang_eng");
  auto kr = json_helper::instance().from_file<lang_mgr::data_json>("lang/lang_kr");
  // Both results are dereferenced below, so the test must end here if either table could not be
  // read.
  ASSERT_TRUE(eng && kr);
  auto keys = [](const json_helper::record_list<lang_mgr::data_json>& in_records) {
    std::set<std::string> out;
    for (const auto& r : in_records) {
      EXPECT_TRUE(r && !r->i.empty());
      // The second member is false when the key was already in the set, which is how a duplicate
      // within one table shows up.
      EXPECT_TRUE(out.insert(r->i).second) << r->i;
    }
    return out;
  };
  std::set<std::string> eng_keys = keys(*eng);
  // Comparing whole sets catches a key missing from either language, not just from one of them.
  EXPECT_EQ(eng_keys, keys(*kr));
  for (const char* used : {"OPTION_MAIL", "COMING_SOON", "TOUCH", "CLICK", "DAY", "TIME_SEC_BRIEF2",
                           "NAME_SUB_6", "AUTO_STAGE_NONE"})
    EXPECT_TRUE(eng_keys.count(used)) << used;
}

TEST(layer_mgr, sorting_layers_in_order_from_the_bottom_and_exact_names_only) {
  const char* order[] = {"guide",     "ui_btm",    "ui_top",      "hud",       "result",
                         "popup_select", "popup_btm", "menu",     "popup",     "goods",
                         "tutorial",  "tuto_skip", "popup_common"};
  const layer_mgr& layers = layer_mgr::instance();
  // The position in the array above is the expected index, so a layer added, removed or moved in
  // the table needs the same change in the array and in this count.
  for (int i = 0; i < 13; ++i) EXPECT_EQ(layers.get_sorting_layer_index(order[i]), i) << order[i];
  // These cover a different case, an empty name, a trailing space and a name outside the table; a
  // trimmed or case-blind comparison would fail here.
  for (const char* other : {"Popup", "", "popup ", "default"})
    EXPECT_EQ(layers.get_sorting_layer_index(other), -1) << other;
}

}  // namespace
