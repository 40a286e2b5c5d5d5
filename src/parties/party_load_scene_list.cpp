/*
 * Builds the scene rows afresh from the party store and tracks which one is selected. A row and
 * the list share the same item_data, so the list changes a flag and has the rows redraw from it. A
 * row's click goes to list::onItemClick, which passes the scene on through party_mgr.
 */
#include "parties/party_load_scene_list.h"

#include <string>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "goods/text_fill.h"
#include "parties/party_info_mgr.h"
#include "parties/party_mgr.h"
#include "parties/party_set_widgets.h"
#include "ui/popup_mgr.h"

namespace ns_party::load::inven {

namespace ps = map::stage_select::party_set;

void item::awake() {
  btn_ = ps::find_ref<engine::button>(this, "btn");
  txt_ = ps::find_ref<engine::text>(this, "btn/txt");
  img_check_ = ps::find_ref<engine::image>(this, "img_check");
  ps::bind_click<item>(this, "btn", &item::onClick);
}

void item::refresh() {
  const item_data* d = data_.get();
  if (!d) return;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (engine::text* txt = txt_.get()) txt->set_text(scenes ? scenes->str_name(d->scene_index_) : std::string());
  ps::set_shown(img_check_.get(), d->is_select_);
  if (engine::button* btn = btn_.get()) btn->set_interactable(!d->is_select_);
}

// Presses while game_info_mgr reports scrolling are dropped, so dragging the list does not select
// a row.
void item::onClick() {
  if (data_ && !game_info_mgr::instance().is_scrolling()) event_click.dispatch(this);
}

void list::clear_items() {
  for (const auto& row : items_) ps::discard(row ? row->owner() : nullptr);
  items_.clear();
}

int list::make_items(int32_t in_scene) {
  // Read before the reset below drops the old selection: with scene 7 selected, -1 gives 7. With
  // nothing selected it stays -1, which the loop skips, so no row is marked.
  const int32_t scene = in_scene == -1 && select_item_data_ ? select_item_data_->scene_index_ : in_scene;
  select_item_data_.reset();
  clear_items();
  if (!engine::has_template(ROW_TEMPLATE)) return 0;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  for (int32_t index : party_info_mgr_my::instance().index_list()) {
    if (index == -1 || (scenes && scenes->is_cinema_battle_scene(index))) continue;
    engine::game_object* obj = engine::instantiate(ROW_TEMPLATE, owner());
    item* row = obj ? obj->get_component<item>() : nullptr;
    if (!row) continue;
    obj->set_name("item_" + std::to_string(index));
    auto data = std::make_shared<item_data>(item_data{index, index == scene});
    // Kept before the move below empties data; list and row then hold the same record.
    if (data->is_select_) select_item_data_ = data;
    row->set_data(std::move(data));
    row->event_click.subscribe(this, &list::onItemClick);
    items_.emplace_back(row);
  }
  return static_cast<int>(items_.size());
}

void list::onItemClick(item* in_item) {
  if (!in_item || !in_item->data()) return;
  ps::play_click();
  // Cleared first, then set: pressing a row that is already selected ends with its flag true, as
  // both steps hit the same record.
  if (select_item_data_) select_item_data_->is_select_ = false;
  select_item_data_ = in_item->shared_data();
  select_item_data_->is_select_ = true;
  for (const auto& row : items_)
    if (item* r = row.get()) r->refresh();
  party_mgr::instance().dispatch_party_select(select_item_data_->scene_index_);
}

void inventory::awake() {
  list_ = ps::find_ref<list>(this, "list");
  ps::bind_click<inventory>(this, "btn_help", &inventory::onHelpClick);
}

void inventory::onHelpClick() {
  ps::play_click();
  const lang_mgr& lang = lang_mgr::instance();
  std::string text = "{0}\n\n{1}\n\n{2}\n\n{3}";
  // Placeholders count from 0 and text keys from 1: {0} takes PARTY_LOAD_HELP_1 and {3} takes
  // PARTY_LOAD_HELP_4.
  for (int i = 0; i < 4; ++i)
    ns_goods::fill_text(text, "{" + std::to_string(i) + "}", lang.get_text("PARTY_LOAD_HELP_" + std::to_string(i + 1)));
  ns_popup::popup_mgr::instance().show_common_big_popup(lang.get_text("PARTY_LOAD"), text);
}

}  // namespace ns_party::load::inven
