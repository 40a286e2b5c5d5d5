/*
 * Runs equipment requests against a scripted test server and checks both the form fields sent and
 * what the answers do to the local store. A test calls the manager, lets drain() step frames until
 * the exchange is done, then reads the recorded forms through sent(). Mission updates are caught
 * by a link that writes into the fixture, and their order is part of what is checked. The later
 * tests feed short, damaged or cut answers to show which local state must survive them.
 */
#include "items/equipment_connect_mgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/game_mgr.h"
#include "goods/counted_stores.h"
#include "goods/goods_mgr.h"
#include "items/equipment_links.h"
#include "items/equipment_test_fixture.h"
#include "network/session.h"
#include "support/request_session.h"

namespace {

using namespace ns_equipment;
using fields = std::vector<std::pair<std::string, std::string>>;
using result = logic::enums::result;
constexpr const char* UID = test_support::request_session::UID;

class equipment_requests : public equipment_test::fixture {
 protected:
  static constexpr float STEP = 0.25f;  // past the click throttle every frame

  void SetUp() override {
    fixture::SetUp();
    ASSERT_TRUE(link_.open(app_));
    game_mgr::instance().reset_action_time();
    ns_goods::goods_mgr::instance().reset_goods();
    // The link captures this fixture, so TearDown has to drop it before the object is gone.
    equipment_links::instance().mission_set_value = [this](int32_t in_index, int32_t in_value) {
      missions.emplace_back(in_index, in_value);
      return true;
    };
    // Moves time on once, so that the first pick of a test is not taken for a repeated click.
    app_.step(STEP);
  }
  // Links go first, so that nothing run while the connection closes can still write to missions.
  void TearDown() override {
    equipment_links::instance() = {};
    link_.close();
    ns_goods::goods_mgr::instance().reset_goods();
    fixture::TearDown();
  }
  static ns_network::session& session() { return ns_network::session::instance(); }
  void drain() { link_.drain(app_, STEP); }
  std::vector<fields> sent(const std::string& in_name) const { return link_.sent(in_name); }
  // The expected texts come from the manager's own writer, because the rolled values are random;
  // the tests using this check which item and which field a text belongs to, not its format.
  static std::string texts(const std::shared_ptr<equipment_info>& in_item, bool in_stats) {
    const util_packet_str& str = equipment_connect_mgr::instance().str();
    return in_stats ? str.make_str_stat(in_item.get()) : str.make_str_ability(in_item.get());
  }

