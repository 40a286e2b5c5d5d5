// The owned-soldier screens over the packaged tables and the devserver on
// loopback: SOLDIER_OVERVIEW_HAVE with the detail panel (its sub-tab choice,
// lock, unequip, level up, job change tree and transcendence) and the sale
// popups, with stand-ins for the equipment screens' gold box and filter.
#include <gtest/gtest.h>

#include "goods/counted_stores.h"
#include "goods/upgrade_ingredient_mgr.h"
#include "goods/user_info_mgr.h"
#include "hero_screens/hero_manage/hero_manage_test_fixture.h"
#include "hero_screens/screen_nodes.h"
#include "hero_screens/soldier/detail_job_change.h"
#include "hero_screens/soldier/detail_level_up.h"
#include "hero_screens/soldier/detail_transcedence.h"
#include "hero_screens/soldier/soldier_detail.h"
#include "hero_screens/soldier/soldier_overview_have.h"
#include "hero_screens/soldier/soldier_sell_links.h"
#include "hero_screens/soldier/soldier_sell_popups.h"
#include "heroes/sell_result_data.h"
#include "heroes/soldier_equip_info.h"
#include "heroes/soldier_info.h"
#include "heroes/soldier_connect_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_record_links.h"
#include "heroes/soldier_sell.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_stat.h"
#include "units/unit_mgr.h"

