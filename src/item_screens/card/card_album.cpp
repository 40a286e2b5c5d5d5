/*
 * Shows the cards of the card table as a grid of pictures inside a popup. The popup's init
 * registers its one part and set_info selects and refreshes it, while the grid fills itself in its
 * own Init with one data item per card index. A cell draws the picture of the index it is bound to
 * and passes a tap on to the card manager. The builders at the end make the object trees, whose
 * node names have to match those looked up by the classes above.
 */
#include "item_screens/card/card_album.h"

#include "engine/templates.h"
#include "engine/ui_button.h"
#include "frame/game_info_mgr.h"
#include "item_screens/card/card_manage.h"
#include "item_screens/card/card_tree.h"
#include "items/card_equip_mgr.h"
#include "items/card_local_data.h"
#include "items/card_mgr.h"
#include "ui/list_view_scroller.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"

namespace ns_card_ui {

// --- a picture ---

bool all_item::init() {
  if (!ListViewItem::init()) return false;
  engine::game_object* pic = owner()->find_child("btn_pic");
  // Without a btn_pic node or an image on it the reference stays empty, and set_pic then reports
  // false instead of drawing.
  img_pic_ = pic ? pic->get_component<engine::image>() : nullptr;
  tree::bind_click(pic, this, &all_item::onClick);
  return true;
}

bool all_item::refresh() { return data() && set_pic(); }

bool all_item::set_pic() {
  engine::image* img = img_pic_.get();
  if (!img || !data()) return false;
  engine::sprite_ptr sprite = ns_card::card_mgr::get_pic(data()->card_index());
  // A card without a picture returns before the image is touched, so the sprite set earlier stays
  // on it.
  if (!sprite) return false;
  img->set_sprite(sprite);
  return true;
}

void all_item::onClick() {
  // A tap during a scroll is dropped, so letting go of a dragged grid over a card does not open
  // its overview.
  if (!data() || game_info_mgr::instance().is_scrolling() || ListView::ListViewScroller::is_scrolling()) return;
  ns_card::card_mgr::instance().show_overview(data()->card_index());
}

// --- the grid ---

bool all_list::Init() {
  if (!ListViewControllerUI_VH::Init()) return false;
  remake_items();
  return true;
}

bool all_list::remake_items() {
  RecycleAll();
  const std::vector<int32_t>* rows = ns_card::local_data::instance().index_list();
  if (!rows) return false;
  // Negative keys get no cell: keys 4, -1, 7 give two cells, for 4 and 7. The view is updated
  // once, after the last row is added.
  for (const int32_t key : *rows)
    if (key >= 0) AddDataItem(std::make_shared<all_item_data>(static_cast<ns_card::card_enum::index>(key)));
  ViewUpdate(true);
  return true;
}

// --- the part ---

bool equip_set::refresh(const logic::enums::obj_list&) {
  refresh_inventory();
  return true;
}

int equip_set::refresh_inventory() const {
  if (set_index_ >= 0 && scene_index_ != -1)
    ns_card_equip::card_equip_mgr::instance().dispatch_inventory_refresh(scene_index_, set_index_);
  return 1;
}

// --- the popup ---

void album::init() {
  init_part();
  add_event();
}

// Gives 1 only when both nodes stand and the part was added. The two names are the ones
// build_card_album makes.
int album::init_part() {
  engine::game_object* contents = owner()->find_child("contents");
  if (!contents || !contents->find_child("equip_set")) return 0;
  return part_base_.add_part(TYPE_EQUIP_SET, contents, "equip_set") ? 1 : 0;
}

bool album::set_info(const obj_list&) {
  set_part(TYPE_EQUIP_SET);
  return true;
}

int album::set_part(int32_t in_type) {
  part_base_.set_type(in_type, false);
  return refresh_current_part();
}

int album::refresh_current_part() {
  return part_base_.refresh_current_part_using_params(scene_index_, set_index_) ? 1 : 0;
}

void album::onRefresh(int32_t in_scene, int32_t in_set) {
  // A refresh meant for another scene leaves the shown set as it is.
  if (in_scene != scene_index_) return;
  set_index_ = in_set;
  refresh_current_part();
}

void album::dispose() {
  // The event goes first, so no refresh can reach a part that is already disposed.
  remove_event();
  part_base_.dispose();
  popup::dispose();
}

// --- templates ---

namespace {

using namespace ns_ui::at;
using tree::pinned;
constexpr engine::vec2 CONTENTS_SIZE{1160.0f, 660.0f};
constexpr engine::vec2 PIC_SIZE{100.0f, 136.0f};

void build_album_item(engine::game_object& io_cell) {
  // The cell is 110 by 146, which leaves 5 on each side of the picture.
  io_cell.add_component<engine::rect_transform>()->set_size_delta({PIC_SIZE.x + 10.0f, PIC_SIZE.y + 10.0f});
  // The card's picture is the button's face: it has no caption line.
  engine::game_object* pic = engine::create_object("btn_pic", &io_cell);
  ns_ui::pin_in_parent(*pic, MIDDLE, {0.0f, 0.0f}, PIC_SIZE);
  ns_popup::build_button_face(*pic);
  pic->add_component<engine::button>();
  // The item goes on after btn_pic is complete, because its init looks up that node and its image.
  io_cell.add_component<all_item>();
}

void build_card_album(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), MIDDLE, {0.0f, 0.0f}, CONTENTS_SIZE);
  engine::game_object* contents = pinned(in_root, "contents", MIDDLE, {0.0f, 0.0f}, CONTENTS_SIZE);
  // The part is 1120 by 570: 20 free at the left, right and bottom, and 70 at the top, where the
  // close button stands clear of the grid.
  const engine::vec2 part_size{CONTENTS_SIZE.x - 40.0f, CONTENTS_SIZE.y - 90.0f};
  engine::game_object* part = pinned(*contents, "equip_set", BOTTOM_LEFT, {20.0f, 20.0f}, part_size);
  engine::game_object* grid = pinned(*part, "list", MIDDLE, {0.0f, 0.0f}, part_size);
  grid->add_component<engine::image>()->set_color({0.1f, 0.1f, 0.14f, 1.0f});
  auto* cells = grid->add_component<all_list>();
  cells->templates = {std::string(all_list::ITEM_TEMPLATE)};
  part->add_component<equip_set>();
  engine::game_object* close = ns_popup::build_button(in_root, "btn_close");
  ns_ui::pin_in_parent(*close, MIDDLE, {CONTENTS_SIZE.x * 0.5f - 40.0f, CONTENTS_SIZE.y * 0.5f - 30.0f}, {60.0f, 40.0f});
  close->find_child("txt")->get_component<engine::text>()->set_text("X");
  auto* popup = in_root.add_component<album>();
  manage::bind_close_button(*popup);
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {ns_popup::popup_enum::index::CARD_ALBUM, build_card_album},
};

}  // namespace

int register_card_album_templates() {
  int made = ns_popup::register_popup_builders(BUILDERS);
  // The check keeps a repeated call from registering the cell again, and a skipped cell is not
  // counted.
  if (!engine::has_template(all_list::ITEM_TEMPLATE))
    made += engine::register_template(all_list::ITEM_TEMPLATE, build_album_item);
  return made;
}

}  // namespace ns_card_ui
