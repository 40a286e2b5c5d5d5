// The card care screens as the composed client reaches them: the world map
// menu's card entry opens the card manage popup, whose MANAGE tab leads to
// the size widget, reinforcement, the multi-disassembly and the equip state.
#include <gtest/gtest.h>

#include "composed_client_fixture.h"
#include "engine/game_object.h"
#include "goods/goods_mgr.h"
#include "goods/user_info_mgr.h"
#include "item_screens/card/card_disassemble_popups.h"
#include "item_screens/card/card_equip_state.h"
#include "item_screens/card/card_manage.h"
#include "item_screens/card/card_manage_tab.h"
#include "item_screens/card/card_reinforcement_popup.h"
#include "item_screens/card/count_limit_card.h"
#include "item_screens/equipment/select_disassemble_result.h"
#include "items/blacksmith_data.h"
#include "items/card_blacksmith_mgr.h"
#include "items/card_info.h"
#include "items/card_info_mgr.h"
#include "items/card_mgr.h"
#include "ui/popup_mgr.h"
#include "world_map/map_menu.h"

namespace {

using index = ns_popup::popup_enum::index;
using ns_card_ui::manage::card_manage;
namespace tab = ns_card_ui::manage::manage;

// The equipment actions' result panel stands in until they land.
class quiet_result : public ns_equipment::select_disassemble::result {
 public:
  bool set_info_possible(const ns_blacksmith::disassemble_expect_data*) override { return true; }
  bool set_info(const ns_blacksmith::disassemble_result_data*) override { return true; }
};

class card_care_join : public e2e_support::composed_client_test {
 protected:
  void TearDown() override {
    ns_equipment::select_disassemble::select_disassemble_links::instance().reset_to_defaults();
    composed_client_test::TearDown();
  }
  ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  // From the world map, the menu's card entry tapped as a player does, then the MANAGE tab.
  card_manage* open_manage_tab() {
    engine::game_object* bar = engine::find("menu");
    auto* menu = bar ? bar->get_component<ns_scene_map::menu>() : nullptr;
    if (!menu) return nullptr;
    const int hook = app_.add_tick_hook(engine::tick_phase::input, [&] {
      if (!popups().is_show(index::CARD_MANAGE)) menu->onCardClick();
    });
    const bool shown = run_until([&] { return popups().is_show(index::CARD_MANAGE); }, 600, 1);
    app_.remove_tick_hook(hook);
    auto* popup = shown ? dynamic_cast<card_manage*>(popups().get_item(index::CARD_MANAGE)) : nullptr;
    if (popup) tap([popup] { popup->onClickTab(card_manage::MANAGE); });
    return popup;
  }
  template <class F>
  void tap(F in_tap) {
    bool done = false;
    const int hook = app_.add_tick_hook(engine::tick_phase::input, [&] {
      if (!done) in_tap();
      done = true;
    });
    run_until([] { return false; }, 40, 1);
    app_.remove_tick_hook(hook);
  }
  void settle() { run_until([] { return false; }, 60, 5); }
  // Confirms the common confirm popup with its own button.
  void confirm() {
    ASSERT_TRUE(run_until([&] { return popups().is_show(index::COMMON_CONFIRM_POPUP); }, 120, 1));
    run_until([] { return false; }, 20, 1);
    ns_popup::popup* ask = popups().get_item(index::COMMON_CONFIRM_POPUP);
    tap([ask] { ask->owner()->find_child("btn_confirm")->get_component<engine::button>()->click(); });
  }
  template <class P>
  P* shown(index in_index) {
    run_until([&] { return popups().is_show(in_index); }, 120, 1);
    run_until([] { return false; }, 20, 1);
    return dynamic_cast<P*>(popups().get_item(in_index));
  }
  static std::string value(const devserver::recorded_request& in_request, const std::string& in_key) {
    for (const auto& [k, v] : in_request.fields)
      if (k == in_key) return v;
    return "<none>";
  }
  void expect_player(const devserver::recorded_request& in_request) {
    EXPECT_EQ(value(in_request, "uid"), KNOWN_UID);
    EXPECT_NE(value(in_request, "db_idx"), "<none>");
  }
};

TEST_F(card_care_join, the_manage_tab_reaches_slots_reinforcement_disassembly_and_the_decks_of_a_card) {
  ASSERT_TRUE(to_the_map());
  ns_card::card_info_mgr& store = ns_card::card_info_mgr_my::instance();
  for (int32_t at : {3, 7}) store.load_from_server(at, static_cast<ns_card::card_enum::index>(0), 1, 0, false, false);
  ns_equipment::select_disassemble::select_disassemble_links::instance().build_result = [](engine::game_object& io) {
    return static_cast<ns_equipment::select_disassemble::result*>(io.add_component<quiet_result>());
  };
  card_manage* popup = open_manage_tab();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->current_tab(), card_manage::MANAGE);
  auto* detail = popup->owner()->find_child("contents/manage/detail")->get_component<tab::detail::detail>();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->inventory_index(), store.get_item_using_index(0)->inventory_index());

  // More slots, paid in star stones.
  ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::STAR_STONE, 100000);
  auto* counter = popup->owner()->find_child("contents/manage/count_limit")->get_component<ns_card_ui::count_limit_card>();
  ASSERT_NE(counter, nullptr);
  tap([counter] { counter->show_add_confirm_popup(); });
  confirm();
  settle();
  const auto added = server_->requests_named("card_inventory_add_req");
  ASSERT_EQ(added.size(), 1u);
  expect_player(added[0]);

  // One reinforcement try of card 3, with what it needs held.
  tap([] { ns_card::card_mgr::instance().dispatch_select(3); });
  const auto need = ns_card_blacksmith::card_blacksmith_mgr::instance().make_reinforcement_data(store.get_item(3).get());
  ASSERT_TRUE(need);
  for (const auto& item : need->need_items_list())
    ns_goods::goods_mgr::instance().set_goods(item->type(), item->index(), item->value() + 10);
  ns_user::user_info_mgr::instance().set_goods(need->goods_type(), need->cost() + 100000);
  tap([detail] { detail->onReinforcementClick(); });
  auto* reinforce = shown<ns_card_ui::reinforcement::card_reinforcement>(index::CARD_REINFORCEMENT);
  ASSERT_NE(reinforce, nullptr);
  tap([reinforce] { reinforce->card_detail()->onReinforcementClick(); });
  settle();
  const auto tried = server_->requests_named("card_reinforcement_req");
  ASSERT_EQ(tried.size(), 1u);
  expect_player(tried[0]);
  EXPECT_EQ(value(tried[0], "inven"), "3");
  tap([reinforce] { reinforce->onCloseClick(); });
  settle();

  // Where card 7 is placed, and out of every deck.
  tap([] { ns_card::card_mgr::instance().dispatch_select(7); });
  tap([detail] { detail->onEquipStateClick(); });
  auto* state = shown<ns_card_ui::equip_state::card_equip_state>(index::CARD_EQUIP_STATE);
  ASSERT_NE(state, nullptr);
  tap([state] { state->onUnequipAllClick(); });
  confirm();
  settle();
  const auto unequipped = server_->requests_named("card_equip_unequip_all_req");
  ASSERT_EQ(unequipped.size(), 1u);
  expect_player(unequipped[0]);
  EXPECT_EQ(value(unequipped[0], "inventory_index"), "7");
  const auto reloaded = server_->requests_named("card_equip_get3_req");
  ASSERT_FALSE(reloaded.empty());
  EXPECT_EQ(value(reloaded.back(), "scene"), "-1");
  tap([state] { state->onCloseClick(); });
  settle();

  // Both cards ticked in the multi-disassembly and taken apart in one request.
  tap([detail] { detail->onSelectDisassembleClick(); });
  auto* multi = shown<ns_card_ui::select_disassemble::card_select_disassemble>(index::CARD_SELECT_DISASSEMBLE);
  ASSERT_NE(multi, nullptr);
  auto* list = multi->inven()->card_list_view();
  ASSERT_NE(list, nullptr);
  tap([list] {
    for (int i = 0; i < list->data_count(); ++i) {
      const int32_t at = list->GetDataType(i)->card_info()->inventory_index();
      if (at == 3 || at == 7) list->GetDataType(i)->set_is_select(true);
    }
  });
  tap([multi] { multi->onDisassembleClick(); });
  confirm();
  settle();
  const auto taken = server_->requests_named("card_disassemble3_req");
  ASSERT_EQ(taken.size(), 1u);
  expect_player(taken[0]);
  EXPECT_EQ(value(taken[0], "inven_list"), "3,7");
  EXPECT_EQ(store.get_item(3), nullptr);
  EXPECT_EQ(store.get_item(7), nullptr);
}

}  // namespace
