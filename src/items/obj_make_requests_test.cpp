// The object-making requests against the devserver in protocol mode: forms,
// answers into the store, refetches, and damaged fetch answers.
#include "items/obj_make_connect_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/obj_make_result.h"
#include "items/obj_make_test_fixture.h"
#include "network/session.h"
#include "support/request_session.h"
#include "ui/pic_enums.h"

namespace {

using namespace ns_obj_make;
using fields = test_support::sent_form;
using popup_test::index;
constexpr const char* UID = test_support::request_session::UID;
constexpr int32_t EQUIPMENT = ns_reward::reward_enum::EQUIPMENT;
constexpr int32_t GOODS = ns_reward::reward_enum::GOODS;

// Runs each test over an open request link and records the recipe index of every refresh event, so
// a test can compare the forms sent, the store and the refreshes.
class obj_make_requests : public obj_make_test::fixture {
 protected:
  static constexpr float STEP = 0.25f;

  void SetUp() override {
    fixture::SetUp();
    ASSERT_TRUE(link_.open(app_));
    app_.step(STEP);
    refreshed_ = facade().event_refresh.connect([this](int32_t in_index) { refreshes.push_back(in_index); });
  }
  void TearDown() override {
    // The subscription's function captures this fixture, so it is released before the link and the
    // stores are torn down.
    refreshed_ = {};
    link_.close();
    fixture::TearDown();
  }
  static ns_network::session& session() { return ns_network::session::instance(); }
  static obj_make_connect_mgr& connect() { return obj_make_connect_mgr::instance(); }
  void drain() { link_.drain(app_, STEP); }
  std::vector<fields> sent(const std::string& in_name) const { return link_.sent(in_name); }

  test_support::request_session link_;
  std::vector<int32_t> refreshes;

