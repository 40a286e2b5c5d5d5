// The returning player's game kept by the devserver's database: what a
// person does by taps (the language switched, an item sold, another
// disassembled) is still there after the devserver restarts on its data
// folder and the client signs in again as a fresh device.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "account_join_fixture.h"
#include "frame/game_mgr.h"
#include "item_screens/equipment/equipment_detail.h"
#include "item_screens/equipment/equipment_manage.h"
#include "item_screens/equipment/manage_inventory_list.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "network/network_settings.h"
#include "support/offscreen_painter.h"
#include "ui/lang_select.h"

namespace {

using index = ns_popup::popup_enum::index;
using ns_equipment::manage::equipment_manage;

class kept_game : public e2e_support::account_join {
 protected:
  void SetUp() override {
    account_join::SetUp();
    data_dir_ = (std::filesystem::temp_directory_path() / ("kept_game_" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(data_dir_);
    restart_server();
  }
  void TearDown() override {
    game_info_mgr::instance().load_lang_type(lang_enum::ENG, true, false);
    account_join::TearDown();
    server_.reset();
    std::filesystem::remove_all(data_dir_);
  }
  // A devserver on the test's data folder, on the port of the one before it
  // (the client keeps the game addresses it was given).
  void restart_server() {
    const int port = server_->port();
    server_.reset();
    devserver::options opts;
    opts.fixtures_dir = devserver::default_fixtures_dir();
    opts.port = port;
    opts.data_dir = data_dir_;
    server_ = std::make_unique<devserver::server>(opts);
    ASSERT_TRUE(server_->start());
    ASSERT_EQ(lib_network::network_settings::instance().set_account_base(server_->base_url() + "/varo"), 1);
  }
  // The client as a fresh device signing in again: nothing of the session
  // before it is held on the device, so what it shows comes from the server.
  void sign_in_again() {
    ns_popup::popup_mgr::instance().hide_all(true);
    game_info_mgr::instance().reset();
    game_info_mgr::instance().set_uid(KNOWN_UID);
    ASSERT_EQ(game_mgr::instance().relogin(), 1);
  }

  ::testing::AssertionResult switch_to_korean() {
    if (auto opened = open_options(); !opened) return opened;
    if (!shown_and_settled(index::OPTION)) return ::testing::AssertionFailure() << "the options do not settle";
    if (auto tapped = tap(index::OPTION, "btn_lang_select"); !tapped) return tapped;
    if (!shown_and_settled(index::LANG_SELECT)) return ::testing::AssertionFailure() << "no language list";
    auto* list = shown_root(index::LANG_SELECT)->find_child("menu")->get_component<ns_lang_select::menu>();
    for (const auto& it : list->items())
      if (it.get() && it.get()->lang_type() == lang_enum::KR) {
        if (auto tapped = tap(*it.get()->owner()); !tapped) return tapped;
        settle(3);
        if (!shown_and_settled(index::COMMON_CONFIRM_POPUP)) return ::testing::AssertionFailure() << "no confirmation";
        return tap_and_settle(index::COMMON_CONFIRM_POPUP, "btn_confirm");
      }
    return ::testing::AssertionFailure() << "the language list has no Korean";
  }

  equipment_manage* open_equipment() {
    if (!tap_map_menu("btn_equipment")) return nullptr;
    if (!shown_and_settled(index::EQUIPMENT_MANAGE)) return nullptr;
    settle(10);
    return dynamic_cast<equipment_manage*>(ns_popup::popup_mgr::instance().get_item(index::EQUIPMENT_MANAGE));
  }
  // The kind's tab, the grid cell of the item, then the detail's button and
  // the popup it opens with its own button of the same name, all tapped.
  ::testing::AssertionResult act_on(const char* in_kind_tab, int32_t in_inventory, const char* in_button,
                                    index in_popup) {
    equipment_manage* manage = open_equipment();
    if (!manage) return ::testing::AssertionFailure() << "the equipment popup does not open";
    // The kind shown already takes no tap on its own tab.
    if (tap(in_kind_tab, manage->owner())) settle(10);
    engine::game_object* sort = nullptr;
    engine::vec2 centre;
    if (!test_support::find_reachable("sort", manage->owner(), sort, centre))
      return ::testing::AssertionFailure() << "no grid";
    auto* grid = sort->parent()->get_component<ns_equipment::manage::manage::inventory::part_equipment>()->get_list();
    for (int i = 0; i < grid->data_count(); ++i)
      if (grid->GetDataType(i)->inventory_index() == in_inventory && grid->GetItemType(i)) {
        if (auto tapped = tap(*grid->GetItemType(i)->owner()); !tapped) return tapped;
        settle(5);
        auto* detail = manage->owner()->find_child("contents/manage/detail")
                           ->get_component<ns_equipment::manage::manage::detail::detail>();
        if (detail->inventory_index() != in_inventory)
          return ::testing::AssertionFailure() << "the detail shows " << detail->inventory_index();
        if (auto tapped = tap(in_button, detail->owner()); !tapped) return tapped;
        if (!shown_and_settled(in_popup)) return ::testing::AssertionFailure() << in_button << " opens nothing";
        if (auto tapped = tap(in_popup, in_button); !tapped) return tapped;
        run_until([] { return false; }, 60, 5);  // the request and the refetches
        ns_popup::popup_mgr::instance().hide_all(true);
        settle(30);
        return ::testing::AssertionSuccess();
      }
    return ::testing::AssertionFailure() << "the grid shows no item " << in_inventory;
  }
  // Whether a text run of the frame holds `in_part`.
  bool draws(std::string_view in_part) {
    test_support::offscreen_painter painter;
    return painter.ready() && !painter.paint(app_).texts_with(in_part).empty();
  }
  // Whether a text run of the frame is Korean (a Hangul syllable's lead byte).
  bool draws_korean() {
    test_support::offscreen_painter painter;
    if (!painter.ready()) return false;
    for (const auto& item : painter.paint(app_).items)
      if (item.what == engine::window::drawn::kind::text)
        for (unsigned char c : item.content)
          if (c >= 0xEA && c <= 0xED) return true;
    return false;
  }

  std::string data_dir_;
};

TEST_F(kept_game, the_language_a_sale_and_a_disassembly_stay_after_the_server_restarts) {
  ASSERT_TRUE(switch_to_korean());
  ASSERT_TRUE(reached_scene("lobby"));
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(open_equipment());
  EXPECT_TRUE(draws("4/120")) << "the fixtures' four items";
  ns_popup::popup_mgr::instance().hide_all(true);
  settle(30);
  ASSERT_TRUE(act_on("item_shield", 3, "btn_sell", index::EQUIPMENT_SELL));             // the shield D
  ASSERT_TRUE(act_on("item_cane", 0, "btn_disassemble", index::EQUIPMENT_DISASSEMBLE));  // the cane A
  ASSERT_EQ(server_->requests_named("equipment_sell_req").size(), 1u);
  ASSERT_EQ(server_->requests_named("equipment_disassemble2_req").size(), 1u);

  restart_server();
  sign_in_again();
  ASSERT_TRUE(reached_scene("lobby"));
  EXPECT_EQ(game_info_mgr::instance().lang_type(), lang_enum::KR);
  EXPECT_TRUE(draws_korean()) << "the lobby in the language chosen before";
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(open_equipment());
  EXPECT_TRUE(draws("2/120")) << "the sold and the disassembled item are gone";
  auto& store = ns_equipment::equipment_info_mgr_my::instance();
  EXPECT_EQ(store.get_info_using_inventory_index(3), nullptr);
  EXPECT_EQ(store.get_info_using_inventory_index(0), nullptr);
  EXPECT_NE(store.get_info_using_inventory_index(1), nullptr);
}

}  // namespace
