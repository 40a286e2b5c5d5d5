// The hero pick popups (choose-your-hero list and overview, ten-pick result) over the small hero table of the hero
// fixture (heroes 0-7 and 31; 2 and 5 not pickable).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/timer.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_rect_transform.h"
#include "goods/counted_stores.h"
#include "hero_screens/hero_pick_free.h"
#include "hero_screens/hero_pick_links.h"
#include "hero_screens/hero_pick_multi_result.h"
#include "hero_screens/hero_screens_test_fixture.h"
#include "hero_screens/hero_select_popups.h"
#include "heroes/hero_links.h"
#include "heroes/hero_mgr.h"
#include "ui/popup_templates.h"

namespace {

using idx = popup_test::index;
using ns_unit::hero::hero_enum;
using pick_type = ns_unit::hero::hero_enum::pick_type;
namespace sl = ns_hero_ui::select_list;
namespace so = ns_hero_ui::select_overview;

// Opens the list through the hero manager as the game does, and finds rows and cells by hero index
// so that tests need not know their positions.
class hero_select : public hero_screens_test::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    // Written to the same path as the base fixture's table, with just the texts the confirmation
    // needs. NAME_WITH_JOB uses the second value alone, which leaves the plain hero name in the
    // question.
    content_.write("lang/lang_eng", R"({"infos":[{"i":"HERO_NAME_3","s":"Matilda"},{"i":"NAME_WITH_JOB","s":"{1}"},)"
                                    R"({"i":"PICK_FREE_CONFIRM","s":"Pick {0}?"},{"i":"PICK","s":"Pick"}]})");
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    table().dispose();  // the rows take their names when loaded
    ASSERT_EQ(table().load_data(), 1);
  }
  // The frames give the popup time to load. The result is null when the popup was refused.
  sl::hero_select_list* open_list(pick_type in_kind, bool in_is_free) {
    heroes().show_select_list(in_kind, in_is_free);
    step(30);
    return dynamic_cast<sl::hero_select_list*>(mgr().get_item(idx::HERO_SELECT_LIST));
  }
  // Reads the rows and not the cells, so heroes scrolled out of view are included.
  static std::vector<int32_t> listed(const sl::list* in_list) {
    std::vector<int32_t> out;
    for (int i = 0; i < in_list->data_count(); ++i) out.push_back(in_list->GetDataType(i)->hero_index());
    return out;
  }
  // Null when the hero is not listed.
  static sl::item* cell_of(const sl::list* in_list, int32_t in_hero) {
    for (int i = 0; i < in_list->data_count(); ++i)
      if (in_list->GetDataType(i)->hero_index() == in_hero)
        return in_list->get_item_using_data(in_list->GetDataType(i).get());
    return nullptr;
  }
};

// Of heroes 0-7 and 31, 2 and 5 cannot be picked. With 3 owned, six remain for SELECT_NOT_HAVE and
// seven for SELECT.
TEST_F(hero_select, the_list_leaves_out_owned_heroes_only_for_a_pick_of_heroes_not_owned) {
  own(hero_enum::MATILDA, 10, 1);
  sl::hero_select_list* popup = open_list(pick_type::SELECT_NOT_HAVE, false);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(listed(popup->grid()), (std::vector<int32_t>{0, 1, 4, 6, 7, 31}));
  popup = open_list(pick_type::SELECT, true);
  EXPECT_EQ(listed(popup->grid()), (std::vector<int32_t>{0, 1, 3, 4, 6, 7, 31}));
  // The open list is hidden first, so that the null below means a refusal and is not confused with
  // the popup left from before.
  mgr().hide(idx::HERO_SELECT_LIST, false);
  step(5);
  EXPECT_EQ(open_list(pick_type::NORMAL, false), nullptr);
}

