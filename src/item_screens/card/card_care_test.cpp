/*
 * Drives the card care popups end to end against a loopback server and checks what they show, what
 * they send and what they leave in the stores. Each test puts cards and decks into the shared
 * stores, opens a popup through the popup manager or the card manager, calls its handlers or
 * clicks its buttons, then reads back labels, flags and recorded requests. Time moves only when a
 * test steps or drains, so a popup is stepped past its fade-in before its buttons are used, and
 * requests are drained before they are counted. Layout tests go further and paint a frame
 * offscreen, reading captions and boxes from what was drawn. The stores, the popup manager and the
 * link hooks are shared instances, so the fixture sets them up before each test and puts them back
 * after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "frame/scene_links.h"
#include "frame/timer.h"
#include "goods/counted_stores.h"
#include "goods/goods_mgr.h"
#include "goods/user_info_mgr.h"
#include "item_screens/card/card_care_templates.h"
#include "item_screens/card/card_disassemble_popups.h"
#include "item_screens/card/card_equip_state.h"
#include "item_screens/card/card_manage.h"
#include "item_screens/card/card_manage_tab.h"
#include "item_screens/card/card_manage_templates.h"
#include "item_screens/card/card_overview_popups.h"
#include "item_screens/card/card_reinforcement_popup.h"
#include "item_screens/card/card_screens_drawn.h"
#include "item_screens/card/card_select.h"
#include "item_screens/card/card_texts.h"
#include "item_screens/card/card_view_template.h"
#include "item_screens/card/count_limit_card.h"
#include "item_screens/equipment/select_disassemble_panel.h"
#include "item_screens/equipment/select_disassemble_result.h"
#include "items/blacksmith_data.h"
#include "items/card_blacksmith_mgr.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_links.h"
#include "items/card_test_support.h"
#include "support/offscreen_painter.h"
#include "support/request_session.h"
#include "support/tap.h"
#include "ui/popup_test_support.h"

namespace ns_card_ui {
namespace {

using S = ns_scene::scene_enum;
using popup_test::index;
namespace tab = manage::manage;

// Remembers what the multi-disassembly shows in its result panel.
class recording_result : public ns_equipment::select_disassemble::result {
 public:
  // A null expectation counts as 0 items, so it reads the same as an empty one. Resetting received
  // to -1 keeps the outcome of an earlier disassembly from passing for a new one.
  bool set_info_possible(const ns_blacksmith::disassemble_expect_data* in_expect) override {
    possible = in_expect ? static_cast<int>(in_expect->items().size()) : 0;
    received = -1;
    return true;
  }
  // Leaves possible as it was, so a test can still read the last expectation after the returns
  // have arrived.
  bool set_info(const ns_blacksmith::disassemble_result_data* in_result) override {
    received = in_result ? static_cast<int>(in_result->items().size()) : 0;
    return true;
  }
  // In both counters -1 means the panel was not given that kind of data, while 0 means it was
  // given an empty list. Tests use the difference to tell a panel filled with nothing from one
  // that was not filled.
  int possible = -1;
  int received = -1;
};

// The card care screens over the devserver's loopback, opened as the card
// manage popup's MANAGE tab and the card manager open them.
class card_care : public popup_test::popup_fixture {
 protected:
  // The order matters: the base fixture and the card state come first, then the hooks, then the
  // templates the popups are copied from, and the link last. Every popup opened by a test relies
  // on all of them being in place.
  void SetUp() override {
    popup_fixture::SetUp();
    card_test::set_up_cards();
    // The guild decks' owner, here holding none of the cards.
    ns_card::card_links::instance().guild_unequip_all = [](int32_t) { return false; };
    // The multi-disassembly popup gets its result panel from this hook, so it must be replaced
    // before the popup opens. The recorder is added to the object handed in and belongs to it;
    // tests find it again by casting the popup's result().
    ns_equipment::select_disassemble::select_disassemble_links::instance().build_result = [](engine::game_object& io) {
      return static_cast<ns_equipment::select_disassemble::result*>(io.add_component<recording_result>());
    };
    overview::register_card_view_templates();
    manage::register_card_manage_templates();
    register_card_care_templates();
    ASSERT_TRUE(link_.open(app_));
  }
  // Undoes SetUp from the link backwards, with the base fixture last. The hook set in SetUp sits
  // in a shared instance and would otherwise reach tests that run later in the same process.
  void TearDown() override {
    link_.close();
    ns_equipment::select_disassemble::select_disassemble_links::instance().reset_to_defaults();
    card_test::reset_card_state();
    popup_fixture::TearDown();
  }
  static ns_card::card_info_mgr& store() { return ns_card::card_info_mgr_my::instance(); }
  static ns_card_equip::card_equip_info_mgr& decks() { return ns_card_equip::card_equip_info_mgr_my::instance(); }
  // Takes a card kind and returns the inventory index the store gave the new copy; the two numbers
  // are not interchangeable. Adding the same kind twice gives two entries with their own indexes.
  // The level is loaded straight into the entry, without a request.
  static int32_t add(int32_t in_card, int32_t in_lv = 1) {
    const int32_t at = store().add_item(static_cast<ns_card::card_enum::index>(in_card), false, true, false);
    store().get_item(at)->load_from_server(in_lv, 0, false, false);
    return at;
  }
  // Returns nullptr both when the popup refused its parameters and when the popup found is not a
  // T, because dynamic_cast passes null through. Callers must check the pointer before using it.
  template <class T>
  T* open(index in_index, std::vector<std::any> in_params) {
    mgr().show_using_params(in_index, in_params);
    step(14);  // past the fade-in, when the buttons answer
    return dynamic_cast<T*>(mgr().get_item(in_index));
  }
  // Goes through the card manager instead of opening the popup by its index, so the manager's own
  // choice of tab is exercised too.
  manage::card_manage* open_manage() {
    ns_card::card_mgr::instance().show_manage(S::LOBBY, ns_card::card_mgr::manage_tab::MANAGE, -1);
    step(14);
    return dynamic_cast<manage::card_manage*>(mgr().get_item(index::CARD_MANAGE));
  }
  // The path is looked up from the popup's own object. A null popup, a missing child and a child
  // without a T all give nullptr, which lets text and click take a popup that did not open.
  template <class T>
  static T* part(ns_popup::popup* in_popup, const char* in_path) {
    engine::game_object* obj = in_popup ? in_popup->owner()->find_child(in_path) : nullptr;
    return obj ? obj->get_component<T>() : nullptr;
  }
  static std::string text(ns_popup::popup* in_popup, const char* in_path) {
    auto* txt = part<engine::text>(in_popup, in_path);
    return txt ? txt->get_text() : "<none>";
  }
  // A path that finds nothing also reads false. An expectation of false therefore says more when
  // the same path was seen active earlier in the test, as with the plus button of the slot
  // counter.
  static bool active(ns_popup::popup* in_popup, const char* in_path) {
    engine::game_object* obj = in_popup ? in_popup->owner()->find_child(in_path) : nullptr;
    return obj && obj->active_self();
  }
  // Does nothing if the button is missing; the failure then appears in whatever the test expects
  // of the click.
  static void click(ns_popup::popup* in_popup, const char* in_path) {
    if (auto* btn = part<engine::button>(in_popup, in_path)) btn->click();
  }
  static std::string lang(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
  // Answers yes to the confirmation popup that a handler has just opened, after waiting out its
  // fade-in. A failed assertion in here leaves only this helper, not the calling test, which
  // carries on with its own checks.
  void confirm() {
    step(14);
    ns_popup::popup* c = mgr().get_item(index::COMMON_CONFIRM_POPUP);
    ASSERT_NE(c, nullptr);
    click(c, "btn_confirm");
    step(2);
  }
  void drain() { link_.drain(app_, 0.05f); }
  // The record grows over the whole test and is not emptied by reading it. A count taken late
  // therefore includes requests from earlier steps.
  std::vector<test_support::sent_form> sent(const std::string& in_name) const { return link_.sent(in_name); }
  static std::string value(const test_support::sent_form& in_form, const char* in_key) {
    return test_support::request_session::value(in_form, in_key);
  }

  test_support::request_session link_;
};

// Only one card is held, so card + 9 is an index the store doesn't know. Each case breaks one
// condition of its popup: too few parameters, an unknown or negative index, or a list without
// rows.
TEST_F(card_care, short_lists_negative_and_unknown_indexes_and_empty_card_lists_open_nothing) {
  const int32_t card = add(0);
  // Given its full type because std::any keeps the exact type it was filled with, and the popup
  // can only read the list back as that type.
  const std::vector<std::shared_ptr<ns_card::card_data>> no_rows;
  struct opening {
    const char* what;
    index popup;
    std::vector<std::any> params;
  };
  const opening cases[] = {
      {"overview, no card", index::CARD_OVERVIEW, {}},
      {"overview, unknown card", index::CARD_OVERVIEW, {999}},
      {"list, one object", index::CARD_OVERVIEW_LIST, {no_rows}},
      {"list, empty", index::CARD_OVERVIEW_LIST, {no_rows, 0}},
      {"held, three objects", index::CARD_OVERVIEW_HAVE, {card, true, true}},
      {"held, negative", index::CARD_OVERVIEW_HAVE, {-1, false, false, false}},
      {"reinforcement, negative", index::CARD_REINFORCEMENT, {-2}},
      {"disassembly, none", index::CARD_DISASSEMBLE, {}},
      {"disassembly, not held", index::CARD_DISASSEMBLE, {card + 9}},
      {"equip state, negative", index::CARD_EQUIP_STATE, {-1}},
      {"equip state, not held", index::CARD_EQUIP_STATE, {card + 9}},
  };
  for (const opening& c : cases) {
    mgr().show_using_params(c.popup, c.params);
    step(3);
    EXPECT_FALSE(mgr().is_show(c.popup)) << c.what;
  }
}

TEST_F(card_care, the_counter_prices_slots_by_its_formula_so_280_slots_cost_2000_not_1800_and_buys_only_what_is_held) {
  struct price {
    int slots;
    int cost;
  };
  // The price rises by 200 for each whole step of 20 slots above 100. At 280 slots nine steps are
  // complete, so the next one costs 10 * 200 = 2000; 119 has no complete step and still costs 200,
  // and 299 rounds down to 280. At 300 the answer is -1, which means no more can be bought.
  for (const price& p : {price{100, 200}, price{120, 400}, price{119, 200}, price{280, 2000}, price{299, 2000},
                         price{300, -1}})
    EXPECT_EQ(count_limit_card::get_add_cost(p.slots), p.cost) << p.slots;

  add(0);
  manage::card_manage* popup = open_manage();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(text(popup, "contents/manage/count_limit/txt_count"), "1/100");
  EXPECT_TRUE(active(popup, "contents/manage/count_limit/btn_plus"));
  auto* counter = part<count_limit_card>(popup, "contents/manage/count_limit");
  ASSERT_NE(counter, nullptr);
  ASSERT_TRUE(counter->show_add_confirm_popup());
  step(14);
  // The text names the slots added, the present limit, the new limit and the price: 20 more takes
  // 100 to 120 for 200 stones.
  EXPECT_EQ(text(mgr().get_item(index::COMMON_CONFIRM_POPUP), "txt_desc"),
            texts::fill(lang("SLOT_ADD_CONFIRM"),
                        {"20", "100", "120", "<color=#FF0000>" + ns_goods::goods_mgr::instance().str_cost(1, 200, true) +
                                                 "</color>"}));

  // 199 is one stone short of the price and 200 is exactly enough, so the two halves test both
  // sides of the limit.
  ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::STAR_STONE, 199);
  confirm();
  drain();
  EXPECT_TRUE(sent("card_inventory_add_req").empty()) << "short of stones: the shortage popup, nothing sent";
  ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::STAR_STONE, 200);
  // Calls the purchase handler directly, without the popup in between. The price travels as the
  // first entry of the parameter list.
  counter->onInventoryAdd(std::make_shared<std::vector<std::any>>(std::vector<std::any>{200}));
  drain();
  ASSERT_EQ(sent("card_inventory_add_req").size(), 1u);

  // 300 is the count at which get_add_cost returns -1, so the plus button goes and the add
  // confirmation refuses to open. The counter is read after the refresh has been dispatched.
  store().inventory_count_set(300, false);
  ns_card::card_mgr::instance().dispatch_inventory_refresh();
  EXPECT_EQ(text(popup, "contents/manage/count_limit/txt_count"), "1/300");
  EXPECT_FALSE(active(popup, "contents/manage/count_limit/btn_plus"));
  EXPECT_FALSE(counter->show_add_confirm_popup());
}

// Read from the frame at both window sizes: each of the detail's buttons
// reads its whole caption inside its face ("Disassemble several" the longest).
TEST_F(card_care, the_details_buttons_read_their_captions_whole_at_both_sizes) {
  add(0, 5);
  // The window is resized before the popup opens and the painter is made afterwards, so both work
  // at the size under test. The popup is hidden at the end of each pass so the next one opens it
  // anew.
  for (const engine::vec2 size : {engine::vec2{1360.0f, 768.0f}, engine::vec2{952.0f, 538.0f}}) {
    popup_test::popup_fixture::make_tappable_screen(size);
    manage::card_manage* popup = open_manage();
    ASSERT_NE(popup, nullptr);
    step(2);
    test_support::offscreen_painter painter;
    ASSERT_TRUE(painter.ready());
    const engine::window::frame_record& frame = painter.paint(app_);
    engine::game_object* body = popup->owner()->find_child("contents/manage/detail/obj_contents");
    ASSERT_NE(body, nullptr);
    for (const auto& [name, key] : {std::pair{"btn_reinforcement", "REINFORCEMENT"}, std::pair{"btn_disassemble", "DISASSEMBLE"},
                                    std::pair{"btn_select_disassemble", "SELECT_DISASSEMBLE"}})
      EXPECT_TRUE(card_test::caption_inside(frame, *body->find_child(name), lang(key))) << name << " at " << size.x;
    mgr().hide(index::CARD_MANAGE, false);
    step(4);
  }
}

TEST_F(card_care, the_manage_tab_lists_party_order_shows_the_first_held_card_and_follows_choices) {
  // The levels are chosen so that each ordering rule shows by itself. The placed card has the
  // lowest level and can lead only because it is in a deck; of the other two, level 5 comes before
  // level 3. The deck is filled before the tab opens, so the first listing already sees it.
  const int32_t first = add(0, 5), placed = add(1, 1), third = add(2, 3);
  decks().equip_set(S::GAME, decks().get_current_set_index(S::GAME), 0, placed, false, false);
  manage::card_manage* popup = open_manage();
  ASSERT_NE(popup, nullptr);
  auto* grid = part<tab::inventory::list>(popup, "contents/manage/inventroy/list");
  auto* detail = part<tab::detail::detail>(popup, "contents/manage/detail");
  ASSERT_TRUE(grid && detail);
  std::vector<int32_t> order;
  for (int i = 0; i < grid->data_count(); ++i) order.push_back(grid->GetDataType(i)->inventory_index());
  EXPECT_EQ(order, (std::vector<int32_t>{placed, first, third})) << "the deck's card first, then by level";
  EXPECT_EQ(detail->inventory_index(), first) << "the store's first card, not the grid's";
  ASSERT_NE(grid->select_item_data(), nullptr);
  EXPECT_EQ(grid->select_item_data()->inventory_index(), first);
  EXPECT_TRUE(active(popup, "contents/manage/detail/obj_contents/btn_deploy"));

  // Locking the shown card: the button reads UNLOCK and its cell redraws with the lock mark.
  detail->onLockToggleClick();
  drain();
  EXPECT_EQ(detail->btn_lock()->text(), lang("UNLOCK"));
  // This cell is kept for later: once another card is chosen, its check mark must be gone.
  auto* cell = grid->get_item_using_inventory_index(first);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->owner()->find_child("contents/front/img_lock")->active_self());

  // Tapping another card moves the mark and the detail; the placed card offers no deploy.
  grid->onItemClick(grid->get_item_data_using_inventory_index(placed).get());
  EXPECT_EQ(detail->inventory_index(), placed);
  EXPECT_EQ(grid->select_item_data()->inventory_index(), placed);
  EXPECT_FALSE(active(popup, "contents/manage/detail/obj_contents/btn_deploy"));
  EXPECT_FALSE(cell->img_check()->active_self());

  // While the multi-disassembly shows, choices move only the detail.
  ns_card::card_mgr::instance().show_select_disassemble();
  step(4);
  ASSERT_TRUE(mgr().is_show(index::CARD_SELECT_DISASSEMBLE));
  // The choice is announced to all listeners at once. The grid must ignore it and keep the placed
  // card selected while the detail moves on to the third.
  ns_card::card_mgr::instance().dispatch_select(third);
  EXPECT_EQ(grid->select_item_data()->inventory_index(), placed);
  EXPECT_EQ(detail->inventory_index(), third);
}

TEST_F(card_care, the_overview_list_wraps_its_arrows_and_clamps_its_start) {
  std::vector<std::shared_ptr<ns_card::card_data>> rows;
  // The first card appears again as the fifth row, so the popup has to go by position and not by
  // card. With five rows, index 0 leads left to place 5 and right to place 2, as the arrows count
  // from 1.
  for (int32_t i : {0, 1, 2, 3, 0}) rows.push_back(ns_card::card_mgr::get_data(i));
  // A start of -3 is not refused; it becomes index 0.
  auto* popup = open<overview::card_overview_list>(index::CARD_OVERVIEW_LIST, {rows, -3});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->current_index(), 0);
  // Each arrow is drawn pointing its way, the place of the card it leads to on it.
  test_support::offscreen_painter painter;
  ASSERT_TRUE(painter.ready());
  const engine::window::frame_record& frame = painter.paint(app_);
  const struct {
    btn_arrow* arrow;
    const char* shape;
    const char* place;
  } arrows[] = {{popup->btn_left(), "arrow-left", "5"}, {popup->btn_right(), "arrow-right", "2"}};
  for (const auto& a : arrows) {
    EXPECT_EQ(test_support::drawn_shape(frame, *a.arrow->owner()), a.shape);
    const engine::text* place = a.arrow->owner()->find_child("txt")->get_component<engine::text>();
    ASSERT_EQ(frame.of(place).size(), 1u) << a.shape;
    EXPECT_EQ(frame.of(place)[0]->content, a.place) << a.shape;
  }
  // Going left from index 0 wraps to index 4, from where the right arrow leads back to place 1.
  popup->onLeftClick();
  EXPECT_EQ(popup->current_index(), 4);
  EXPECT_EQ(popup->btn_right()->text(), "1");
  popup->onLeftClick();  // the monster card: no help text
  EXPECT_EQ(popup->current_index(), 3);
  EXPECT_FALSE(popup->txt_help()->owner()->active_self());

  mgr().hide(index::CARD_OVERVIEW_LIST, false);
  step(2);
  // A start of 9 in a list of one row still opens. Both arrows are hidden because there is no
  // other card to lead to.
  auto* single = open<overview::card_overview_list>(
      index::CARD_OVERVIEW_LIST, {std::vector<std::shared_ptr<ns_card::card_data>>{rows[0]}, 9});
  ASSERT_NE(single, nullptr);
  EXPECT_FALSE(single->btn_left()->owner()->active_self());
  EXPECT_FALSE(single->btn_right()->owner()->active_self());
}

TEST_F(card_care, the_held_overview_offers_free_picks_and_holds_taps_back_during_the_pick_animation) {
  const int32_t card = add(0);
  // Three free tickets make the pick free. The hook below supplies the paid price and gives the
  // same row for every index asked.
  ns_card::card_free_info_mgr::instance().set_item(static_cast<int>(ns_card::card_enum::pick_type::NORMAL), 3);
  ns_card::card_links::instance().shop_row = [](int32_t) {
    return std::optional(ns_card::shop_cost_view{ns_goods::goods_enum::STAR_STONE, 300});
  };
  popup_test::popup_fixture::make_tappable_screen({1360.0f, 768.0f});
  auto* popup = open<overview::card_overview_have>(index::CARD_OVERVIEW_HAVE, {card, true, true, true});
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->is_free());
  test_support::offscreen_painter painter;
  ASSERT_TRUE(painter.ready());
  {
    // A free ticket: the pick again button reads its count, the paid pick is not drawn.
    const engine::window::frame_record& frame = painter.paint(app_);
    EXPECT_TRUE(frame.of(popup->btn_pick()->owner()->get_component<engine::image>()).empty());
    EXPECT_TRUE(card_test::caption_inside(frame, *popup->btn_pick_again()->owner(),
                                          texts::fill(lang("FREE_USE_AGAIN"), {"3"})));
    EXPECT_TRUE(card_test::caption_inside(frame, *popup->btn_lock()->owner(), lang("LOCK")));
  }

  popup->onPickClick();  // free: no confirmation, the animation starts
  EXPECT_FALSE(mgr().is_show(index::COMMON_CONFIRM_POPUP));
  // The pick delay timer marks the animation as running, and while it exists the handlers below
  // must do nothing. They are called directly, so the guard has to be in the handlers and not only
  // in the buttons' state.
  ASSERT_TRUE(ns_timer::timer::instance()->is_exist(ns_timer::timer_enum::PICK_DELAY));
  popup->onLockToggleClick();
  popup->onReinforcementClick();
  popup->onSelectDisassembleClick();
  step(2);
  EXPECT_FALSE(store().get_item(card)->is_lock());
  EXPECT_FALSE(mgr().is_show(index::CARD_REINFORCEMENT));
  EXPECT_FALSE(mgr().is_show(index::CARD_SELECT_DISASSEMBLE));
  popup->onEquipStateClick();  // not held back
  step(4);
  EXPECT_TRUE(mgr().is_show(index::CARD_EQUIP_STATE));

  // The timer is removed by hand instead of being waited out. It has to be gone before the paid
  // pick, whose check is that no such timer exists.
  mgr().hide(index::CARD_EQUIP_STATE, false);
  ns_timer::timer::instance()->remove_items(ns_timer::timer_enum::PICK_DELAY);
  ns_card::card_free_info_mgr::instance().set_item(static_cast<int>(ns_card::card_enum::pick_type::NORMAL), 0);
  popup = open<overview::card_overview_have>(index::CARD_OVERVIEW_HAVE, {card, true, true, false});
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->is_free());
  {
    // No tickets: the cost button is drawn with its price; neither pick again nor deploy is.
    const engine::window::frame_record& frame = painter.paint(app_);
    EXPECT_TRUE(card_test::caption_inside(frame, *popup->btn_pick()->owner(), "300"));
    EXPECT_TRUE(frame.of(popup->btn_pick_again()->owner()->get_component<engine::image>()).empty());
    EXPECT_TRUE(frame.of(popup->btn_deploy()->get_component<engine::image>()).empty());
  }
  popup->onPickClick();  // paid, with no confirmation filled: refused, nothing starts
  EXPECT_FALSE(ns_timer::timer::instance()->is_exist(ns_timer::timer_enum::PICK_DELAY));

  // The store is changed first and the refresh sent after, so the popup looks for its card and no
  // longer finds it. The steps give the hiding time to finish.
  ns_card::card_info_mgr_my::instance().remove_item(card, false);
  ns_card::card_mgr::instance().dispatch_refresh();
  step(14);
  EXPECT_FALSE(mgr().is_show(index::CARD_OVERVIEW_HAVE)) << "the card is gone: the popup hides";
}

TEST_F(card_care, reinforcement_shows_the_step_chance_and_needs_then_the_maximum_view) {
  const int32_t card = add(0, 3);
  store().get_item(card)->set_reinforcement_fail_count(2);
  auto* popup = open<reinforcement::card_reinforcement>(index::CARD_REINFORCEMENT, {card});
  ASSERT_NE(popup, nullptr);
  const auto* row = store().get_item(card)->card_data_row();
  EXPECT_EQ(text(popup, "detail/txt_name"),
            texts::fill(lang("CARD_REINFORCEMENT_TITLE"), {row->name(), "<color=#CC00CC>+3 -> +4</color>"}));
  EXPECT_EQ(text(popup, "detail/txt_lv"), "- " + texts::fill(lang("CARD_LV_DESC"), {"3", "10"}));
  EXPECT_EQ(text(popup, "detail/txt_prob"),
            "<color=#FF0000>" + texts::fill(lang("EQUIPMENT_REINFORCEMENT_PROB"), {"91"}) + "</color>");
  const auto& items = popup->card_detail()->ingredients()->items();
  const auto need = ns_card_blacksmith::card_blacksmith_mgr::instance().make_reinforcement_data(store().get_item(card).get());
  ASSERT_TRUE(need);
  const size_t slots = need->need_items_list().size();
  // For three slots the list holds 3 + 2 = 5 entries. The sum is unsigned, so an empty need list
  // would wrap to a huge number and fail here.
  EXPECT_EQ(items.size(), slots * 2 - 1) << "slots with a plus sign between each two";
  EXPECT_TRUE(popup->card_detail()->btn_reinforcement()->owner()->active_self());
  EXPECT_FALSE(active(popup, "detail/txt_max_lv"));
  EXPECT_NE(text(popup, "txt_close_help").find(lang("CLICK")), std::string::npos);

  // The level changes underneath the open popup, which keeps its old view until its own card is
  // announced. The refresh for card + 1 shows that it compares the index; the next one switches it
  // to the maximum view at level 10.
  store().get_item(card)->load_from_server(10, 0, false, false);
  ns_card::card_mgr::instance().dispatch_item_refresh(card + 1);  // another card: nothing
  EXPECT_TRUE(active(popup, "detail/txt_prob"));
  ns_card::card_mgr::instance().dispatch_item_refresh(card);
  EXPECT_EQ(text(popup, "detail/txt_name"),
            texts::fill(lang("CARD_REINFORCEMENT_TITLE"), {row->name(), "<color=#CC00CC>+10</color>"}));
  EXPECT_TRUE(active(popup, "detail/txt_max_lv"));
  EXPECT_FALSE(active(popup, "detail/txt_prob"));
  EXPECT_FALSE(active(popup, "detail/ingredient_list"));
  EXPECT_FALSE(active(popup, "detail/btn_reinforcement"));

  mgr().hide(index::CARD_REINFORCEMENT, false);
  step(2);
  // The popup opened earlier was hidden first, so the null result here comes from the refused
  // opening.
  EXPECT_EQ(open<reinforcement::card_reinforcement>(index::CARD_REINFORCEMENT, {card + 50}), nullptr);
}

TEST_F(card_care, the_multi_disassembly_offers_free_cards_counts_ticks_and_disassembles_them) {
  std::vector<int32_t> free_cards;
  for (int i = 0; i < 7; ++i) free_cards.push_back(add(i % 3));
  const int32_t locked = add(0), placed = add(1);
  store().get_item(locked)->set_is_lock(true);
  // Membership in any deck keeps a card out of the list, and this one is only in a PVP deck.
  decks().equip_set(S::PVP_BASIC, 1, 0, placed, false, false);
  auto* popup = open<select_disassemble::card_select_disassemble>(index::CARD_SELECT_DISASSEMBLE, {});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->filter()->type_list(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
  auto* list = popup->inven()->card_list_view();
  ASSERT_EQ(list->data_count(), 7) << "neither the locked nor the placed card";
  auto* result = dynamic_cast<recording_result*>(popup->result());
  ASSERT_NE(result, nullptr);
  // 0 and not -1: the panel has already been given the empty selection when the popup opens.
  EXPECT_EQ(result->possible, 0);

  popup->onDisassembleClick();  // nothing ticked
  step(14);
  EXPECT_TRUE(mgr().is_show(index::COMMON_POPUP));
  mgr().hide(index::COMMON_POPUP, false);

  for (int i : {1, 4}) list->GetItemType(i)->onClick();
  EXPECT_EQ(popup->inven()->txt_count()->get_text(), lang("SELECT") + " : 2/7");
  EXPECT_GT(result->possible, 0);

  // Rows 1 and 4 are ticked from the clicks above. Setting row 4 again changes nothing, and
  // select_all(3) ticks rows 0 to 2 without clearing the rest, so rows 0, 1, 2 and 4 make four.
  list->GetDataType(4)->set_is_select(true);
  popup->inven()->select_all(3);
  EXPECT_EQ(list->select_count(), 4) << "the first three and the fifth, ticked before";

  popup->onSelectNoneClick();
  // Rows are ticked by position, and the checks below take position 1 and 4 to be free_cards[1]
  // and free_cards[4]. That holds because the list shows these equal-level cards in the order they
  // were added.
  for (int i : {1, 4}) list->GetItemType(i)->onClick();
  popup->onDisassembleClick();
  confirm();
  EXPECT_EQ(store().get_item(free_cards[1]), nullptr);
  EXPECT_GT(result->received, 0);
  EXPECT_EQ(list->data_count(), 5) << "refilled without the two";
  drain();
  const auto forms = sent("card_disassemble3_req");
  // Both cards go out in a single request, their indexes joined by a comma.
  ASSERT_EQ(forms.size(), 1u);
  EXPECT_EQ(value(forms[0], "inven_list"), std::to_string(free_cards[1]) + "," + std::to_string(free_cards[4]));
}

// Read from the frame: the expected returns of every ingredient kind stand
// inside the result panel, none below its bottom.
TEST_F(card_care, five_expected_returns_stand_inside_the_result_panel) {
  // Replaces the recorder from SetUp with the real panel, since only that one has entries to
  // measure. It must happen before the popup opens; TearDown puts the default back.
  ns_equipment::select_disassemble::select_disassemble_links::instance().build_result = [](engine::game_object& io) {
    return static_cast<ns_equipment::select_disassemble::result*>(ns_equipment::select_disassemble::fill_disassemble_result(io));
  };
  add(0);
  auto* popup = open<select_disassemble::card_select_disassemble>(index::CARD_SELECT_DISASSEMBLE, {});
  ASSERT_NE(popup, nullptr);
  ns_blacksmith::disassemble_expect_data expect;
  // One entry for each grade from 0 to 4. The grades differ, so the five stay separate entries in
  // the panel.
  for (int32_t grade = 0; grade < 5; ++grade) expect.add_item(ns_reward::reward_enum::EQUIPMENT_INGREDIENT, grade, 2);
  ASSERT_TRUE(popup->result()->set_info_possible(&expect));
  step(2);
  test_support::offscreen_painter painter;
  ASSERT_TRUE(painter.ready());
  const engine::window::frame_record& frame = painter.paint(app_);
  test_support::screen_box panel;
  ASSERT_TRUE(test_support::screen_box_of(*popup->result()->owner(), panel));
  // The two kinds of box measure height from opposite ends: screen boxes count up from the bottom
  // of the window, drawn boxes count down from the top. Subtracting from the height converts one
  // to the other: with a height of 768 and a panel bottom at 100, nothing may be drawn below 668.
  // The half pixel allows for rounding.
  const float height = static_cast<float>(painter.height());
  int entries = 0;
  for (engine::game_object* entry : popup->result()->owner()->find_child("contents")->children()) {
    const auto drawn = frame.of(entry->get_component<engine::image>());
    test_support::screen_box box;
    ASSERT_TRUE(test_support::screen_box_of(*entry, box));
    EXPECT_GE(box.bottom, panel.bottom - 0.5f) << "entry " << entries << " passes the panel's bottom";
    EXPECT_LE(box.right, panel.right + 0.5f) << "entry " << entries;
    if (!drawn.empty()) {
      EXPECT_LE(drawn.front()->box.y + drawn.front()->box.h, height - panel.bottom + 0.5f);
    }
    ++entries;
  }
  // Also guards the loop itself, which would pass without a single check if the panel had no
  // entries.
  EXPECT_EQ(entries, 5);
}

TEST_F(card_care, a_free_card_disassembles_on_one_press_and_a_placed_one_asks_first) {
  const int32_t loose = add(0), placed = add(1);
  decks().equip_set(S::GAME, 1, 0, placed, false, false);
  auto* popup = open<disassemble::card_disassemble>(index::CARD_DISASSEMBLE, {loose});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->txt_ingredient_title()->get_text(), lang("INGREDIENT_TAKE_ENABLE"));
  EXPECT_FALSE(popup->ingredient()->items().empty());
  EXPECT_EQ(popup->txt_help()->get_text().rfind("- ", 0), 0u);
  // The card is in no deck, so the request goes out without a question and the popup changes to
  // its result view, with the confirm button in place of the disassemble button.
  popup->onDisassembleClick();
  drain();
  EXPECT_FALSE(mgr().is_show(index::COMMON_CONFIRM_POPUP));
  ASSERT_EQ(sent("card_disassemble3_req").size(), 1u);
  EXPECT_EQ(popup->txt_ingredient_title()->get_text(), lang("INGREDIENT_TAKE"));
  EXPECT_TRUE(popup->btn_confirm()->owner()->active_self());
  EXPECT_FALSE(popup->btn_disassemble()->owner()->active_self());

  mgr().hide(index::CARD_DISASSEMBLE, false);
  step(2);
  popup = open<disassemble::card_disassemble>(index::CARD_DISASSEMBLE, {placed});
  ASSERT_NE(popup, nullptr);
  popup->onDisassembleClick();
  step(14);
  ns_popup::popup* ask = mgr().get_item(index::COMMON_CONFIRM_POPUP);
  ASSERT_NE(ask, nullptr);
  EXPECT_NE(text(ask, "txt_desc").find(lang("EQUIPPED_NOW")), std::string::npos);
  // The one request is still that of the loose card from the first half.
  EXPECT_EQ(sent("card_disassemble3_req").size(), 1u) << "nothing until confirmed";
}

TEST_F(card_care, the_equip_state_lists_each_deck_and_unequips_one_or_all) {
  // Names the PVP sets for this test: set 0 is the attack, any other the defense. The card goes
  // into PVP set 1 below, so its row must read as defense.
  ns_scene::scene_links::instance().pvp_set_label = [](int in_set) {
    return lang_mgr::instance().get_text(in_set == 0 ? "GUILD_ATTACK" : "GUILD_DEFENSE");
  };
  const int32_t card = add(0);
  decks().equip_set(S::GAME, 2, 1, card, false, false);
  decks().equip_set(S::PVP_BASIC, 1, 0, card, false, false);
  auto* popup = open<equip_state::card_equip_state>(index::CARD_EQUIP_STATE, {card});
  ASSERT_NE(popup, nullptr);
  equip_state::list* rows = popup->rows();
  ASSERT_EQ(rows->data_count(), 2);
  const ns_scene::scene_mgr& scenes = *ns_scene::scene_mgr::instance();
  EXPECT_EQ(rows->GetItemType(0)->txt_scene()->get_text(), scenes.str_name(S::GAME, 2, true));
  // Sets are counted from 0 but shown from 1, so set 2 appears as tab 3.
  EXPECT_NE(rows->GetItemType(0)->txt_scene()->get_text().find(texts::fill(lang("TAB_CARD"), {"3"})), std::string::npos);
  EXPECT_NE(rows->GetItemType(1)->txt_scene()->get_text().find(lang("GUILD_DEFENSE")), std::string::npos);
  EXPECT_FALSE(rows->GetItemType(0)->btn_equip()->active_self());

  // Taking the card out of one deck must drop only that row, in the open popup, and leave the PVP
  // row for the next step.
  rows->GetItemType(0)->onUnequipClick();
  drain();
  EXPECT_FALSE(decks().is_equipped(S::GAME, 2, card));
  EXPECT_EQ(rows->data_count(), 1);
  ASSERT_EQ(sent("card_equip_set2_req").size(), 1u);

  popup->onUnequipAllClick();
  confirm();
  drain();
  const auto all = sent("card_equip_unequip_all_req");
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(value(all[0], "inventory_index"), std::to_string(card));
  const auto reload = sent("card_equip_get3_req");
  ASSERT_FALSE(reload.empty());
  // Other deck reloads may have been sent before, so the last one is read.
  EXPECT_EQ(value(reload.back(), "scene"), "-1");
  // The scene links are a shared instance, so the label hook is cleared for the tests that follow.
  ns_scene::scene_links::instance().pvp_set_label = nullptr;
}

}  // namespace
}  // namespace ns_card_ui
