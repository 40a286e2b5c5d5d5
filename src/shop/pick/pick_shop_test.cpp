// The pick shop over the packaged tables: paid pick names and the
// confirmation, the odds texts, the hero and equipment entry lists, the pick
// guard and a shop closed during the pick animation; the equipment pick
// result's buttons after the tickets ran out, and the select ticket popups.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui_button.h"
#include "frame/game_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/timer.h"
#include "goods/counted_stores.h"
#include "hero_screens/hero_screen_texts.h"
#include "heroes/hero_local_data.h"
#include "heroes/hero_mgr.h"
#include "item_screens/equipment/equipment_screens_test_fixture.h"
#include "item_screens/equipment/pick_free_popups.h"
#include "item_screens/equipment/pick_results.h"
#include "item_screens/equipment/pick_screen_templates.h"
#include "item_screens/item_pick_links.h"
#include "items/equipment_data.h"
#include "items/equipment_base_data.h"
#include "items/equipment_links.h"
#include "items/equipment_tables.h"
#include "shop/pick/pick_contents.h"
#include "shop/pick/pick_equipment.h"
#include "shop/pick/pick_hero.h"
#include "shop/pick/pick_shop.h"
#include "shop/pick/pick_shop_mgr.h"
#include "shop/pick/pick_shop_templates.h"
#include "shop/shop_data.h"
#include "shop/shop_mgr.h"

namespace {

using namespace equipment_screens_test;
using ns_pick_shop::pick_shop;
using ns_pick_shop::pick_shop_mgr;
namespace pe = ns_pick_shop::pick_equipment;
namespace ph = ns_pick_shop::pick_hero;

// Ticket numbers carry the equipment type too: a ring ticket lies three above the one for all
// equipment, 13 next to 10, and likewise 3 next to 0 in the pick-again table below.
constexpr int32_t NORMAL_TICKET = 0;
constexpr int32_t ABOVE_A_TICKET = 10;
constexpr int32_t ABOVE_A_RING_TICKET = 13;
constexpr int32_t SELECT_B_RING_TICKET = 18;

// Adds the language texts, the shop table and the pick templates to the equipment screen fixture,
// and connects the item screens' links to the real shop. The links and ticket counts live in
// singletons that outlast a test, so TearDown has to put them back.
class pick_shop_test : public equipment_manage_popup {
 protected:
  void SetUp() override {
    equipment_manage_popup::SetUp();
    // A failed ASSERT in SetUp keeps the test body from running, so no test works on tables that
    // did not load.
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    ASSERT_EQ(ns_shop::local_data::instance().load_data(), 1);
    ns_pick_shop::register_pick_shop_templates();
    ns_equipment::register_pick_screen_templates();
    game_mgr::instance().reset_action_time();
    // The item screens ask for a confirmation through this link, so with it set their paid picks
    // take the same way as the shop's.
    ns_item_ui::item_pick_links::instance().pick_confirm = [](int32_t in_row, int32_t in_sub, std::function<void()> in_ok) {
      return pick_shop_mgr::instance().pick_confirm(in_row, in_sub, std::move(in_ok));
    };
    // A row the table lacks becomes nullopt, so the caller can tell "no such row" from a price.
    ns_equipment::equipment_links::instance().shop_row = [](int32_t in_row) -> std::optional<ns_equipment::shop_price> {
      const auto row = ns_shop::shop_mgr::instance().get_data(in_row);
      if (!row) return std::nullopt;
      return ns_equipment::shop_price{row->goods_type(), row->cost()};
    };
  }
  // Links and tickets are reset before the base fixture is torn down; tickets left over would show
  // up as extra free entries and badge counts in the next test.
  void TearDown() override {
    ns_item_ui::item_pick_links::instance().reset_to_defaults();
    ns_equipment::equipment_links::instance().shop_row = nullptr;
    ns_equipment::equipment_free_info_mgr::instance().reset();
    ns_unit::hero::hero_free_info_mgr::instance().reset();
    equipment_manage_popup::TearDown();
  }
  static void tickets(int32_t in_pick_type, int32_t in_count) {
    ns_equipment::equipment_free_info_mgr::instance().add_item(in_pick_type, in_count, false, false, "");
  }
  static int32_t held(int32_t in_pick_type) {
    return ns_equipment::equipment_free_info_mgr::instance().get_count(in_pick_type);
  }
  // The result of show_manage is not looked at: a shop that failed to open comes back as null from
  // the cast, and the tests check for that. The 60 steps give the popup time to come up.
  pick_shop* open_shop(pick_shop::type in_tab) {
    pick_shop_mgr::instance().show_manage(in_tab);
    step(60);
    return dynamic_cast<pick_shop*>(mgr().get_item(index::PICK_SHOP));
  }
  static ns_pick_shop::entry_list* list_of(pick_shop* in_shop, const char* in_part) {
    return part<ns_pick_shop::entry_list>(in_shop, std::string("contents/") + in_part + "/list");
  }
  // Reduces a list to pairs of kind and equipment type, which can be compared in one go with the
  // order included. A null list gives no pairs, so a missing panel fails the comparison instead of
  // crashing.
  static std::vector<std::pair<int32_t, int32_t>> entries(const ns_pick_shop::entry_list* in_list) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int i = 0; in_list && i < in_list->data_count(); ++i)
      out.emplace_back(in_list->GetDataType(i)->type(), in_list->GetDataType(i)->equipment_type());
    return out;
  }
  // The running PICK_DELAY timer is how these tests see that a pick animation is under way.
  static bool pick_delay_runs() { return ns_timer::timer::instance()->is_exist(ns_timer::timer_enum::PICK_DELAY); }
  // False for a missing object, an object without a button, and a click that does not report
  // exactly 1.
  static bool click(engine::game_object* in_button) {
    auto* btn = in_button ? in_button->get_component<engine::button>() : nullptr;
    return btn && btn->click() == 1;
  }
};

