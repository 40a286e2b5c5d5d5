/*
 * Drives the reward popups through the popup manager: the overview, the two take-result popups and
 * the host that loads their pictures. A case asks for a popup, steps some frames until it is up,
 * then finds its widgets by name and reads their texts and active flags. Links, guild mode and
 * goods counts are shared by the whole process, so the fixture resets them around each case.
 * Expected words come from the small language table, and owned counts from what the case stores in
 * goods_mgr.
 */
#include <string>
#include <utility>

#include "engine/ui_button.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/test_content_dir.h"
#include "goods/goods_mgr.h"
#include "goods/reward_mgr.h"
#include "goods/reward_overview.h"
#include "goods/reward_overview_links.h"
#include "goods/reward_pic.h"
#include "goods/reward_take_result.h"
#include "goods/reward_templates.h"
#include "goods/util_overview.h"
#include "engine/ui_rect_mask.h"
#include "support/tap.h"
#include "support/text_place.h"
#include "ui/popup_place.h"
#include "ui/popup_test_support.h"

namespace ns_reward {
namespace {

using r = reward_enum;
using popup_test::index;
using row_type = reward_enum::take_info_type;

// The {0} of INGREDIENT_HAVE takes the owned count with digit grouping: 1200 reads "Have 1,200".
constexpr const char* LANG = R"({"infos":[
  {"i":"SOUL_STONE","s":"Soul"},{"i":"INGREDIENT_HAVE","s":"Have {0}"},{"i":"TAKEN","s":"Taken"},
  {"i":"SOUL_STONE_INVEN_HELP","s":"Soul help"},{"i":"GOLD","s":"Gold"},
  {"i":"MESSAGE_BOX_REWARD_HELP","s":"Sent to your mailbox."}]})";

class reward_overview_test : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    content_.write("lang/lang_eng", LANG);
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    // Both sets of templates have to be registered before a case shows its first popup or picture.
    register_reward_pic_templates();
    register_reward_popup_templates();
    // The take-result case expects "Have 0" before it stores anything, which holds only from an
    // empty store.
    ns_goods::goods_mgr::instance().reset_goods();
  }
  void TearDown() override {
    // Some cases register lambdas that capture their locals by reference. Those locals are gone
    // once the test body ends, so the entries are emptied first, before the rest of the teardown.
    reward_overview_links::instance() = {};
    game_info_mgr::instance().set_is_guild_mode(false);
    ns_goods::goods_mgr::instance().reset_goods();
    popup_fixture::TearDown();
  }
  template <class P>
  P* shown(index in_index) {
    // A popup is not up in the frame that asks for it, so three steps run before the lookup. The
    // cast gives null when the popup is of another class.
    step(3);
    return dynamic_cast<P*>(mgr().get_item(in_index));
  }
  static std::string text(const ns_popup::popup* in_popup, const char* in_name) {
    // The name must belong to a child that carries a text; a wrong name ends in a null
    // dereference, not in a failed check.
    return in_popup->owner()->find_child(in_name)->get_component<engine::text>()->get_text();
  }
  static bool active(const ns_popup::popup* in_popup, const char* in_name) {
    // Reads the child's own flag, so a hidden parent does not change the answer.
    return in_popup->owner()->find_child(in_name)->active_self();
  }
  overview::reward_overview* open_overview(int32_t in_type, int32_t in_index) {
    EXPECT_TRUE(util_overview().show_overview(in_type, in_index, 1, true));
    return shown<overview::reward_overview>(index::REWARD_OVERVIEW);
  }
  static std::vector<row_type> rows(overview::reward_overview* in_popup) {
    std::vector<row_type> kinds;
    auto* panel = in_popup->owner()->find_child("take_info")->get_component<overview::take_info>();
    // Keeps the order of the panel, so cases can compare both the kinds and their sequence.
    for (const auto& item : panel->items()) kinds.push_back(item->take_info_type());
    return kinds;
  }

  test_content_dir content_;
};

TEST_F(reward_overview_test, kinds_without_an_overview_open_nothing) {
  for (const int32_t type : std::initializer_list<int32_t>{r::HERO, r::SOLDIER, r::CARD, r::COLLECTION, r::DUNGEON_KEY, 8})
    EXPECT_FALSE(util_overview().show_overview(type, 1, 1, true)) << type;
  // Owners' overviews go through their links.
  int asked = -1;
  // The link receives the index, not the type, and its true becomes the result of show_overview().
  // Starting from -1, asked would show a link that was not called.
  reward_overview_links::instance().show_equipment = [&asked](int32_t i) { asked = i; return true; };
  EXPECT_TRUE(util_overview().show_overview(r::EQUIPMENT, 7, 1, true));
  EXPECT_EQ(asked, 7);
}

