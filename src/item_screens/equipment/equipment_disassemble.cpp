/*
 * Runs the popup that breaks one owned item into ingredients. set_info() checks and stores the
 * inventory index, then draws the item and the expected yield. A click on disassemble goes
 * straight to onDisassemble(), or through a confirm popup when the item is worn. onDisassemble()
 * has the blacksmith manager do the work, refills the same slots with what was received and swaps
 * the disassemble button for confirm, which closes the popup. build_equipment_disassemble()
 * creates the nodes under the names that init() looks up.
 */
#include "item_screens/equipment/equipment_disassemble.h"

#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/lang_mgr.h"
#include "goods/goods_slot.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "item_screens/equipment/action_popup_parts.h"
#include "item_screens/equipment/equipment_screen_texts.h"
#include "item_screens/equipment/ingredient_widgets.h"
#include "item_screens/equipment/popup_close_button.h"
#include "item_screens/equipment/reinforcement_lv_text.h"
#include "items/blacksmith_mgr.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "ui/layout_refresh.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/ui_place.h"

namespace ns_equipment::disassemble {
namespace {

using action::set_shown;
// Used both to build a slot and to space the row, so the two stay in step: each slot starts
// SLOT_SIZE.x + SLOT_GAP after the one before.
constexpr engine::vec2 SLOT_SIZE = ns_equipment::manage::manage::detail::ingredient::ROW_SLOT_SIZE;
constexpr float SLOT_GAP = ns_equipment::manage::manage::detail::ingredient::ROW_SLOT_GAP;

std::shared_ptr<equipment_info> held(int32_t in_inventory_index) {
  return equipment_info_mgr_my::instance().get_info_using_inventory_index(in_inventory_index);
}

}  // namespace

// --- the ingredient slots ----------------------------------------------------------------------

void ingredient_group::clear() { action::clear_rows(items_); }

// Adds one slot under this group. A slot that cannot be made or refuses its data is destroyed at
// once, so items_ holds filled slots only and its emptiness can serve as the result of the two
// callers.
void ingredient_group::add(int32_t in_type, int32_t in_index, int64_t in_min, int64_t in_max) {
  engine::game_object* obj = engine::instantiate(ITEM_TEMPLATE, owner());
  auto* slot = obj ? obj->get_component<ns_goods::slot2>() : nullptr;
  if (!slot || !slot->set_info(in_type, in_index, in_min, in_max)) {
    if (obj) engine::destroy(obj);
    return;
  }
  items_.emplace_back(obj);
  // The whole row is laid out again after each addition, from all the slots so far.
  std::vector<engine::game_object*> row;
  for (const engine::ref<engine::game_object>& each : items_) row.push_back(each.get());
  action::lay_in_row(row, SLOT_SIZE.x + SLOT_GAP);
}

// The old slots go first, so a missing expectation leaves the group empty instead of showing the
// previous item's yield. The result counts slots really made: entries that are all invalid also
// give false.
bool ingredient_group::set_info(const equipment_info* in_item) {
  clear();
  const auto expect = ns_blacksmith::blacksmith_mgr::instance().make_disassemble_expect_data(in_item);
  if (!expect) return false;
  for (const auto& entry : expect->items())
    if (entry && entry->is_valid()) add(entry->type(), entry->index(), entry->value_min(), entry->value_max());
  ::layout_refresh::dispatch_refresh();
  return !items_.empty();
}

// Fills the slots from the finished disassembly. The amount is passed as both minimum and maximum,
// so a reward of 5 goes in as 5 and 5.
bool ingredient_group::set_info_using_data(const ns_blacksmith::disassemble_result_data* in_result) {
  clear();
  if (!in_result) return false;
  for (const auto& reward : in_result->items())
    if (reward && reward->is_valid()) add(reward->type(), reward->index(), reward->value(), reward->value());
  ::layout_refresh::dispatch_refresh();
  return !items_.empty();
}

// --- the popup ----------------------------------------------------------------------

void equipment_disassemble::init() {
  const engine::game_object* root = owner();
  txt_name_ = ns_popup::find_widget<engine::text>(root, "txt_name", TAG);
  txt_ingredient_title_ = ns_popup::find_widget<engine::text>(root, "txt_ingredient_title", TAG);
  txt_help_ = ns_popup::find_widget<engine::text>(root, "txt_help", TAG);
  pic_ = ns_popup::find_widget<ns_pic::pic_equipment>(root, "pic", TAG);
  reinforcement_lv_ = ns_popup::find_widget<reinforcement_lv>(root, "lv", TAG);
  ingredient_ = ns_popup::find_widget<ingredient_group>(root, "ingredient", TAG);
  // Both buttons are kept as game objects because the popup only switches them on and off; their
  // clicks are bound in build_equipment_disassemble().
  btn_confirm_ = owner()->find_child("btn_confirm");
  btn_disassemble_ = owner()->find_child("btn_disassemble");
  ns_popup::set_text_if(txt_help_.get(), screen_text::return_help("DISASSEMBLE_RETURN_HELP1"));
}

// Refuses an empty list, a negative index or an item not held before it changes anything, so a
// refused call leaves the earlier index and widgets as they were.
bool equipment_disassemble::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  const int32_t inventory = ns_hero_ui::int_at(in_obj_list, 0);
  const auto item = inventory < 0 ? nullptr : held(inventory);
  if (!item) return false;
  inventory_index_ = inventory;
  if (pic_) pic_->set_info(inventory, ns_team::team_enum::MY_TEAM, ns_hero_ui::party_scene());
  ns_popup::set_text_if(txt_name_.get(), screen_text::name_grade_line(*item));
  if (reinforcement_lv_) reinforcement_lv_->set_lv(item->reinforcement_lv());
  ns_popup::set_text_if(txt_ingredient_title_.get(), lang_mgr::instance().get_text("INGREDIENT_TAKE_ENABLE"));
  // The result is ignored: an item with no expected yield still opens the popup, just without
  // slots.
  if (ingredient_) ingredient_->set_info(item.get());
  // Sets both buttons each time, which undoes the swap made by an earlier disassembly if the popup
  // is used again.
  if (btn_confirm_) btn_confirm_->set_active(false);
  if (btn_disassemble_) btn_disassemble_->set_active(true);
  return true;
}

