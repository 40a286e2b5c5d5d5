/*
 * Exercises the box data without its popups: loading the tables, handing out slots, capacity,
 * countdowns, the expansion price and the parsing of server answers. Boxes are mostly put straight
 * into the store with hold, and server answers are written as bar-separated text that split turns
 * into a packet. Many checks come in pairs, a refused input that must leave the store as it was
 * and a valid one that changes it. The last test follows the confirm and shortage links, which it
 * replaces with counters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "goods/count_limit_reward_box.h"
#include "goods/reward_box_answer.h"
#include "goods/reward_box_connect_mgr.h"
#include "goods/reward_box_links.h"
#include "goods/reward_box_mgr.h"
#include "goods/user_info_mgr.h"
#include "goods/reward_box_test_fixture.h"

namespace ns_reward_box {
namespace {

using lib_network::packet;

class reward_box_store_test : public reward_box_test::fixture {
 protected:
  // Adds grade 0 boxes to those already held, without clearing; the final false marks them as not
  // yet received.
  static void hold(std::initializer_list<int32_t> in_slots, int32_t in_remain_sec = 100) {
    for (int32_t slot : in_slots) boxes().load_from_server(slot, 0, in_remain_sec, false);
  }
  static std::vector<int32_t> slots() { return boxes().index_list(); }
  // Keeps empty fields: "|5|end" becomes "", "5", "end". A leading bar therefore puts an empty
  // field at index 0, where the parsers under test start.
  static packet split(const std::string& in_text) {
    packet fields;
    size_t from = 0;
    for (size_t at; (at = in_text.find('|', from)) != std::string::npos; from = at + 1)
      fields.push_back(in_text.substr(from, at - from));
    // The rest after the last bar; a text without bars becomes a single field.
    fields.push_back(in_text.substr(from));
    return fields;
  }
};

TEST_F(reward_box_store_test, tables_keep_rows_at_their_grade_and_only_valid_prizes_in_file_order) {
  // The second record claims grade 5 at position 1 and is dropped, while the third sits at
  // position 2 and stays.
  content_.write("data/reward_box", R"({"infos":[{"i":0,"n":"REWARD_BOX_D","ct":60,"k_i":0,"k_c":1},)"
                                    R"({"i":5,"n":"REWARD_BOX_C"},{"i":2,"n":"REWARD_BOX_B"}]})");
  // Only the first and last prizes survive. Between them are a 0..0 amount, a minimum of 9 above a
  // maximum of 5, type -1, and a prize for box 1, whose row was dropped.
  content_.write("data/reward_box_reward",
                 R"({"infos":[{"b_i":0,"r_t":0,"r_i":1,"r_v_mi":5,"r_v_ma":9},{"b_i":0,"r_t":0,"r_i":0,"r_v_mi":0,"r_v_ma":0},)"
                 R"({"b_i":0,"r_t":0,"r_i":0,"r_v_mi":9,"r_v_ma":5},{"b_i":0,"r_t":-1,"r_i":0,"r_v_mi":1,"r_v_ma":1},)"
                 R"({"b_i":1,"r_t":0,"r_i":0,"r_v_mi":1,"r_v_ma":1},{"b_i":0,"r_t":12,"r_i":2,"r_v_mi":1,"r_v_ma":1}]})");
  load_tables();
  const reward_box_mgr& mgr = reward_box_mgr::instance();
  EXPECT_EQ(mgr.get_data(1), nullptr);  // record 1 said grade 5
  ASSERT_NE(mgr.get_data(2), nullptr);
  EXPECT_EQ(reports, (std::vector<std::string>{"reward_box data: record 1 dropped: its grade is not its position"}));
  const reward_minmax_list& prizes = mgr.get_data(0)->reward_list();
  ASSERT_EQ(prizes.size(), 2u);
  EXPECT_EQ(prizes[0]->index(), 1);
  EXPECT_EQ(prizes[1]->type(), 12);
  EXPECT_EQ(mgr.get_data(0)->cooltime(), 60);
  EXPECT_EQ(mgr.get_pic(6), nullptr);
  EXPECT_EQ(mgr.get_pic(-1), nullptr);
}

TEST_F(reward_box_store_test, new_boxes_fill_the_smallest_free_slots) {
  hold({0, 1, 3});
  ASSERT_EQ(boxes().add_item(0, 1, true, false, false), 1);
  // With 0, 1 and 3 taken the gap at 2 is used before 4.
  EXPECT_EQ(boxes().last_add_inventory_index(), 2);
  EXPECT_EQ(boxes().get_item(2)->remain_cooltime_sec(), reward_box_enum::COOLTIME_NONE_SEC);

  boxes().init();
  hold({0, 1, 3});
  ASSERT_EQ(boxes().add_item(0, 2, true, false, false), 1);
  // The list keeps the order of adding, not of slots: the two new boxes took 2 and then 4 and
  // stand at the end.
  EXPECT_EQ(slots(), (std::vector<int32_t>{0, 1, 3, 2, 4}));
  EXPECT_EQ(boxes().last_add_inventory_index(), 4);
}

TEST_F(reward_box_store_test, a_take_that_does_not_fit_is_refused_whole_unless_forced_and_never_past_120) {
  hold({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  // 11 held plus 2 would exceed the 12 slots, so neither box is added.
  EXPECT_EQ(boxes().add_item(0, 2, true, false, false), 0);
  EXPECT_EQ(boxes().count(), 11);
  // The last argument forces the take past the 12 slots, up to 13.
  EXPECT_EQ(boxes().add_item(0, 2, true, false, true), 1);
  EXPECT_EQ(boxes().count(), 13);
  // Neither an ordinary refusal nor a forced take writes a diagnostic.
  EXPECT_TRUE(reports.empty());

  // Forcing does not lift the limit of 120: the whole take is refused, and this time it is
  // reported.
  EXPECT_EQ(boxes().add_item(0, 1000000000, true, false, true), 0);
  EXPECT_EQ(boxes().count(), 13);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("1000000000 boxes refused"), std::string::npos);
  // A grade of -1 or a count of 0 is refused even when forced.
  EXPECT_EQ(boxes().add_item(-1, 1, true, false, true), 0);
  EXPECT_EQ(boxes().add_item(0, 0, true, false, true), 0);
}

TEST_F(reward_box_store_test, full_means_no_room_for_n_more_or_none_at_all) {
  hold({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  reward_box_mgr& mgr = reward_box_mgr::instance();
  // 0 asks whether no slot is left, 1 whether one more box would not fit; a negative count is not
  // treated as full.
  EXPECT_TRUE(mgr.check_inventory_max(0, false));
  EXPECT_TRUE(mgr.check_inventory_max(1, false));
  EXPECT_FALSE(mgr.check_inventory_max(-1, false));
  boxes().remove_item(11, false, false);
  // With 11 of 12 held one more fits but two do not.
  EXPECT_FALSE(mgr.check_inventory_max(0, false));
  EXPECT_FALSE(mgr.check_inventory_max(1, false));
  EXPECT_TRUE(mgr.check_inventory_max(2, false));
}

TEST_F(reward_box_store_test, waits_count_down_only_for_boxes_with_one) {
  boxes().load_from_server(0, 0, 90, false);
  boxes().load_from_server(1, 0, reward_box_enum::COOLTIME_NONE_SEC, false);
  boxes().load_from_server(2, 0, 0, false);
  boxes().load_from_server(3, 0, 30, true);  // already opened
  EXPECT_EQ(boxes().count(), 3);
  // The shortest running wait; the box without one and the box already at 0 do not count.
  EXPECT_EQ(boxes().remain_sec_min(), 90);
  EXPECT_EQ(boxes().get_item(1)->state(), reward_box_enum::ING);
  EXPECT_EQ(boxes().get_item(2)->state(), reward_box_enum::COMPLETE);
  EXPECT_EQ(reward_box_mgr::instance().receive_enable_reward_count(), 1);

  // Takes exactly the 90 seconds left, so the first box lands on 0 and is complete, while the box
  // without a wait keeps its marker.
  boxes().reduce_cooltime(90);
  EXPECT_EQ(boxes().get_item(0)->state(), reward_box_enum::COMPLETE);
  EXPECT_EQ(boxes().get_item(1)->remain_cooltime_sec(), reward_box_enum::COOLTIME_NONE_SEC);
  // 0 means boxes are held but none is counting; an empty store gives -1 instead.
  EXPECT_EQ(boxes().remain_sec_min(), 0);
  boxes().init();
  EXPECT_EQ(boxes().remain_sec_min(), -1);
  EXPECT_EQ(reward_box_mgr::instance().receive_enable_reward_count(), -1);
}

TEST_F(reward_box_store_test, the_server_size_is_kept_within_12_and_120) {
  reward_box_connect_mgr& connect = reward_box_connect_mgr::instance();
  for (const auto& [text, size] : std::vector<std::pair<std::string, int32_t>>{
           {"|5|end", 12}, {"|200|end", 120}, {"|126|end", 120}, {"|18|end", 18}}) {
    const packet fields = split(text);
    int index = 0;
    EXPECT_EQ(connect.inventory_retrieve(&fields, index), 1) << text;
    // The index stops on the "end" field, not behind it.
    EXPECT_EQ(index, 2) << text;
    EXPECT_EQ(boxes().inventory_count(), size) << text;
  }
  const packet empty = split("|end");
  int index = 0;
  EXPECT_EQ(connect.inventory_retrieve(&empty, index), 0);
  // 18 is left from the last pair above: an answer without a number changes nothing.
  EXPECT_EQ(boxes().inventory_count(), 18);
}

TEST_F(reward_box_store_test, the_expansion_cost_grows_by_200_every_6_slots_and_stops_at_120) {
  // 100 plus 200 for each full 6 slots above 12: 114 gives 17 steps and 3500, and 119 is still in
  // the same step. At 120 nothing more can be bought, shown as -1.
  for (const auto& [size, cost] : std::vector<std::pair<int, int>>{{12, 100}, {18, 300}, {114, 3500}, {119, 3500}, {120, -1}})
    EXPECT_EQ(count_limit_reward_box::get_add_cost(size), cost) << size;
}

TEST_F(reward_box_store_test, the_login_block_skips_received_boxes_and_a_cut_one_changes_nothing) {
  reward_box_connect_mgr& connect = reward_box_connect_mgr::instance();
  hold({7});
  // Each box takes four fields, the wait third and the received flag fourth. This block stops
  // after six values and has no "end".
  const packet cut = split("|0|0|60|0|1|1");
  int index = 0;
  EXPECT_EQ(connect.reward_box_retrieve(&cut, index), 0);
  // A refused block also leaves the read position where it was.
  EXPECT_EQ(index, 0);
  EXPECT_EQ(slots(), (std::vector<int32_t>{7}));

  // The "end" is there, but six values do not divide into boxes of four.
  const packet uneven = split("|0|0|60|0|1|1|end");
  EXPECT_EQ(connect.reward_box_retrieve(&uneven, index), 0);
  EXPECT_EQ(slots(), (std::vector<int32_t>{7}));

  boxes().reset_items();
  const packet whole = split("|0|0|60|0|1|1|0|1|end|x");
  EXPECT_EQ(connect.reward_box_retrieve(&whole, index), 1);
  EXPECT_EQ(index, 9);
  // The second box has its received flag set and is skipped; the index still moved past it to
  // "end".
  EXPECT_EQ(slots(), (std::vector<int32_t>{0}));
  EXPECT_EQ(boxes().get_item(0)->remain_cooltime_sec(), 60);
}

TEST_F(reward_box_store_test, a_box_list_that_is_cut_keeps_the_held_boxes) {
  reward_box_connect_mgr& connect = reward_box_connect_mgr::instance();
  hold({3});
  // In turn: no "end", a box short of one field, a second field other than 1, and an answer cut
  // after its first field.
  for (const char* text : {"0|1|0|0|60", "0|1|0|0|60|end", "0|2|end", "0"}) {
    const packet fields = split(text);
    connect.onRewardboxGetAns(&fields);
    EXPECT_EQ(slots(), (std::vector<int32_t>{3})) << text;
  }
  // A well-formed list without boxes is accepted and does empty the store.
  const packet none = split("0|1|end");
  connect.onRewardboxGetAns(&none);
  EXPECT_EQ(boxes().count(), 0);
}

TEST_F(reward_box_store_test, the_full_confirm_opens_the_warehouse_and_a_short_expansion_the_shop) {
  content_.write("lang/lang_eng", R"({"infos":[{"i":"REWARD_BOX","s":"Boxes"},{"i":"INVENTORY_FULL","s":"Full"}]})");
  ASSERT_EQ(lang_mgr::instance().init(true), 1);
  int warehouse = 0;
  reward_box_links::instance().show_warehouse_reward_box = [&warehouse] { ++warehouse; };
  hold({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  // With 11 held there is room, so no confirm is asked for yet.
  EXPECT_FALSE(reward_box_mgr::instance().check_inventory_max(0, true));
  hold({11});
  EXPECT_TRUE(reward_box_mgr::instance().check_inventory_max(0, true));
  // Enough frames for the confirm to open and start taking clicks.
  step(14);
  ns_popup::popup* confirm = mgr().get_item(popup_test::index::COMMON_CONFIRM_POPUP);
  ASSERT_NE(confirm, nullptr);
  confirm->owner()->find_child("btn_confirm")->get_component<engine::button>()->click();
  step(12);
  EXPECT_EQ(warehouse, 1);
  // The link refers to a local counter and must be cleared before that goes out of scope.
  reward_box_links::instance() = {};

  std::vector<int64_t> asked;
  ns_goods::goods_mgr::instance().set_links({.show_goods_shortage_popup =
                                                 [&asked](int32_t, int64_t in_needed) {
                                                   asked.push_back(in_needed);
                                                   return true;
                                                 },
                                             .str_reward_name = {},
                                             .show_shop = {},
                                             .show_ruby_shop = {}});
  count_limit_reward_box control;
  // No star stones are held, so a price of 100 leads to the shortage link.
  control.onInventoryAdd(std::make_shared<std::vector<std::any>>(std::vector<std::any>{100}));
  EXPECT_EQ(asked, (std::vector<int64_t>{100}));
  // Holding exactly the price is enough; the shortage link is not called again.
  ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::STAR_STONE, 100);
  control.onInventoryAdd(std::make_shared<std::vector<std::any>>(std::vector<std::any>{100}));
  EXPECT_EQ(asked.size(), 1u);  // held: the request instead
  // The links write to the local list by reference, so they are removed before the test returns.
  ns_goods::goods_mgr::instance().set_links({});
}

}  // namespace
}  // namespace ns_reward_box
