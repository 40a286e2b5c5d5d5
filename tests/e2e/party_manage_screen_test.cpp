// The party manage popup reached from the lobby's party button and used by
// taps: its tabs switch the part; a party slot opens the control panel, whose
// replace button offers the heroes; on the equipment tab a worn item's entry
// opens the equipment replace popup, whose rows put an item on and take it
// off; on the soldier tab a slot shows its
// soldier cells and a cell leads on; the close button closes it. The scene
// and set choosers open their lists on a tap, and the entries tapped are the
// party edited. The unequip grid scrolls through every owned hero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composed_client_fixture.h"
#include "engine/ui_graphic.h"
#include "engine/game_object.h"
#include "item_screens/equipment/equipment_replace.h"
#include "items/equipment_equip_info_mgr.h"
#include "parties/converter_scene_sort_type_mgr.h"
#include "parties/party_manage.h"
#include "parties/party_unequip_parts.h"
#include "ui/dropdown_list.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"
#include "support/text_place.h"

namespace {

using index = ns_popup::popup_enum::index;

class party_manage_screen : public e2e_support::composed_client_test {
 protected:
  static bool is_show(index in_index) { return ns_popup::popup_mgr::instance().is_show(in_index); }
  static engine::game_object* popup_root(index in_index) {
    ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
    return popups.is_show(in_index) ? popups.get_item(in_index)->owner() : nullptr;
  }
  // Closes the shown popup by its close button.
  ::testing::AssertionResult close(index in_index) {
    return tap_until("btn_close", [in_index] { return !is_show(in_index); }, 120, in_index);
  }
  // Taps the tab's party slots in turn (each by its own button on the
  // soldier tab) until one holding a hero shows its control panel.
  ::testing::AssertionResult open_a_slot(const std::string& in_part) {
    engine::game_object* root = popup_root(index::PARTY_MANAGE);
    const std::string grid_path = "contents/" + in_part + "/overview_list" + (in_part == "party" ? "/slots" : "");
    engine::game_object* grid = root ? root->find_child(grid_path) : nullptr;
    engine::game_object* panel = root ? root->find_child("contents/" + in_part + "/control/contents") : nullptr;
    if (!grid || !panel) return ::testing::AssertionFailure() << "no slot grid or control panel on the " << in_part << " tab";
    settle(5);
    for (engine::game_object* slot : grid->children()) {
      if (!slot->active_in_hierarchy() || slot->name().rfind("item", 0) != 0) continue;
      ::testing::AssertionResult tapped = in_part == "soldier" ? tap("btn_select", slot) : tap(*slot);
      if (!tapped) return tapped;
      settle(5);
      if (panel->active_self()) return ::testing::AssertionSuccess();
      // An empty party slot offers the heroes to place instead.
      if (is_show(index::PARTY_REPLACE)) {
        if (auto closed = close(index::PARTY_REPLACE); !closed) return closed;
        settle(10);
      }
    }
    return ::testing::AssertionFailure() << "no slot of the " << in_part << " tab shows its panel";
  }
};

TEST_F(party_manage_screen, its_tabs_slots_and_control_buttons_take_taps_and_an_equipment_entry_opens_the_replace) {
  ASSERT_TRUE(reached_scene("lobby"));
  ASSERT_TRUE(tap_until("btn_party", [] { return is_show(index::PARTY_MANAGE); }, 120));
  settle(30);  // past the opening fade
  engine::game_object* root = popup_root(index::PARTY_MANAGE);
  ASSERT_NE(root, nullptr);

  ASSERT_TRUE(open_a_slot("party"));
  // The party part's control: its replace button leads on to the hero choice.
  ASSERT_TRUE(tap_until("btn_replace", [] { return is_show(index::PARTY_REPLACE); }, 60, index::PARTY_MANAGE));
  ASSERT_TRUE(close(index::PARTY_REPLACE));
  settle(10);

  ASSERT_TRUE(tap(index::PARTY_MANAGE, "item_equipment"));
  settle(10);
  engine::game_object* equipment = root->find_child("contents/equipment");
  ASSERT_TRUE(equipment && equipment->active_in_hierarchy());
  ASSERT_TRUE(toast_gone());
  ASSERT_TRUE(open_a_slot("equipment"));
  engine::game_object* worn = root->find_child("contents/equipment/control/contents/equipment");
  ASSERT_NE(worn, nullptr);
  ASSERT_FALSE(worn->children().empty()) << "the slot's hero wears no slot row";
  // The entry's replace popup puts the slot's first listed item on by its
  // row's button, and the same row, now the worn one, takes it off.
  const std::string entry = worn->children().front()->name();
  const auto& wear = ns_equipment_equip::equipment_equip_info_mgr_my::instance();
  int32_t worn_before = -1;
  for (const char* step : {"on", "off"}) {
    SCOPED_TRACE(step);
    if (!worn->active_in_hierarchy()) {
      ASSERT_TRUE(toast_gone());
      ASSERT_TRUE(open_a_slot("equipment"));
    }
    ASSERT_TRUE(tap(entry, worn));
    ASSERT_TRUE(run_until([] { return is_show(index::EQUIPMENT_REPLACE); }, 60, 1));
    settle(30);
    auto* replace = dynamic_cast<ns_equipment::replace::equipment_replace*>(
        ns_popup::popup_mgr::instance().get_item(index::EQUIPMENT_REPLACE));
    ASSERT_TRUE(replace && replace->get_list()->data_count() > 0) << "the replace popup lists nothing";
    const engine::game_object* row = replace->get_list()->GetItemType(0)->owner();
    const int32_t listed = replace->get_list()->GetItemType(0)->data()->inventory_index();
    ASSERT_TRUE(tap("btn_replace", row));
    ASSERT_TRUE(run_until([] { return !is_show(index::EQUIPMENT_REPLACE); }, 120, 1));
    settle(10);
    const int32_t hero_wears = wear.get_hero_index(-1, listed);
    if (worn_before == -1) {
      EXPECT_NE(hero_wears, -1) << "the tapped item is not worn";
      worn_before = listed;
    } else {
      EXPECT_EQ(listed, worn_before) << "the worn item is not listed first";
      EXPECT_EQ(hero_wears, -1) << "the worn item is not taken off";
    }
  }

  // The soldier tab: a slot's own button shows its soldier cells; a cell
  // opens the soldier's panel, or the soldiers to place for an empty one.
  ASSERT_TRUE(tap(index::PARTY_MANAGE, "item_soldier"));
  settle(10);
  engine::game_object* soldier_grid = root->find_child("contents/soldier/overview_list");
  ASSERT_NE(soldier_grid, nullptr);
  engine::game_object* cell = nullptr;
  for (engine::game_object* slot : soldier_grid->children()) {
    if (!slot->active_in_hierarchy() || !tap("btn_select", slot)) continue;
    settle(5);
    engine::game_object* area = slot->find_child("soldier_area");
    for (engine::game_object* each : area ? area->children() : std::vector<engine::game_object*>{})
      if (!cell && each->active_in_hierarchy()) cell = each;
    if (cell) break;
  }
  ASSERT_NE(cell, nullptr) << "no slot shows its soldier cells";
  ASSERT_TRUE(tap("btn", cell));
  engine::game_object* soldier_panel = root->find_child("contents/soldier/control/contents");
  EXPECT_TRUE(run_until([&] { return soldier_panel->active_self() || is_show(index::SOLDIER_REPLACE); }, 60, 1));
  if (is_show(index::SOLDIER_REPLACE)) {
    ASSERT_TRUE(close(index::SOLDIER_REPLACE));
  }
  settle(10);
  EXPECT_TRUE(tap_until("btn_close", [] { return !is_show(index::PARTY_MANAGE); }, 60, index::PARTY_MANAGE));
}

TEST_F(party_manage_screen, the_scene_and_set_tapped_in_the_choosers_are_the_party_edited) {
  ASSERT_TRUE(reached_scene("lobby"));
  ASSERT_TRUE(tap_until("btn_party", [] { return is_show(index::PARTY_MANAGE); }, 120));
  settle(30);
  auto* popup = dynamic_cast<ns_party::party_manage*>(ns_popup::popup_mgr::instance().get_item(index::PARTY_MANAGE));
  ASSERT_NE(popup, nullptr);
  // Taps the chooser's face, then its entry at in_row; false when the list has no such entry.
  auto pick = [this](sort_abstract& io_chooser, size_t in_row) {
    if (!tap(*io_chooser.owner())) return false;
    settle(2);
    const auto& rows = io_chooser.owner()->get_component<ns_ui::dropdown_list>()->rows();
    if (in_row >= rows.size() || !tap(*rows[in_row])) return false;
    settle(5);
    return true;
  };
  ns_party::sort_scene* scenes = popup->scene_chooser();
  const int row = scenes->get_list_index(scenes->current_sort_type()) == 0 ? 1 : 0;
  ASSERT_TRUE(pick(*scenes, static_cast<size_t>(row)));
  EXPECT_EQ(popup->edit_scene_index(),
            converter_scene_sort_type_mgr::instance().get_scene_index(scenes->get_sort_type(row)));
  EXPECT_TRUE(scenes->owner()->get_component<ns_ui::dropdown_list>()->rows().empty());
  ns_party::sort_set* sets = popup->set_chooser();
  const size_t last = sets->sort_type_list()->size() - 1;
  ASSERT_TRUE(pick(*sets, last));
  EXPECT_EQ(popup->edit_set_index(), static_cast<int32_t>(last));
}

// The help line (long, it does not wrap) stands clear of every tab's
// controls; the picked hero's name, level and info lines stay inside the
// control panel, apart from each other.
TEST_F(party_manage_screen, its_help_line_and_the_heros_info_stand_clear_of_the_controls_and_inside_the_panel) {
  ASSERT_TRUE(reached_scene("lobby"));
  ASSERT_TRUE(tap_until("btn_party", [] { return is_show(index::PARTY_MANAGE); }, 120));
  settle(30);
  engine::game_object* root = popup_root(index::PARTY_MANAGE);
  ASSERT_NE(root, nullptr);
  auto* help = root->find_child("txt_help")->get_component<engine::text>();
  for (const char* tab : {"item_soldier", "item_equipment", "item_party"}) {
    ASSERT_TRUE(tap(index::PARTY_MANAGE, tab));
    settle(10);
    EXPECT_TRUE(test_support::text_clear_of_controls(*help, *root)) << "on " << tab;
  }
  ASSERT_TRUE(open_a_slot("party"));
  EXPECT_TRUE(test_support::text_clear_of_controls(*help, *root)) << "with the control panel open";
  engine::game_object* panel = root->find_child("contents/party/control/contents");
  std::vector<const engine::text*> texts;
  for (const char* name : {"txt_name", "txt_info", "pic/txt_lv"}) {
    const engine::game_object* obj = panel->find_child(name);
    ASSERT_NE(obj, nullptr) << name;
    texts.push_back(obj->get_component<engine::text>());
    ASSERT_FALSE(texts.back()->get_text().empty()) << name;
    EXPECT_TRUE(test_support::text_inside(*texts.back(), *panel));
    EXPECT_TRUE(test_support::text_clear_of_controls(*texts.back(), *panel));
  }
  for (size_t i = 0; i < texts.size(); ++i)
    for (size_t j = i + 1; j < texts.size(); ++j) EXPECT_TRUE(test_support::texts_apart(*texts[i], *texts[j]));
}

}  // namespace