namespace {

using namespace hero_manage_test;
using ns_soldier_ui::manage::manage::detail::detail;
using ns_soldier_ui::overview_have::soldier_overview_have;
using pos = ns_soldier_equip::soldier_equip_enum::pos_type;
using goods = ns_goods::goods_enum;
using ingredient = ns_upgrade_ingredient::upgrade_ingredient_enum;

// Packaged kinds: 0 first job (next 1, 2; no skill), 1 -> 3, 2 -> 4 (skill),
// 3 and 4 last jobs, 5 SPECIAL.
constexpr int32_t FIRST = 0, SECOND_A = 1, SECOND_B = 2, THIRD_A = 3, THIRD_B = 4, SPECIAL = 5;
// The hero whose slot 0 holds the soldier in the tests about placed soldiers. The hero and equip
// records must both use it, or the slot lookups miss.
constexpr int32_t HERO = 3;

bool set_label(engine::game_object& in_box, const std::string& in_text) {
  auto* txt = in_box.find_child("txt_gold");
  if (!txt) return false;
  txt->get_component<engine::text>()->set_text(in_text);
  return true;
}

class soldier_screens : public fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    auto& links = ns_soldier_ui::soldier_sell_links::instance();
    // Gives the box its txt_gold, the node set_label later looks up by name.
    links.build_gold_result = [](engine::game_object& io_obj) { ns_hero_ui::text_of(io_obj, "txt_gold"); };
    links.gold_result_possible = [](engine::game_object& io_obj, int64_t in_gold) {
      // The words "possible" and "received" let a test tell the estimate before a sale from the
      // result after it, even when both are 600.
      return set_label(io_obj, "possible " + std::to_string(in_gold));
    };
    // The null check has to come first, since the label reads the gold out of the result.
    links.gold_result_received = [](engine::game_object& io_obj, const ns_blacksmith::sell_result_data* in_result) {
      return in_result && set_label(io_obj, "received " + std::to_string(in_result->gold));
    };
    links.equipment_select_all = [](engine::game_object&) { return true; };
    // The record's sends and its refresh event, as the composition links them.
    auto& record = ns_unit::soldier::soldier_record_links::instance();
    // These links go to the real stat code and connect manager, so a change made on the screen
    // becomes a request that sent() can find and count.
    record.refresh_stat = [](const ns_unit::soldier::soldier_stat_request& in_request) {
      return ns_unit::soldier::util_stat::refresh_stat(in_request);
    };
    record.send_job_change = [](int32_t in_prev, int32_t in_next, const ns_unit::soldier::soldier_info& in_soldier) {
      return ns_unit::soldier::soldier_connect_mgr::instance().job_change(
          static_cast<ns_unit::soldier::soldier_enum::index>(in_prev),
          static_cast<ns_unit::soldier::soldier_enum::index>(in_next), &in_soldier);
    };
    record.send_lock_set = [](int32_t in_inventory_index, bool in_is_lock) {
      return ns_unit::soldier::soldier_connect_mgr::instance().lock_set(in_inventory_index, in_is_lock);
    };
    // Passes a record's change on to the listeners of soldier_mgr. One test calls the same
    // dispatch by hand after it edits a soldier directly.
    record.event_refresh_item = [](int32_t in_inventory_index) {
      ns_unit::soldier::soldier_mgr::instance().dispatch_refresh_item(in_inventory_index);
    };
    // Gold starts at 0, so a sale for 600 must leave exactly 600. Tests that spend gold set their
    // own amount after this.
    ns_user::user_info_mgr::instance().set_goods(goods::GOLD, 0);
  }
  // Both link tables are singletons that outlive the test, so they are put back before the base
  // fixture goes down. Otherwise the next test in the process would inherit these lambdas.
  void TearDown() override {
    ns_soldier_ui::soldier_sell_links::instance().reset_to_defaults();
    ns_unit::soldier::soldier_record_links::instance() = {};
    fixture::TearDown();
  }

  // Puts one soldier into the player's store as if the server had sent it, and returns the stored
  // record. The pointer does not own the record, so use it only while the soldier is still in the
  // store.
  static ns_unit::soldier::soldier_info* own_at(int32_t in_inventory, int32_t in_kind, int32_t in_lv, int32_t in_t = 0,
                                                int64_t in_cost = 0, bool in_lock = false) {
    auto& store = ns_unit::soldier::soldier_info_mgr_my::instance();
    // The store takes experience, not a level, so the wanted level is first turned into the
    // experience that reaches it.
    const int32_t exp = ns_unit::unit_level_mgr::instance().get_exp(ns_unit::unit_enum::SOLDIER, in_lv);
    store.load_from_server(in_inventory, ns_unit::soldier::soldier_enum::index(in_kind), exp, in_cost, in_lock, 1, 0, 1,
                           0, 1, 0, 1, 0, 1, 0, in_t);
    return store.get_item(in_inventory).get();
  }
  // Opens the overview on one inventory index and remembers it for label, visible and press. The
  // result is null when the popup refuses its parameter, so tests assert on it before they use the
  // panel.
  soldier_overview_have* overview(int32_t in_inventory) {
    popup_ = open<soldier_overview_have>(idx::SOLDIER_OVERVIEW_HAVE, {in_inventory});
    return popup_;
  }
  detail* panel() const { return popup_ ? popup_->detail() : nullptr; }
  std::string label(const std::string& in_path) const { return text_at(popup_, "detail/" + in_path); }
  bool visible(const std::string& in_path) const { return active(popup_, "detail/" + in_path); }
  void press(const std::string& in_path) const { click(popup_, "detail/" + in_path); }
  // Confirms the common confirmation on top.
  // Taps the open question's confirm once it has settled; no frame after it.
  void tap_confirm() {
    // The frames let the question open and settle before the tap. With no question open nothing is
    // tapped, and the test then fails at its own expectations.
    step(30);
    if (auto* popup = mgr().get_item(idx::COMMON_CONFIRM_POPUP)) click(popup, "btn_confirm");
  }
  // For cases where a fixed number of frames after the tap is enough. Use confirm_until when the
  // test depends on the server's answer.
  void confirm() {
    tap_confirm();
    step(30);
  }
  // Confirms the open question, then frames, each after a short wait for
  // the server, until `in_done` holds (false when it never did): an answer
  // takes real time, which a loaded machine stretches past any fixed count of
  // frames, and the goods and lists it asks for again (the devserver's fixed
  // ones) come a frame later at the soonest, so the stores still show what
  // this answer did.
  template <class F>
  bool confirm_until(F in_done) {
    // The condition is checked before each wait, so if it already holds at the tap no further
    // frame runs. At most 400 rounds are made. The condition is evaluated once more for the return
    // value, so it must have no side effects.
    tap_confirm();
    for (int i = 0; i < 400 && !in_done(); ++i) {
      link_.net->client().wait(20);
      step();
    }
    return in_done();
  }
  static int64_t held(int32_t in_goods) { return ns_user::user_info_mgr::instance().get_goods(in_goods); }

  // The overview opened last. It is borrowed from the popup manager and null before the first open
  // or after a refused one.
  soldier_overview_have* popup_ = nullptr;
};

// --- which sub-tabs and buttons the panel offers ---------------------------------------------------