TEST_F(reward_overview_test, the_soul_stone_overview_lists_where_to_obtain_it) {
  // The count is read when the popup fills, so it has to be stored before the overview opens.
  ASSERT_TRUE(ns_goods::goods_mgr::instance().set_goods(r::SOUL_STONE, 1, 1200));
  overview::reward_overview* popup = open_overview(r::SOUL_STONE, 1);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(text(popup, "txt_name"), "<Soul>");
  EXPECT_EQ(text(popup, "txt_count"), "Have 1,200");
  EXPECT_EQ(text(popup, "txt_desc"), "Soul help");
  EXPECT_EQ(rows(popup), (std::vector<row_type>{row_type::PVP_BASIC, row_type::GUILD_BATTLE}));
  EXPECT_TRUE(active(popup, "take_info"));

  // The rows depend on the index within one kind: soul stone 1 has two, 0 has one and 4 has none,
  // and with none the panel is hidden. The popup is asked for again without hiding it first.
  popup = open_overview(r::SOUL_STONE, 0);
  EXPECT_EQ(rows(popup), (std::vector<row_type>{row_type::PVP_BASIC}));
  popup = open_overview(r::SOUL_STONE, 4);
  EXPECT_TRUE(rows(popup).empty());
  EXPECT_FALSE(active(popup, "take_info"));

  // The picture arrives with the asynchronous load, under its anchor.
  step(5);
  ASSERT_NE(popup->picture().pic(), nullptr);
  EXPECT_NE(dynamic_cast<pic_reward_soul_stone*>(popup->picture().pic()), nullptr);
}

TEST_F(reward_overview_test, parameters_of_the_wrong_type_or_count_are_refused) {
  // In turn: too few parameters, a string where a number belongs, a negative index, a number where
  // a reward belongs, and a single reward where a list belongs. Values travel as std::any, which
  // keeps their exact type, so the numbers are spelled as int32_t to leave only the intended
  // mistake in each row.
  const std::vector<std::pair<index, std::vector<std::any>>> refused = {
      {index::REWARD_OVERVIEW, {int32_t{r::SOUL_STONE}, int32_t{1}}},
      {index::REWARD_OVERVIEW, {std::string("24"), int32_t{1}, true}},
      {index::REWARD_OVERVIEW, {int32_t{r::SOUL_STONE}, int32_t{-1}, true}},
      {index::REWARD_TAKE_RESULT_SINGLE, {int32_t{5}, false}},
      {index::REWARD_TAKE_RESULT, {std::make_shared<reward_data>(r::GOODS, 0, 1), false}},
  };
  for (const auto& [popup, params] : refused) {
    show(popup, params);
    step(3);
    EXPECT_FALSE(mgr().is_show(popup)) << static_cast<int>(popup) << " with " << params.size();
  }
}

TEST_F(reward_overview_test, rows_move_through_their_links_and_close_the_overview) {
  int opened = 0;
  // Counts the call and answers true in one expression, the sign that the target opened.
  reward_overview_links::instance().show_equipment_disassemble = [&opened](int32_t) { return ++opened > 0; };
  open_overview(r::EQUIPMENT_INGREDIENT, 2);
  overview::reward_overview* popup = shown<overview::reward_overview>(index::REWARD_OVERVIEW);
  auto* panel = popup->owner()->find_child("take_info")->get_component<overview::take_info>();
  ASSERT_EQ(panel->items().size(), 1u);
  panel->items()[0]->onClick();
  EXPECT_EQ(opened, 1);
  // Closing takes frames as well, so the check waits before it looks.
  step(20);
  EXPECT_FALSE(mgr().is_show(index::REWARD_OVERVIEW));

  // A guild battle row does nothing in guild mode.
  int guild_asked = 0;
  reward_overview_links::instance().guild_enable = [&guild_asked](int32_t) { return ++guild_asked > 0; };
  game_info_mgr::instance().set_is_guild_mode(true);
  popup = open_overview(r::SOUL_STONE, 1);
  panel = popup->owner()->find_child("take_info")->get_component<overview::take_info>();
  // Row 1 of soul stone 1 is the guild battle, after the basic PVP row. In guild mode the click
  // must neither reach the link nor close the overview.
  panel->items()[1]->onClick();
  EXPECT_EQ(guild_asked, 0);
  EXPECT_TRUE(mgr().is_show(index::REWARD_OVERVIEW));
}