TEST_F(pick_shop_test, paid_picks_are_named_by_row_and_confirmed_only_for_rows_the_table_has) {
  const lang_mgr& lang = lang_mgr::instance();
  // Rows 6 and 13 are no paid picks and have to give an empty name. Row 8 is handed type 1 on
  // purpose: it stands for all equipment, so the type must not change "Ten equipment picks".
  const std::pair<int32_t, int32_t> rows[] = {{4, -1}, {5, -1}, {6, -1}, {7, -1}, {8, 1}, {9, 2}, {10, 0}, {11, -1}, {12, -1}, {13, -1}};
  const std::string names[] = {lang.get_text("HERO_PICK_NORMAL"),
                               lang.get_text("HERO_PICK_NORMAL_10"),
                               "",
                               "Equipment pick",
                               "Ten equipment picks",  // a name inside the sentence is written small
                               "Ring pick",
                               "Ten weapon picks",
                               lang.get_text("CARD_PICK_NORMAL"),
                               lang.get_text("CARD_PICK_NORMAL_10"),
                               ""};
  for (size_t i = 0; i < std::size(rows); ++i)
    EXPECT_EQ(pick_shop_mgr::instance().str_pick(rows[i].first, rows[i].second), names[i]) << "row " << rows[i].first;

  int confirmed = 0;
  // The three ways to be refused: a row the table lacks, the row number -1, and a known row
  // without an action.
  EXPECT_FALSE(pick_shop_mgr::instance().pick_confirm(99, -1, [&] { ++confirmed; }));
  EXPECT_FALSE(pick_shop_mgr::instance().pick_confirm(-1, -1, [&] { ++confirmed; }));
  EXPECT_FALSE(pick_shop_mgr::instance().pick_confirm(9, 2, nullptr));
  // The action refers to a local counter. That is sound because OK empties the stored slot before
  // the test ends.
  ASSERT_TRUE(pick_shop_mgr::instance().pick_confirm(9, 2, [&] { ++confirmed; }));
  step(60);
  ns_popup::popup* ask = mgr().get_item(index::COMMON_CONFIRM_POPUP);
  ASSERT_NE(ask, nullptr);
  const std::string desc = text_at(ask, "txt_desc");
  // names[5] is "Ring pick", the name of row 9 with type 2; the search covers the colour tags too,
  // so an uncoloured name fails.
  EXPECT_NE(desc.find("<color=#FF0000>" + names[5] + "</color>"), std::string::npos) << desc;
  EXPECT_EQ(confirmed, 0) << "nothing happens before OK";
  ASSERT_TRUE(click(ask->owner()->find_child("btn_confirm")));
  EXPECT_EQ(confirmed, 1);
}

