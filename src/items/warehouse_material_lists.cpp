/*
 * Fills the ingredient, soul stone and etc tabs with cells. A material_list takes its rows from a
 * key function, reads the owned count of each key and leaves the drawing to the slot in each cell.
 * Soul stone rows carry just an index, and their item looks up picture and count itself. Both
 * kinds of list build their rows in Init(). The templates registered at the end create the
 * children that the items look up by name, so the names on both sides must agree.
 */
#include "items/warehouse_material_lists.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "frame/game_info_mgr.h"
#include "goods/goods_mgr.h"
#include "goods/util_overview.h"
#include "items/boss_ingredient_data.h"
#include "items/soul_stone_mgr.h"
#include "items/warehouse_cell.h"
#include "items/warehouse_row_refs.h"
#include "ui/pic_enums.h"
#include "ui/ui_place.h"

namespace ns_warehouse::manage {
namespace {

using reward = ns_reward::reward_enum;

// These counts bound indexes that start at 0: a count of 4 gives the rows 0, 1, 2 and 3.
constexpr int32_t EQUIPMENT_INGREDIENT_COUNT = 4;  // D, C, B, A
constexpr int32_t CARD_INGREDIENT_COUNT = 5;       // E, D, C, B, A
constexpr int32_t REWARD_BOX_KEY_COUNT = 6;        // D, C, B, A, S, S2
constexpr int32_t UPGRADE_INGREDIENT_COUNT = 3;    // C, B, A
constexpr int32_t EQUIPMENT_ANALYZE_COUNT = 2;     // D and C tickets

// Appends to what is there, so one tab can hold several reward types; a count of 0 or less adds
// nothing.
void add_range(list::row_keys& io_keys, int32_t in_type, int32_t in_count) {
  for (int32_t i = 0; i < in_count; ++i) io_keys.emplace_back(in_type, i);
}

list::row_keys range_of(int32_t in_type, int32_t in_count) {
  list::row_keys keys;
  add_range(keys, in_type, in_count);
  return keys;
}

// A negative value from the store counts as 0, so no cell is given an amount below that.
int64_t owned(int32_t in_type, int32_t in_index) {
  return std::max<int64_t>(0, ns_goods::goods_mgr::instance().get_value(in_type, in_index));
}

}  // namespace

namespace list {

row_keys equipment_ingredient_keys() { return range_of(reward::EQUIPMENT_INGREDIENT, EQUIPMENT_INGREDIENT_COUNT); }
row_keys card_ingredient_keys() { return range_of(reward::CARD_INGREDIENT, CARD_INGREDIENT_COUNT); }
// The number of rows follows the local data instead of a constant, so new entries there need no
// change here.
row_keys boss_ingredient_keys() {
  return range_of(reward::BOSS_INGREDIENT, ns_boss_ingredient::local_data::instance().item_count());
}
// The rows appear in the order of these calls: 6 keys, 3 upgrade ingredients, 2 analyze tickets
// and 1 key stone, 12 rows in all.
row_keys etc_keys() {
  row_keys keys;
  add_range(keys, reward::REWARD_BOX_KEY, REWARD_BOX_KEY_COUNT);
  add_range(keys, reward::UPGRADE_INGREDIENT, UPGRADE_INGREDIENT_COUNT);
  add_range(keys, reward::EQUIPMENT_ANALYZE, EQUIPMENT_ANALYZE_COUNT);
  keys.emplace_back(reward::GOODS, ns_goods::goods_enum::KEY_STONE);
  return keys;
}

bool item::init() {
  if (!ListViewItem::init()) return false;
  slot_ = child_of<ns_reward::slot>(owner(), "slot");
  return true;
}

bool item::refresh() {
  // A cell can lack its data, its reward or its slot; the data is tested first because the second
  // test reads through it.
  if (!data() || !data()->reward_data || !slot_) return false;
  return slot_->set_info(data()->reward_data.get(), true, true);
}

bool material_list::Init() {
  if (!ListViewControllerUI_HV::Init()) return false;
  RecycleAll();
  // Without a key function the list stays empty instead of calling through null. The vector made
  // here lives until the loop ends. No key is filtered out, so a material the player has none of
  // still gets a row.
  for (const auto& [type, index] : keys_ ? keys_() : row_keys()) {
    auto row = std::make_shared<item_data>();
    // The count is fixed at this point: a later refresh of the cell draws this same reward_data
    // again.
    row->reward_data = std::make_shared<ns_reward::reward_data>(type, index, owned(type, index));
    AddDataItem(std::move(row));
  }
  ViewUpdate(true);
  return true;
}

}  // namespace list

namespace soul_stone {

bool item::init() {
  if (!ListViewItem::init()) return false;
  img_symbol_ = child_of<engine::image>(owner(), "img_symbol");
  txt_value_ = child_of<engine::text>(owner(), "txt_value");
  if (auto* btn = owner()->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
  return true;
}

bool item::refresh() {
  if (!data()) return false;
  const int32_t index = data()->index;
  // Picture and count are handled apart, so a missing child or picture does not keep the other
  // from being drawn.
  if (engine::image* img = img_symbol_.get())
    if (auto pic = ns_soul_stone::soul_stone_mgr::instance().get_pic(index)) img->set_sprite(std::move(pic));
  if (engine::text* txt = txt_value_.get()) {
    // Read anew at each refresh, unlike the material rows, whose count is stored when the list is
    // set up.
    const int64_t count = owned(ns_reward::reward_enum::SOUL_STONE, index);
    txt->set_text(std::to_string(count));
    // With none owned only the number is hidden; the stone's picture stays, so the tab still shows
    // which stones exist.
    txt->owner()->set_active(count >= 1);
  }
  return true;
}

void item::onClick() {
  // Without the scrolling test, a drag that starts or ends on a cell could open an overview.
  if (game_info_mgr::instance().is_scrolling() || !data()) return;
  ns_reward::util_overview().show_overview(ns_reward::reward_enum::SOUL_STONE, data()->index, 1, true);
}

bool list::Init() {
  if (!ListViewControllerUI_HV::Init()) return false;
  RecycleAll();
  // END is the bound and gets no row itself; the rows run from 0 to END - 1, owned or not.
  for (int32_t i = 0; i < ns_soul_stone::soul_stone_enum::END; ++i) {
    auto row = std::make_shared<item_data>();
    row->index = i;
    AddDataItem(std::move(row));
  }
  ViewUpdate(true);
  return true;
}

}  // namespace soul_stone

int register_material_item_templates() {
  // A material's slot takes the tap (its overview); a soul stone's root does.
  const int materials = engine::register_template(list::material_list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    size_cell(in_root);
    engine::game_object* slot = ns_ui::add_part(in_root, "slot");
    ns_ui::stretch_over_parent(*slot);
    add_cell_frame(*slot);
    add_cell_picture(*slot, "img_pic");
    add_cell_text(*slot, "txt_value", ns_ui::at::BOTTOM);
    slot->add_component<ns_reward::slot>();
    // The item goes on after its children, since its init() looks up "slot" by name.
    in_root.add_component<list::item>();
  });
  const int stones = engine::register_template(soul_stone::list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    size_cell(in_root);
    add_cell_frame(in_root);
    add_cell_picture(in_root, "img_symbol");
    add_cell_text(in_root, "txt_value", ns_ui::at::BOTTOM);
    // This item has no slot between: it sits on the root next to the picture and text that its
    // init() finds.
    in_root.add_component<soul_stone::item>();
  });
  return materials + stones;
}

}  // namespace ns_warehouse::manage
