/*
 * Builds the equipment tab's object tree in code: three templates for the slot item, the picture
 * and the panel entry, then a root holding the grid frame and the hero panel. The grid and the
 * panel's list are given the template paths and make their children from them later, so
 * registration runs before the root is built. Names given to children here must match those the
 * components look up, such as pic, hero_area, equipment_area and img_arrow.
 */
#include "parties/equipment_tab_templates.h"

#include "engine/ui_rect_transform.h"
#include "parties/equipment_tab.h"
#include "parties/party_tab_template_kit.h"
#include "ui/grid_place.h"
#include "ui/part_looks.h"
#include "ui/pic_items.h"
#include "ui/ui_place.h"

namespace ns_party::part_equipment {

namespace {

using namespace tab_template;

// Each path is used twice, to register a template and to tell a list what to make, so both uses
// must go through the same constant.
constexpr const char* ITEM = "prefab/equipment_tab/overview_item";
constexpr const char* PICTURE = "prefab/equipment_tab/obj_equipment";
constexpr const char* ENTRY = "prefab/equipment_tab/equipment_item";
constexpr engine::vec2 ITEM_SIZE{300.0f, 180.0f};
constexpr engine::vec2 PICTURE_SIZE{48.0f, 48.0f};
constexpr engine::vec2 ENTRY_SIZE{310.0f, 60.0f};
constexpr engine::color CELL_GROUND{0.14f, 0.16f, 0.22f, 1.0f};

// The item's picture over its holder, the holder taking the taps.
void portrait(engine::game_object* in_parent, engine::vec2 in_size) {
  engine::game_object* obj = node(in_parent, "pic", in_size);
  ns_pic::build_pic_equipment(*obj, portrait_image(*obj), false);
}

void build_item(engine::game_object& in_root) {
  slot_root(in_root, ITEM_SIZE);
  anchor_top_left(in_root);
  ns_ui::pin_in_parent(*node(&in_root, "hero_area"), ns_ui::at::TOP, {0.0f, 0.0f}, {100.0f, 120.0f});
  // The worn items' pictures side by side along the slot's bottom.
  engine::game_object* area = node(&in_root, "equipment_area");
  // Four pictures with three gaps between them: 4 * (48 + 4) - 4 = 204 wide, inside the item's
  // 300. The count and gap given to set_grid below must change together with this.
  ns_ui::pin_in_parent(*area, ns_ui::at::BOTTOM, {0.0f, 4.0f}, {4.0f * (PICTURE_SIZE.x + 4.0f) - 4.0f, PICTURE_SIZE.y});
  area->add_component<ns_ui::grid_place>()->set_grid(4, PICTURE_SIZE, 4.0f);
  engine::image* arrow = image_node(&in_root, "img_arrow");
  ns_ui::pin_in_parent(*arrow->owner(), ns_ui::at::TOP_RIGHT, {-6.0f, -6.0f}, {24.0f, 24.0f});
  ns_ui::make_arrow(*arrow, ns_ui::arrow::DOWN);
  ns_ui::make_decoration(*arrow->owner());
  // The item hides img_arrow as it wakes, so that child has to exist by then.
  in_root.add_component<overview_item>();
}

// A worn item's cell: a dark ground that an empty slot leaves in view.
void build_picture(engine::game_object& in_root) {
  tappable_root(in_root, PICTURE_SIZE);
  in_root.get_component<engine::image>()->set_color(CELL_GROUND);
  portrait(&in_root, PICTURE_SIZE);
  in_root.add_component<obj_equipment>();
}

void build_entry(engine::game_object& in_root) {
  tappable_root(in_root, ENTRY_SIZE);
  portrait(&in_root, {ENTRY_SIZE.y, ENTRY_SIZE.y});
  ns_ui::pin_in_parent(*in_root.find_child("pic"), ns_ui::at::LEFT, {0.0f, 0.0f}, {ENTRY_SIZE.y, ENTRY_SIZE.y});
  engine::text* name = text_node(&in_root, "txt_name");
  // The name carries its grade's colour as a tag inside the string, which needs rich text to take
  // effect.
  name->set_rich_text(true);
  // The name gets what the square portrait leaves, less a gap of 6: 310 - 60 - 6 = 244 wide.
  ns_ui::pin_in_parent(*name->owner(), ns_ui::at::RIGHT, {0.0f, 0.0f}, {ENTRY_SIZE.x - ENTRY_SIZE.y - 6.0f, ENTRY_SIZE.y});
  in_root.add_component<equipment_item>();
}

void build_control(engine::game_object* in_parent) {
  engine::game_object* obj = node(in_parent, "control");
  engine::game_object* contents = control_contents(obj);
  hero_picture(contents);
  place_control_heading(*contents, {"txt_name"});
  // The hero's worn items, one entry per slot, down the panel.
  engine::game_object* worn = node(contents, "equipment");
  // Room for four entries in one column, each 60 high with 4 below it: 4 * 64 = 256.
  ns_ui::pin_in_parent(*worn, ns_ui::at::TOP_LEFT, {10.0f, -120.0f}, {ENTRY_SIZE.x, 4.0f * (ENTRY_SIZE.y + 4.0f)});
  worn->add_component<equipment_list>()->set_item_template(ENTRY);
  worn->add_component<ns_ui::grid_place>()->set_grid(1, ENTRY_SIZE, 4.0f);
  place_control_buttons(*contents, {"btn_manage", "btn_equip_auto"}, 390.0f);
  // Only the contents are hidden until a hero is shown; the control component sits on their
  // parent, which stays active.
  contents->set_active(false);
  obj->add_component<control>();
}

}  // namespace

int register_equipment_tab_templates() {
  // Counts the templates newly registered, so a first call gives 3 and a repeat 0.
  return int(register_once(ITEM, build_item)) + int(register_once(PICTURE, build_picture)) +
         int(register_once(ENTRY, build_entry));
}

engine::game_object* build_equipment_tab_template(engine::game_object& in_parent) {
  register_equipment_tab_templates();
  engine::game_object* root = node(&in_parent, "equipment");
  ns_ui::stretch_over_parent(*root);
  engine::game_object* frame = node(root, "overview_list");
  place_grid_frame(*frame);
  auto* grid = frame->add_component<overview_list>();
  grid->set_item_template(ITEM);
  grid->set_equipment_template(PICTURE);
  build_control(root);
  root->add_component<part_equipment>();
  return root;
}

}  // namespace ns_party::part_equipment