TEST_F(pick_shop_test, odds_are_even_shares_and_the_equipment_grade_table) {
  // Each share is 100 / count, rounded to at most two decimals with trailing zeros dropped: 100 /
  // 7 = 14.2857 gives "14.29", 100 / 40 gives "2.5" and 100 / 1 gives "100".
  for (auto [count, text] : {std::pair{7, "14.29"}, std::pair{40, "2.5"}, std::pair{3, "33.33"}, std::pair{1, "100"}})
    EXPECT_EQ(ns_pick_shop::str_even_odds(count), text) << count;
  const lang_mgr& lang = lang_mgr::instance();
  const auto line = [&lang](const char* in_grade, const char* in_percent) {
    return "\n" + lang.get_text(in_grade) + " : " + in_percent + "%";
  };
  // Three blocks, each adding up to 100: 45 + 30 + 20 + 2.5 + 2.5, then 50 + 40 + 5 + 5, then 85 +
  // 7.5 + 7.5. A change to the grade table has to be carried over here.
  const std::string expected =
      "- " + lang.get_text("EQUIPMENT_PICK") + line("GRADE_D", "45") + line("GRADE_C", "30") + line("GRADE_B", "20") +
      line("GRADE_A", "2.5") + line("GRADE_SET", "2.5") + "\n\n- " + ns_hero_ui::str_key("EQUIPMENT_FREE_PREMIUM", {""}) +
      line("GRADE_C", "50") + line("GRADE_B", "40") + line("GRADE_A", "5") + line("GRADE_SET", "5") + "\n\n- " +
      ns_hero_ui::str_key("EQUIPMENT_FREE_ABOVE_B", {""}) + line("GRADE_B", "85") + line("GRADE_A", "7.5") +
      line("GRADE_SET", "7.5");
  EXPECT_EQ(pe::equipment_prob_btn::str_help(), expected);
}

TEST_F(pick_shop_test, the_hero_tab_lists_free_entries_for_held_tickets_then_the_paid_ones) {
  const auto pickable = ns_unit::hero::local_data::instance().get_pick_enable_hero_list(-1, false, true);
  ASSERT_TRUE(pickable && !pickable->empty());
  // Every hero the pick can give is owned before the shop opens, so the expected list holds for a
  // player with nothing left to collect.
  for (const auto& hero : *pickable) own({hero->index()});
  pick_shop* shop = open_shop(pick_shop::HERO);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->parts().current_type(), pick_shop::HERO);
  using row = std::pair<int32_t, int32_t>;
  // Without tickets just the paid entries remain, the ten pick ahead of the single one; hero
  // entries report -1 as their equipment type.
  EXPECT_EQ(entries(list_of(shop, "hero")), (std::vector<row>{{ph::NORMAL_10, -1}, {ph::NORMAL, -1}}));
  ns_unit::hero::hero_free_info_mgr::instance().add_item(0, 1, false, false, "");
  // Selecting the tab that is already open has to rebuild its list, otherwise the ticket added
  // meanwhile would not appear.
  shop->set_part(pick_shop::HERO);
  EXPECT_EQ(entries(list_of(shop, "hero")),
            (std::vector<row>{{ph::NORMAL_FREE, -1}, {ph::NORMAL_10, -1}, {ph::NORMAL, -1}}));
}