  engine::app app_;
  test_support::request_session link_;
  // Pairs of mission index and value, in the order they were reported.
  std::vector<std::pair<int32_t, int32_t>> missions;
};

TEST_F(equipment_requests, a_paid_and_a_free_pick_report_their_items_with_the_fields_in_order) {
  // Only shop row 7 has a price, so the success below also shows that an untyped normal pick asks
  // for that row.
  equipment_links::instance().shop_row = [](int32_t in_shop) -> std::optional<shop_price> {
    if (in_shop == 7) return shop_price{1, 300};
    return std::nullopt;
  };
  ns_goods::goods_mgr::instance().set_goods(0, 1, 1000);
  ASSERT_EQ(mgr().pick_normal(-1), result::SUCC);
  // Read before the drain: the item is in the store as soon as the call returns, not after the
  // answer.
  const auto paid = my().get_info_using_inventory_index(0);
  ASSERT_TRUE(paid);
  drain();
  const fields paid_form = {{"uid", UID},
                            {"goods_type", "0"},
                            {"goods_index", "1"},
                            {"goods_value", "300"},
                            {"equipment_list", "0|" + std::to_string(paid->equipment_index()) + "|-1"},
                            {"db_idx", "7"},
                            {"stat_list", texts(paid, true)}};
  fields expect = paid_form;
  // Whether the drawn item has abilities depends on the roll; without any, the whole field is left
  // out instead of being sent empty.
  if (!texts(paid, false).empty()) expect.emplace_back("ability_list", texts(paid, false));
  EXPECT_EQ(sent("equipment_pick3_req"), (std::vector<fields>{expect}));
  // The answer takes the price locally, then asks for the server's amount of what was paid.
  EXPECT_EQ(sent("goods_each_get2_req"),
            (std::vector<fields>{{{"uid", UID}, {"type", "0"}, {"index", "1"}, {"db_idx", "7"}}}));
  EXPECT_EQ(missions, (std::vector<std::pair<int32_t, int32_t>>{{3, 1}}));

  // Forgets the paid pick's form, so the size check of 1 further down counts the free pick alone.
  link_.server->reset();
  link_.server->script("equipment_pick3_req", {.body = std::string("0|1|4|0")});
  ns_equipment::equipment_free_info_mgr::instance().add_item(0, 1, false, false, "");
  // Without this step the free pick could fall within the throttle time of the paid one.
  app_.step(STEP);
  ASSERT_EQ(mgr().pick_normal_free(-1), result::SUCC);
  drain();
  const auto free = my().get_info_using_inventory_index(1);
  ASSERT_TRUE(free);
  const auto form = sent("equipment_pick3_req");
  ASSERT_EQ(form.size(), 1u);
  // A free pick is paid with its ticket: type 4, the ticket's index 0 and one piece, where the
  // paid pick sent type 0, index 1 and the price 300.
  EXPECT_EQ(form[0][1], (std::pair<std::string, std::string>{"goods_type", "4"}));
  EXPECT_EQ(form[0][2], (std::pair<std::string, std::string>{"goods_index", "0"}));
  EXPECT_EQ(form[0][3], (std::pair<std::string, std::string>{"goods_value", "1"}));
  // The paid item still holds inventory index 0, so the free one is placed at 1.
  EXPECT_EQ(form[0][4].second, "1|" + std::to_string(free->equipment_index()) + "|-1");
  EXPECT_EQ(ns_equipment::equipment_free_info_mgr::instance().get_count(0), 0);
  EXPECT_FALSE(session().need_relogin());
}

TEST_F(equipment_requests, reinforcing_an_a_item_advances_both_missions_and_a_set_item_only_one) {
  // The third argument is the reinforcement level and the fourth the fail count, so this cane
  // starts at level 3 with no failures.
  my().load_from_server(0, 0, 3, 0, false, -1, false);  // cane A
  my().load_from_server(1, 1, 0, 0, false, -1, false);  // ring SET
  const std::vector<ns_reward::reward_data_ptr> needs = {std::make_shared<ns_reward::reward_data>(14, 0, 1)};
  ASSERT_TRUE(equipment_connect_mgr::instance().reinforcement(0, true, 0, 500, needs));
  drain();
  EXPECT_EQ(sent("equipment_reinforcement_req"),
            (std::vector<fields>{{{"uid", UID}, {"inven", "0"}, {"succ", "1"}, {"goods_list", "14|0|1,0|0|500"},
                                  {"db_idx", "7"}}}));
  EXPECT_EQ(my().get_info_using_inventory_index(0)->reinforcement_lv(), 4);  // the server's level
  link_.server->script("equipment_reinforcement_req", {.body = std::string("0|1|1|1|1")});
  // A failed try this time: the level is not the point, but the fail count has to rise from 0 to 1
  // below.
  ASSERT_TRUE(equipment_connect_mgr::instance().reinforcement(1, false, 0, 500, needs));
  drain();
  // The first two entries belong to the A cane, which advances missions 11 and 12; the last is the
  // SET ring, which advances 11 even though its try failed.
  EXPECT_EQ(missions, (std::vector<std::pair<int32_t, int32_t>>{{11, 1}, {12, 1}, {11, 1}}));
  EXPECT_EQ(my().get_info_using_inventory_index(1)->reinforcement_fail_count(), 1);
  // No valid needed item: nothing is sent, whatever the currency cost.
  EXPECT_FALSE(equipment_connect_mgr::instance().reinforcement(1, true, 0, 500, {}));
}

TEST_F(equipment_requests, a_short_reinforcement_answer_keeps_the_local_level) {
  my().load_from_server(0, 0, 3, 2, false, -1, false);
  // The first answer ends before the level; the second has the places for level and fail count,
  // but "x" and an empty text in them. Both must leave the loaded 3 and 2 alone, rather than store
  // a -1 from a failed parse.
  for (const lib_network::packet& answer : {lib_network::packet{"0", "1", "0"}, lib_network::packet{"0", "1", "0", "x", ""}}) {
    equipment_connect_mgr::instance().onReinforcementAns(&answer);
    EXPECT_EQ(my().get_info_using_inventory_index(0)->reinforcement_lv(), 3);
    EXPECT_EQ(my().get_info_using_inventory_index(0)->reinforcement_fail_count(), 2);
  }
  drain();
}

TEST_F(equipment_requests, an_analysis_item_without_stats_is_listed_alone_and_the_refetch_replaces_the_store) {
  // Its equipment index is -1, as the row is not known yet, which is why the list text below reads
  // "2|-1".
  auto hidden = std::make_shared<equipment_info>(2, -1, 0);
  auto analysed = std::make_shared<equipment_info>(3, -1, 0);
  ASSERT_EQ(analysed->set_analyze(6), 1);
  const std::vector<std::shared_ptr<equipment_info>> items = {hidden, analysed};
  ASSERT_TRUE(equipment_connect_mgr::instance().analyze(0, 2, &items));
  drain();
  const auto form = sent("equipment_analyze2_req");
  ASSERT_EQ(form.size(), 1u);
  // Both items are listed, but the stat text comes from the analysed one alone; the unknown item
  // must not leave an empty row or a stray separator in it.
  EXPECT_EQ(form[0][4], (std::pair<std::string, std::string>{"equipment_list", "2|-1,3|6"}));
  EXPECT_EQ(form[0][5], (std::pair<std::string, std::string>{"stat_list", texts(analysed, true)}));
  // The refetch that follows reads the fixture's items: five, as this small
  // catalogue has no row for its sixth (the analysed ring C).
  EXPECT_EQ(sent("equipment_get4_req").size(), 1u);
  EXPECT_EQ(my().total_size(), 5);
  EXPECT_EQ(my().get_info_using_inventory_index(2)->base_index_for_hidden(), 1);
  // No item with a stat text: nothing to send.
  const std::vector<std::shared_ptr<equipment_info>> unknown_only = {hidden};
  EXPECT_FALSE(equipment_connect_mgr::instance().analyze(0, 1, &unknown_only));
}

TEST_F(equipment_requests, damaged_refetch_rows_read_minus_one_and_a_cut_list_changes_nothing) {
  // A marker that the answer does not contain; its absence afterwards shows the store was
  // replaced, not merged.
  my().load_from_server(9, 6, 0, 0, false, -1, false);
  // After two leading fields come the item rows of seven: "x" reads as index -1 and is ignored,
  // the next takes index 5, and the third finds 5 in use. The stat rows of three and the one
  // ability row of six follow, each list closed by "end".
  link_.server->script("equipment_get4_req",
                  {.body = std::string("0|1|x|6|0|0|0|-1|0|5|6|99|0|1|-1|0|5|7|0|0|0|-1|0|end|"
                                       "5|0|abc|5|99|3|end|5|-1|0.1|0.2|0.3|0.4|end")});
  ASSERT_TRUE(equipment_connect_mgr::instance().equipment_get());
  drain();
  EXPECT_EQ(my().get_info_using_inventory_index(9), nullptr);  // replaced
  const auto item = my().get_info_using_inventory_index(5);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->equipment_index(), 6);  // the first row at index 5 stays
  EXPECT_EQ(item->reinforcement_lv(), 20);  // 99 is held at the highest level
  EXPECT_TRUE(item->is_lock());
  ASSERT_EQ(item->stat_count(), 1);  // stat 99 skipped
  EXPECT_FLOAT_EQ(item->get_stat(0)->value_, -1.0f);
  EXPECT_EQ(item->ability_count(), 0);  // ability -1 refused
  // A damaged but complete answer still finishes the refetch, so its pending count must be back at
  // 0.
  EXPECT_EQ(session().send_basic_info_count(), 0);