void equipment_disassemble::onPicClick() {
  // The item is looked up again because the picture stays clickable after the disassembly, when
  // the index may no longer lead to an item.
  if (did_click() || !held(inventory_index_)) return;
  equipment_mgr::instance().show_overview_have(inventory_index_, ns_team::team_enum::MY_TEAM, false);
}

void equipment_disassemble::onDisassembleClick() {
  if (did_click()) return;
  ns_popup::links::play_click_sound();
  // Asks by inventory index alone, without a scene or hero. An item nobody wears skips the
  // question; the null list is fine because onDisassemble() ignores its argument.
  if (!ns_equipment_equip::equipment_equip_info_mgr_my::instance().is_equipped(inventory_index_)) {
    onDisassemble(nullptr);
    return;
  }
  const lang_mgr& lang = lang_mgr::instance();
  logic::enums::callback_with_obj ok;
  // The worn case ends in the same method, called when the player accepts.
  ok.subscribe(this, &equipment_disassemble::onDisassemble);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("EQUIPMENT_DISASSEMBLE"), screen_text::worn_confirm_text("DISASSEMBLE_EQUIPPED_CONFIRM", inventory_index_),
      ok, nullptr, {}, nullptr, lang.get_text("DISASSEMBLE2"), true);
}

void equipment_disassemble::onDisassemble(const obj_list&) {
  if (did_click()) return;
  // The disassembly happens here, before any widget changes. Closing the popup below therefore
  // does not undo it; it only means there is nothing to show.
  const auto result = ns_blacksmith::blacksmith_mgr::instance().disassemble(inventory_index_);
  if (!result || !ingredient_ || !ingredient_->set_info_using_data(result.get())) {
    hide(true);
    return;
  }
  // With this button gone the player cannot send the same index a second time from it; confirm is
  // left as the way on.
  if (btn_disassemble_) btn_disassemble_->set_active(false);
  if (btn_confirm_) btn_confirm_->set_active(true);
  ns_popup::set_text_if(txt_ingredient_title_.get(), lang_mgr::instance().get_text("INGREDIENT_TAKE"));
}

