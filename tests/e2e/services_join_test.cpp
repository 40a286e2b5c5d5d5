// The missions and the mail box in the composed client against the
// devserver: the login fills their stores, the map HUD's mission and mail
// buttons open their popups and the options popup the coupon popup, and
// the lower subsystems' reports reach the stores through the links the
// composition filled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/frame/battle_frame_links.h"
#include "composed_client_fixture.h"
#include "engine/input.h"
#include "heroes/hero_links.h"
#include "services/message_box_info_mgr.h"
#include "services/mission_daily_info_mgr.h"
#include "services/mission_enum.h"
#include "services/mission_info_mgr.h"
#include "ui/popup_mgr.h"
#include "world_map/stage_connect_links.h"

namespace {

using index = ns_popup::popup_enum::index;
using ns_mission::mission::mission_enum;

class services_join : public e2e_support::composed_client_test {
 protected:
  // The letters' texts are the game's, kept for the process across logins; this
  // suite counts the fetch a freshly started client makes, so it starts without them.
  void SetUp() override {
    ns_message_box::message_box_text_info_mgr::instance().reset();
    composed_client_test::SetUp();
  }
  static bool is_show(index in_index) { return ns_popup::popup_mgr::instance().is_show(in_index); }
  static ns_mission::mission::mission_info_mgr& missions() { return ns_mission::mission::mission_info_mgr::instance(); }
  std::vector<devserver::form_field> form_of(const std::string& in_name, size_t in_at = 0) const {
    const auto sent = server_->requests_named(in_name);
    return in_at < sent.size() ? sent[in_at].fields : std::vector<devserver::form_field>{};
  }
};

TEST_F(services_join, the_map_huds_mission_and_mail_buttons_open_their_popups) {
  ASSERT_TRUE(reached_scene("lobby"));
  // The login's rows: the three letters counted, a daily and a leveled mission.
  EXPECT_EQ(ns_message_box::message_box_info_mgr::instance().alarm_count(), 3);
  EXPECT_EQ(ns_mission::daily::mission_daily_info_mgr::instance().get_item(0)->progress_value_, 3);
  EXPECT_EQ(missions().get_item(mission_enum::HERO_PICK, false)->level_, 1);
  ASSERT_TRUE(to_the_map());
  // Entering the map asks about the daily reset.
  ASSERT_TRUE(run_until([this] { return !server_->requests_named("mission_daily_refresh_req").empty(); }, 600));
  ASSERT_TRUE(tap_until("btn_mission", [] { return is_show(index::MISSION_MANAGE); }));
  ASSERT_TRUE(tap_until("btn_close", [] { return !is_show(index::MISSION_MANAGE); }, 600, index::MISSION_MANAGE));
  ASSERT_TRUE(tap_until("btn_message", [] { return is_show(index::MESSAGE_BOX); }));
  ASSERT_TRUE(run_until([] { return ns_message_box::message_box_info_mgr::instance().count() == 3; }, 600));
  // Their texts are asked for once, without uid or db_idx.
  ASSERT_TRUE(run_until([this] { return !server_->requests_named("message_box_text_get_req").empty(); }, 600));
  EXPECT_EQ(form_of("message_box_text_get_req"),
            (std::vector<devserver::form_field>{{"lang_type", "0"}, {"msg_list", "0,1"}}));
  ASSERT_TRUE(tap_until("btn_close", [] { return !is_show(index::MESSAGE_BOX); }, 600, index::MESSAGE_BOX));
  // The coupon popup from the options popup's coupon button.
  ASSERT_TRUE(tap_until("btn_option", [] { return is_show(index::OPTION); }));
  ASSERT_TRUE(tap_until("btn_coupon", [] { return is_show(index::COUPON_USE); }, 600, index::OPTION));
}

TEST_F(services_join, reports_of_the_lower_subsystems_reach_the_missions_and_are_sent) {
  ASSERT_TRUE(reached_scene("lobby"));
  // A hero pick of ten heroes counts toward HERO_PICK (level 1 at 10) and is sent at once.
  ns_unit::hero::hero_links::instance().mission_set_value(ns_unit::hero::hero_mission::HERO_PICK, 10);
  ns_unit::hero::hero_links::instance().daily_mission_add(ns_unit::hero::hero_mission::HERO_PICK, 1);
  ns_scene_ingame::battle_frame_links::instance().mission_count_monster(79, 1);  // MELISA_S
  map::stage_connect_links::instance().add_daily_stage_clear(2);
  ASSERT_TRUE(run_until([this] { return server_->requests_named("mission_update_req").size() == 2; }, 600));
  EXPECT_EQ(form_of("mission_update_req"),
            (std::vector<devserver::form_field>{
                {"uid", KNOWN_UID}, {"idx", "0"}, {"value", "10"}, {"is_add", "1"}, {"db_idx", "1"}}));
  EXPECT_EQ(form_of("mission_update_req", 1)[1], (devserver::form_field{"idx", "29"}));
  EXPECT_EQ(missions().get_item(mission_enum::MONSTER_HUNT_MELISA, false)->progress_value_, 1);
  const auto& daily = ns_mission::daily::mission_daily_info_mgr::instance();
  EXPECT_EQ(daily.get_item(0)->progress_value_, 5);  // STAGE_CLEAR, 3 from the login
  EXPECT_EQ(daily.get_item(3)->progress_value_, 2);  // STAGE_CLEAR_2
  EXPECT_EQ(daily.get_item(4)->progress_value_, 1);  // HERO_PICK
  // The take goes out in field order and its answer shows the one reward.
  ASSERT_EQ(missions().take_reward(mission_enum::HERO_PICK), 1);
  ASSERT_TRUE(run_until([] { return is_show(index::REWARD_TAKE_RESULT_SINGLE); }, 600));
  EXPECT_EQ(form_of("mission_take_req"),
            (std::vector<devserver::form_field>{{"uid", KNOWN_UID},
                                                {"idx", "0"},
                                                {"level", "1"},
                                                {"complete_value", "10"},
                                                {"reward_type", "0"},
                                                {"reward_index", "1"},
                                                {"reward_value", "50"},
                                                {"db_idx", "1"}}));
  map::stage_connect_links::instance().refresh_mail_count();
  ASSERT_TRUE(run_until([this] { return !server_->requests_named("message_box_count_get_req").empty(); }, 600));
}

}  // namespace