// Follows the whole path from a tapped cell over the overview and the confirmation to the event.
TEST_F(hero_select, a_confirmed_pick_raises_the_pick_and_closes_both_popups) {
  sl::hero_select_list* list = open_list(pick_type::SELECT, true);
  ASSERT_NE(list, nullptr);
  // Stays empty until the event is raised, so the comparison at the end also proves that it was.
  std::vector<int32_t> picked;
  auto listener = heroes().event_pick.connect([&](hero_enum::index in_hero, pick_type in_kind, bool in_is_free) {
    picked = {static_cast<int32_t>(in_hero), static_cast<int32_t>(in_kind), in_is_free ? 1 : 0};
  });
  cell_of(list->grid(), 3)->onClick();
  step(30);
  auto* overview = dynamic_cast<so::hero_select_overview*>(mgr().get_item(idx::HERO_SELECT_OVERVIEW));
  ASSERT_NE(overview, nullptr);
  EXPECT_EQ(overview->hero_index(), 3);
  // SELECT leads to the common confirm popup, whose text and button are checked next.
  overview->onPickClick();
  step(30);
  EXPECT_EQ(confirm_desc(), "Pick <color=#FF0000>Matilda</color>?");
  click(idx::COMMON_CONFIRM_POPUP, "btn_confirm");
  step(30);
  EXPECT_EQ(picked, (std::vector<int32_t>{3, static_cast<int32_t>(pick_type::SELECT), 1}));
  EXPECT_FALSE(mgr().is_show(idx::HERO_SELECT_OVERVIEW));
  EXPECT_FALSE(mgr().is_show(idx::HERO_SELECT_LIST));
}

// Each entry breaks one condition: the kind, the hero, then the number of parameters, two where
// three are needed. The size in the message tells just the last case from the others.
TEST_F(hero_select, the_overview_refuses_the_normal_pick_and_a_missing_hero) {
  const std::vector<std::vector<std::any>> refused = {
      {3, pick_type::NORMAL, false}, {-1, pick_type::SELECT, false}, {3, pick_type::SELECT}};
  for (const auto& params : refused) {
    mgr().show_using_params(idx::HERO_SELECT_OVERVIEW, params);
    step(30);
    EXPECT_FALSE(mgr().is_show(idx::HERO_SELECT_OVERVIEW)) << params.size();
  }
}

}  // namespace