void equipment_disassemble::onConfirmClick() {
  if (did_click()) return;
  ns_popup::links::play_click_sound();
  hide(true);
}

// --- the template ----------------------------------------------------------------------

// The item's picture with its level under it at the top left, its name and
// the return help beside it; the yield's title and its slots in a row
// across the panel; the disassemble button, and in its place after the
// disassembly the confirm button, at the bottom.
void build_equipment_disassemble(engine::game_object& in_root) {
  // Registers the slot template once, however often the popup is built. ingredient_group::add()
  // makes its slots from it and needs the goods::slot2 component added here.
  if (!engine::has_template(ingredient_group::ITEM_TEMPLATE))
    engine::register_template(ingredient_group::ITEM_TEMPLATE, [](engine::game_object& io_slot) {
      ns_equipment::manage::manage::detail::ingredient::build_slot_parts(io_slot, SLOT_SIZE);
      io_slot.add_component<ns_goods::slot2>();
    });
  constexpr float EDGE = 20.0f;
  constexpr float PIC = 100.0f;
  // Left edge of the texts beside the picture: 2 * 20 + 100 = 140.
  constexpr float BESIDE = 2.0f * EDGE + PIC;
  const float width = ns_popup::PANEL_SIZE.x - 2.0f * EDGE;
  ns_popup::build_popup_root(in_root);
  ns_popup::place_on_panel(*action::build_pic(in_root, "pic")->owner(), EDGE, EDGE, {PIC, PIC});
  engine::game_object* lv = ns_hero_ui::node(in_root, "lv");
  build_reinforcement_lv(*lv);
  // The level starts right under the picture at 120 and is 24 high, so it ends at 144, the same
  // height at which the help text ends (70 + 74).
  ns_popup::place_on_panel(*lv, EDGE, EDGE + PIC, {PIC, 24.0f});
  // Places one text line, shrunk to fit its box and marked as decoration.
  const auto line = [&in_root](const char* in_name, float in_x, float in_top, engine::vec2 in_size) {
    engine::text* txt = ns_hero_ui::text_of(in_root, in_name);
    txt->set_best_fit(true);
    ns_popup::place_on_panel(*txt->owner(), in_x, in_top, in_size);
    ns_ui::make_decoration(*txt->owner());
  };
  line("txt_name", BESIDE, EDGE, {ns_popup::PANEL_SIZE.x - BESIDE - 120.0f, 40.0f});
  line("txt_help", BESIDE, EDGE + 50.0f, {ns_popup::PANEL_SIZE.x - BESIDE - EDGE, 74.0f});
  // The title runs from 170 to 200, and the slot row starts at 210, 10 below it.
  line("txt_ingredient_title", EDGE, 2.0f * EDGE + PIC + 30.0f, {width, 30.0f});
  engine::game_object* row = ns_hero_ui::node(in_root, "ingredient");
  ns_popup::place_on_panel(*row, EDGE, 2.0f * EDGE + PIC + 70.0f, {width, SLOT_SIZE.y});
  // The group sits on the row node itself, so the slots it creates become children of that row.
  row->add_component<ingredient_group>();
  // Both buttons get the same place, centred and 60 above the panel's bottom edge. They do not
  // clash because set_info() and onDisassemble() keep one of them active at a time.
  for (auto [name, key] : {std::pair{"btn_disassemble", "DISASSEMBLE"}, std::pair{"btn_confirm", "CONFIRM"}})
    ns_popup::place_on_panel(*ns_popup::build_captioned_button(in_root, name, key), (ns_popup::PANEL_SIZE.x - 160.0f) / 2.0f,
                             ns_popup::PANEL_SIZE.y - EDGE - 40.0f, {160.0f, 40.0f});
  // The popup must exist before the close button and the three click bindings, which all take it
  // as their target.
  auto* popup = in_root.add_component<equipment_disassemble>();
  add_close_button(in_root, *popup);
  action::bind_click(in_root, "pic", popup, &equipment_disassemble::onPicClick);
  action::bind_click(in_root, "btn_disassemble", popup, &equipment_disassemble::onDisassembleClick);
  action::bind_click(in_root, "btn_confirm", popup, &equipment_disassemble::onConfirmClick);
}

}  // namespace ns_equipment::disassemble
