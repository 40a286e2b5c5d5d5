// The all-heroes popup over the small hero table of the hero fixture (heroes
// 0-7 and 31; 2 and 5 not pickable) and the devserver on loopback: the
// MANAGE grid, its chooser and taps, and the COMPOSE tab with its chooser,
// checks, request and result.
#include "hero_screens/hero_all.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "engine/templates.h"
#include "engine/ui_graphic.h"
#include "engine/window/frame_record.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_all_compose.h"
#include "hero_screens/hero_all_manage.h"
#include "hero_screens/hero_compose_popups.h"
#include "hero_screens/overview/hero_overview.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/hero_screens_test_fixture.h"
#include "heroes/hero_info.h"
#include "heroes/hero_mgr.h"
#include "support/new_mark_drawn.h"
#include "support/offscreen_painter.h"
#include "support/request_session.h"
#include "ui/popup_templates.h"

namespace {

namespace all = ns_hero_ui::all;
using idx = popup_test::index;
using ns_sort::sort_enum;
using ns_unit::hero::hero_enum;


// Runs the popup with short known texts, a freshly loaded hero table and an open request link. The
// helpers reach the parts through the popup's object tree and read grids and selections as plain
// vectors that can be compared in one step.
class hero_all_popup : public hero_screens_test::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    // Written before lang_mgr loads. The tests compare the filled placeholders: "{0} cards" with 5
    // gives "5 cards", "{0} has {1}" gives "Matilda has 3".
    content_.write("lang/lang_eng",
                   R"({"infos":[)"
                   R"({"i":"HERO_NAME_3","s":"Matilda"},{"i":"HERO_NAME_7","s":"Rose"},)"
                   R"({"i":"ERROR_NONE","s":"Error"},{"i":"HERO_MANAGE","s":"Heroes"},)"
                   R"({"i":"HERO_CARD_HAVE","s":"{0} cards"},{"i":"HERO_CARD_HAVE2","s":"{0} has {1}"},)"
                   R"({"i":"HERO_CARD_COUNT2","s":"x{0}"},{"i":"COMPOSE_SELECT","s":"{0} {1}"},)"
                   R"({"i":"COMPOSE_SELECT_TOTAL","s":"{1}/{2}"},{"i":"HERO_COMPOSE","s":"Compose"},)"
                   R"({"i":"COMPOSE_CONFIRM","s":"Pay {1}?"},{"i":"COMPOSE","s":"Go"},)"
                   R"({"i":"COMPOSE_ERROR_COUNT","s":"Exactly {0}"},)"
                   R"({"i":"GACHA_BOX_TAKE_DESC","s":"You got {0}"})"
                   "]}");
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    table().dispose();  // the rows take their names when loaded
    ASSERT_EQ(table().load_data(), 1);
    ASSERT_TRUE(link_.open(app_));
  }
  void TearDown() override {
    link_.close();
    // The flag lives in a singleton, so left set it would make the next test's taps do nothing.
    game_info_mgr::instance().set_is_scrolling(false);
    fixture::TearDown();
  }

  // The steps give the popup time to open. The result is null when the popup is not there or is of
  // another type.
  all::hero_all* open_all() {
    mgr().show(idx::HERO_ALL, nullptr);
    step(30);
    return dynamic_cast<all::hero_all*>(mgr().get_item(idx::HERO_ALL));
  }
  // The popup on its COMPOSE tab.
  all::compose::part_compose* open_compose() {
    all::hero_all* popup = open_all();
    popup->onClickTab(all::hero_all::COMPOSE);
    return compose_of(popup);
  }
  static all::manage::manage* manage_of(all::hero_all* in_popup) {
    return in_popup->owner()->find_child("contents/manage")->get_component<all::manage::manage>();
  }
  static all::compose::part_compose* compose_of(all::hero_all* in_popup) {
    return in_popup->owner()->find_child("contents/compose")->get_component<all::compose::part_compose>();
  }
  // Serves both tabs, whose grids offer the same data calls. It reads the data rows, so heroes
  // scrolled out of view are included.
  template <class List>
  static std::vector<int32_t> listed(const List* in_list) {
    std::vector<int32_t> out;
    for (int i = 0; i < in_list->data_count(); ++i) out.push_back(in_list->GetDataType(i)->hero_index());
    return out;
  }
  static ns_unit::hero::hero_info* own_cards(int32_t in_hero, int32_t in_lv, int32_t in_cards, bool in_is_new = false) {
    ns_unit::hero::hero_info* info = own(static_cast<hero_enum::index>(in_hero), in_lv, 1, 0, 0, 0, in_cards);
    // Set either way, so a test does not depend on what own() leaves in the flag.
    info->set_is_new(in_is_new);
    return info;
  }
  // Takes the same hero_mgr event as the count chooser's confirm button, so the part receives a
  // choice the way it does in play.
  static void choose(int32_t in_hero, int32_t in_count) {
    heroes().dispatch_compose_select(static_cast<hero_enum::index>(in_hero), in_count);
  }
  // Keeps the stored order and the entries with count 0, both of which the tests check.
  static std::vector<std::pair<int32_t, int32_t>> selection(const all::compose::part_compose* in_part) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& entry : in_part->cards()) out.emplace_back(entry.type(), entry.count());
    return out;
  }

  // Null when the hero is not listed or its row has no cell at the moment.
  static engine::game_object* compose_cell(const all::compose::part_compose* in_part, int32_t in_hero) {
    const all::compose::list* grid = in_part->grid();
    for (int i = 0; i < grid->data_count(); ++i)
      if (grid->GetDataType(i)->hero_index() == in_hero)
        if (auto* cell = grid->get_item_using_data(grid->GetDataType(i).get())) return cell->owner();
    return nullptr;
  }
  // Pumps the link so that queued requests go out and answers come in; the tests call it before
  // reading what was sent.
  void drain() { link_.drain(app_, 0.05f); }
  // Reads through the owned hero without a null check, so it is for owned heroes only.
  static int32_t cards_of(int32_t in_hero) { return ns_hero_ui::owned_hero(in_hero)->card(); }

  test_support::request_session link_;
};

