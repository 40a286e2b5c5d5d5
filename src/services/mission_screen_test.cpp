/*
 * Opens the mission popup through the fixture and checks what its two tabs show, request and count
 * down. A test seeds the stores or scripts an answer first, then opens the popup, steps frames for
 * timed work and drains to let requests and their answers through. The order matters, because the
 * opening tab depends on the rewards waiting at that moment.
 */
#include "frame/game_info_mgr.h"
#include "services/mission_daily_connect_mgr.h"
#include "services/mission_daily_list.h"
#include "services/mission_daily_mgr.h"
#include "services/mission_enum.h"
#include "services/mission_list.h"
#include "services/mission_manage.h"
#include "services/services_test_fixture.h"

namespace {

using ns_mission::daily::mission_daily_enum;
using ns_mission::mission::mission_enum;
using services_test::index;
using type = ns_mission::mission_manage::type;

class mission_screen : public services_test::services_fixture {
 protected:
  ns_mission::mission_manage* open() {
    // The popup takes no parameters, hence the null. The steps give it a few frames before the
    // lookup, and the cast yields null if the item is of another class.
    if (!mgr().show(index::MISSION_MANAGE, nullptr)) return nullptr;
    step(3);
    return dynamic_cast<ns_mission::mission_manage*>(mgr().get_item(index::MISSION_MANAGE));
  }
  template <class Part>
  static Part* part(ns_mission::mission_manage* in_popup, const char* in_name) {
    // The names passed in match those that mission_manage::init gives to add_part.
    engine::game_object* obj = in_popup->owner()->find_child(std::string("contents/") + in_name);
    return obj ? obj->get_component<Part>() : nullptr;
  }
  static ns_mission::mission::mission_info_mgr& missions() { return ns_mission::mission::mission_info_mgr::instance(); }
};

TEST_F(mission_screen, a_waiting_leveled_reward_alone_opens_the_leveled_tab_without_a_reset_request) {
  // CARD_PICK at level 1 with 10 counted is complete, while no daily reward waits.
  ASSERT_EQ(missions().load_from_server(mission_enum::CARD_PICK, 1, 10), 1);
  ns_mission::mission_manage* popup = open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->parts().current_type(), type::MISSION);
  auto* leveled = part<ns_mission::mission::part_mission>(popup, "mission");
  ASSERT_NE(leveled, nullptr);
  // Every listed mission got an entry; FB never, CAFE not in English; complete first.
  const ns_mission::mission::list* rows = leveled->get_list();
  ASSERT_NE(rows, nullptr);
  // FB and CAFE are the two left out in English.
  EXPECT_EQ(rows->data_count(), mission_enum::END - 2);
  EXPECT_EQ(rows->GetItemType(0)->mission_index(), mission_enum::CARD_PICK);
  EXPECT_EQ(rows->GetItemType(0)->btn_take().txt->get_text(), text("REWARD_TAKE"));
  EXPECT_EQ(rows->GetItemType(1)->btn_take().txt->get_text(), "0 / 10");
  // HERO_PICK was not loaded above, so finding it shows that building the list added the entry.
  EXPECT_NE(missions().get_item(mission_enum::HERO_PICK, false), nullptr);
  drain();
  EXPECT_TRUE(sent("mission_daily_refresh_req").empty());
  // A take moves the row to its next level at once.
  rows->GetItemType(0)->onTakeClick();
  // CARD_PICK is no longer complete at its new level, so it loses the lead to HERO_PICK.
  EXPECT_EQ(rows->GetItemType(0)->mission_index(), mission_enum::HERO_PICK);
  drain();
  EXPECT_EQ(sent("mission_take_req").size(), 1u);
  // The daily tab asks about the reset on its first showing only.
  popup->onClickTab(type::MISSION_DAILY);
  // Leaving and coming back shows the daily part a second time, and the request count below must
  // still be 1.
  popup->onClickTab(type::MISSION);
  popup->onClickTab(type::MISSION_DAILY);
  drain();
  EXPECT_EQ(sent("mission_daily_refresh_req").size(), 1u);
}