TEST_F(soldier_screens, the_panel_picks_its_sub_tab_and_buttons_from_the_soldier) {
  // Each row pairs a soldier with the sub-tab it opens on and the nodes it shows. FIRST at 29
  // already has the job change tab but opens on level up, and at 30 it opens on job change.
  // SECOND_B at 30 stays on level up because its next job asks for 50. THIRD_A can transcend as a
  // kind, but only the cap of 70 makes that tab the opening one.
  const struct {
    int32_t kind, lv;
    detail::type opens;
    bool sell, job_change, transcedence, ability;
  } cases[] = {
      {SPECIAL, 70, detail::TRANSCEDENCE, false, false, true, false},
      {FIRST, 29, detail::LEVEL_UP, true, true, false, false},
      {FIRST, 30, detail::JOB_CHANGE, true, true, false, false},
      {THIRD_A, 50, detail::LEVEL_UP, true, false, true, false},
      {THIRD_A, 70, detail::TRANSCEDENCE, true, false, true, false},
      {SECOND_B, 30, detail::LEVEL_UP, true, true, false, true},
  };
  // Every case gets its own inventory index, so the soldiers of earlier rows stay in the store
  // untouched while the overview is opened on the next one.
  int32_t inventory = 0;
  for (const auto& c : cases) {
    own_at(inventory, c.kind, c.lv);
    ASSERT_NE(overview(inventory), nullptr) << c.kind << "/" << c.lv;
    EXPECT_EQ(panel()->current_type(), c.opens) << c.kind << "/" << c.lv;
    // Only the SPECIAL row expects no sell button.
    EXPECT_EQ(visible("btn_sell"), c.sell) << c.kind;
    EXPECT_EQ(panel()->is_tab_visible(detail::JOB_CHANGE), c.job_change) << c.kind;
    EXPECT_EQ(panel()->is_tab_visible(detail::TRANSCEDENCE), c.transcedence) << c.kind;
    EXPECT_EQ(panel()->is_tab_visible(detail::ABILITY), c.ability) << c.kind;
    // The button names what a tap would do, so an unlocked soldier shows LOCK and a locked one
    // UNLOCK.
    EXPECT_EQ(label("btn_lock/txt"), text_of("LOCK"));
    EXPECT_FALSE(label("txt_name").empty());
    ++inventory;
  }
  // A soldier without a skill shown while ABILITY is current falls back to level up.
  own_at(10, SECOND_B, 10);
  // This kind has no skill, so its ability tab is hidden, and level 10 is below the 30 that would
  // open job change.
  own_at(11, FIRST, 10);
  ASSERT_NE(overview(10), nullptr);
  press("tab/item_ability");
  ASSERT_EQ(panel()->current_type(), detail::ABILITY);
  // set_info swaps the soldier in the open panel. Opening the popup again would not prove that
  // ABILITY is left when its tab disappears.
  EXPECT_EQ(panel()->set_info(11), 1);
  EXPECT_EQ(panel()->current_type(), detail::LEVEL_UP);
}

TEST_F(soldier_screens, bad_parameters_and_a_sold_soldier_leave_nothing_shown) {
  own_at(0, FIRST, 5);
  // A negative index is refused on opening: no popup comes back and none stays on screen.
  EXPECT_EQ(overview(-1), nullptr);
  EXPECT_FALSE(is_shown(idx::SOLDIER_OVERVIEW_HAVE));
  ASSERT_NE(overview(0), nullptr);
  // The panel shows index 0, so a refresh meant for index 3 is ignored and reports 0.
  EXPECT_EQ(panel()->refresh_after_check(3), 0);
  // The job change part is called directly with index -1, and must refuse it by itself without
  // relying on the panel's check.
  EXPECT_EQ(part<ns_soldier_ui::manage::manage::detail::job_change::job_change>(popup_, "detail/job_change")
                ->refresh(util_mgr::instance().make_obj_list(std::vector<std::any>{int32_t{-1}})),
            false);
  // The soldier leaves the store while the panel still holds index 0. The next refresh looks it up
  // again, finds nothing, returns 0 and empties the name and buttons.
  ns_unit::soldier::soldier_info_mgr_my::instance().remove_item(0, false);
  EXPECT_EQ(panel()->refresh(), 0);
  EXPECT_EQ(label("txt_name"), "");
  EXPECT_FALSE(visible("btn_lock") || visible("btn_sell") || visible("btn_unequip"));
}

TEST_F(soldier_screens, lock_and_unequip_act_at_once_and_reach_the_server) {
  // The panel offers unequip only when a hero of the party scene holds the soldier, so the test
  // needs a hero, a soldier and an equip record that joins them.
  ns_unit::hero::hero_info_mgr_my::instance().load_from_server(ns_unit::hero::hero_enum::index(HERO), 0, 1, 0, 0, 0, 0,
                                                               0, false);
  own_at(0, soldier_for(HERO, 0), 5);
  // The two zeros are the slot and then the inventory index: slot 0 of HERO holds soldier 0.
  ns_soldier_equip::soldier_equip_info_mgr_my::instance().load_from_server(SCENE, HERO, 0, 0, pos::RIGHT_TOP);
  ASSERT_NE(overview(0), nullptr);
  press("btn_lock");
  // The label has already changed before drain is called, so the screen does not depend on the
  // request having been collected.
  EXPECT_EQ(label("btn_lock/txt"), text_of("UNLOCK"));
  ASSERT_TRUE(visible("btn_unequip"));
  press("btn_unequip");
  // An inventory index of -1 stands for an empty slot.
  EXPECT_EQ(ns_soldier_equip::soldier_equip_info_mgr_my::instance().get_inventory_index(SCENE, HERO, 0), -1);
  EXPECT_FALSE(visible("btn_unequip"));
  drain();
  const auto locks = sent("soldier_lock_set_req");
  ASSERT_EQ(locks.size(), 1u);
  EXPECT_EQ(value(locks[0], "inven"), "0");
  EXPECT_EQ(value(locks[0], "lock"), "1");
  const auto unequips = sent("soldier_equip_set_req");
  ASSERT_EQ(unequips.size(), 1u);
  // Unequipping has no request of its own. It is an equip request for slot 0 with inventory index
  // -1.
  EXPECT_EQ(value(unequips[0], "inven"), "-1");
  EXPECT_EQ(value(unequips[0], "slot"), "0");
}