// Checks the first build, its order and its "new" mark, then uses the address of the first data
// row to tell a kept grid from a rebuilt one.
TEST_F(hero_all_popup, manage_opens_by_party_lists_pickable_heroes_and_rebuilds_only_on_a_full_refresh) {
  own_cards(6, 30, 0, true);
  own_cards(1, 10, 0);
  all::hero_all* popup = open_all();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->current_type(), all::hero_all::MANAGE);
  all::manage::manage* part = manage_of(popup);
  all::manage::list* grid = part->grid();
  EXPECT_EQ(grid->sort_type(), sort_enum::PARTY);
  EXPECT_EQ(part->sort_list()->current_sort_type(), sort_enum::PARTY);
  // The owned heroes first; heroes 2 and 5 are not pickable.
  std::vector<int32_t> order = listed(grid);
  // Nine table rows less the two not pickable leave seven.
  ASSERT_EQ(order.size(), 7u);
  // Only the two owned heroes are sorted here, so the test leaves their order under PARTY open
  // while still demanding that they lead and that the rest follow by index.
  std::sort(order.begin(), order.begin() + 2);
  EXPECT_EQ(order, (std::vector<int32_t>{1, 6, 0, 3, 4, 7, 31}));
  ASSERT_NE(grid->find_item(6), nullptr);
  test_support::offscreen_painter painter;
  ASSERT_TRUE(painter.ready());
  const engine::window::frame_record& frame = painter.paint(app_);
  // Hero 6 was given the flag and hero 0 is not owned. The check looks at the painted frame, so a
  // mark that is active but covered does not pass.
  EXPECT_TRUE(test_support::new_mark_drawn(frame, *grid->find_item(6)->owner()->get_component<engine::image>(),
                                           *grid->find_item(6)->symbol_new()));
  EXPECT_TRUE(test_support::no_new_mark_drawn(frame, *grid->find_item(0)->symbol_new()));

  // The chooser's LV survives a tab switch without a rebuild...
  part->sort_list()->set_current_sort_type(sort_enum::LV);
  EXPECT_EQ(grid->sort_type(), sort_enum::LV);
  // make_items creates new rows, so the same address after the tab switch means that no build took
  // place.
  const auto* first = grid->GetDataType(0).get();
  popup->onClickTab(all::hero_all::COMPOSE);
  popup->onClickTab(all::hero_all::MANAGE);
  EXPECT_EQ(grid->GetDataType(0).get(), first);
  // ...and a refresh of every hero rebuilds in that order.
  heroes().dispatch_refresh(hero_enum::NONE);
  // NONE reaches the list as -1, which rebuilds with the stored LV and not with PARTY.
  EXPECT_NE(grid->GetDataType(0).get(), first);
  EXPECT_EQ(grid->sort_type(), sort_enum::LV);

  // Reopened, the popup starts over on MANAGE by PARTY.
  popup->onClickTab(all::hero_all::COMPOSE);
  popup->hide(false);
  step(5);
  popup = open_all();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->current_type(), all::hero_all::MANAGE);
  EXPECT_EQ(manage_of(popup)->grid()->sort_type(), sort_enum::PARTY);
}