TEST_F(reward_overview_test, take_results_pick_the_single_or_the_list_popup) {
  auto one = std::make_shared<reward_data_list>();
  one->add_item(r::SOUL_STONE, 0, 3);
  ASSERT_TRUE(reward_mgr::instance().show_take_result_popup(one, false));
  auto* single = shown<take_result::reward_take_result_single>(index::REWARD_TAKE_RESULT_SINGLE);
  ASSERT_NE(single, nullptr);
  // The taken 3 comes from the reward and the owned 0 from the store: showing a result adds
  // nothing to goods_mgr.
  EXPECT_EQ(text(single, "txt_count"), "Taken : 3\nHave 0");
  EXPECT_FALSE(active(single, "txt_help"));
  // The owned count follows later answers.
  ASSERT_TRUE(ns_goods::goods_mgr::instance().set_goods(r::SOUL_STONE, 0, 3));
  // After the refresh event the owned line follows the store, while the taken amount stays as it
  // was given.
  game_event_mgr::instance().dispatch_goods_refresh();
  EXPECT_EQ(text(single, "txt_count"), "Taken : 3\nHave 3");
  mgr().hide(index::REWARD_TAKE_RESULT_SINGLE, false);
  step(3);

  // An empty take shows nothing, unless it went to the mailbox, which the list says.
  EXPECT_FALSE(reward_mgr::instance().show_take_result_popup(std::make_shared<reward_data_list>(), false));
  step(3);
  EXPECT_FALSE(mgr().is_show(index::REWARD_TAKE_RESULT));
  ASSERT_TRUE(reward_mgr::instance().show_take_result_popup(std::make_shared<reward_data_list>(), true));
  auto* list = shown<take_result::reward_take_result>(index::REWARD_TAKE_RESULT);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->row_count(), 0);
  EXPECT_TRUE(active(list, "txt_help"));
  EXPECT_EQ(text(list, "txt_help"), "Sent to your mailbox.");
}

// Any number of rewards: the list shows what fits inside its view, on the
// opaque panel, and scrolls to the rest.
TEST_F(reward_overview_test, a_take_of_many_rewards_lists_them_all_in_a_scrolling_view) {
  // The boxes below are measured on the screen, so it gets a known size first.
  make_tappable_screen({1280.0f, 720.0f});
  auto many = std::make_shared<reward_data_list>();
  constexpr int COUNT = 14;
  // Distinct indexes keep the list from merging rows, and amounts start at 1 because add_item()
  // refuses 0. The 14 adds therefore leave 14 rows.
  for (int i = 0; i < COUNT; ++i) many->add_item(r::SOUL_STONE, i, i + 1);
  ASSERT_TRUE(reward_mgr::instance().show_take_result_popup(many, false));
  auto* result = shown<take_result::reward_take_result>(index::REWARD_TAKE_RESULT);
  ASSERT_NE(result, nullptr);
  step(30);  // past the fade in
  EXPECT_EQ(result->row_count(), COUNT);
  const engine::game_object* panel = result->owner()->find_child(ns_popup::PANEL_NAME);
  EXPECT_EQ(panel->get_component<engine::image>()->alpha(), 1.0f);
  take_result::list* rows = result->rows();
  ASSERT_NE(rows, nullptr);
  test_support::screen_box view, panel_box;
  ASSERT_TRUE(test_support::screen_box_of(*rows->owner(), view));
  ASSERT_TRUE(test_support::screen_box_of(*panel, panel_box));
  EXPECT_TRUE(view.left >= panel_box.left && view.right <= panel_box.right && view.bottom >= panel_box.bottom &&
              view.top <= panel_box.top);
  // The rows in view: inside it, each in its own place, the first at the top left.
  const auto in_view = [&] {
    std::vector<test_support::screen_box> boxes;
    // A child counts when it is active, is a reward row and lies between the top and bottom of the
    // view. The half unit of slack keeps float rounding from dropping a row that sits on the edge.
    for (const engine::game_object* row : rows->owner()->children()) {
      test_support::screen_box box;
      if (row->active_in_hierarchy() && row->get_component<take_result::item>() && test_support::screen_box_of(*row, box) &&
          box.bottom >= view.bottom - 0.5f && box.top <= view.top + 0.5f)
        boxes.push_back(box);
    }
    return boxes;
  };
  const auto first = in_view();
  // 12 of the 14 rows fit, which leaves two to reach by scrolling.
  ASSERT_EQ(first.size(), 12u);
  // Starting j after i compares each pair once, 66 pairs for 12 rows, and no row with itself.
  for (size_t i = 0; i < first.size(); ++i)
    for (size_t j = i + 1; j < first.size(); ++j) EXPECT_FALSE(test_support::boxes_overlap(first[i], first[j], 1.0f));
  test_support::screen_box top_left;
  ASSERT_TRUE(test_support::screen_box_of(*rows->GetItemType(0)->owner(), top_left));
  EXPECT_NEAR(top_left.left, view.left, 1.0f);
  EXPECT_NEAR(top_left.top, view.top, 1.0f);
  // The rows past the view wait below it, inside the list's mask, for a scroll.
  EXPECT_TRUE(rows->get_component<engine::rect_mask>() != nullptr);
  // Without scrolling the last two rows could not be reached.
  EXPECT_TRUE(rows->is_scroll_enable());
}