// The returning player's seven heroes and 23 more: the formation editor's
// unequip grid holds more rows than it shows; the wheel brings the last hero
// into view, and a tap on it ticks it.
TEST_F(party_manage_screen, the_unequip_grid_scrolls_to_its_last_hero_which_a_tap_ticks) {
  const std::string owned = SEVEN_HEROES;
  std::string more = owned.substr(0, owned.size() - 4);
  for (int hero = 5; hero <= 28; ++hero)
    if (hero != 7) more += std::to_string(hero) + "|1|1|0|0|0|0|0|0|";
  ASSERT_TRUE(script_basic_info(owned, more + "end|"));
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap_node(1));
  ASSERT_TRUE(run_until([] { return is_show(index::STAGE_SELECT); }, 120, 1));
  settle(30);
  ASSERT_TRUE(tap(index::STAGE_SELECT, "item_party"));
  settle(30);
  ASSERT_TRUE(tap_until("btn_party_unequip", [] { return is_show(index::PARTY_UNEQUIP); }, 120, index::STAGE_SELECT));
  settle(30);
  const auto* grid = popup_root(index::PARTY_UNEQUIP)->find_child("inven/list")->get_component<ns_party::unequip::list>();
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->data_count(), 30);
  engine::game_object* last = wheel_to_last(*grid);
  ASSERT_NE(last, nullptr) << "the wheel never brings the last hero into view";
  ASSERT_TRUE(tap(*last));
  settle(5);
  EXPECT_TRUE(last->find_child("img_select")->active_self()) << "the tapped hero is ticked";
  EXPECT_TRUE(grid->records().back()->is_select_);
}