TEST_F(pick_shop_test, the_equipment_tab_lists_tickets_by_kind_then_type_then_eight_paid_entries) {
  // Tickets 13, 0 and 30 are expected in just that order, which shows that the list is sorted by
  // entry kind and not by ticket number.
  tickets(ABOVE_A_RING_TICKET, 1);
  tickets(NORMAL_TICKET, 2);
  tickets(30, 1);  // low tickets exist for all equipment only
  pick_shop* shop = open_shop(pick_shop::EQUIPMENT);
  ASSERT_NE(shop, nullptr);
  using row = std::pair<int32_t, int32_t>;
  // Three free entries come first, the two normal tickets sharing one. The eight paid ones follow:
  // a ten pick and a single pick for all equipment and for types 0, 1 and 2.
  EXPECT_EQ(entries(list_of(shop, "equipment")),
            (std::vector<row>{{pe::ABOVE_A_FREE, 2}, {pe::NORMAL_FREE, -1}, {pe::LOW_FREE, -1},
                              {pe::NORMAL_10, -1}, {pe::NORMAL, -1}, {pe::NORMAL_10, 0}, {pe::NORMAL, 0},
                              {pe::NORMAL_10, 1}, {pe::NORMAL, 1}, {pe::NORMAL_10, 2}, {pe::NORMAL, 2}}));
  auto* badge = part<ns_pick_shop::tab_equipment>(shop, "contents/tab/item_equipment");
  ASSERT_NE(badge, nullptr);
  // The badge counts tickets, not entries: 1 + 2 + 1 = 4, while the list has three free entries.
  // The hero tab stays at 0, since these tickets are not of its kind.
  EXPECT_EQ(badge->count(), 4);
  EXPECT_EQ(part<ns_pick_shop::tab_hero>(shop, "contents/tab/item_hero")->count(), 0);
}

TEST_F(pick_shop_test, a_hero_choice_starts_one_pick_in_the_entry_of_its_kind_only) {
  // Both select kinds get a ticket, so two entries listen for a hero choice and the test can tell
  // which of them answers.
  ns_unit::hero::hero_free_info_mgr::instance().add_item(2, 1, false, false, "");  // SELECT
  ns_unit::hero::hero_free_info_mgr::instance().add_item(1, 1, false, false, "");  // SELECT_NOT_HAVE
  pick_shop* shop = open_shop(pick_shop::HERO);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(part<ns_pick_shop::tab_hero>(shop, "contents/tab/item_hero")->count(), 2);
  // Goes from the kind to its data, then to the row showing it and on to the row's contents; null
  // when one of these is absent, for instance when no row shows the data.
  const auto entry = [&](ph::TYPE in_type) -> ph::contents* {
    ns_pick_shop::entry_list* list = list_of(shop, "hero");
    const auto data = list->get_item_data(in_type);
    ns_pick_shop::entry_item* row = data ? list->get_item_using_data(data.get()) : nullptr;
    return row ? dynamic_cast<ph::contents*>(row->contents()) : nullptr;
  };
  ph::contents* select = entry(ph::SELECT_FREE);
  ph::contents* not_have = entry(ph::SELECT_NOT_HAVE_FREE);
  ASSERT_TRUE(select && not_have);
  auto& heroes = ns_unit::hero::hero_mgr::instance();
  const auto hero = static_cast<ns_unit::hero::hero_enum::index>(3);
  // Stands in for the player's choice of a hero. The last argument marks it as free, and with
  // false neither entry may start a pick.
  heroes.dispatch_pick(hero, ns_unit::hero::hero_enum::pick_type::SELECT, false);
  EXPECT_FALSE(pick_delay_runs()) << "a paid choice is not a free entry's";
  heroes.dispatch_pick(hero, ns_unit::hero::hero_enum::pick_type::SELECT, true);
  EXPECT_TRUE(select->did_pick());
  EXPECT_FALSE(not_have->did_pick());
  EXPECT_TRUE(pick_delay_runs());
  // Removing the timer by hand clears the way for the next check: if the repeated choice started
  // another pick, a new timer would be seen. The entry's own did_pick mark has to stop it.
  ns_timer::timer::instance()->remove_items(ns_timer::timer_enum::PICK_DELAY);
  heroes.dispatch_pick(hero, ns_unit::hero::hero_enum::pick_type::SELECT, true);
  EXPECT_FALSE(pick_delay_runs()) << "a second answer for the same tap";
}

