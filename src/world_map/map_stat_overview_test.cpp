/*
 * Checks the overview popup from the request to the texts on screen, and the texts given for kinds
 * outside the table. The fixture loads the language, registers the popup builders and sets up the
 * counters before a test opens anything. Expected strings are read through the same language
 * manager, so the tests don't depend on the wording.
 */
#include <gtest/gtest.h>

#include "engine/ui_graphic.h"
#include "frame/lang_enum.h"
#include "frame/lang_mgr.h"
#include "ui/popup_test_support.h"
#include "world_map/map_stat_info_mgr.h"
#include "world_map/map_stat_mgr.h"
#include "world_map/map_stat_overview.h"

namespace map {
namespace {

class map_stat_overview_test : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    lang_mgr::instance().load(lang_enum::ENG);
    register_map_popup_templates();
    map_stat_info_mgr::instance().init();
  }
  static std::string text_of(const char* in_name) {
    const ns_popup::popup* p = mgr().get_item(popup_test::index::MAP_STAT_OVERVIEW);
    const engine::game_object* obj = p ? p->owner()->find_child(in_name) : nullptr;
    const engine::text* txt = obj ? obj->get_component<engine::text>() : nullptr;
    return txt ? txt->get_text() : "<none>";
  }
};

TEST_F(map_stat_overview_test, shows_the_name_with_have_and_total_and_the_description) {
  map_stat_info_mgr& stats = map_stat_info_mgr::instance();
  // Different numbers for total and owned, so that swapped counts would show as "(7/3)".
  stats.set_total_count(map_enum::stat_type::REWARD_BOX, 7);
  stats.set_have_count(map_enum::stat_type::REWARD_BOX, 3);
  ASSERT_TRUE(map_stat_mgr::instance().show_overview(map_enum::stat_type::REWARD_BOX));
  step(2);
  EXPECT_EQ(text_of("txt_title"), lang_mgr::instance().get_text("REWARD_BOX") + "(3/7)");
  EXPECT_EQ(text_of("txt_desc"), lang_mgr::instance().get_text("MAP_STAT_REWARD_BOX_DESC"));
}

TEST_F(map_stat_overview_test, refuses_no_parameters_and_a_kind_without_a_counter) {
  // The manager takes the request; the refused parameters leave no popup.
  show(popup_test::index::MAP_STAT_OVERVIEW, {});
  step(2);
  EXPECT_EQ(mgr().get_item(popup_test::index::MAP_STAT_OVERVIEW), nullptr);
  // END has no counter, so set_info() refuses it after the request has been made.
  map_stat_mgr::instance().show_overview(map_enum::stat_type::END);
  step(2);
  EXPECT_EQ(mgr().get_item(popup_test::index::MAP_STAT_OVERVIEW), nullptr);
  EXPECT_EQ(map_stat_mgr::instance().str_name(map_enum::stat_type::END), "");
  EXPECT_EQ(map_stat_mgr::instance().str_desc(map_enum::stat_type::NONE), lang_mgr::instance().get_text("COMING_SOON"));
}

}  // namespace
}  // namespace map