  // Drops what the damaged rows above may have reported, so that the count below covers the cut
  // answers alone.
  reports.clear();
  // The first body stops after one field. In the second the item row has six of its seven fields
  // before "end"; in the third the stat row has two of three. The one item from the answer above
  // must stay each time.
  for (const char* body : {"0", "0|1|5|6|0|0|0|-1|end|end|end", "0|1|end|5|0|end|end"}) {
    link_.server->script("equipment_get4_req", {.body = std::string(body)});
    ASSERT_TRUE(equipment_connect_mgr::instance().equipment_get());
    drain();
    EXPECT_EQ(my().total_size(), 1) << body;  // nothing changes
  }
  EXPECT_EQ(reports.size(), 2u);
  EXPECT_FALSE(session().need_relogin());
}

TEST_F(equipment_requests, a_refetch_the_transport_refuses_leaves_the_player_state_count_as_it_was) {
  ASSERT_TRUE(equipment_connect_mgr::instance().equipment_get());
  EXPECT_FALSE(equipment_connect_mgr::instance().equipment_get());  // unique: one is queued
  // The refused call must not leave its own count behind: with 2 here, the single answer would
  // bring it down to 1 and the state would look pending for good.
  EXPECT_EQ(session().send_basic_info_count(), 1);
  drain();
  EXPECT_EQ(session().send_basic_info_count(), 0);
  EXPECT_EQ(sent("equipment_get4_req").size(), 1u);
}

}  // namespace
