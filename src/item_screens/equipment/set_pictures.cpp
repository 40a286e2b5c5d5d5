/*
 * Turns an equipment set into a row of tappable piece pictures. The list walks the set's types and
 * instantiates one cell per base under its own object, keeping references so the next fill can
 * destroy them. Each cell remembers its base, draws it in SET grade and looks up the catalogue row
 * only when tapped. The cell template has to be registered before a list is filled, as filling
 * gives up without it.
 */
#include "item_screens/equipment/set_pictures.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "items/equipment_data.h"
#include "items/equipment_enum.h"
#include "items/equipment_mgr.h"
#include "items/equipment_set_data.h"
#include "items/equipment_tables.h"
#include "ui/pic_items.h"
#include "ui/ui_place.h"

namespace ns_equipment {
namespace {

using grade = equipment_enum::grade;

// The catalogue row of the base in SET grade, -1 without one.
int32_t set_row_of(int32_t in_base_index) {
  // The first SET row of the base wins.
  const auto rows = local_data::instance().get_data_list_using_base_index(in_base_index);
  if (!rows) return -1;
  for (const auto& row : *rows)
    if (row && row->grade() == grade::SET) return row->index();
  return -1;
}

}  // namespace

bool pic_item::set_info(int32_t in_base_index) {
  if (in_base_index < 0) return false;
  // Stored before the picture is looked up, so a cell whose picture cannot be drawn still answers
  // a tap.
  base_index_ = in_base_index;
  engine::game_object* obj = owner()->find_child("pic");
  auto* pic = obj ? obj->get_component<ns_pic::pic_equipment>() : nullptr;
  return pic && pic->set_info(in_base_index, grade::SET);
}

void pic_item::onClick() {
  const int32_t row = set_row_of(base_index_);
  if (row >= 0) equipment_mgr::instance().show_overview_set(row);
}

void pic_list::dispose_items() {
  for (const engine::ref<pic_item>& i : items_)
    if (i) engine::destroy(i->owner());
  items_.clear();
}

bool pic_list::set_info(const equipment_set_data* in_set) {
  // Checked before the old cells go: a missing template leaves them standing, while a null set
  // clears them.
  if (item_template.empty() || !engine::has_template(item_template)) return false;
  dispose_items();
  if (!in_set) return false;
  for (int t = 0; t < equipment_set_data::TYPE_COUNT; ++t)
    if (const auto* bases = in_set->get_equipment_base_index_list(static_cast<equipment_enum::type>(t)))
      add_item(*bases);
  return !items_.empty();
}

// True when at least one cell was made, so {-1, 5} gives one cell and true. A cell counts even
// when its picture could not be set.
bool pic_list::add_item(const std::vector<int32_t>& in_base_indices) {
  bool added = false;
  for (int32_t base : in_base_indices) {
    if (base < 0) continue;
    engine::game_object* obj = engine::instantiate(item_template, owner());
    auto* item = obj ? obj->get_component<pic_item>() : nullptr;
    if (!item) {
      // An object without the component would never enter items_, so dispose_items could not
      // remove it later.
      if (obj) engine::destroy(obj);
      continue;
    }
    item->set_info(base);
    items_.emplace_back(item);
    added = true;
  }
  return added;
}

int register_set_pic_item_template() {
  if (engine::has_template(pic_item::TEMPLATE)) return 0;
  return engine::register_template(pic_item::TEMPLATE, [](engine::game_object& in_root) {
    in_root.add_component<engine::rect_transform>()->set_size_delta({80.0f, 80.0f});
    auto* btn = in_root.add_component<engine::button>();
    // The picture fills the cell, the cell's button taking its taps.
    engine::game_object* pic = ns_ui::add_part(in_root, "pic");
    ns_ui::stretch_over_parent(*pic)->set_size_delta({-4.0f, -4.0f});
    ns_pic::build_pic_equipment(*pic);
    auto* item = in_root.add_component<pic_item>();
    // The handler holds a ref and tests it, so a tap after the item is gone does nothing.
    const engine::ref<pic_item> self(item);
    btn->add_on_click([self] {
      if (self) self->onClick();
    });
  });
}

}  // namespace ns_equipment