// --- level up ------------------------------------------------------------------------------

TEST_F(soldier_screens, each_touch_buys_one_level_at_its_price_and_the_batch_goes_out_a_second_later) {
  ns_unit::soldier::soldier_info* soldier = own_at(0, FIRST, 1);
  // Exactly the price of two levels: 700 for level 1 to 2 and 1,540 for level 2 to 3. The first
  // touch leaves 1,540, the second leaves 0.
  ns_user::user_info_mgr::instance().set_goods(goods::GOLD, 2240);
  ASSERT_NE(overview(0), nullptr);
  EXPECT_EQ(label("level_up/action/btn_action/txt"), "700");
  auto* part = panel()->parts().get_part(detail::LEVEL_UP);
  auto* level_up = dynamic_cast<ns_soldier_ui::manage::manage::detail::level_up::level_up*>(part);
  ASSERT_NE(level_up, nullptr);
  level_up->action_block()->btn_action()->onTouch();
  EXPECT_EQ(soldier->lv(), 2);
  EXPECT_EQ(label("level_up/action/btn_action/txt"), "1,540");
  // The help line shows while bought levels wait to be sent, and is hidden again once the batch
  // has gone out.
  EXPECT_TRUE(visible("level_up/action/txt_help"));
  level_up->action_block()->btn_action()->onTouch();
  EXPECT_EQ(soldier->lv(), 3);
  EXPECT_EQ(held(goods::GOLD), 0);
  // Enough frames for the delayed batch to leave. Both touches must end up in one request, with
  // their experience (64) and cost (700 + 1,540 = 2,240) added together.
  step(90);
  drain();
  const auto sent_exp = sent("soldier_exp_add_req");
  ASSERT_EQ(sent_exp.size(), 1u);
  EXPECT_EQ(value(sent_exp[0], "exp"), "64");
  EXPECT_EQ(value(sent_exp[0], "cost"), "2240");
  EXPECT_FALSE(visible("level_up/action/txt_help"));
}

TEST_F(soldier_screens, the_level_that_opens_a_job_change_moves_the_panel_to_it) {
  // One level below the 30 that FIRST needs for its job change, so a single purchase crosses the
  // line.
  own_at(0, FIRST, 29);
  // Far more gold than one level costs, so the price cannot stop the purchase.
  ns_user::user_info_mgr::instance().set_goods(goods::GOLD, 10000000);
  ASSERT_NE(overview(0), nullptr);
  ASSERT_EQ(panel()->current_type(), detail::LEVEL_UP);
  panel()->parts().get_part(detail::LEVEL_UP);
  dynamic_cast<ns_soldier_ui::manage::manage::detail::level_up::level_up*>(panel()->parts().get_part(detail::LEVEL_UP))
      ->onActionTouch();
  // No tab was tapped: the level gained refreshes the panel, which chooses its sub-tab again.
  EXPECT_EQ(panel()->current_type(), detail::JOB_CHANGE);
}

// --- job change -------------------------------------------------------------------------------

TEST_F(soldier_screens, the_job_tree_marks_the_current_job_the_levels_ahead_and_the_changes_open_now) {
  // A level still to be reached is written in red inside the help line, so the test searches for
  // this fragment and not for the whole text.
  const std::string red30 = "<color=#FF0000>30</color>", red50 = "<color=#FF0000>50</color>";
  // Five columns follow the tree from the first job to the two last ones. FIRST at 29 sees red 30
  // on both next jobs and red 50 on the last two. At 30 the next jobs lose their help line and
  // gain a change button. SECOND_A at 50 may change only to THIRD_A, and the other branch shows
  // neither help nor button.
  const struct {
    int32_t kind, lv;
    // Help line ("" hidden) and change button per slot: depth 0, depth 1 (2), depth 2 (2).
    std::string help[5];
    bool change[5];
  } cases[] = {
      {FIRST, 29, {"JOB_CURRENT", red30, red30, red50, red50}, {false, false, false, false, false}},
      {FIRST, 30, {"JOB_CURRENT", "", "", red50, red50}, {false, true, true, false, false}},
      {SECOND_A, 50, {"", "JOB_CURRENT", "", "", ""}, {false, false, false, true, false}},
  };
  // The order must match the columns of the cases above: depth 0, then both slots of depth 1, then
  // both of depth 2.
  const char* slots[5] = {"item_tree0/item0", "item_tree1/item0", "item_tree1/item1", "item_tree2/item0",
                          "item_tree2/item1"};
  int32_t inventory = 0;
  for (const auto& c : cases) {
    own_at(inventory, c.kind, c.lv);
    ASSERT_NE(overview(inventory), nullptr);
    // Chosen by hand because not every case opens here: FIRST at 29 opens on level up.
    press("tab/item_job_change");
    for (int s = 0; s < 5; ++s) {
      const std::string slot = std::string("job_change/") + slots[s];
      const std::string help = label(slot + "/txt_help");
      if (c.help[s].empty())
        EXPECT_FALSE(visible(slot + "/txt_help")) << c.kind << " " << slots[s];
      else if (c.help[s] == "JOB_CURRENT")
        EXPECT_EQ(help, text_of("JOB_CURRENT")) << c.kind << " " << slots[s];
      else
        EXPECT_NE(help.find(c.help[s]), std::string::npos) << c.kind << " " << slots[s] << ": " << help;
      EXPECT_EQ(visible(slot + "/btn_change"), c.change[s]) << c.kind << " " << slots[s];
      // The info button is there for every slot, whether or not the job can be reached.
      EXPECT_TRUE(visible(slot + "/btn_info")) << slots[s];
    }
    ++inventory;
  }
}