// The free normal entry for all equipment, the first row of the shop's list.
class free_entry_test : public pick_shop_test {
 protected:
  // Row 0 is the free normal entry as long as normal tickets for all equipment are the only ones
  // held; a ticket of a higher kind would push it down.
  pe::contents* first_entry(pick_shop* in_shop) {
    ns_pick_shop::entry_list* list = list_of(in_shop, "equipment");
    ns_pick_shop::entry_item* row = list ? list->GetItemType(0) : nullptr;
    return row ? dynamic_cast<pe::contents*>(row->contents()) : nullptr;
  }
};

TEST_F(free_entry_test, quick_taps_start_one_animation_and_one_draw) {
  // Two tickets, so that a second draw would be affordable: a single request at the end then
  // proves the guard against quick taps and not a lack of tickets.
  tickets(NORMAL_TICKET, 2);
  pick_shop* shop = open_shop(pick_shop::EQUIPMENT);
  pe::contents* entry = first_entry(shop);
  ASSERT_NE(entry, nullptr);
  ASSERT_EQ(entry->type(), pe::NORMAL_FREE);
  entry->onPickClick();
  entry->onPickClick();
  EXPECT_TRUE(pick_delay_runs());
  // Anything already queued is delivered first, so a request sent too early would be seen by the
  // next check.
  drain();
  EXPECT_TRUE(sent("equipment_pick3_req").empty()) << "nothing is drawn before the animation ends";
  step(90);
  EXPECT_FALSE(pick_delay_runs());
  // Several rounds give a second request the chance to turn up before the requests are counted.
  for (int i = 0; i < 5; ++i) drain();
  EXPECT_EQ(sent("equipment_pick3_req").size(), 1u);
}

TEST_F(free_entry_test, a_shop_closed_during_the_animation_draws_nothing) {
  tickets(NORMAL_TICKET, 1);
  pick_shop* shop = open_shop(pick_shop::EQUIPMENT);
  pe::contents* entry = first_entry(shop);
  ASSERT_NE(entry, nullptr);
  entry->onPickClick();
  ASSERT_TRUE(pick_delay_runs());
  // The shop goes away while the timer still runs; the pick waiting on it must be dropped along
  // with the entry.
  mgr().hide(index::PICK_SHOP, false);
  // Longer than the 90 steps after which the test above finds the animation over, so a pick that
  // survived the closing would have been sent by now.
  step(120);
  for (int i = 0; i < 5; ++i) drain();
  EXPECT_TRUE(sent("equipment_pick3_req").empty());
  // The ticket has to be still there, since nothing was drawn for it.
  EXPECT_EQ(held(NORMAL_TICKET), 1);
}

class pick_result_test : public pick_shop_test {
 protected:
  // Opens the result popup for the item with id 0, which is created first because the popup's
  // first parameter refers to it. The other parameters are the equipment type, the ticket kind
  // used (-1 for a paid pick) and whether to offer another pick.
  ns_equipment::pick_result::equipment_pick_result* show_result(int32_t in_type, int32_t in_free, bool in_button) {
    item(0, SWORD);
    mgr().show_using_params(index::EQUIPMENT_PICK_RESULT, std::vector<std::any>{0, in_type, in_free, in_button});
    step(60);
    return dynamic_cast<ns_equipment::pick_result::equipment_pick_result*>(mgr().get_item(index::EQUIPMENT_PICK_RESULT));
  }
};

