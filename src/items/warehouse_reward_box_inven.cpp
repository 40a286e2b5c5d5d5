/*
 * Lists the held reward boxes and pads the list with empty places. The part requests the boxes and
 * builds the list on its first refresh; after that, one event rebuilds all rows and another
 * updates only the countdowns of rows already shown. A row whose info is null stands for an empty
 * place: its cell swaps the slot for the empty mark, and taps and countdowns pass over it. A tap
 * on a held box either receives it or opens its overview, depending on its state.
 */
#include "items/warehouse_reward_box_inven.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "frame/sound_helper.h"
#include "goods/reward_box_connect_mgr.h"
#include "goods/reward_box_enum.h"
#include "goods/reward_box_info_mgr.h"
#include "goods/reward_box_mgr.h"
#include "items/warehouse_cell.h"
#include "ui/popup_widgets.h"
#include "ui/ui_place.h"

namespace ns_warehouse::manage::reward_box_inven {

using ns_reward_box::reward_box_info_mgr;

namespace {
// The empty mark: darker than the cell's frame, so an empty cell reads as a hollow.
constexpr engine::color EMPTY_COLOR{0.05f, 0.05f, 0.07f, 1.0f};
}  // namespace

bool item::init() {
  if (!ListViewItem::init()) return false;
  slot_ = ns_popup::find_widget<ns_reward_box::slot>(owner(), "slot", TAG);
  if (engine::game_object* empty = owner()->find_child("img_empty"))
    img_empty_ = engine::ref<engine::image>(empty->get_component<engine::image>());
  if (auto* btn = owner()->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
  return true;
}

bool item::refresh() {
  ns_reward_box::slot* slot = slot_.get();
  if (!slot) return false;
  // A plain pointer is enough here, since the row's data shares ownership of the box during the
  // call.
  const ns_reward_box::reward_box_info* box = data() ? data()->info.get() : nullptr;
  // Null never reaches set_info(). A box that the slot refuses looks like an empty place.
  const bool shown = box && slot->set_info(box);
  slot->owner()->set_active(shown);
  // An empty cell shows its empty mark instead of a box.
  if (engine::image* empty = img_empty_.get()) empty->owner()->set_active(!shown);
  // The result tells whether a box is shown, so an empty place returns false although its cell was
  // drawn in full.
  return shown;
}

void item::refresh_cooltime() {
  const ns_reward_box::reward_box_info* box = data() ? data()->info.get() : nullptr;
  // Only the slot's countdown is touched; the picture and the empty mark stay as refresh() left
  // them.
  if (box && slot_) slot_->set_cooltime(box->use_cooltime(), box->remain_cooltime_sec());
}

void item::onClick() {
  if (game_info_mgr::instance().is_scrolling() || !data() || !data()->info) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const auto& box = data()->info;
  // Receiving goes by the box's inventory index, while the overview is handed the box itself.
  if (box->state() == ns_reward_box::reward_box_enum::COMPLETE)
    ns_reward_box::reward_box_connect_mgr::instance().receive(box->inventory_index(), false);
  else
    ns_reward_box::reward_box_mgr::instance().show_overview_have(box);
}

void list::make_items() {
  RecycleAll();
  const reward_box_info_mgr& store = reward_box_info_mgr::instance();
  // Counts the rows added, not the indexes visited, so an index the store has no box for is made
  // up by an empty place below.
  int32_t listed = 0;
  for (int32_t index : store.index_list()) {
    auto box = store.get_item(index);
    if (!box) continue;
    auto row = std::make_shared<item_data>();
    row->info = std::move(box);
    AddDataItem(std::move(row));
    ++listed;
  }
  // With 3 boxes and 8 places, listed stands at 3 and five empty rows follow. With as many boxes
  // as places or more, none is added and no box is dropped.
  for (; listed < store.inventory_count(); ++listed) AddDataItem(std::make_shared<item_data>());
  ViewUpdate(true);
}

void list::cooltime_refresh(int32_t in_inventory_index) {
  for (int k = 0; k < item_count(); ++k) {
    item* row = item_at(k);
    if (!row || !row->data()) continue;
    // Tested before the comparison because an empty place reports index -1: a negative input thus
    // means all shown rows and is never matched against empty ones.
    if (in_inventory_index < 0) {
      row->refresh_cooltime();
    } else if (row->data()->inventory_index() == in_inventory_index) {
      row->refresh_cooltime();
      return;
    }
  }
}

void reward_box_inven::init() { list_ = ns_popup::find_widget<list>(owner(), "list", TAG); }

bool reward_box_inven::refresh(const logic::enums::obj_list&) {
  if (did_init_) return true;
  did_init_ = true;
  ns_reward_box::reward_box_connect_mgr::instance().reward_box_get();
  // Shows the boxes already in the store without waiting for event_refresh, which rebuilds the
  // rows when it is raised.
  onRefresh();
  return true;
}

bool reward_box_inven::add_event() {
  if (!part_abstract::add_event()) return false;
  ns_reward_box::reward_box_mgr& boxes = ns_reward_box::reward_box_mgr::instance();
  listen(boxes.event_refresh, this, &reward_box_inven::onRefresh);
  listen(boxes.event_cooltime_refresh, this, &reward_box_inven::onCooltimeRefresh);
  return true;
}

bool reward_box_inven::remove_event() { return part_abstract::remove_event(); }

// The event names no box, so the whole list is made again, both for a new box and for one that is
// gone.
void reward_box_inven::onRefresh() {
  if (list* rows = list_.get()) {
    // The set-up runs once and must precede make_items(), which adds rows to the list.
    if (!rows->did_init()) rows->Init();
    rows->make_items();
  }
}

void reward_box_inven::onCooltimeRefresh(int32_t in_inventory_index) {
  if (list* rows = list_.get()) rows->cooltime_refresh(in_inventory_index);
}

int register_reward_box_item_template() {
  // A box that takes the tap; its picture, cool time and empty mark are decoration over it.
  return engine::register_template(list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    size_cell(in_root);
    add_cell_frame(in_root);
    engine::game_object* slot = ns_ui::add_part(in_root, "slot");
    ns_ui::stretch_over_parent(*slot);
    add_cell_picture(*slot, "img_pic");
    add_cell_text(*slot, "txt_cooltime", ns_ui::at::BOTTOM);
    // The slot component follows its picture and text, so both exist when it is added.
    slot->add_component<ns_reward_box::slot>();
    // An ordinary cell picture, tinted to serve as the mark. It belongs to the root and not to the
    // slot, because refresh() switches the slot's object off just when the mark has to show.
    add_cell_picture(in_root, "img_empty")->get_component<engine::image>()->set_color(EMPTY_COLOR);
    in_root.add_component<item>();
  });
}

}  // namespace ns_warehouse::manage::reward_box_inven