namespace {

namespace pm = ns_hero_ui::pick_multi_result;

// Adds what the ten-pick result needs: a shop row with a price, and a plain popup that shows
// whether a hero's overview was opened.
class hero_pick_result : public hero_select {
 protected:
  void SetUp() override {
    hero_select::SetUp();
    // Row 5 alone is reported as existing; the goods and the cost are written for whatever row is
    // asked.
    ns_unit::hero::hero_links::instance().shop_row = [](int32_t in_row, int32_t& out_goods, int32_t& out_cost) {
      out_goods = 3;
      out_cost = 2700;
      return in_row == 5;
    };
    // The overview is registered with an empty test popup, as the tests ask just whether it is
    // shown.
    engine::register_template("prefab/popup/hero/hero_overview", [](engine::game_object& in_root) {
      ns_popup::build_popup_root(in_root);
      in_root.add_component<popup_test::test_popup>();
    });
  }
  // The hooks live in shared objects, so they are cleared before the base fixture is taken down.
  void TearDown() override {
    ns_unit::hero::hero_links::instance().shop_row = nullptr;
    ns_hero_ui::hero_pick_links::instance().reset_to_defaults();
    hero_select::TearDown();
  }
  pm::hero_pick_multi_result* open(std::vector<hero_enum::index> in_heroes) {
    heroes().show_pick_multi_result(in_heroes);
    step(30);
    return dynamic_cast<pm::hero_pick_multi_result*>(mgr().get_item(idx::HERO_PICK_MULTI_RESULT));
  }
};

// The input 3, 7, 3 keeps both threes. Cell 1 holds hero 7, which is not owned, and opens nothing;
// cell 2 holds hero 3 and opens the overview.
TEST_F(hero_pick_result, cells_keep_order_and_duplicates_and_only_owned_heroes_open_their_overview) {
  own(hero_enum::MATILDA, 12, 1);
  pm::hero_pick_multi_result* popup = open({hero_enum::MATILDA, static_cast<hero_enum::index>(7), hero_enum::MATILDA});
  ASSERT_NE(popup, nullptr);
  std::vector<int32_t> cells;
  for (int i = 0; i < popup->grid()->data_count(); ++i) cells.push_back(popup->grid()->GetDataType(i)->hero_index());
  EXPECT_EQ(cells, (std::vector<int32_t>{3, 7, 3}));
  // The price comes from the shop row hook, 2700, shown with a thousands separator.
  EXPECT_EQ(label(popup->owner(), "btn_pick/txt"), "2,700");
  popup->grid()->GetItemType(1)->onClick();
  step(30);
  EXPECT_FALSE(mgr().is_show(idx::HERO_OVERVIEW));
  popup->grid()->GetItemType(2)->onClick();
  step(30);
  EXPECT_TRUE(mgr().is_show(idx::HERO_OVERVIEW));
  mgr().hide(idx::HERO_OVERVIEW, false);

  // Without the ten-pick row the popup is refused.
  mgr().hide(idx::HERO_PICK_MULTI_RESULT, false);
  // The frames let the hidden popup go, so the null that follows stems from the missing shop row.
  step(5);
  ns_unit::hero::hero_links::instance().shop_row = nullptr;
  EXPECT_EQ(open({hero_enum::MATILDA}), nullptr);
}

// Tells presses apart by what the confirm hook records: each accepted press adds two numbers, a
// dropped one none.
TEST_F(hero_pick_result, pick_again_waits_its_delay_and_ignores_a_second_press_meanwhile) {
  pm::hero_pick_multi_result* popup = open({hero_enum::MATILDA});
  ASSERT_NE(popup, nullptr);
  popup->onPickClick();  // without the pick shop nothing happens
  EXPECT_FALSE(ns_timer::timer::instance()->is_exist(ns_timer::timer_enum::PICK_DELAY));

  std::vector<int32_t> asked;
  ns_hero_ui::hero_pick_links::instance().pick_confirm = [&](int32_t in_row, int32_t in_sub,
                                                             std::function<void()> in_on_confirm) {
    asked.push_back(in_row);
    asked.push_back(in_sub);
    // Confirming inside the call starts the delay before the second press comes.
    in_on_confirm();
    return true;
  };
  popup->onPickClick();
  popup->onPickClick();
  // Two presses leave one pair: row 5 from the shop hook and -1.
  EXPECT_EQ(asked, (std::vector<int32_t>{5, -1}));
  EXPECT_TRUE(ns_timer::timer::instance()->is_exist(ns_timer::timer_enum::PICK_DELAY));
  // After these frames the delay is over, so the next press is accepted and the record grows from
  // two numbers to four.
  step(60);
  EXPECT_FALSE(ns_timer::timer::instance()->is_exist(ns_timer::timer_enum::PICK_DELAY));
  popup->onPickClick();
  EXPECT_EQ(asked.size(), 4u);
}

}  // namespace

