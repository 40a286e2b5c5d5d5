/*
 * Drives the equipment_mgr singleton against a small written catalogue and running popup services.
 * The cases fill the player's store through load_from_server, call the manager, and then check its
 * answer, the raised events or the popup on screen. Popups need frames to appear, so a case steps
 * before it looks. The stores are singletons that outlive a case, which is why the fixture clears
 * them both before and after.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui_graphic.h"
#include "items/equipment_enum.h"
#include "items/equipment_test_fixture.h"
#include "ui/popup_test_support.h"

namespace {

using namespace ns_equipment;
using popup_index = ns_popup::popup_enum::index;

// The catalogue and the popup services together.
class equipment_manager : public popup_test::popup_fixture {
 protected:
  // The order matters: the catalogue and language files are written first, then the text table and
  // the tables are loaded, and the stores are emptied last.
  void SetUp() override {
    popup_fixture::SetUp();
    equipment_test::write_catalogue(content_);
    content_.write("lang/lang_eng", R"({"infos":[{"i":"EQUIPMENT_UNLOCK_FIRST","s":"unlock first"},)"
                                    R"({"i":"EQUIPMENT_NOT_ENABLE_SELL","s":"no sale"},)"
                                    R"({"i":"EQUIPMENT_NOT_ENABLE_DISASSEMBLE","s":"no taking apart"},)"
                                    R"({"i":"EQUIPMENT","s":"Equipment"},{"i":"INVENTORY_FULL","s":"full"},)"
                                    R"({"i":"CONFIRM","s":"OK"}]})");
    lang_mgr::instance().init(true);
    equipment_test::load_catalogue();
    equipment_test::reset_stores();
  }
  void TearDown() override {
    equipment_test::reset_stores();
    popup_fixture::TearDown();
  }
  static equipment_info_mgr& my() { return equipment_info_mgr_my::instance(); }
  static equipment_mgr& eq() { return equipment_mgr::instance(); }
  // The common popup's message after the show settled; "" without one.
  std::string common_text() {
    // Frames are stepped before the lookup so a requested popup can appear, and again after hiding
    // it, so the next call cannot read the previous message. The text is copied before the popup
    // is hidden.
    step(3);
    ns_popup::popup* p = mgr().get_item(popup_test::index::COMMON_POPUP);
    if (!p) return std::string();
    const std::string text = p->owner()->find_child("txt_desc")->get_component<engine::text>()->get_text();
    mgr().hide(popup_test::index::COMMON_POPUP, false);
    step(3);
    return text;
  }

  // A member, so it exists before SetUp writes into it; gtest builds a new fixture object, and
  // with it new content, for each case.
  test_content_dir content_;
};

TEST_F(equipment_manager, a_sale_or_disassembly_asks_for_the_unlock_first_then_refuses_unique_items) {
  my().load_from_server(0, 4, 0, 0, true, -1, false);   // the unique sword, locked
  my().load_from_server(1, 4, 0, 0, false, -1, false);  // refused: a second copy
  my().load_from_server(1, -1, 0, 0, false, 2, false);  // a hidden sword of the same base
  // The sword is both locked and unique, so either check would refuse it; the message tells which
  // one answered.
  EXPECT_EQ(eq().show_sell(0), 0);
  EXPECT_EQ(common_text(), "unlock first");
  // With the lock off, only uniqueness still stands in the way, and its text differs between sale
  // and disassembly.
  my().get_info_using_inventory_index(0)->toggle_lock();
  EXPECT_EQ(eq().show_sell(0), 0);
  EXPECT_EQ(common_text(), "no sale");
  EXPECT_EQ(eq().show_disassemble(0), 0);
  EXPECT_EQ(common_text(), "no taking apart");
  EXPECT_EQ(eq().check_unique_for_remove(1, true), 1);  // a hidden item passes
  EXPECT_EQ(eq().check_lock_for_action(-1), 0);
  // A negative index is refused silently, without a popup.
  EXPECT_EQ(common_text(), "");
}

TEST_F(equipment_manager, openers_refuse_bad_arguments_and_answer_false_until_their_popup_is_registered) {
  EXPECT_EQ(eq().show_overview(-1), 0);
  EXPECT_EQ(eq().show_select_overview(0, 20, false), 0);
  EXPECT_EQ(eq().show_replace(0, 3, -1), 0);
  EXPECT_EQ(eq().show_overview_list({}, 0), 0);
  // Index 0 passes the guard, so this 0 is the popup manager's answer, unlike the refusals above.
  EXPECT_EQ(eq().show_overview(0), 0);  // the equipment screens register the popup later
  EXPECT_EQ(eq().show_manage(0), 0);
}

TEST_F(equipment_manager, the_new_flag_clears_once_and_counts_only_the_players_new_items) {
  my().load_from_server(0, 6, 0, 0, false, -1, true);
  my().load_from_server(1, 6, 0, 0, false, -1, true);
  my().load_from_server(2, 6, 0, 0, false, -1, false);
  EXPECT_EQ(eq().total_new_count(), 2);
  int refreshed = 0;
  auto counting = eq().event_item_refresh.connect([&](int32_t) { ++refreshed; });
  const auto item = my().get_info_using_inventory_index(0);
  EXPECT_EQ(eq().set_new_false(item.get()), 1);
  // The flag is already clear, so the second call answers 0 and raises no refresh; the counter
  // stays at 1 and the total drops from 2 to 1.
  EXPECT_EQ(eq().set_new_false(item.get()), 0);
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(eq().total_new_count(), 1);
  EXPECT_EQ(eq().dispatch_item_refresh(-1), 0);
  EXPECT_EQ(eq().dispatch_pick(3, -1, true), 0);
  EXPECT_EQ(eq().dispatch_select(-1, 2), 0);
}

TEST_F(equipment_manager, a_full_inventory_shows_its_popup_when_asked_and_symbols_follow_the_grade) {
  for (int32_t i = 0; i < equipment_enum::DEFAULT_INVENTORY_COUNT; ++i) my().load_from_server(i, 6, 0, 0, false, -1, false);
  // The store is exactly full: an added count of -1 leaves room and answers 0, while 0 already
  // counts as full and answers 1.
  EXPECT_EQ(eq().check_inventory_max(-1, true), 0);
  step(3);
  EXPECT_FALSE(mgr().is_show(popup_test::index::COMMON_CONFIRM_POPUP));
  EXPECT_EQ(eq().check_inventory_max(0, true), 1);
  step(14);
  EXPECT_TRUE(mgr().is_show(popup_test::index::COMMON_CONFIRM_POPUP));
  const symbol_pos d = equipment_mgr::get_symbol_pos(equipment_enum::D);
  EXPECT_EQ(d.x, 0.0f);
  EXPECT_EQ(d.y, 0.0f);
  EXPECT_EQ(equipment_mgr::get_pic_symbol(equipment_enum::D), nullptr);
  EXPECT_FLOAT_EQ(equipment_mgr::get_symbol_pos(equipment_enum::A).x, -5.6f);
  EXPECT_EQ(equipment_mgr::get_pic_slot_symbol(0, -1), nullptr);
}

}  // namespace