TEST_F(hero_all_popup, a_tap_opens_the_overview_or_the_management_popup_and_nothing_while_scrolling) {
  own_cards(6, 30, 0);
  all::manage::list* grid = manage_of(open_all())->grid();
  // With the flag set both kinds of tap must return early; the steps that follow give a wrongly
  // opened popup time to appear.
  game_info_mgr::instance().set_is_scrolling(true);
  grid->find_item(0)->onClick();
  grid->find_item(6)->onClick();
  step(30);
  EXPECT_FALSE(mgr().is_show(idx::HERO_OVERVIEW));
  EXPECT_FALSE(mgr().is_show(idx::HERO_MANAGE));

  game_info_mgr::instance().set_is_scrolling(false);
  grid->find_item(0)->onClick();
  step(30);
  auto* overview = dynamic_cast<ns_hero_ui::overview::hero_overview*>(mgr().get_item(idx::HERO_OVERVIEW));
  ASSERT_NE(overview, nullptr);
  EXPECT_EQ(overview->hero_index(), 0);
  // Hero 0 is not owned, so the level is the fixed 1 that the cell's click handler passes.
  EXPECT_EQ(find<ns_hero_ui::overview::contents>(overview->owner(), "contents")->lv(), 1);
  // Opened from the collection: no pick again, no deploy.
  EXPECT_FALSE(shown(overview->owner(), "btn_pick_again"));
  EXPECT_FALSE(shown(overview->owner(), "btn_pick"));
  EXPECT_FALSE(shown(overview->owner(), "btn_deploy"));
  grid->find_item(6)->onClick();
  step(30);
  EXPECT_TRUE(mgr().is_show(idx::HERO_MANAGE));
}

TEST_F(hero_all_popup, the_compose_selection_stays_within_fifty_and_later_choices_replace) {
  own_cards(3, 10, 60);
  own_cards(7, 10, 60);
  own_cards(6, 10, 5);
  all::hero_all* popup = open_all();
  popup->onClickTab(all::hero_all::COMPOSE);
  all::compose::part_compose* part = compose_of(popup);
  // Owned first, more cards first, equal ones in table order.
  EXPECT_EQ(listed(part->grid()), (std::vector<int32_t>{3, 7, 6, 0, 1, 4, 31}));
  EXPECT_EQ(label(compose_cell(part, 6), "txt_card"), "5 cards");
  EXPECT_FALSE(shown(compose_cell(part, 0), "txt_card"));

  struct step_row {
    int32_t hero, count;
    std::vector<std::pair<int32_t, int32_t>> expected;
  };
  // The rows build on each other. With 30 of hero 3 taken, 40 of hero 7 is cut to the 20 left of
  // 50; asking 50 of hero 3 then gives 30 again, since 7 holds 20. A count of 0 keeps its entry,
  // so hero 7 stays in the list.
  const step_row steps[] = {
      {3, 30, {{3, 30}}},        {7, 40, {{3, 30}, {7, 20}}}, {3, 50, {{3, 30}, {7, 20}}},
      {7, 0, {{3, 30}, {7, 0}}}, {6, -1, {{3, 30}, {7, 0}}},  // a negative count is ignored
  };
  for (const step_row& s : steps) {
    choose(s.hero, s.count);
    EXPECT_EQ(selection(part), s.expected) << s.hero << " " << s.count;
  }
  engine::game_object* summary = part->summary()->owner();
  // An entry of 0 shows no line; 30 of 50 shows in red.
  EXPECT_EQ(label(summary, "txt_detail"), "Matilda 30");
  EXPECT_EQ(label(summary, "txt_select"), "<color=#FF0000>30</color>/50");
  // 30 and 20 make the full 50, so the second line comes back and the colour tag goes.
  choose(7, 20);
  EXPECT_EQ(label(summary, "txt_detail"), "Matilda 30\nRose 20");
  EXPECT_EQ(label(summary, "txt_select"), "50/50");

  // The selection survives a tab switch, not a hero refresh while hidden.
  popup->onClickTab(all::hero_all::MANAGE);
  popup->onClickTab(all::hero_all::COMPOSE);
  EXPECT_EQ(part->get_total_card(), 50);
  popup->onClickTab(all::hero_all::MANAGE);
  // A refresh of one hero is enough to drop the selection, where the plain tab switch above kept
  // all 50.
  heroes().dispatch_refresh(static_cast<hero_enum::index>(3));
  popup->onClickTab(all::hero_all::COMPOSE);
  EXPECT_TRUE(part->cards().empty());
}

