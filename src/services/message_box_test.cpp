#include "services/message_box_manage.h"
#include "services/message_box_mgr.h"
#include "services/services_test_fixture.h"

namespace {

using services_test::index;

class message_box : public services_test::services_fixture {
 protected:
  static ns_message_box::message_box_info_mgr& store() { return ns_message_box::message_box_info_mgr::instance(); }
  ns_message_box::inven::part_inven* part() {
    ns_popup::popup* box = mgr().get_item(index::MESSAGE_BOX);
    engine::game_object* inven = box ? box->owner()->find_child("contents/inven") : nullptr;
    return inven ? inven->get_component<ns_message_box::inven::part_inven>() : nullptr;
  }
  bool open() {
    if (!mgr().show(index::MESSAGE_BOX, nullptr)) return false;
    step(3);
    return part() != nullptr;
  }
};

// The fixture's letters 11, 12 and 13 are all gold (100, 200 and 300) with
// text types 0, 0 and 1.
TEST_F(message_box, opening_loads_the_letters_then_their_texts_once_per_type) {
  EXPECT_EQ(store().alarm_count(), -1);
  // Held back a second, so that the state before the answer can be read however fast the loopback is.
  devserver::scripted_answer held;
  held.delay_ms = 1000;
  link_.server->script("message_box_get_req", held);
  ASSERT_TRUE(open());
  // Until the answer the list is empty and there is nothing to take.
  EXPECT_EQ(store().alarm_count(), 0);
  EXPECT_FALSE(part()->btn_take_all()->owner()->active_self());
  drain();
  ASSERT_EQ(part()->get_list()->data_count(), 3);
  EXPECT_TRUE(part()->btn_take_all()->owner()->active_self());
  EXPECT_EQ(store().alarm_count(), 3);
  const auto asks = sent("message_box_text_get_req");
  ASSERT_EQ(asks.size(), 1u);
  const services_test::fields expected = {{"lang_type", "0"}, {"msg_list", "0,1"}};
  EXPECT_EQ(asks[0], expected);
  const ns_message_box::inven::item* first = part()->get_list()->GetItemType(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->row().txt_desc()->get_text(), "A gift from the team");
  EXPECT_EQ(first->row().txt_reward()->get_text().empty(), false);
  // A second opening asks for no text already held; a language change forgets them.
  mgr().hide(index::MESSAGE_BOX, false);
  step(2);
  ASSERT_TRUE(open());
  drain();
  EXPECT_EQ(sent("message_box_text_get_req").size(), 1u);
  ns_message_box::message_box_text_info_mgr::instance().reset();
  ns_message_box::message_box_connect_mgr::instance().message_get();
  drain();
  EXPECT_EQ(sent("message_box_text_get_req").size(), 2u);
}

TEST_F(message_box, taking_all_sums_one_kind_into_one_row_with_one_refetch) {
  ASSERT_TRUE(open());
  drain();
  ASSERT_EQ(store().count(), 3);
  part()->onTakeAllClick();
  EXPECT_TRUE(is_loading_visible());
  // A second take while the first waits is refused and changes nothing.
  EXPECT_EQ(ns_message_box::message_box_mgr::instance().take(12), 0);
  drain();
  const auto takes = sent("message_box_take2_req");
  ASSERT_EQ(takes.size(), 1u);
  EXPECT_EQ(value(takes[0], "msg_list"), "11,12,13");
  EXPECT_FALSE(is_loading_visible());
  EXPECT_EQ(store().count(), 0);
  EXPECT_EQ(store().alarm_count(), 0);
  EXPECT_EQ(level_ups(), 1);
  EXPECT_EQ(sent("goods_get2_req").size(), 1u);  // gold: one wallet refetch for the three
  ns_popup::popup* result = mgr().get_item(index::REWARD_TAKE_RESULT_SINGLE);
  ASSERT_NE(result, nullptr);
  EXPECT_NE(result->owner()->find_child("txt_count")->get_component<engine::text>()->get_text().find("600"),
            std::string::npos);
  EXPECT_FALSE(part()->btn_take_all()->owner()->active_self());
}

TEST_F(message_box, bad_rows_are_skipped_and_cut_lists_change_nothing) {
  ns_message_box::message_box_connect_mgr& connect = ns_message_box::message_box_connect_mgr::instance();
  const lib_network::packet rows = {"0",  "1", "5", "0", "0", "0", "10",   // kept
                                    "5",  "0", "0", "0", "10",             // a number already held
                                    "6",  "0", "-1", "0", "10",            // no reward type
                                    "7",  "0", "0", "0", "0",              // no amount
                                    "x",  "0", "0", "0", "10",             // unparsable number
                                    "end"};
  connect.onMessageGetAns(&rows);
  EXPECT_EQ(store().index_list(), std::vector<int32_t>{5});
  const lib_network::packet cut = {"0", "1", "8", "0", "0", "0", "10"};
  connect.onMessageGetAns(&cut);
  EXPECT_EQ(store().index_list(), std::vector<int32_t>{5});
  const lib_network::packet texts_cut = {"0", "1", "0", "hello"};
  connect.onMessageTextGetAns(&texts_cut);
  EXPECT_EQ(ns_message_box::message_box_text_info_mgr::instance().get_text(0), "");
  const lib_network::packet counts = {"0", "1", "4", "9", "end"};
  connect.onCountGetAns(&counts);
  EXPECT_EQ(store().alarm_count(), 9);  // the last row stands
  const lib_network::packet empty = {};
  connect.onCountGetAns(&empty);
  EXPECT_EQ(store().alarm_count(), 9);
  drain();
}

}  // namespace
