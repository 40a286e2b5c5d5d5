/*
 * Lists a batch of equipment in a popup and opens the overview of a tapped entry. set_info takes
 * the vector out of the object list, make_items wraps each entry in an item_data, and each cell
 * draws itself from its data. The builder registers the cell template if needed, then puts
 * together the popup root, the list and the close button.
 */
#include "item_screens/equipment/analyze_result.h"

#include <any>
#include <string>

#include "engine/game_object.h"
#include "item_screens/equipment/popup_close_button.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "hero_screens/screen_nodes.h"
#include "items/equipment_info.h"
#include "items/equipment_mgr.h"
#include "ui/pic_items.h"
#include "ui/popup_links.h"
#include "ui/popup_templates.h"

namespace ns_equipment::analyze_result {
namespace {

int32_t party_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the picture is drawn for the GAME scene.
  return scenes ? scenes->current_battle_scene_index_for_party() : ns_scene::scene_enum::GAME;
}

}  // namespace

int32_t item_data::inventory_index() const { return equipment_info_ ? equipment_info_->inventory_index() : -1; }

bool item::init() {
  if (!ListView::ListViewItem<item_data>::init()) return false;
  engine::game_object* pic = owner()->find_child("pic");
  pic_ = pic ? pic->get_component<ns_pic::pic_equipment>() : nullptr;
  util_mgr::instance().check_null("ns_equipment.analyze_result.item", pic_.get(), "pic");
  if (auto* btn = owner()->get_component<engine::button>()) {
    // The handler captures a ref and not a bare pointer, so a click that comes after the cell is
    // gone does nothing.
    const engine::ref<item> self(this);
    btn->add_on_click([self] {
      if (self) self->onClick();
    });
  }
  return true;
}

bool item::refresh() {
  if (!data() || !data()->info() || !pic_) return false;
  return pic_->set_info(data()->inventory_index(), ns_team::team_enum::MY_TEAM, party_scene());
}

void item::onClick() {
  // A tap during scrolling is ignored, so dragging the list doesn't open an overview.
  if (!data() || game_info_mgr::instance().is_scrolling()) return;
  ns_popup::links::play_click_sound();
  equipment_mgr::instance().show_overview_have(data()->inventory_index(), ns_team::team_enum::MY_TEAM, true);
}

bool list::make_items(const std::vector<std::shared_ptr<equipment_info>>& in_items) {
  // The list may be filled before it has set itself up, so that is done here if still needed.
  if (!did_init()) Init();
  RecycleAll();
  // Null entries are dropped. If nothing else was given, the old rows are already recycled and the
  // result is false, without a view update.
  for (const auto& info : in_items)
    if (info) AddDataItem(std::make_shared<item_data>(info));
  if (data_count() == 0) return false;
  ViewUpdate(true);
  return true;
}

void equipment_analyze_result::init() {
  engine::game_object* obj = owner()->find_child("list");
  list_ = obj ? obj->get_component<list>() : nullptr;
  util_mgr::instance().check_null(TAG, list_.get(), "list");
}

bool equipment_analyze_result::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty() || !list_) return false;
  // The first object must hold exactly this vector type, by value; for any other type the cast
  // gives null and set_info returns false.
  const auto* items = std::any_cast<std::vector<std::shared_ptr<equipment_info>>>(&in_obj_list->front());
  return items && !items->empty() && list_->make_items(*items);
}

void build_equipment_analyze_result(engine::game_object& in_root) {
  // The template outlives a single popup, so a later build finds it registered and skips this
  // step.
  if (!engine::has_template(list::ITEM_TEMPLATE))
    engine::register_template(list::ITEM_TEMPLATE, [](engine::game_object& io_root) {
      io_root.add_component<engine::rect_transform>()->set_size_delta({100.0f, 100.0f});
      io_root.add_component<engine::button>();
      engine::game_object* pic = ns_hero_ui::node(io_root, "pic", {90.0f, 90.0f});
      ns_pic::build_pic_equipment(*pic);
      // Added last, so that the button and the picture item::init looks for are already there.
      io_root.add_component<item>();
    });
  ns_popup::build_popup_root(in_root);
  ns_hero_ui::node(in_root, "list", {600.0f, 400.0f})->add_component<list>()->templates = {std::string(list::ITEM_TEMPLATE)};
  ns_equipment::add_close_button(in_root, *in_root.add_component<equipment_analyze_result>());
}

}  // namespace ns_equipment::analyze_result