TEST_F(hero_all_popup, the_count_chooser_opens_only_for_owned_heroes_with_cards_and_stays_within_them) {
  own_cards(3, 10, 3);
  own_cards(1, 10, 0);
  all::compose::part_compose* part = open_compose();
  // Hero 1 is owned with no cards and hero 0 is not owned: set_info refuses both, by different
  // halves of the same check.
  for (int32_t hero : {1, 0}) {
    mgr().show_using_params(idx::HERO_COMPOSE_SELECT, std::vector<std::any>{hero});
    step(30);
    EXPECT_FALSE(mgr().is_show(idx::HERO_COMPOSE_SELECT)) << hero;
  }
  mgr().show_using_params(idx::HERO_COMPOSE_SELECT, std::vector<std::any>{3});
  step(30);
  auto* chooser =
      dynamic_cast<ns_hero_ui::compose_select::hero_compose_select*>(mgr().get_item(idx::HERO_COMPOSE_SELECT));
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->select_count(), 1);
  EXPECT_EQ(text_in(idx::HERO_COMPOSE_SELECT, "txt_desc"), "Matilda has 3");
  // The count starts at 1, so the second tap would reach -1 and is held at 0. After the maximum of
  // 3, one more add is held at 3.
  chooser->onSubClick();
  chooser->onSubClick();
  EXPECT_EQ(chooser->select_count(), 0);
  chooser->onMaxClick();
  chooser->onAddClick();
  EXPECT_EQ(chooser->select_count(), 3);
  EXPECT_EQ(text_in(idx::HERO_COMPOSE_SELECT, "txt_select_count"), "x3");
  chooser->onConfirmClick();
  step(30);
  EXPECT_FALSE(mgr().is_show(idx::HERO_COMPOSE_SELECT));
  // The confirmed count arrives in the part through the hero_mgr event, with no direct link
  // between popup and tab.
  EXPECT_EQ(selection(part), (std::vector<std::pair<int32_t, int32_t>>{{3, 3}}));
}

TEST_F(hero_all_popup, a_compose_needs_exactly_fifty_then_sends_takes_the_cards_and_shows_the_result) {
  own_cards(3, 10, 40);
  own_cards(7, 10, 30);
  all::compose::part_compose* part = open_compose();
  // 20 and 29 make 49, one short. The confirm popup still opens; the refusal comes after its
  // button, as a toast, and nothing is sent.
  choose(3, 20);
  choose(7, 29);
  part->onComposeClick();
  step(30);
  // rfind with position 0 tests for a prefix, so the price itself is left open.
  EXPECT_EQ(confirm_desc().rfind("Pay ", 0), 0u) << confirm_desc();
  click(idx::COMMON_CONFIRM_POPUP, "btn_confirm");
  EXPECT_EQ(toast(), "Exactly 50");
  drain();
  EXPECT_TRUE(link_.sent("hero_compose_req").empty());

  // Replaces the 29 and completes 50. onCompose is then called directly, without the confirm
  // popup.
  choose(7, 30);
  part->onCompose(nullptr);
  // The cards leave at once and the tab starts over.
  EXPECT_EQ(cards_of(3), 20);
  EXPECT_EQ(cards_of(7), 0);
  EXPECT_TRUE(part->cards().empty());
  drain();
  const auto sent = link_.sent("hero_compose_req");
  ASSERT_EQ(sent.size(), 1u);
  std::vector<std::string> names, values;
  for (const auto& [name, value] : sent[0]) {
    names.push_back(name);
    values.push_back(value);
  }
  EXPECT_EQ(names,
            (std::vector<std::string>{"uid", "goods_type", "goods_index", "goods_value", "card_list", "db_idx"}));
  // Covers goods_type to card_list. The first and last values, uid and db_idx, are checked by name
  // only. The card list joins hero|count pairs with commas.
  EXPECT_EQ(std::vector<std::string>(values.begin() + 1, values.begin() + 5),
            (std::vector<std::string>{"0", "3", "100", "3|20,7|30"}));
  EXPECT_TRUE(mgr().is_show(idx::HERO_COMPOSE_RESULT));
  EXPECT_EQ(text_in(idx::HERO_COMPOSE_RESULT, "txt_desc").rfind("You got ", 0), 0u);
}

TEST_F(hero_all_popup, a_selection_asking_more_cards_than_owned_or_of_heroes_not_owned_is_refused) {
  own_cards(3, 10, 40);
  own_cards(7, 10, 30);
  all::compose::part_compose* part = open_compose();
  choose(3, 20);
  choose(7, 30);
  // The selection still asks for 30 of hero 7, so the check has to compare with the cards owned
  // now, not with those at the time of choosing.
  ns_hero_ui::owned_hero(7)->set_card(10);  // spent elsewhere meanwhile
  EXPECT_FALSE(part->check_exception_card_list());
  part->reset_card_list();
  // Hero 3 has exactly 40 and the 10 of hero 0 would complete 50, so the refusal shows that a hero
  // not owned adds nothing to the total.
  choose(3, 40);
  choose(0, 10);  // not owned: neither counted nor sent
  EXPECT_FALSE(part->check_exception_card_list());
  EXPECT_EQ(part->make_str_card_list(), "3|40");
}

}  // namespace
