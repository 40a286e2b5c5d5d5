// The owned-soldier screens in the composed client against the devserver:
// on the world map the info button of a hero's filled soldier slot in
// HERO_MANAGE opens SOLDIER_OVERVIEW_HAVE for that soldier; its lock button,
// three level-up presses, a confirmed job change, a confirmed transcendence
// and the sale through SOLDIER_SELL reach the server with their fields.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/game_object.h"
#include "engine/window/frame_record.h"
#include "frame/scene_enum.h"
#include "goods/counted_stores.h"
#include "goods/upgrade_ingredient_mgr.h"
#include "goods/user_info_mgr.h"
#include "hero_screens/soldier/soldier_detail.h"
#include "hero_screens/soldier/soldier_overview_have.h"
#include "hero_screens_fixture.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_mgr.h"
#include "heroes/soldier_sell.h"
#include "heroes/soldier_equip_mgr.h"
#include "heroes/unit_level_mgr.h"
#include "hero_screens/soldier/soldier_party.h"
#include "support/offscreen_painter.h"
#include "ui/popup_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;
using fields = std::vector<devserver::form_field>;
using ns_soldier_ui::manage::manage::detail::detail;

// Adds the tapping and request-reading helpers for the screen tests. They return assertion results
// or placeholder text, so a missing control or request fails with a message instead of a crash.
class soldier_screens : public e2e_support::hero_screens_test {
 protected:
  // Taps the control at the path under the popup.
  ::testing::AssertionResult press(ns_popup::popup* in_popup, const std::string& in_path) {
    // A null popup is treated like a missing path, so the result of settled() can be passed in
    // unchecked.
    engine::game_object* obj = in_popup ? in_popup->owner()->find_child(in_path) : nullptr;
    if (!obj) return ::testing::AssertionFailure() << "no " << in_path;
    return tap(*obj);
  }
  ::testing::AssertionResult confirm() {
    // Waits until the question can be tapped, accepts it, then waits up to 120 frames for it to
    // close. Without the last wait a following confirm() could pick up the old popup.
    ns_popup::popup* question = settled(index::COMMON_CONFIRM_POPUP);
    if (!question) return ::testing::AssertionFailure() << "no confirmation";
    ::testing::AssertionResult tapped = press(question, "btn_confirm");
    if (tapped && !run_until([] { return shown(index::COMMON_CONFIRM_POPUP) == nullptr; }, 120, 1))
      return ::testing::AssertionFailure() << "the confirmation stays";
    return tapped;
  }
  // Waits only until one request of that name exists, then returns the latest. When an earlier one
  // has been recorded already, the caller must first wait for the higher count, or it may read the
  // old fields.
  fields last_of(const std::string& in_name) {
    run_until([&] { return !server_->requests_named(in_name).empty(); }, 300);
    const auto sent = server_->requests_named(in_name);
    // An empty list means that the wait ran out; value() then yields its "<missing ...>" text in
    // the comparison.
    return sent.empty() ? fields{} : sent.back().fields;
  }
  static std::string value(const fields& in_fields, const std::string& in_name) {
    for (const auto& field : in_fields)
      if (field.name == in_name) return field.value;
    return "<missing " + in_name + ">";
  }
  size_t count_of(const std::string& in_name) const { return server_->requests_named(in_name).size(); }
};