TEST_F(soldier_screens, a_confirmed_job_change_pays_changes_the_kind_and_is_sent) {
  ns_unit::soldier::soldier_info* soldier = own_at(0, FIRST, 30);
  // The change costs 35,000, so 40,000 leaves the 5,000 expected below.
  ns_user::user_info_mgr::instance().set_goods(goods::GOLD, 40000);
  ns_upgrade_ingredient::upgrade_ingredient_info_mgr::instance().set_item(ingredient::C, 5);
  ASSERT_NE(overview(0), nullptr);
  ASSERT_EQ(panel()->current_type(), detail::JOB_CHANGE);
  // The second slot of depth 1 is the second next job of FIRST, which is SECOND_B.
  press("job_change/item_tree1/item1/btn_change");
  // Read at the tap, which makes the change: the answer asks for the goods
  // again, and the devserver's fixed answer brings its own gold back.
  tap_confirm();
  EXPECT_EQ(soldier->soldier_index(), SECOND_B);
  EXPECT_EQ(held(goods::GOLD), 5000);
  // SECOND_B at level 30 is short of the 50 its own change asks for, so the panel falls back to
  // level up.
  EXPECT_EQ(panel()->current_type(), detail::LEVEL_UP);
  drain();
  const auto changes = sent("soldier_job_change_req");
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(value(changes[0], "idx_from"), std::to_string(FIRST));
  EXPECT_EQ(value(changes[0], "idx_to"), std::to_string(SECOND_B));
}

// --- transcendence ---------------------------------------------------------------------------

TEST_F(soldier_screens, a_transcendence_raises_the_cap_and_the_next_step_asks_more) {
  // Level 70 is the cap before any transcendence, so the panel opens on that sub-tab.
  ns_unit::soldier::soldier_info* soldier = own_at(0, THIRD_B, 70);
  ns_user::user_info_mgr::instance().set_goods(goods::RUBY, 1000);
  ns_upgrade_ingredient::upgrade_ingredient_info_mgr::instance().set_item(ingredient::A, 2);
  ASSERT_NE(overview(0), nullptr);
  ASSERT_EQ(panel()->current_type(), detail::TRANSCEDENCE);
  const std::string t0 = ns_unit::unit_mgr::str_transcedence_lv(0), t1 = ns_unit::unit_mgr::str_transcedence_lv(1);
  EXPECT_EQ(label("transcedence/action/txt_lv"), t0 + " -> " + t1);
  EXPECT_NE(label("transcedence/action/txt_need").find("2"), std::string::npos);
  // No red in the need line means the two of A are enough. The description has no red either,
  // because the level is already reached.
  EXPECT_EQ(label("transcedence/action/txt_need").find("#FF0000"), std::string::npos);
  EXPECT_EQ(label("transcedence/action/btn_action/txt"), "200");
  EXPECT_EQ(label("transcedence/txt_desc").find("Red"), std::string::npos);

  press("transcedence/action/btn_action");
  // Read at the tap, which makes the change: the answer asks for the rubies
  // and ingredients again, and the devserver's fixed answers bring its own.
  tap_confirm();
  EXPECT_EQ(soldier->transcedence(), 1);
  // The step raises the cap from 70 to 80 and costs 200 of the 1,000 rubies.
  EXPECT_EQ(soldier->lv_max(), 80);
  EXPECT_EQ(held(goods::RUBY), 800);
  // Below the new cap: level up again; the transcendence sub-tab asks for 80 and 400 rubies, and 3 of A.
  EXPECT_EQ(panel()->current_type(), detail::LEVEL_UP);
  press("tab/item_transcedence");
  EXPECT_NE(label("transcedence/txt_desc").find("80"), std::string::npos);
  // rfind with position 0 matches only at the start, so the red tag must open the description and
  // not just occur in it.
  EXPECT_EQ(label("transcedence/txt_desc").rfind("<color=Red>", 0), 0u);
  EXPECT_EQ(label("transcedence/action/btn_action/txt"), "400");
  EXPECT_NE(label("transcedence/action/txt_need").find("<color=#FF0000>1</color>"), std::string::npos);
  drain();
  const auto sent_t = sent("soldier_transcedence_add_req");
  ASSERT_EQ(sent_t.size(), 1u);
  EXPECT_EQ(value(sent_t[0], "inven"), "0");

  // Short of A at the cap: the ingredient popup, nothing paid.
  soldier->set_exp(ns_unit::unit_level_mgr::instance().get_exp(ns_unit::unit_enum::SOLDIER, 80));
  ns_unit::soldier::soldier_mgr::instance().dispatch_refresh_item(0);
  press("transcedence/action/btn_action");
  confirm();
  EXPECT_EQ(soldier->transcedence(), 1);
  // The 800 rubies would cover the price of 400, so it is the missing A that stops the step.
  EXPECT_EQ(held(goods::RUBY), 800);
  // The first question was confirmed and closed. The one now open under the same index is the
  // ingredient popup, with the missing part in red.
  ASSERT_TRUE(is_shown(idx::COMMON_CONFIRM_POPUP));
  EXPECT_NE(text_at(mgr().get_item(idx::COMMON_CONFIRM_POPUP), "txt_desc").find("<color=Red>1</color>"),
            std::string::npos);
}