TEST_F(reward_overview_test, the_close_button_closes_either_take_result) {
  auto two = std::make_shared<reward_data_list>();
  two->add_item(r::SOUL_STONE, 0, 3);
  two->add_item(r::SOUL_STONE, 1, 1);
  auto one = std::make_shared<reward_data_list>();
  one->add_item(r::SOUL_STONE, 0, 2);
  // Two rewards open the list popup and one opens the single popup, so the loop presses both close
  // buttons.
  for (const auto& [rewards, which] :
       {std::pair{two, index::REWARD_TAKE_RESULT}, std::pair{one, index::REWARD_TAKE_RESULT_SINGLE}}) {
    ASSERT_TRUE(reward_mgr::instance().show_take_result_popup(rewards, false));
    ns_popup::popup* result = shown<ns_popup::popup>(which);
    ASSERT_NE(result, nullptr);
    step(30);  // past the fade in
    ASSERT_EQ(result->owner()->find_child("btn_close")->get_component<engine::button>()->click(), 1);
    step(30);
    EXPECT_FALSE(mgr().is_show(which));
  }
}

TEST_F(reward_overview_test, a_single_result_by_mail_keeps_its_count) {
  // This overload takes one reward directly, without a list around it.
  ASSERT_TRUE(reward_mgr::instance().show_take_result_popup(std::make_shared<reward_data>(r::SOUL_STONE, 0, 2), true));
  auto* single = shown<take_result::reward_take_result_single>(index::REWARD_TAKE_RESULT_SINGLE);
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(text(single, "txt_count"), "Taken : 2");
  ASSERT_TRUE(ns_goods::goods_mgr::instance().set_goods(r::SOUL_STONE, 0, 9));
  // Storing 9 and sending the refresh would add "Have 9" if a mailed result followed the store.
  // The text must keep only the taken amount.
  game_event_mgr::instance().dispatch_goods_refresh();
  EXPECT_EQ(text(single, "txt_count"), "Taken : 2");
  EXPECT_TRUE(active(single, "txt_help"));
  EXPECT_EQ(text(single, "txt_help"), "Sent to your mailbox.");
}

TEST_F(reward_overview_test, a_single_result_of_a_kind_no_store_counts_shows_no_owned_line) {
  ASSERT_TRUE(reward_mgr::instance().show_take_result_popup(std::make_shared<reward_data>(r::REWARD_BOX, 0, 1), false));
  auto* single = shown<take_result::reward_take_result_single>(index::REWARD_TAKE_RESULT_SINGLE);
  ASSERT_NE(single, nullptr);
  // A soul stone with nothing stored reads "Have 0"; a reward box has no such count, so the whole
  // line is left out.
  EXPECT_EQ(text(single, "txt_count"), "Taken : 1");
}

TEST_F(reward_overview_test, a_picture_that_arrives_after_its_host_is_gone_does_nothing) {
  engine::game_object* host_obj = engine::create_object("host");
  auto* host = host_obj->add_component<engine::image>();
  {
    // show() only starts the load. The block ends before the picture arrives, so the host of the
    // pending load is already destroyed when the steps below run.
    pic_host pictures;
    ASSERT_TRUE(pictures.show(host, {}, std::make_shared<reward_data>(r::GOODS, 0, 5), true, true));
  }
  step(5);
  EXPECT_EQ(host_obj->child_count(), 0);

  // The same call with a host that stays alive does bring the picture. Without this half, the
  // check above would also pass if nothing ever loaded.
  pic_host kept;
  ASSERT_TRUE(kept.show(host, {}, std::make_shared<reward_data>(r::GOODS, 0, 5), true, true));
  step(5);
  ASSERT_NE(kept.pic(), nullptr);
  EXPECT_EQ(kept.pic()->get_game_obj()->find_child("txt")->get_component<engine::text>()->get_text(), "x5");
}

}  // namespace
}  // namespace ns_reward
