// The coupon panels against the devserver: saving and removing types and
// rewards, the kept coupon type position across reloads, and generation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/op_tool/coupon_generate.h"
#include "tools/op_tool/coupon_reward.h"
#include "tools/op_tool/coupon_type.h"
#include "tools/op_tool/op_tool_test_support.h"
#include "ui/outside_text.h"

namespace ns_op_tool {
namespace {

using coupon::coupon_type::part_coupon_type;
using coupon::part_generate;
using coupon::reward::part_reward;
using test_support::keys;
using test_support::value;

// Each test starts on the coupon tab with the types loaded, so that first coupon_type_get_req
// already counts in what sent() returns.
class coupon_panels : public test_support::op_tool_scene_fixture {
 protected:
  void SetUp() override {
    op_tool_scene_fixture::SetUp();
    click("tab/item_coupon");
    // Lets the queued answers arrive; the rows exist only after that.
    drain();
  }
  part_coupon_type* types() { return part<part_coupon_type>("coupon/coupon_type"); }
  // at() throws if the row is missing. A reload destroys the rows, so a row has to be fetched
  // again after one.
  engine::game_object* type_row(size_t in_index) { return types()->get_list()->items().at(in_index)->owner(); }
  part_reward* rewards() { return part<part_reward>("coupon/reward"); }
  engine::game_object* reward_row(size_t in_index) { return rewards()->get_list()->items().at(in_index)->owner(); }
  void open_rewards() {
    click("coupon/tab/item_reward");
    drain();
  }
};

TEST_F(coupon_panels, a_new_type_needs_a_date_and_a_saved_one_sends_its_number_first) {
  // The two loaded types take rows 0 and 1, which puts the blank row at 2.
  ASSERT_EQ(types()->get_list()->items().size(), 2u);
  click("coupon/coupon_type/btn_add");
  engine::game_object* blank = type_row(2);
  EXPECT_EQ(dropdown_of(blank, "list_use_type")->options().at(0), "없음");
  type(blank, "input_name", "spring");
  blank->find_child("btn_update")->get_component<engine::button>()->click();
  confirm();
  drain();
  // send_add returned 0 because the date is empty. Nothing was sent and nothing reloaded, so the
  // same blank row can be completed below.
  EXPECT_TRUE(sent("coupon_type_add_req").empty());

  // The date only has to be non-empty; its text goes out exactly as typed.
  type(blank, "input_date", "2027/04/01 any form");
  blank->find_child("btn_update")->get_component<engine::button>()->click();
  confirm();
  drain();
  const auto adds = sent("coupon_type_add_req");
  ASSERT_EQ(adds.size(), 1u);
  // A new type has no number yet, so the form holds no "no" key.
  EXPECT_EQ(keys(adds[0]), (std::vector<std::string>{"name", "use_type", "date"}));
  EXPECT_EQ(value(adds[0], "date"), "2027/04/01 any form");
  EXPECT_EQ(sent("coupon_type_get_req").size(), 2u) << "the answer reloads";

  // Fetched after the reload, which destroyed the earlier rows. Position 3 is also use type 3,
  // since that dropdown has no gaps.
  engine::game_object* saved = type_row(1);
  dropdown_of(saved, "list_use_type")->set_value(3);
  saved->find_child("btn_update")->get_component<engine::button>()->click();
  confirm();
  drain();
  const auto updates = sent("coupon_type_update_req");
  ASSERT_EQ(updates.size(), 1u);
  // The number comes first, and the untouched name and date are read back from the row's inputs.
  EXPECT_EQ(updates[0], (test_support::sent_form{{"no", "2"}, {"name", "event"}, {"use_type", "3"}, {"date", "2027-06-30"}}));
}

TEST_F(coupon_panels, removing_a_blank_row_only_reloads_and_an_empty_answer_empties_the_list) {
  click("coupon/coupon_type/btn_add");
  // Scripted before the removal is confirmed, because confirming sends the reload. The answer has
  // no type records, so the old rows go and none replace them.
  script("coupon_type_get_req", "x|1|end");
  type_row(2)->find_child("btn_remove")->get_component<engine::button>()->click();
  confirm();
  drain();
  // The blank row's number is -1, so onSendDelete asks for the list instead of deleting.
  EXPECT_TRUE(sent("coupon_type_delete_req").empty());
  EXPECT_EQ(sent("coupon_type_get_req").size(), 2u);
  EXPECT_TRUE(types()->get_list()->items().empty());
}

TEST_F(coupon_panels, a_use_rule_outside_the_list_leaves_the_template_position_and_saves_that) {
  // One record: number 5, name "odd", use type 7, date 2028-01-01. The dropdown only offers 0 to
  // 3.
  script("coupon_type_get_req", "0|1|5|odd|7|2028-01-01|end");
  click("coupon/coupon_type/btn_refresh");
  drain();
  ASSERT_EQ(types()->get_list()->items().size(), 1u);
  // The lookup for 7 gives -1, so the dropdown is not moved from position 0.
  EXPECT_EQ(dropdown_of(type_row(0), "list_use_type")->value(), 0);
  type_row(0)->find_child("btn_update")->get_component<engine::button>()->click();
  confirm();
  drain();
  const auto updates = sent("coupon_type_update_req");
  ASSERT_EQ(updates.size(), 1u);
  // Saving reads the dropdown, not the loaded value, so the 7 is replaced by 0.
  EXPECT_EQ(value(updates[0], "use_type"), "0");
}

TEST_F(coupon_panels, reward_rows_filter_by_type_and_save_to_the_chosen_type) {
  open_rewards();
  engine::dropdown* coupon_types = rewards()->list_coupon_type();
  ASSERT_EQ(coupon_types->option_count(), 2);
  ASSERT_EQ(rewards()->get_list()->items().size(), 2u);  // type 1's two rewards
  engine::dropdown* kinds = dropdown_of(reward_row(0), "list_reward_type");
  // The values 0 to 25 are 26 types; type 8 has no name and is left out, which gives 25 options.
  EXPECT_EQ(kinds->option_count(), 25);
  for (int32_t type : rewards()->get_list()->items()[0]->reward_type_list()) EXPECT_NE(type, 8);

  // Another coupon type shows its rewards without a request.
  const size_t before = sent_count();
  // set_value notifies, so this runs onListCouponTypeSelect just as a choice by hand would.
  coupon_types->set_value(1);
  EXPECT_EQ(rewards()->get_list()->items().size(), 1u);
  EXPECT_EQ(sent_count(), before);

  // A new reward goes to the chosen (second) type, whatever its record says.
  click("coupon/reward/btn_add");
  // The second type has one reward in row 0, so the blank row is row 1.
  engine::game_object* blank = reward_row(1);
  // "x" is stored as -1 when the edit ends, and the refresh then writes -1 into the input.
  type(blank, "input_reward_index", "x");
  EXPECT_EQ(blank->find_child("input_reward_index")->get_component<engine::input_field>()->text(), "-1");
  blank->find_child("btn_update")->get_component<engine::button>()->click();
  confirm();
  drain();
  // An index of -1 fails the check in send_add, so the row stays and can be corrected.
  EXPECT_TRUE(sent("coupon_reward_add_req").empty());
  type(blank, "input_reward_index", "4");
  type(blank, "input_reward_value", "many");
  blank->find_child("btn_update")->get_component<engine::button>()->click();
  confirm();
  drain();
  const auto adds = sent("coupon_reward_add_req");
  ASSERT_EQ(adds.size(), 1u);
  // Type 2 comes from the dropdown although the record holds -1, reward type 0 is the blank row's
  // start value, and "many" is sent as -1 because amounts are not checked.
  EXPECT_EQ(adds[0], (test_support::sent_form{{"type", "2"}, {"reward_type", "0"}, {"reward_index", "4"},
                                               {"reward_value", "-1"}}));

  // The reload keeps the second type, and the dropdown shows it too.
  EXPECT_EQ(rewards()->select_list_type_index(), 1);
  EXPECT_EQ(coupon_types->value(), 1);
  // The answer to the add reloaded the panel, so the blank row is gone and only the loaded reward
  // of the second type is left.
  ASSERT_EQ(rewards()->get_list()->items().size(), 1u);
  reward_row(0)->find_child("btn_update")->get_component<engine::button>()->click();
  confirm();
  drain();
  const auto updates = sent("coupon_reward_update_req");
  ASSERT_EQ(updates.size(), 1u);
  // The coupon type is not among the keys: an update cannot move a reward to another type.
  EXPECT_EQ(keys(updates[0]), (std::vector<std::string>{"no", "reward_type", "reward_index", "reward_value"}));
  EXPECT_EQ(value(updates[0], "no"), "12");
}

TEST_F(coupon_panels, a_reload_with_fewer_types_than_the_kept_position_shows_no_rewards) {
  open_rewards();
  rewards()->list_coupon_type()->set_value(1);
  // Only one type comes back while position 1 is kept, so no type is found to filter by and the
  // loaded rewards stay hidden.
  script("coupon_type_get_req", "0|1|1|welcome|1|2027-12-31|end");
  click("coupon/reward/btn_refresh");
  drain();
  // The position is kept as it is, not moved back to the last type that exists.
  EXPECT_EQ(rewards()->select_list_type_index(), 1);
  EXPECT_TRUE(rewards()->get_list()->items().empty());
}

TEST_F(coupon_panels, generation_takes_counts_from_one_to_ten_thousand_and_shows_one_code_a_line) {
  // Set before the tab is opened, since opening it loads the types.
  script("coupon_type_get_req", "0|1|1|<b>bold|1|2027-12-31|end");
  click("coupon/tab/item_generate");
  drain();
  auto* gen = part<part_generate>("coupon/generate");
  ASSERT_NE(gen, nullptr);
  // The endpoint's type name is shown as plain text.
  EXPECT_EQ(dropdown_of(find("coupon/generate"), "list_coupon_type_info")->options(),
            (std::vector<std::string>{ns_ui::escape_outside_text("<b>bold")}));
  // Covers the values just outside both limits, 0 and 10001, as well as a negative count and text
  // that is no number.
  for (const char* count : {"0", "-5", "10001", "x"}) {
    type(find("coupon/generate"), "input_count", count);
    click("coupon/generate/btn_generate");
    confirm();
  }
  drain();
  EXPECT_TRUE(sent("coupon_generate_req").empty());
  // The upper limit itself is accepted. This call skips the widgets and the dialog; the lower
  // limit, 1, is tried through them below.
  EXPECT_EQ(gen->send_generate(1, 10000), 1);
  drain();
  type(find("coupon/generate"), "input_count", "1");
  click("coupon/generate/btn_generate");
  confirm();
  drain();
  const auto sends = sent("coupon_generate_req");
  ASSERT_EQ(sends.size(), 2u);
  // Entry 0 is the direct call with 10000, so the click is entry 1.
  EXPECT_EQ(sends[1], (test_support::sent_form{{"type", "1"}, {"count", "1"}}));
  // The codes are separated by line feeds, with none after the last.
  EXPECT_EQ(gen->input_coupon()->text(), "AAAA1111BBBB2222\nCCCC3333DDDD4444\nEEEE5555FFFF6666");
  // A result 1 without codes keeps the box; the reset empties it.
  script("coupon_generate_req", "0|1|end");
  gen->send_generate(1, 5);
  drain();
  EXPECT_FALSE(gen->input_coupon()->text().empty());
  click("coupon/generate/btn_reset");
  // Checked before the drain: the box is emptied by the click itself, not by a later answer.
  EXPECT_TRUE(gen->input_coupon()->text().empty());
  drain();
}

}  // namespace
}  // namespace ns_op_tool