TEST_F(soldier_screens, at_the_last_transcendence_only_the_description_and_the_help_remain) {
  // Two transcendences raise the cap from 70 to 90 and no further step is left. The sub-tab is
  // tapped because the panel opens on it only when the soldier can still transcend.
  own_at(0, THIRD_B, 90, 2);
  ASSERT_NE(overview(0), nullptr);
  press("tab/item_transcedence");
  EXPECT_TRUE(visible("transcedence/action/txt_help"));
  EXPECT_FALSE(visible("transcedence/action/txt_lv") || visible("transcedence/action/txt_need") ||
               visible("transcedence/action/btn_action"));
  // Without a line break the description is a single line.
  EXPECT_EQ(label("transcedence/txt_desc").find('\n'), std::string::npos);
}

TEST_F(soldier_screens, the_stat_panel_follows_stat_requests_for_soldiers_only) {
  own_at(0, FIRST, 5);
  ASSERT_NE(overview(0), nullptr);
  // The stat panel starts hidden, so the check after the hero request proves that the request was
  // ignored.
  ASSERT_FALSE(popup_->stat()->owner()->active_self());
  auto& units = ns_unit::unit_mgr::instance();
  units.dispatch_stat_show(ns_unit::unit_enum::HERO, true);
  EXPECT_FALSE(popup_->stat()->owner()->active_self());
  units.dispatch_stat_show(ns_unit::unit_enum::SOLDIER, true);
  EXPECT_TRUE(popup_->stat()->owner()->active_self());
  // The panel takes over the soldier of the overview, since the request itself carries only the
  // unit type and the flag.
  EXPECT_EQ(popup_->stat()->inventory_index(), 0);
  units.dispatch_stat_show(ns_unit::unit_enum::SOLDIER, false);
  EXPECT_FALSE(popup_->stat()->owner()->active_self());
}

// --- sale ------------------------------------------------------------------------------------

TEST_F(soldier_screens, the_sell_popup_prices_the_soldier_and_refuses_what_it_cannot_sell) {
  // The sale pays 60 percent of the stored cost: 1,000 gives 600 and, further down, 500 gives 300.
  // A stored cost of 0 is also priced at 600.
  own_at(0, FIRST, 5, 0, 1000);
  own_at(1, FIRST, 5, 0, 0);
  own_at(2, SPECIAL, 5);
  for (const auto& [inventory, text] : {std::pair{0, "possible 600"}, std::pair{1, "possible 600"}}) {
    auto* sell = open<ns_soldier_ui::sell::soldier_sell>(idx::SOLDIER_SELL, {inventory});
    ASSERT_NE(sell, nullptr);
    EXPECT_EQ(text_at(sell, "result/txt_gold"), text);
    EXPECT_TRUE(active(sell, "btn_sell"));
    EXPECT_FALSE(active(sell, "btn_confirm"));
    EXPECT_EQ(text_at(sell, "txt_help").rfind("- ", 0), 0u);
    EXPECT_NE(text_at(sell, "txt_help").find("60"), std::string::npos);
    // The popup is closed before the next soldier, so each one is priced by a fresh opening.
    mgr().hide(idx::SOLDIER_SELL, false);
    step();
  }
  own_at(3, FIRST, 5, 0, 500);
  auto* cheaper = open<ns_soldier_ui::sell::soldier_sell>(idx::SOLDIER_SELL, {3});
  ASSERT_NE(cheaper, nullptr);
  EXPECT_EQ(text_at(cheaper, "result/txt_gold"), "possible 300");
  mgr().hide(idx::SOLDIER_SELL, false);
  step();
  // Three different refusals: -1 is no index, 2 is the SPECIAL kind that has no sale, and 9 has no
  // soldier.
  for (int32_t bad : {-1, 2, 9}) {
    EXPECT_EQ(open<ns_soldier_ui::sell::soldier_sell>(idx::SOLDIER_SELL, {bad}), nullptr) << bad;
    EXPECT_FALSE(is_shown(idx::SOLDIER_SELL)) << bad;
  }
  // With no parameter at all the popup must not stay open either.
  mgr().show_using_params(idx::SOLDIER_SELL, std::vector<std::any>{});
  step(10);
  EXPECT_FALSE(is_shown(idx::SOLDIER_SELL));
}

