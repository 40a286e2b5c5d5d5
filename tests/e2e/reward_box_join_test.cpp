// A reward box opened with a key in the composed client against the
// devserver, as a person does it: the map HUD's warehouse button, the box in
// the warehouse's list, the open button of its overview and the confirm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composed_client_fixture.h"
#include "items/warehouse_reward_box_inven.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;
using field = devserver::form_field;
using box_row = ns_warehouse::manage::reward_box_inven::item;

class reward_box_join : public e2e_support::composed_client_test {
 protected:
  static bool is_show(index in_index) { return ns_popup::popup_mgr::instance().is_show(in_index); }
  // The warehouse's row of the box in that slot, once listed.
  static const engine::game_object* row_of(int32_t in_slot) {
    ns_popup::popup* warehouse = ns_popup::popup_mgr::instance().get_item(index::WAREHOUSE_MANAGE);
    if (warehouse == nullptr) return nullptr;
    for (const auto* row : warehouse->owner()->get_components_in_children<box_row>(false))
      if (row->data() && row->data()->inventory_index() == in_slot) return row->owner();
    return nullptr;
  }
  // The names of the requests sent from the given count on, without the session's own debug log.
  std::vector<std::string> sent_since(size_t in_from) const {
    std::vector<std::string> names;
    const auto all = server_->requests();
    for (size_t i = in_from; i < all.size(); ++i)
      if (all[i].name != "debug_log_req") names.push_back(all[i].name);
    return names;
  }
  std::vector<field> form_of(const std::string& in_name) const {
    const auto sent = server_->requests_named(in_name);
    return sent.empty() ? std::vector<field>{} : sent.back().fields;
  }
};

TEST_F(reward_box_join, a_key_opening_takes_the_prize_then_cleans_lists_and_fetches_the_keys) {
  // The player holds one D key; slot 1 holds a D box with 500 s to go.
  ASSERT_TRUE(script_basic_info("|12|2|3|21|0|1|end|", "|12|0|1|12|2|3|21|0|1|end|"));
  // The server holds the key too; its own box in slot 1 stands for the D box.
  ASSERT_TRUE(server_->apply("goods_add2_req", {{"type", "12"}, {"idx", "0"}, {"value", "1"}}));
  server_->script("reward_box_get_req", devserver::scripted_answer{.body = "0|1|1|0|500|0|end"}, "", 1);
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap_until("btn_warehouse", [] { return is_show(index::WAREHOUSE_MANAGE); }));
  ASSERT_TRUE(shown_and_settled(index::WAREHOUSE_MANAGE));
  ASSERT_TRUE(run_until([] { return row_of(1) != nullptr; }, 600));
  ASSERT_TRUE(tap_until(*row_of(1), [] { return is_show(index::REWARD_BOX_OVERVIEW_HAVE); }));
  ASSERT_TRUE(shown_and_settled(index::REWARD_BOX_OVERVIEW_HAVE));
  ASSERT_TRUE(tap(index::REWARD_BOX_OVERVIEW_HAVE, "btn_direct_open"));
  ASSERT_TRUE(shown_and_settled(index::COMMON_CONFIRM_POPUP));
  const size_t before = server_->requests().size();
  ASSERT_TRUE(tap(index::COMMON_CONFIRM_POPUP, "btn_confirm"));

  ASSERT_TRUE(run_until([&] { return !sent_since(before).empty() && sent_since(before).back() == "goods_each_get2_req"; }));
  settle(10);
  EXPECT_EQ(sent_since(before), (std::vector<std::string>{"reward_box_receive3_req", "goods_add2_req",
                                                          "reward_box_clean_req", "reward_box_get_req",
                                                          "goods_each_get2_req"}));
  EXPECT_EQ(form_of("reward_box_receive3_req"), (std::vector<field>{{"uid", KNOWN_UID},
                                                                    {"inven", "1"},
                                                                    {"is_direct", "1"},
                                                                    {"goods_type", "12"},
                                                                    {"goods_index", "0"},
                                                                    {"goods_value", "1"},
                                                                    {"db_idx", "1"}}));
  // Grade D's prizes are gold (100 to 300) or star stones (5 to 10).
  const std::vector<field> prize = form_of("goods_add2_req");
  ASSERT_GE(prize.size(), 4u);
  EXPECT_EQ(prize[1], (field{"type", "0"}));
  ASSERT_EQ(prize[2].name, "idx");
  const int value = std::stoi(prize[3].value);
  if (prize[2].value == "0") {
    EXPECT_TRUE(value >= 100 && value <= 300) << value;
  } else {
    EXPECT_EQ(prize[2].value, "1");
    EXPECT_TRUE(value >= 5 && value <= 10) << value;
  }
  EXPECT_EQ(form_of("goods_each_get2_req")[2], (field{"index", "-1"}));
  EXPECT_FALSE(is_show(index::REWARD_BOX_OVERVIEW_HAVE));
  // No step of the chain took the server error path.
  const auto all = server_->requests();
  for (size_t i = before; i < all.size(); ++i) EXPECT_NE(all[i].name, "debug_log_req");
}

}  // namespace
