#include "item_screens/equipment/equipment_disassemble.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_rect_transform.h"
#include "frame/lang_mgr.h"
#include "goods/goods_slot.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "item_screens/equipment/action_popup_parts.h"
#include "item_screens/equipment/equipment_screen_texts.h"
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
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"

namespace ns_equipment::disassemble {
namespace {

using action::set_shown;

std::shared_ptr<equipment_info> held(int32_t in_inventory_index) {
  return equipment_info_mgr_my::instance().get_info_using_inventory_index(in_inventory_index);
}

}  // namespace

// --- the ingredient slots ----------------------------------------------------------------------

void ingredient_group::clear() { action::clear_rows(items_); }

void ingredient_group::add(int32_t in_type, int32_t in_index, int64_t in_min, int64_t in_max) {
  engine::game_object* obj = engine::instantiate(ITEM_TEMPLATE, owner());
  auto* slot = obj ? obj->get_component<ns_goods::slot2>() : nullptr;
  if (!slot || !slot->set_info(in_type, in_index, in_min, in_max)) {
    if (obj) engine::destroy(obj);
    return;
  }
  items_.emplace_back(obj);
}

bool ingredient_group::set_info(const equipment_info* in_item) {
  clear();
  const auto expect = ns_blacksmith::blacksmith_mgr::instance().make_disassemble_expect_data(in_item);
  if (!expect) return false;
  for (const auto& entry : expect->items())
    if (entry && entry->is_valid()) add(entry->type(), entry->index(), entry->value_min(), entry->value_max());
  ::layout_refresh::dispatch_refresh();
  return !items_.empty();
}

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
  btn_confirm_ = owner()->find_child("btn_confirm");
  btn_disassemble_ = owner()->find_child("btn_disassemble");
  ns_popup::set_text_if(txt_help_.get(), screen_text::return_help("DISASSEMBLE_RETURN_HELP1"));
}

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
  if (ingredient_) ingredient_->set_info(item.get());
  if (btn_confirm_) btn_confirm_->set_active(false);
  if (btn_disassemble_) btn_disassemble_->set_active(true);
  return true;
}

void equipment_disassemble::onPicClick() {
  if (did_click() || !held(inventory_index_)) return;
  equipment_mgr::instance().show_overview_have(inventory_index_, ns_team::team_enum::MY_TEAM, false);
}

void equipment_disassemble::onDisassembleClick() {
  if (did_click()) return;
  ns_popup::links::play_click_sound();
  if (!ns_equipment_equip::equipment_equip_info_mgr_my::instance().is_equipped(inventory_index_)) {
    onDisassemble(nullptr);
    return;
  }
  const lang_mgr& lang = lang_mgr::instance();
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, &equipment_disassemble::onDisassemble);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("EQUIPMENT_DISASSEMBLE"), screen_text::worn_confirm_text("DISASSEMBLE_EQUIPPED_CONFIRM", inventory_index_),
      ok, nullptr, {}, nullptr, lang.get_text("DISASSEMBLE2"), true);
}

void equipment_disassemble::onDisassemble(const obj_list&) {
  if (did_click()) return;
  const auto result = ns_blacksmith::blacksmith_mgr::instance().disassemble(inventory_index_);
  if (!result || !ingredient_ || !ingredient_->set_info_using_data(result.get())) {
    hide(true);
    return;
  }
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

void build_equipment_disassemble(engine::game_object& in_root) {
  if (!engine::has_template(ingredient_group::ITEM_TEMPLATE))
    engine::register_template(ingredient_group::ITEM_TEMPLATE, [](engine::game_object& io_slot) {
      io_slot.add_component<engine::rect_transform>()->set_size_delta({70.0f, 60.0f});
      ns_hero_ui::image_of(io_slot, "img_pic");
      ns_hero_ui::text_of(io_slot, "txt_value");
      io_slot.add_component<ns_goods::slot2>();
    });
  ns_popup::build_popup_root(in_root);
  action::build_pic(in_root, "pic");
  build_reinforcement_lv(*ns_hero_ui::node(in_root, "lv"));
  for (const char* name : {"txt_name", "txt_ingredient_title", "txt_help"}) ns_hero_ui::text_of(in_root, name);
  ns_hero_ui::node(in_root, "ingredient", {400.0f, 60.0f})->add_component<ingredient_group>();
  action::labelled_button(in_root, "btn_disassemble", "DISASSEMBLE");
  action::labelled_button(in_root, "btn_confirm", "CONFIRM");
  auto* popup = in_root.add_component<equipment_disassemble>();
  add_close_button(in_root, *popup);
  action::bind_click(in_root, "pic", popup, &equipment_disassemble::onPicClick);
  action::bind_click(in_root, "btn_disassemble", popup, &equipment_disassemble::onDisassembleClick);
  action::bind_click(in_root, "btn_confirm", popup, &equipment_disassemble::onConfirmClick);
}

}  // namespace ns_equipment::disassemble