TEST_F(soldier_screens, a_placed_soldier_is_sold_after_a_red_question_and_leaves_every_slot) {
  ns_unit::hero::hero_info_mgr_my::instance().load_from_server(ns_unit::hero::hero_enum::index(HERO), 0, 1, 0, 0, 0, 0,
                                                               0, false);
  own_at(0, soldier_for(HERO, 0), 5, 0, 1000);
  // Placing the soldier in a slot is what turns the question red and gives the sale a slot to
  // clear.
  ns_soldier_equip::soldier_equip_info_mgr_my::instance().load_from_server(SCENE, HERO, 0, 0, pos::RIGHT_TOP);
  ASSERT_NE(overview(0), nullptr);
  press("btn_sell");
  step(60);
  // The overview's button only opens the sell popup. The sale needs a second tap there and then
  // the confirmed question.
  auto* sell = dynamic_cast<ns_soldier_ui::sell::soldier_sell*>(mgr().get_item(idx::SOLDIER_SELL));
  ASSERT_NE(sell, nullptr);
  click(sell, "btn_sell");
  step(30);
  auto* question = mgr().get_item(idx::COMMON_CONFIRM_POPUP);
  ASSERT_NE(question, nullptr);
  EXPECT_NE(text_at(question, "txt_desc").find("<color=#FF0000>"), std::string::npos) << text_at(question, "txt_desc");
  // The sale is made on the server's answer, which the result line shows.
  ASSERT_TRUE(confirm_until([&] { return text_at(sell, "result/txt_gold") == "received 600"; }));
  // The sale has three effects: the soldier leaves the store, its slot goes back to -1, and gold
  // rises from 0 to 600. All are read right after the answer, before further frames can bring in
  // the server's fixed goods.
  EXPECT_EQ(ns_unit::soldier::soldier_info_mgr_my::instance().get_item(0), nullptr);
  EXPECT_EQ(ns_soldier_equip::soldier_equip_info_mgr_my::instance().get_inventory_index(SCENE, HERO, 0), -1);
  EXPECT_EQ(held(goods::GOLD), 600);
  step(30);
  EXPECT_EQ(text_at(sell, "result/txt_gold"), "received 600");
  // After the sale the sell button gives way to the confirm button, so the same soldier cannot be
  // sold twice from this popup.
  EXPECT_FALSE(active(sell, "btn_sell"));
  EXPECT_TRUE(active(sell, "btn_confirm"));
  // The overview showed the sold soldier, so it has to be gone as well.
  EXPECT_FALSE(is_shown(idx::SOLDIER_OVERVIEW_HAVE));
  drain();
  const auto sales = sent("soldier_sell_req");
  ASSERT_EQ(sales.size(), 1u);
  EXPECT_EQ(value(sales[0], "goods_value"), "600");
  click(sell, "btn_confirm");
  step(30);
  EXPECT_FALSE(is_shown(idx::SOLDIER_SELL));
}