TEST_F(pick_result_test, pick_again_is_free_while_tickets_last_then_paid_for_normal_tickets_only) {
  struct row {
    int32_t type, free, tickets;
    bool button, paid_shown, again_shown;
    int32_t free_after;
  };
  // Read by row: with tickets left, the next pick is free. Once they run out, a normal ticket, for
  // all equipment or for rings, gives way to the paid button, while the above A ticket leaves no
  // button. A paid pick offers the paid button again, unless the caller wanted none.
  const row rows[] = {
      {-1, NORMAL_TICKET, 2, true, false, true, NORMAL_TICKET},
      {-1, NORMAL_TICKET, 0, true, true, false, -1},
      {RING_TYPE, 3, 0, true, true, false, -1},
      {-1, ABOVE_A_TICKET, 0, true, false, false, -1},
      {-1, -1, 0, true, true, false, -1},
      {-1, -1, 0, false, false, false, -1},
  };
  for (const row& r : rows) {
    // Ticket counts add up in a singleton, so without this reset the two tickets of the first row
    // would still be held in the second.
    ns_equipment::equipment_free_info_mgr::instance().reset();
    if (r.tickets > 0) tickets(r.free, r.tickets);
    auto* popup = show_result(r.type, r.free, r.button);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(active(popup, "btn_pick"), r.paid_shown) << r.free << "/" << r.tickets;
    EXPECT_EQ(active(popup, "btn_pick_again"), r.again_shown) << r.free << "/" << r.tickets;
    // After the tickets run out the popup has to forget the ticket kind and hold -1, so that the
    // next pick is not taken for a free one.
    EXPECT_EQ(popup->pick_type_free(), r.free_after);
    // Closed after each row, so that the next one opens a fresh popup with its own parameters.
    mgr().hide(index::EQUIPMENT_PICK_RESULT, false);
    step(2);
  }
}

TEST_F(pick_result_test, buttons_wait_for_the_pick_delay) {
  tickets(NORMAL_TICKET, 2);
  auto* popup = show_result(-1, NORMAL_TICKET, true);
  ASSERT_NE(popup, nullptr);
  popup->onPickClick();
  ASSERT_TRUE(pick_delay_runs());
  // Both taps come while the delay runs and must be ignored: the result stays open and the sell
  // popup does not appear. Two steps are enough for a wrong reaction to show.
  popup->onCloseClick();
  popup->onSellClick();
  step(2);
  EXPECT_TRUE(mgr().is_show(index::EQUIPMENT_PICK_RESULT));
  EXPECT_FALSE(mgr().is_show(index::EQUIPMENT_SELL));
}

TEST_F(pick_shop_test, a_select_ticket_lists_its_grades_and_type_and_the_overview_refuses_other_kinds) {
  mgr().show_using_params(index::EQUIPMENT_SELECT_LIST, std::vector<std::any>{SELECT_B_RING_TICKET, true});
  step(60);
  auto* popup = dynamic_cast<ns_equipment::select_list::equipment_select_list*>(mgr().get_item(index::EQUIPMENT_SELECT_LIST));
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->grid(), nullptr);
  // The expected number is worked out from the packaged table and not written down, so the test
  // holds when rows are added: it counts the pickable rows of grade B whose base is a ring.
  size_t expected = 0;
  const auto& table = ns_equipment::local_data::instance();
  for (int32_t key : *table.index_list()) {
    const auto row = table.get_data_using_index(key);
    const auto base = row ? row->base_data() : nullptr;
    if (row && base && row->pick_enable2() && row->grade() == ns_equipment::equipment_grade_enum::B &&
        static_cast<int32_t>(base->type()) == RING_TYPE)
      ++expected;
  }
  // Equal counts alone could hide a wrong item, so the loop after this also checks the grade and
  // type of each listed row.
  ASSERT_EQ(static_cast<size_t>(popup->grid()->data_count()), expected);
  for (int i = 0; i < popup->grid()->data_count(); ++i) {
    const auto row = table.get_data_using_index(popup->grid()->GetDataType(i)->equipment_index());
    EXPECT_EQ(row->grade(), ns_equipment::equipment_grade_enum::B);
    EXPECT_EQ(static_cast<int32_t>(row->base_data()->type()), RING_TYPE);
  }
  // Either refusal will do: the call returns false, or it returns true but the popup is not on
  // screen 60 steps later. The steps run only in the second case, because && stops at the first
  // false.
  for (int32_t kind : {14, 25}) {
    EXPECT_FALSE(mgr().show_using_params(index::EQUIPMENT_SELECT_OVERVIEW, std::vector<std::any>{SWORD, kind, true}) &&
                 (step(60), mgr().is_show(index::EQUIPMENT_SELECT_OVERVIEW)))
        << kind;
  }
}

}  // namespace