 private:
  subscription refreshed_;
};

// The form takes its maximum of 3 and its 72 hours from recipe 0's table row; the caller gives
// only the index.
TEST_F(obj_make_requests, a_recipe_taken_as_a_reward_is_added_and_gets_its_seconds) {
  ASSERT_EQ(jobs().add_item(0, true), 1);
  drain();
  EXPECT_EQ(sent("obj_make_add_req"), (std::vector<fields>{{{"uid", UID}, {"idx", "0"}, {"count_max", "3"},
                                                            {"hour", "72"}, {"db_idx", "7"}}}));
  const auto job = jobs().get_item(0);
  EXPECT_FALSE(job->is_end());
  // 72 hours are 259200 seconds; the bound leaves ten seconds for the steps taken while draining.
  EXPECT_GT(job->remain_sec(), 259190);  // the countdown runs from the answer's seconds
  EXPECT_EQ(refreshes, (std::vector<int32_t>{0}));
  EXPECT_FALSE(session().need_relogin());
}

TEST_F(obj_make_requests, a_fetch_refills_the_store_with_its_jobs_and_slots) {
  // Recipe 3 is not in the answer, so its absence from the index list below shows that a fetch
  // replaces the store instead of merging into it.
  held(3, 0, 10);
  ASSERT_TRUE(connect().obj_make_get());
  EXPECT_FALSE(connect().obj_make_get());  // unique while the first waits
  drain();
  EXPECT_EQ(sent("obj_make_get2_req"), (std::vector<fields>{{{"uid", UID}, {"db_idx", "7"}}}));
  EXPECT_EQ(jobs().index_list(), (std::vector<int32_t>{0, 1}));
  EXPECT_TRUE(jobs().get_item(0)->is_new());
  EXPECT_TRUE(jobs().get_item(1)->is_period_infinity());
  EXPECT_TRUE(jobs().is_equipped(0, EQUIPMENT, 10));
  EXPECT_EQ(session().send_basic_info_count(), 0);
  // A refill is announced once with -1, not once for each recipe.
  EXPECT_EQ(refreshes, (std::vector<int32_t>{-1}));
  EXPECT_TRUE(sent("obj_make_count_max_set_req").empty());  // the rows agree with the table
}

TEST_F(obj_make_requests, fetch_rows_drop_unknown_recipes_correct_the_maximum_and_damage_keeps_the_store) {
  // Recipe 1's row says 7 makes, the table no maximum; recipe 9 is unknown, and so is its slot.
  const lib_network::packet answer = {"0", "1", "1", "0", "7", "-999999999", "0", "9", "0",  "3", "100",
                                      "1", "end", "9", "0", "4", "1", "0", "11", "end"};
  // After the two leading fields come job rows of five, (1, 0, 7, -999999999, 0) and (9, 0, 3,
  // 100, 1), then "end", slot rows of three, (9, 0, 4) and (1, 0, 11), and the last "end".
  connect().onObjMakeGetAns(&answer);
  EXPECT_EQ(jobs().index_list(), (std::vector<int32_t>{1}));
  EXPECT_EQ(jobs().get_item(1)->count_max(), 7);  // the server's value stays until it agrees
  EXPECT_TRUE(jobs().is_equipped(1, EQUIPMENT, 11));
  drain();
  // Only recipe 1 is corrected, with the table's -1; the row of recipe 9 is dropped before its
  // maximum is compared.
  EXPECT_EQ(sent("obj_make_count_max_set_req"),
            (std::vector<fields>{{{"uid", UID}, {"idx", "1"}, {"count_max", "-1"}, {"db_idx", "7"}}}));
  // Counted from here, so that the check after the loop sees one report for each damaged answer
  // and none from the steps before.
  const size_t reported = reports.size();
  const std::vector<lib_network::packet> damaged = {
      {"0", "1", "0", "0", "3", "50", "end", "end"},             // a job row one field short
      {"0", "1", "0", "0", "3", "50", "1", "end", "0", "0"},     // slot list cut before its "end"
      {"0", "1", "0", "0", "3", "50", "1"}};                     // job list without "end"
  for (const lib_network::packet& cut : damaged) {
    // The handler is called without a request, so the pending count is raised by hand; the zero
    // below shows that a damaged answer settles it too.
    session().send_basic_info();
    connect().onObjMakeGetAns(&cut);
    // Recipe 0's first row is complete in the second and third answers, yet it does not reach the
    // store: an answer is applied whole or not at all.
    EXPECT_EQ(jobs().index_list(), (std::vector<int32_t>{1}));
    EXPECT_EQ(session().send_basic_info_count(), 0);
  }
  EXPECT_EQ(reports.size(), reported + damaged.size());
}

TEST_F(obj_make_requests, a_take_sends_the_goods_list_after_db_idx_and_applies_the_answer) {
  held(1, 0, obj_make_info::PERIOD_INFINITY);
  // Two makes at 50 each need 100, so 120 meets the goods condition.
  ASSERT_TRUE(ns_goods::goods_mgr::instance().set_goods(GOODS, 3, 120));
  ASSERT_EQ(facade().take(1, 2), 1);
  drain();  // the fixture answers 3 makes of recipe 1
  // The goods list and the reward value stand for a single make, 50 and 2; the factor travels
  // separately as make_count.
  EXPECT_EQ(sent("obj_make_reward_take2_req"),
            (std::vector<fields>{{{"uid", UID}, {"idx", "1"}, {"reward_type", "3"}, {"reward_idx", "5"},
                                  {"reward_value", "2"}, {"make_count", "2"}, {"db_idx", "7"},
                                  {"goods_list", "0|3|50"}}}));
  // Two makes were asked for and three answered: the job's count and the amount in the result
  // popup follow the answer, not the request.
  EXPECT_EQ(jobs().get_item(1)->count(), 3);
  const auto* result = shown<obj_make_result>(index::OBJ_MAKE_RESULT);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->reward()->value(), 6);  // 3 makes of 2
  for (const char* refetch : {"goods_get2_req", "reward_reserve_get_req", "equipment_get4_req",
                              "equipment_equip_get_req"})
    EXPECT_EQ(sent(refetch).size(), 1u) << refetch;
  EXPECT_FALSE(session().need_relogin());
  // A recipe without goods conditions sends no goods list at all.
  const auto equipment_job = held(0, 0, 100);
  // Asked of the connect manager directly, because recipe 0 wants an item in its slot and this job
  // has none.
  ASSERT_TRUE(connect().reward_take(equipment_job.get(), 1));
  drain();
  ASSERT_EQ(sent("obj_make_reward_take2_req").size(), 2u);
  // The goods list would stand after db_idx, so db_idx in last place proves that the field is left
  // out, not sent empty.
  EXPECT_EQ(sent("obj_make_reward_take2_req")[1].back().first, "db_idx");
}

TEST_F(obj_make_requests, slot_changes_send_the_slot_and_the_answer_names_the_change) {
  held(0, 0, 100);
  ASSERT_EQ(jobs().add_ingredient_item(0, 1, EQUIPMENT, 10, true, true), 1);
  ASSERT_EQ(jobs().unequip_ingredient_item(0, 1, EQUIPMENT, true, true), 1);
  // A slot is emptied only under the kind it holds. The refused call returns 0 and leaves no
  // trace: two refreshes and two forms follow from three calls.
  EXPECT_EQ(jobs().unequip_ingredient_item(0, 1, GOODS, true, true), 0);
  EXPECT_EQ(refreshes, (std::vector<int32_t>{0, 0}));
  drain();
  // Filling and emptying use the same request; an emptied slot is sent as inventory index -1.
  EXPECT_EQ(sent("obj_make_equipment_set_req"),
            (std::vector<fields>{
                {{"uid", UID}, {"idx", "0"}, {"slot", "1"}, {"equipment_inven", "10"}, {"db_idx", "7"}},
                {{"uid", UID}, {"idx", "0"}, {"slot", "1"}, {"equipment_inven", "-1"}, {"db_idx", "7"}}}));
  EXPECT_EQ(shown_text(index::NOTICE, "txt"), "Item in");
  // The -1 in the last field turns the wording round: "Item {0}" is filled with the UNEQUIP text
  // instead of the EQUIP one.
  const lib_network::packet emptied = {"0", "1", "-1"};
  connect().onObjMakeEquipmentSetAns(&emptied);
  EXPECT_EQ(shown_text(index::NOTICE, "txt"), "Item out");
}

}  // namespace