// One soldier goes through all the steps, so each step relies on the level, job and goods left by
// the one before. The soldier and the goods exist twice, in the client's stores and on the
// devserver, and the setup has to keep both sides in agreement.
TEST_F(soldier_screens, the_owned_soldier_overview_locks_levels_changes_job_transcends_and_sells) {
  ASSERT_TRUE(to_the_map());
  // The same inventory index names the soldier in the client's store and in the server's requests.
  constexpr int32_t INVENTORY = 90;
  auto& store = ns_unit::soldier::soldier_info_mgr_my::instance();
  // Three levels below the first job's cap of 30, so three presses of one level each end exactly
  // at the cap.
  const int32_t lv27 = ns_unit::unit_level_mgr::instance().get_exp(ns_unit::unit_enum::SOLDIER, 27);
  ASSERT_TRUE(store.load_from_server(INVENTORY, ns_unit::soldier::soldier_enum::index(0), lv27, 1000, false, 1, 0, 1,
                                     0, 1, 0, 1, 0, 1, 0, 0));
  // A plain pointer into a record that the store owns. It serves until the sale, after which the
  // store no longer has the soldier.
  ns_unit::soldier::soldier_info* soldier = store.get_item(INVENTORY).get();
  auto& wallet = ns_user::user_info_mgr::instance();
  wallet.set_goods(ns_goods::goods_enum::GOLD, 100000000);
  wallet.set_goods(ns_goods::goods_enum::STAR_STONE, 10000);
  wallet.set_goods(ns_goods::goods_enum::RUBY, 10000);
  auto& stones = ns_upgrade_ingredient::upgrade_ingredient_info_mgr::instance();
  for (auto stone : {ns_upgrade_ingredient::upgrade_ingredient_enum::A, ns_upgrade_ingredient::upgrade_ingredient_enum::B,
                     ns_upgrade_ingredient::upgrade_ingredient_enum::C})
    stones.set_item(stone, 20);
  // The server holds the same soldier and enough goods for every step below.
  std::vector<devserver::form_field> add = {{"type", "0"}, {"inven", std::to_string(INVENTORY)}, {"idx", "0"},
                                            {"cost", "1000"}};
  // The base stats are 1 and their increments 0, the same values that the client's copy was loaded
  // with above.
  for (const char* name : {"atk", "atk_inc", "def", "def_inc", "s_atk", "s_atk_inc", "s_def", "s_def_inc", "hp", "hp_inc"})
    add.push_back({name, std::string(name).ends_with("_inc") ? "0" : "1"});
  // A forced add with goods index -1 and value 0, so the server takes no payment for this soldier.
  add.insert(add.end(), {{"goods_type", "0"}, {"goods_index", "-1"}, {"goods_value", "0"}, {"is_force", "1"}});
  ASSERT_TRUE(server_->apply("soldier_add2_req", add));
  // The add form has no experience field. The level 27 experience is therefore added separately at
  // no cost, which brings the server's soldier level with the client's.
  ASSERT_TRUE(server_->apply("soldier_exp_add_req", {{"inven", std::to_string(INVENTORY)}, {"exp", std::to_string(lv27)},
                                                     {"cost", "0"}, {"goods_type", "0"}, {"goods_index", "0"}}));
  // Stocks the server as well, because its answers replace the client's wallet. Type 0 entries are
  // currencies and type 16 entries are the three upgrade ingredients.
  for (const auto& [type, index, value] : {std::tuple{"0", "0", "300000000"}, std::tuple{"0", "1", "30000"},
                                           std::tuple{"0", "3", "30000"}, std::tuple{"16", "0", "60"},
                                           std::tuple{"16", "1", "60"}, std::tuple{"16", "2", "60"}})
    ASSERT_TRUE(server_->apply("goods_add2_req", {{"type", type}, {"idx", index}, {"value", value}}));

  // The soldier stands in the first hero's first slot; that slot's info button opens its overview.
  const auto& heroes = ns_unit::hero::hero_info_mgr_my::instance();
  // front() needs a non-empty list, so the check must come first.
  ASSERT_FALSE(heroes.index_list().empty());
  const auto hero = static_cast<int32_t>(heroes.index_list().front());
  // Placed directly in the client's slots and then, with the same values, on the server. Slot 0 is
  // the reason why the info button is looked up under item0.
  ns_soldier_equip::soldier_equip_info_mgr_my::instance().load_from_server(
      ns_scene::scene_enum::GAME, hero, 0, INVENTORY, ns_soldier_equip::soldier_equip_enum::pos_type::RIGHT_TOP);
  ASSERT_TRUE(server_->apply(
      "soldier_equip_set_req",
      {{"dungeon", std::to_string(static_cast<int>(ns_scene::scene_enum::GAME))}, {"hero", std::to_string(hero)},
       {"slot", "0"}, {"inven", std::to_string(INVENTORY)},
       {"pos", std::to_string(static_cast<int>(ns_soldier_equip::soldier_equip_enum::pos_type::RIGHT_TOP))}}));
  ns_popup::popup* manage = open_hero_manage(hero);
  ASSERT_NE(manage, nullptr);
  ASSERT_TRUE(tap(index::HERO_MANAGE, "item_soldier"));
  settle(5);
  engine::game_object* info = manage->owner()->find_child("contents/right/soldier/party/item0/btn_info");
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(tap_until(*info, [] { return shown(index::SOLDIER_OVERVIEW_HAVE) != nullptr; }, 60));
  auto* popup = settled<ns_soldier_ui::overview_have::soldier_overview_have>(index::SOLDIER_OVERVIEW_HAVE);
  ASSERT_NE(popup, nullptr);
  detail* panel = popup->detail();
  // At level 27 of 30 the soldier still has levels to gain, so the panel opens on the level-up
  // part.
  ASSERT_EQ(panel->current_type(), detail::LEVEL_UP);

  ASSERT_TRUE(press(popup, "detail/btn_lock"));
  EXPECT_EQ(value(last_of("soldier_lock_set_req"), "lock"), "1");
  ASSERT_TRUE(press(popup, "detail/btn_lock"));
  // The first lock request would already satisfy last_of(), so the second has to be waited for by
  // count.
  run_until([&] { return count_of("soldier_lock_set_req") == 2; }, 300);
  EXPECT_EQ(value(last_of("soldier_lock_set_req"), "lock"), "0");

  // Three quick taps (pressed and released within a frame, as a touchpad
  // taps) up to the first job's cap, one batch a second after the last; the
  // level that opens the job change moves the panel to it.
  const int32_t exp_before = soldier->exp();
  // The panel must still show the level-up part before each tap, since only the third one reaches
  // level 30 and changes it.
  for (int press_count = 0; press_count < 3; ++press_count) {
    ASSERT_EQ(panel->current_type(), detail::LEVEL_UP);
    ASSERT_TRUE(quick_tap(*popup->owner()->find_child("detail/level_up/action/btn_action")));
  }
  EXPECT_EQ(soldier->lv(), 30);
  const int32_t bought = soldier->exp() - exp_before;
  // Right after the taps nothing has been sent yet. The three purchases are still gathered in one
  // batch, and last_of() below waits for it.
  EXPECT_EQ(count_of("soldier_exp_add_req"), 0u);
  const fields exp = last_of("soldier_exp_add_req");
  EXPECT_EQ(value(exp, "inven"), std::to_string(INVENTORY));
  EXPECT_EQ(value(exp, "exp"), std::to_string(bought));
  // The price is 35 gold per point of experience, taken over the whole batch.
  EXPECT_EQ(value(exp, "cost"), std::to_string(35 * bought));
  EXPECT_EQ(count_of("soldier_exp_add_req"), 1u);

  // Job change to the first second job, then up to its third job and its cap.
  ASSERT_EQ(panel->current_type(), detail::JOB_CHANGE);
  // item0 of the first tree is kind 1, as idx_to confirms below.
  ASSERT_TRUE(press(popup, "detail/job_change/item_tree1/item0/btn_change"));
  ASSERT_TRUE(confirm());
  const fields change = last_of("soldier_job_change_req");
  EXPECT_EQ(value(change, "inven"), std::to_string(INVENTORY));
  EXPECT_EQ(value(change, "idx_from"), "0");
  EXPECT_EQ(value(change, "idx_to"), "1");
  settle(30);  // the change's answer, which brings the wallet back from the server
  // The answer has replaced the client's amounts with the server's, so they are filled up again
  // before the next payment.
  wallet.set_goods(ns_goods::goods_enum::GOLD, 100000000);
  wallet.set_goods(ns_goods::goods_enum::STAR_STONE, 10000);
  for (auto stone : {ns_upgrade_ingredient::upgrade_ingredient_enum::A, ns_upgrade_ingredient::upgrade_ingredient_enum::B,
                     ns_upgrade_ingredient::upgrade_ingredient_enum::C})
    stones.set_item(stone, 20);
  // Skips the levelling by setting the experience directly. The dispatch then announces the
  // change, so that the open panel offers the next job.
  soldier->set_exp(ns_unit::unit_level_mgr::instance().get_exp(ns_unit::unit_enum::SOLDIER, 50));
  ns_unit::soldier::soldier_mgr::instance().dispatch_refresh_item(INVENTORY);
  ASSERT_TRUE(press(popup, "detail/job_change/item_tree2/item0/btn_change"));
  ASSERT_TRUE(confirm());

  // A job change request is already recorded, so the wait is for the second one before its target,
  // kind 3, is read.
  run_until([&] { return count_of("soldier_job_change_req") == 2; }, 300);
  EXPECT_EQ(value(last_of("soldier_job_change_req"), "idx_to"), "3");
  soldier->set_exp(ns_unit::unit_level_mgr::instance().get_exp(ns_unit::unit_enum::SOLDIER, 70));
  ns_unit::soldier::soldier_mgr::instance().dispatch_refresh_item(INVENTORY);
  // The refresh alone moves the panel: at level 70 the third job is at its cap, and transcendence
  // is what comes next.
  ASSERT_EQ(panel->current_type(), detail::TRANSCEDENCE);
  // The answers before may have brought the wallet back from the server.
  wallet.set_goods(ns_goods::goods_enum::RUBY, 10000);
  // Transcendence is paid with rubies and this ingredient, so both are filled up just before the
  // press.
  stones.set_item(ns_upgrade_ingredient::upgrade_ingredient_enum::A, 20);
  ASSERT_TRUE(press(popup, "detail/transcedence/action/btn_action"));
  ASSERT_TRUE(confirm());
  const fields transcend = last_of("soldier_transcedence_add_req");
  EXPECT_EQ(value(transcend, "inven"), std::to_string(INVENTORY));
  EXPECT_EQ(soldier->transcedence(), 1);

  // The sale: the overview closes, the sale popup shows the received look.
  const int64_t gold = wallet.get_goods(ns_goods::goods_enum::GOLD);
  // The price is worked out before the sale, while the soldier still exists, and is later compared
  // with both the request and the gold gained.
  const int32_t price = ns_unit::soldier::util_sell::sell_internal(soldier);
  ASSERT_GT(price, 0);
  ASSERT_TRUE(press(popup, "detail/btn_sell"));
  ns_popup::popup* sell = settled(index::SOLDIER_SELL);
  ASSERT_NE(sell, nullptr);
  ASSERT_TRUE(press(sell, "btn_sell"));
  ASSERT_TRUE(confirm()) << "the soldier stands in a slot: the sale asks first";
  const fields sale = last_of("soldier_sell_req");
  EXPECT_EQ(value(sale, "inven_list"), std::to_string(INVENTORY));
  EXPECT_EQ(value(sale, "goods_value"), std::to_string(price));
  // The gold arrives as the difference from the amount read before the sale, so earlier spending
  // does not matter.
  EXPECT_EQ(wallet.get_goods(ns_goods::goods_enum::GOLD), gold + price);
  EXPECT_EQ(store.get_item(INVENTORY), nullptr);
  // The overview showed a soldier that is now gone, so it closes by itself while the sale popup
  // stays open until its own button is pressed.
  EXPECT_TRUE(run_until([] { return shown(index::SOLDIER_OVERVIEW_HAVE) == nullptr; }, 60, 1));
  EXPECT_TRUE(sell->owner()->find_child("btn_confirm")->active_self());
  ASSERT_TRUE(press(sell, "btn_confirm"));
  EXPECT_TRUE(run_until([] { return shown(index::SOLDIER_SELL) == nullptr; }, 60, 1));
}