namespace {

// The pick shop's free contents stood in by a template per kind, each with a
// pick button.
class hero_pick_free_popup : public hero_select {
 protected:
  // Kinds 0 and 2 get contents of their own and other kinds get no template, which the refusal
  // test relies on.
  void SetUp() override {
    hero_select::SetUp();
    for (const char* path : {"test/free_normal", "test/free_select"})
      engine::register_template(path, [](engine::game_object& in_root) {
        in_root.add_component<engine::rect_transform>();
        engine::create_object("btn_pick", &in_root)->add_component<engine::rect_transform>();
      });
    auto& links = ns_hero_ui::hero_pick_links::instance();
    links.free_contents_template = [](int32_t in_kind) {
      return in_kind == 0 ? std::string("test/free_normal") : in_kind == 2 ? std::string("test/free_select") : "";
    };
    // Accepts the contents and counts the calls, so a test can tell kept contents from ones made
    // again.
    links.refresh_free_contents = [this](engine::game_object&) { return ++refreshes_ > 0; };
    links.free_contents_pick_button = [](engine::game_object& in_contents) { return in_contents.find_child("btn_pick"); };
  }
  // Tickets are kept in a shared manager and would otherwise carry over into the next test.
  void TearDown() override {
    ns_hero_ui::hero_pick_links::instance().reset_to_defaults();
    ns_unit::hero::hero_free_info_mgr::instance().reset();
    hero_select::TearDown();
  }
  ns_hero_ui::hero_pick_free* open(pick_type in_kind) {
    heroes().show_pick_free(in_kind);
    step(30);
    return dynamic_cast<ns_hero_ui::hero_pick_free*>(mgr().get_item(idx::HERO_PICK_FREE));
  }
  // Without the wait the announcement would reach the popup just opened and close it, because a
  // change of the shown kind's tickets does that.
  void set_tickets(pick_type in_kind, int32_t in_count) {
    ns_unit::hero::hero_free_info_mgr::instance().set_item(static_cast<int32_t>(in_kind), in_count);
    step(2);  // its announcement goes out before the popup opens
  }
  int refreshes_ = 0;
};

// Opening NORMAL twice gives the same contents object and leaves the count at one refresh. SELECT
// then replaces the contents, and with no ticket of that kind the button is hidden.
TEST_F(hero_pick_free_popup, the_same_kind_keeps_its_contents_and_another_replaces_them) {
  set_tickets(pick_type::NORMAL, 1);
  ns_hero_ui::hero_pick_free* popup = open(pick_type::NORMAL);
  ASSERT_NE(popup, nullptr);
  engine::game_object* first = popup->contents();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->sibling_index(), 0);
  EXPECT_TRUE(popup->pick_button()->active_self());
  EXPECT_EQ(open(pick_type::NORMAL)->contents(), first);
  EXPECT_EQ(refreshes_, 1);
  // No ticket of the select kind: its pick button is hidden.
  popup = open(pick_type::SELECT);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->shown_pick_type(), pick_type::SELECT);
  EXPECT_FALSE(popup->pick_button()->active_self());
}

// The announcement is sent without changing the count, so three tickets remain when the popup
// closes. One for SELECT comes first and shows that other kinds leave it open.
TEST_F(hero_pick_free_popup, a_change_of_the_shown_kinds_tickets_closes_it_even_with_tickets_left) {
  set_tickets(pick_type::NORMAL, 3);
  ASSERT_NE(open(pick_type::NORMAL), nullptr);
  heroes().dispatch_refresh_free(pick_type::SELECT);
  step(30);
  EXPECT_TRUE(mgr().is_show(idx::HERO_PICK_FREE));
  heroes().dispatch_refresh_free(pick_type::NORMAL);
  step(30);
  EXPECT_FALSE(mgr().is_show(idx::HERO_PICK_FREE));
}

// The three causes are tried in turn: no template for the kind, contents that cannot be shown, and
// no hooks at all after the reset. Every attempt is refused, so no popup is left to disturb the
// next.
TEST_F(hero_pick_free_popup, refused_without_the_pick_shop_a_template_or_showable_contents) {
  EXPECT_EQ(open(pick_type::SELECT_NOT_HAVE), nullptr);  // no template for the kind
  ns_hero_ui::hero_pick_links::instance().refresh_free_contents = [](engine::game_object&) { return false; };
  EXPECT_EQ(open(pick_type::NORMAL), nullptr);
  ns_hero_ui::hero_pick_links::instance().reset_to_defaults();
  EXPECT_EQ(open(pick_type::NORMAL), nullptr);
}

}  // namespace