TEST_F(soldier_screens, the_multi_sale_lists_sellable_soldiers_counts_a_selection_and_sells_it_in_one_request) {
  // Eight soldiers but six rows: SPECIAL at 1 and the locked one at 2 are left out. Row 0 is
  // therefore inventory 0, and the five soldiers with cost 500 follow.
  own_at(0, FIRST, 5, 0, 1000);
  own_at(1, SPECIAL, 5);
  own_at(2, FIRST, 5, 0, 1000, true);
  for (int32_t inventory : {3, 4, 5, 6, 7}) own_at(inventory, SECOND_A, 30, 0, 500);
  auto* sale = open<ns_soldier_ui::select_sell::soldier_select_sell>(idx::SOLDIER_SELECT_SELL, {});
  ASSERT_NE(sale, nullptr);
  auto* inven = sale->inven();
  ASSERT_EQ(inven->get_list()->data_count(), 6);
  EXPECT_EQ(inven->get_list()->GetDataType(0)->soldier_info()->inventory_index(), 0);
  EXPECT_EQ(text_at(sale, "inven/txt_count"), text_of("SELECT") + " : 0/6");

  // Selling with nothing selected brings up a notice in place of the question.
  click(sale, "btn_sell");
  step(30);
  ASSERT_TRUE(is_shown(idx::COMMON_POPUP));
  EXPECT_EQ(text_at(mgr().get_item(idx::COMMON_POPUP), "txt_desc"), text_of("SELECT_SELL_FAIL_SOLDIER"));
  mgr().hide(idx::COMMON_POPUP, false);
  step();

  // The first three of six, then the first two untouched by a select of three from the start.
  inven->select_all(3);
  EXPECT_EQ(text_at(sale, "inven/txt_count"), text_of("SELECT") + " : 3/6");
  // A tap on a selected row clears it. The 600 of inventory 0 drops out, and two soldiers at 300
  // each remain, which makes 600 again.
  inven->get_list()->item_at(0)->onClick();
  EXPECT_EQ(text_at(sale, "inven/txt_count"), text_of("SELECT") + " : 2/6");
  EXPECT_EQ(text_at(sale, "result/txt_gold"), "possible 600");
  click(sale, "btn_sell");
  confirm();
  drain();
  const auto sales = sent("soldier_sell_req");
  // Two soldiers, one request: the server gets the total of 600, not one sale per soldier.
  ASSERT_EQ(sales.size(), 1u);
  EXPECT_EQ(value(sales[0], "goods_value"), "600");
  EXPECT_EQ(text_at(sale, "result/txt_gold"), "received 600");
  // The two sold rows leave the list, 6 - 2 = 4.
  EXPECT_EQ(inven->get_list()->data_count(), 4);
  EXPECT_EQ(held(goods::GOLD), 600);
}

// A multi-sale the transport refuses (here: in its error state) sells
// nothing: the placed soldier keeps its slot and the gold stays.
TEST_F(soldier_screens, a_refused_multi_sale_leaves_the_soldiers_in_their_slots) {
  ns_unit::hero::hero_info_mgr_my::instance().load_from_server(ns_unit::hero::hero_enum::index(HERO), 0, 1, 0, 0, 0, 0,
                                                               0, false);
  auto& store = ns_unit::soldier::soldier_info_mgr_my::instance();
  auto& slots = ns_soldier_equip::soldier_equip_info_mgr_my::instance();
  // Inventory index 1 with slot 0 keeps the two numbers apart, so the slot check below cannot pass
  // by mixing them up.
  own_at(1, soldier_for(HERO, 0), 5, 0, 1000);
  slots.load_from_server(SCENE, HERO, 0, 1, pos::RIGHT_TOP);
  auto* sale = open<ns_soldier_ui::select_sell::soldier_select_sell>(idx::SOLDIER_SELECT_SELL, {});
  ASSERT_NE(sale, nullptr);
  sale->inven()->select_all(1);
  click(sale, "btn_sell");
  // The transport is put into its error state after the question has opened and before it is
  // confirmed, so the refusal happens at the send itself.
  link_.net->reset(true);
  confirm();
  EXPECT_NE(store.get_item(1), nullptr);
  EXPECT_EQ(slots.get_inventory_index(SCENE, HERO, 0), 1);
  EXPECT_EQ(held(goods::GOLD), 0);
  // The transport works again before drain, so a request that had been kept back would show up in
  // the last check.
  link_.net->reset(false);
  drain();
  EXPECT_TRUE(sent("soldier_sell_req").empty());
}

TEST_F(soldier_screens, select_all_with_a_count_keeps_the_rest_as_they_were) {
  for (int32_t inventory = 0; inventory < 5; ++inventory) own_at(inventory, FIRST, 5, 0, 100);
  auto* sale = open<ns_soldier_ui::select_sell::soldier_select_sell>(idx::SOLDIER_SELECT_SELL, {});
  ASSERT_NE(sale, nullptr);
  auto* list = sale->inven()->get_list();
  // The last row is selected through its data. Selecting the first three must then add to it, 3 +
  // 1 = 4, and not replace it.
  list->GetDataType(4)->set_is_select(true);
  sale->inven()->select_all(3);
  EXPECT_EQ(text_at(sale, "inven/txt_count"), text_of("SELECT") + " : 4/5");
  sale->inven()->select_none();
  EXPECT_EQ(text_at(sale, "inven/txt_count"), text_of("SELECT") + " : 0/5");
  // Clearing must reach the visible row as well as the count.
  EXPECT_FALSE(list->item_at(0)->is_select_shown());
  // From an empty selection the same call gives exactly 3, which shows that the fourth one above
  // was the kept row.
  sale->inven()->select_all(3);
  EXPECT_EQ(text_at(sale, "inven/txt_count"), text_of("SELECT") + " : 3/5");
}

}  // namespace