TEST_F(mission_screen, a_day_turn_empties_the_daily_list_and_the_countdown_runs_while_shown) {
  ASSERT_EQ(ns_mission::daily::mission_daily_info_mgr::instance().load_from_server(mission_daily_enum::DUNGEON_PLAY,
                                                                                    2, false),
            1);
  // The second field announces the day turn, the third gives the seconds left. It is scripted
  // before the popup opens because the daily tab asks on its first showing.
  script("mission_daily_refresh_req", "0|1|3725");
  ns_mission::mission_manage* popup = open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->parts().current_type(), type::MISSION_DAILY);
  auto* daily_part = part<ns_mission::daily::part_mission_daily>(popup, "mission_daily");
  ASSERT_NE(daily_part, nullptr);
  // The scripted answer arrives here; the checks that follow depend on it.
  drain();
  EXPECT_EQ(ns_mission::daily::mission_daily_info_mgr::instance().index_list().size(), 0u);
  EXPECT_EQ(toast(), text("MISSION_DAILY_RESET_NOTICE"));
  EXPECT_EQ(daily_part->get_list()->GetItemType(1)->btn_take().txt->get_text(), "0 / 3");
  // 3725 seconds are 1 * 3600 + 2 * 60 + 5, hence 01:02:05.
  EXPECT_EQ(daily_part->txt_help()->get_text(), "Resets in 01:02:05");
  EXPECT_TRUE(daily_part->txt_help()->owner()->active_self());
  ns_mission::daily::mission_daily_reset_time_mgr& countdown = ns_mission::daily::mission_daily_reset_time_mgr::instance();
  for (int i = 0; i < 70; ++i) step();  // a little over a second
  EXPECT_LT(countdown.cooltime_remain_sec(), 3725);
  // The screen's hide stops it; below one second the help goes.
  ASSERT_TRUE(popup->hide(false));
  // -1 is what a stopped countdown reads, as opposed to a remaining time.
  EXPECT_EQ(countdown.cooltime_remain_sec(), -1);
}

TEST_F(mission_screen, a_refresh_without_a_time_stops_the_countdown) {
  // No day turn and zero seconds left: the help line must hide and the countdown must not run.
  script("mission_daily_refresh_req", "0|0|0");
  ns_mission::mission_manage* popup = open();
  ASSERT_NE(popup, nullptr);
  drain();
  auto* daily_part = part<ns_mission::daily::part_mission_daily>(popup, "mission_daily");
  EXPECT_EQ(ns_mission::daily::mission_daily_reset_time_mgr::instance().cooltime_remain_sec(), -1);
  EXPECT_FALSE(daily_part->txt_help()->owner()->active_self());
  EXPECT_EQ(toast(), "");  // no day turn, no notice
}

// The community mission is listed in Korean only; its move button reports
// it a second later, and not at all when its row is gone by then.
TEST_F(mission_screen, the_community_mission_reports_a_second_after_its_move_only_while_its_row_lives) {
  // The language is set before opening because it decides whether CAFE is listed.
  game_info_mgr::instance().load_lang_type(lang_enum::KR, false, false);
  ASSERT_EQ(missions().load_from_server(mission_enum::CARD_PICK, 1, 10), 1);
  ns_mission::mission_manage* popup = open();
  ASSERT_NE(popup, nullptr);
  const auto* rows = part<ns_mission::mission::part_mission>(popup, "mission")->get_list();
  // In Korean FB alone is missing, so there is one row more than in English.
  EXPECT_EQ(rows->data_count(), mission_enum::END - 1);
  ns_mission::mission::item* cafe = rows->GetItemType(1);  // after the complete one, first among the rest
  ASSERT_NE(cafe, nullptr);
  ASSERT_EQ(cafe->mission_index(), mission_enum::CAFE);
  EXPECT_TRUE(cafe->btn_move().btn->owner()->active_self());
  EXPECT_FALSE(cafe->btn_take().btn->owner()->active_self());
  cafe->onMoveClick();
  // Thirty frames are about half a second, too early for the report; the forty that follow bring
  // the total to 70, just past the second.
  step(30);
  EXPECT_EQ(missions().get_item(mission_enum::CAFE, false)->progress_value_, 0);
  step(40);
  EXPECT_EQ(missions().get_item(mission_enum::CAFE, false)->progress_value_, 1);
  drain();
  ASSERT_EQ(sent("mission_update_req").size(), 1u);
  // 41 is the number under which CAFE goes to the server.
  EXPECT_EQ(value(sent("mission_update_req")[0], "idx"), "41");

  // Zeroing the counter by hand makes a late report visible: it would read 1 at the end.
  missions().get_item(mission_enum::CAFE, false)->progress_value_ = 0;
  rows->GetItemType(1)->onMoveClick();
  ASSERT_TRUE(popup->hide(false));
  // Eighty frames outlast the delay, so a report that survived the hide would have run by now.
  step(80);
  EXPECT_EQ(missions().get_item(mission_enum::CAFE, false)->progress_value_, 0);
  // The language sits in a singleton and can outlast this test, so English is put back.
  game_info_mgr::instance().load_lang_type(lang_enum::ENG, false, false);
}

}  // namespace
