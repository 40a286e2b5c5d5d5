/*
 * Fills one slot of the party grid with a hero model, soldier models, the selection arrow and the
 * chemistry display. set_info is the full rebuild and stores the slot and hero index first,
 * because set_soldier and set_chemistry read them from the fields. The item looks after the models
 * it requested: they are disposed of before new ones are made and when the item is destroyed. A
 * click goes out through event_click, and the subscriber decides what it means.
 */
#include "parties/party_tab_overview_item.h"

#include "abilities/chemistry_mgr.h"
#include "engine/ui_rect_transform.h"
#include "frame/logic_enums.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "parties/party_set_widgets.h"
#include "parties/party_tab_grid.h"

namespace ns_party::part_party {

namespace {

namespace ps = map::stage_select::party_set;
using ns_chemistry::chemistry_enum;

}  // namespace

void overview_item::awake() {
  hero_area_ = ps::find_obj(this, "hero_area");
  soldier_area_ = ps::find_obj(this, "soldier_area");
  img_arrow_ = ps::find_ref<engine::image>(this, "img_arrow");
  img_slot_buff_ = ps::find_ref<engine::image>(this, "img_slot_buff");
  txt_score_ = ps::find_ref<engine::text>(this, "txt_score");
  img_super_ = ps::find_ref<engine::image>(this, "img_super");
  img_normal_ = ps::find_ref<engine::image>(this, "img_normal");
  img_bad_ = ps::find_ref<engine::image>(this, "img_bad");
  ps::bind_click<overview_item>(this, "", &overview_item::onClick);
  set_visible_arrow(false);
}

void overview_item::on_destroy() {
  event_click.clear();
  dispose_hero();
  dispose_soldiers();
}

void overview_item::set_info(int32_t in_scene, int32_t in_slot, int32_t in_hero_index,
                             const ns_chemistry::chemistry_data* in_data) {
  slot_index_ = in_slot;
  hero_index_ = in_hero_index;
  // The old model goes before hero_ is assigned again, since the assignment would drop the item's
  // reference to it.
  dispose_hero();
  if (hero_index_ != -1) hero_ = party_tab_grid::make_hero_model(hero_index_, hero_area_.get());
  party_tab_grid::show_slot_ground(owner(), hero_index_ != -1);
  set_soldier(in_scene);
  set_visible_arrow(false);
  set_chemistry(in_data);
}

void overview_item::set_soldier(int32_t in_scene) {
  // Clearing comes before the lookup, so a slot for which no equip info is found ends without
  // soldiers instead of keeping the old ones.
  dispose_soldiers();
  const auto* slots =
      ns_soldier_equip::soldier_equip_info_mgr_my::instance().get_equip_info(in_scene, hero_index_, false);
  if (!slots) return;
  const auto& soldiers = ns_unit::soldier::soldier_info_mgr_my::instance();
  for (int32_t slot : slots->index_list()) {
    const auto* entry = slots->get_item(slot);
    // An unusable entry is skipped on its own, and the remaining slots are still shown.
    if (!entry || entry->inventory_index() < 0 || !party_tab_grid::is_soldier_pos(entry->pos_type())) continue;
    // Two different indices are in play: inventory_index finds the soldier's record, and that
    // record's soldier_index picks the model.
    const auto soldier = soldiers.get_item(entry->inventory_index());
    if (!soldier) continue;
    // The figure stands on its position's cell's foot, as tall as the cell.
    engine::game_object* cell =
        soldier_area_ ? soldier_area_->find_child(soldier_cell_name(entry->pos_type())) : nullptr;
    // The cell's height sizes the model, so a soldier whose cell or rectangle is absent is left
    // out. Position type 3, for example, looks for the child "pos3".
    const auto* rect = cell ? cell->get_component<engine::rect_transform>() : nullptr;
    if (!rect) continue;
    ns_unit::unit_ui* model = party_tab_grid::make_soldier_model(
        soldier->soldier_index(), cell, logic::enums::ANCHOR_PRESET::CENTER_BOTTOM, rect->size().y);
    if (model) soldier_items_.emplace_back(model);
  }
}

void overview_item::set_chemistry(const ns_chemistry::chemistry_data* in_data) {
  const chemistry_enum::slot_buff_type type =
      in_data ? in_data->get_slot_buff_type(hero_index_) : chemistry_enum::slot_buff_type::NONE;
  // Without a result the type is NONE, so the -1 never reaches the screen: the method returns
  // before the text is written.
  const int32_t line_score = in_data ? ns_chemistry::chemistry_mgr::get_total_line_score(in_data, slot_index_) : -1;
  const engine::image* holder = type == chemistry_enum::slot_buff_type::BAD      ? img_bad_.get()
                                : type == chemistry_enum::slot_buff_type::NORMAL ? img_normal_.get()
                                : type == chemistry_enum::slot_buff_type::SUPER  ? img_super_.get()
                                                                                 : nullptr;
  if (engine::image* img = img_slot_buff_.get()) {
    if (holder) img->set_sprite(holder->get_sprite());
    ps::set_shown(img, holder != nullptr);
  }
  engine::text* txt = txt_score_.get();
  if (!txt) return;
  ps::set_shown(txt, type != chemistry_enum::slot_buff_type::NONE);
  if (type == chemistry_enum::slot_buff_type::NONE) return;
  const util_mgr& util = util_mgr::instance();
  const lang_mgr& lang = lang_mgr::instance();
  // The upper row holds the total score of the lines for this slot, the lower row the score of the
  // slot's buff type.
  txt->set_text(lang.get_text("CHEMISTRY") + " " + util.str_num(line_score) + "\n" + lang.get_text("CHEMISTRY_TEAM") +
                " " + util.str_num(ns_chemistry::chemistry_mgr::get_slot_score(type)));
}

void overview_item::set_visible_arrow(bool in_is_visible) { ps::set_shown(img_arrow_.get(), in_is_visible); }

void overview_item::onClick() {
  party_tab_grid::tap(event_click, this, hero_.get());
}

size_t overview_item::soldier_count() const {
  size_t count = 0;
  // Empty references are not counted, so the result can be smaller than the vector.
  for (const auto& model : soldier_items_) count += model ? 1 : 0;
  return count;
}

void overview_item::dispose_hero() {
  party_tab_grid::dispose_model(hero_.get());
  // The reset keeps hero() and onClick from passing on a model that has been disposed of.
  hero_ = nullptr;
}

void overview_item::dispose_soldiers() {
  for (const auto& model : soldier_items_) party_tab_grid::dispose_model(model.get());
  soldier_items_.clear();
}

}  // namespace ns_party::part_party