// Read from the frame: with soldiers down the formation's left column (the
// side nearest the slot row), no figure it draws reaches a soldier slot's frame.
TEST_F(soldier_screens, the_party_tabs_formation_draws_no_figure_over_a_slot) {
  // Fills the left column, renders one frame off screen and compares the boxes that were really
  // drawn. Positions in the object tree would not show how far a figure reaches.
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap_map_menu("btn_soldier"));
  ns_popup::popup* manage = settled(index::SOLDIER_MANAGE);
  ASSERT_NE(manage, nullptr);
  engine::game_object* part = manage->owner()->find_child("contents/party");
  ASSERT_NE(part, nullptr);
  // Taps the tab until its content is active, because the formation and the slots are only drawn
  // while the part is shown.
  ASSERT_TRUE(tap_until("item_party", [part] { return part->active_in_hierarchy(); }, 120, index::SOLDIER_MANAGE));
  settle(5);
  const auto* shown = part->find_child("overview")->get_component<ns_soldier_ui::manage::soldier_party::overview>();
  ASSERT_NE(shown, nullptr);
  const int32_t hero = shown->hero_index();
  // A negative index would mean that no hero is selected, and the slots filled below would belong
  // to nobody.
  ASSERT_GE(hero, 0);
  using pos = ns_soldier_equip::soldier_equip_enum::pos_type;
  auto& store = ns_unit::soldier::soldier_info_mgr_my::instance();
  auto& slots = ns_soldier_equip::soldier_equip_info_mgr_my::instance();
  const pos column[] = {pos::LEFT_TOP, pos::LEFT_MID, pos::LEFT_BTM};
  // Puts three soldiers, at inventory indices 80 to 82, into slots 0 to 2 from top to bottom. Only
  // the client's stores are filled, which is enough because the test looks at nothing but the
  // picture.
  for (int32_t slot = 0; slot < 3; ++slot) {
    const int32_t inventory = 80 + slot;
    ASSERT_TRUE(store.load_from_server(inventory, ns_unit::soldier::soldier_enum::index(0), 0, 1000, false, 1, 0, 1, 0, 1,
                                       0, 1, 0, 1, 0, 0));
    slots.load_from_server(ns_scene::scene_enum::GAME, hero, slot, inventory, column[slot]);
  }
  // Loading the stores directly does not redraw the screen by itself here. The dispatch announces
  // the new slots, and the settled frames let the formation show them before it is painted.
  ns_soldier_equip::soldier_equip_mgr::instance().dispatch_equip_refresh(ns_scene::scene_enum::GAME, hero);
  settle(5);
  test_support::offscreen_painter painter;
  const engine::window::frame_record& frame = painter.paint(app_);
  const engine::game_object* formation = part->find_child("formation");
  const engine::game_object* slot_row = part->find_child("slots");
  ASSERT_TRUE(formation && slot_row);
  // Walks up the parents, so an item belongs to a root at any depth, and the root counts as part
  // of itself.
  const auto under = [](const engine::game_object* in_obj, const engine::game_object* in_root) {
    for (const engine::game_object* o = in_obj; o != nullptr; o = o->parent())
      if (o == in_root) return true;
    return false;
  };
  std::vector<SDL_FRect> slot_frames, figures;
  for (const engine::window::drawn& each : frame.items) {
    // Figures count only inside the formation, and frames only as non-figure items inside the slot
    // row. The soldier pictures in the slots themselves are thus left out of the comparison.
    if (each.what == engine::window::drawn::kind::figure && under(each.object, formation)) figures.push_back(each.box);
    if (each.what != engine::window::drawn::kind::figure && under(each.object, slot_row)) slot_frames.push_back(each.box);
  }
  // At least the three soldiers must have been drawn. With an empty list the loops below would
  // pass without comparing anything.
  ASSERT_GE(figures.size(), 3u) << "the soldiers are drawn";
  ASSERT_FALSE(slot_frames.empty());
  // Two boxes overlap when they cross on both axes. The comparisons are strict, so touching edges
  // are allowed: a figure spanning x 100 to 150 does not reach a slot that starts at 150, but one
  // ending at 151 does if their heights also cross.
  for (const SDL_FRect& figure : figures)
    for (const SDL_FRect& frame_box : slot_frames)
      EXPECT_FALSE(figure.x < frame_box.x + frame_box.w && frame_box.x < figure.x + figure.w &&
                   figure.y < frame_box.y + frame_box.h && frame_box.y < figure.y + figure.h)
          << "a figure at x " << figure.x << ".." << figure.x + figure.w << " reaches a slot at x " << frame_box.x << ".."
          << frame_box.x + frame_box.w;
}

}  // namespace
