/*
 * Draws a hero's soldiers on a 3x3 grid around the hero in two forms that share the same
 * positions: a popup for moving one soldier to another cell, and a formation view made of unit
 * models. The popup is opened with scene, hero and slot, fills its cells from the slot store, and
 * on a tap writes the new position to that store and hides. The formation takes no input; it
 * rebuilds its models whenever the equip event names a hero the player owns. Both resolve a slot
 * to an inventory index and then to a soldier. The builders at the end of each half lay the cells
 * out with pos_offset, so a position means the same place in both.
 */
#include "hero_screens/soldier/soldier_pos.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/log_mgr.h"
#include "frame/logic_enums.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_manage/unit_model.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/overview/overview_nodes.h"
#include "hero_screens/screen_nodes.h"
#include "heroes/soldier_equip_info.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_equip_mgr.h"
#include "heroes/soldier_info.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_mgr.h"
#include "ui/part_looks.h"
#include "parties/party_set_place.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/ui_place.h"
#include "units/unit_ui.h"

namespace {

using ns_soldier_equip::soldier_equip_enum;
// The grid has nine cells, but the centre belongs to the hero, so there are eight positions, 0 to
// 7.
constexpr int32_t CELL_COUNT = soldier_equip_enum::END;

ns_soldier_equip::soldier_equip_info_mgr& slot_store() {
  return ns_soldier_equip::soldier_equip_info_mgr::get_info_mgr(ns_team::team_enum::MY_TEAM);
}

ns_unit::soldier::soldier_info_mgr& soldier_store() {
  return ns_unit::soldier::soldier_info_mgr::get_info_mgr(ns_team::team_enum::MY_TEAM);
}

// The cell anchors by position; the centre cell (the hero's) has no position.
constexpr const char* CELL_ANCHORS[CELL_COUNT] = {
    "obj_unit_left_top", "obj_unit_center_top", "obj_unit_right_top", "obj_unit_left_mid",
    "obj_unit_right_mid", "obj_unit_left_btm",  "obj_unit_center_btm", "obj_unit_right_btm"};
constexpr const char* CENTER_ANCHOR = "obj_unit_center_mid";

constexpr float CELL = 110.0f;

// Measured from the middle of the grid with y pointing up: column 0, row 0 gives (-110, 110), and
// column 1, row 1 gives (0, 0).
engine::vec2 cell_offset(int32_t in_column, int32_t in_row) {
  return {(static_cast<float>(in_column) - 1.0f) * CELL, (1.0f - static_cast<float>(in_row)) * CELL};
}

// Column and row of each position on the 3x3 grid (the centre is skipped).
engine::vec2 pos_offset(int32_t in_pos) {
  // Positions from 4 on move up by one to step over the centre, which is cell 4. Position 3 stays
  // cell 3, the left of the middle row; position 4 becomes cell 5, its right; position 7 becomes
  // cell 8, the bottom right corner.
  const int32_t cell = in_pos < 4 ? in_pos : in_pos + 1;
  return cell_offset(cell % 3, cell / 3);
}


}  // namespace

namespace ns_soldier_ui::pos {

// --- one cell ------------------------------------------------------------------------------

void slot::init() {
  // A second run would add onClick to the button again, and one tap would then be announced twice.
  if (did_init_) return;
  did_init_ = true;
  pic_ = ns_popup::find_widget<ns_pic::pic_soldier>(owner(), "pic", TAG);
  img_arrow_ = owner()->find_child("img_arrow");
  if (auto* btn = owner()->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
}

void slot::on_destroy() {
  event_click.clear();
  engine::component::on_destroy();
}

void slot::onClick() {
  if (!event_click.empty()) event_click.dispatch(this);
}

int slot::set_info(int32_t in_soldier_index, bool in_is_me) {
  // A soldier index without a table row returns 0 before anything is changed.
  if (!ns_unit::soldier::soldier_mgr::instance().get_data(in_soldier_index)) return 0;
  if (pic_) pic_->set_info(in_soldier_index, -1);
  // The cell of the soldier being moved is not a target, so it loses its tap and its arrow; the
  // other soldiers' cells get both.
  if (in_is_me)
    set_me();
  else
    set_normal();
  return 1;
}

bool slot::set_me() {
  if (pic_) pic_->set_interactable(false);
  if (auto* btn = owner()->get_component<engine::button>()) btn->set_interactable(false);
  if (img_arrow_) img_arrow_->set_active(false);
  return true;
}

bool slot::set_normal() {
  if (pic_) pic_->set_interactable(true);
  if (auto* btn = owner()->get_component<engine::button>()) btn->set_interactable(true);
  if (img_arrow_) img_arrow_->set_active(true);
  return true;
}

bool slot::reset() { return pic_ && pic_->reset(); }

// --- the popup -----------------------------------------------------------------------------

void soldier_pos::init() {
  pic_ = ns_popup::find_widget<ns_pic::pic_hero>(owner(), "pic", TAG);
  // Without the grid there are no cells at all, so init logs it and ends; get_slot then gives null
  // for each position.
  engine::game_object* cells = owner()->find_child("slot_items");
  if (!cells) {
    log_mgr::instance().log_error(TAG, "slot_items");
    return;
  }
  for (int32_t pos = 0; pos < CELL_COUNT; ++pos) {
    engine::game_object* obj = cells->find_child(ns_hero_ui::str_fill("cell{0}", {std::to_string(pos)}));
    slot* cell = obj ? obj->get_component<slot>() : nullptr;
    // A missing cell is stored as an empty ref, so that the index in slot_items_ stays equal to
    // the position that get_slot is asked for.
    slot_items_.emplace_back(cell);
    if (!cell) continue;
    cell->init();
    slot_links_.push_back(cell->event_click.connect(this, &soldier_pos::onSlotClick));
  }
}

// Expects at least three entries, read as scene, hero and slot: {1, 3, 0} stands for scene 1, hero
// 3, slot 0. The three members are kept for onSlotClick. False means a short list, a hero the
// player does not own, a negative slot or a hero without slots.
bool soldier_pos::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() <= 2) return false;
  const util_mgr& util = util_mgr::instance();
  scene_index_ = util.convert_to_type<int32_t>(in_obj_list, 0, 0);
  hero_index_ = ns_hero_ui::int_at(in_obj_list, 1, 0);
  if (!ns_hero_ui::owned_hero(hero_index_)) return false;
  slot_index_ = util.convert_to_type<int32_t>(in_obj_list, 2, 0);
  // set_slot compares with slot_index_ and reads the scene and the hero, so all three have to be
  // stored before it runs.
  if (slot_index_ < 0 || !set_slot()) return false;
  set_hero_pic();
  return true;
}

slot* soldier_pos::get_slot(int32_t in_list_index) const {
  if (in_list_index < 0 || in_list_index >= static_cast<int32_t>(slot_items_.size())) return nullptr;
  return slot_items_[static_cast<size_t>(in_list_index)].get();
}

bool soldier_pos::reset_slot() {
  for (const auto& cell : slot_items_)
    if (slot* s = cell.get()) s->reset();
  return true;
}

bool soldier_pos::set_slot() {
  // Pictures from an earlier call are cleared first, as the loop below touches just the cells that
  // hold a soldier.
  reset_slot();
  const auto* entry = slot_store().get_equip_info(scene_index_, hero_index_, false);
  if (!entry || entry->slot_count() == 0) return false;
  for (int32_t index : entry->index_list()) {
    // Goes from the slot to its position and cell, then from the slot's inventory index to the
    // soldier. If the position has no cell or the inventory has no soldier, the slot is skipped.
    slot* cell = get_slot(entry->get_pos_type(index));
    const auto soldier = cell ? soldier_store().get_item(entry->get_inventory_index(index)) : nullptr;
    if (!soldier) continue;
    // The flag is true for the one slot the popup was opened for. With slot_index_ 2, the soldier
    // in slot 2 is drawn as fixed and the others as cells to tap.
    cell->set_info(static_cast<int32_t>(soldier->soldier_index()), index == slot_index_);
  }
  return true;
}

bool soldier_pos::set_hero_pic() {
  return pic_ && pic_->set_info(static_cast<ns_unit::hero::hero_enum::index>(hero_index_), -1, ns_team::team_enum::MY_TEAM);
}

// Moves the soldier of slot_index_ to the tapped cell's position, which build_soldier_pos gave the
// cell. The popup hides without looking at what pos_set returns.
void soldier_pos::onSlotClick(slot* in_slot) {
  if (!in_slot) return;
  slot_store().pos_set(scene_index_, hero_index_, slot_index_,
                       static_cast<soldier_equip_enum::pos_type>(in_slot->pos_type()), true);
  hide(true);
}

// --- the template --------------------------------------------------------------------------

namespace {

constexpr engine::vec2 ARROW_SIZE{28.0f, 20.0f};
constexpr float CELL_GAP = 6.0f;

void build_soldier_pos(engine::game_object& in_root) {
  // Cells stand 110 apart and are drawn 104 wide, which leaves a gap of 6 between neighbours.
  constexpr engine::vec2 FACE{CELL - CELL_GAP, CELL - CELL_GAP};
  ns_popup::build_popup_root(in_root);
  engine::game_object* grid = ns_hero_ui::node(in_root, "slot_items", {3.0f * CELL, 3.0f * CELL});
  // The hero's cell: its ground in the centre, its picture on it.
  ns_ui::make_cell(*ns_hero_ui::node(*grid, "img_center", FACE)->add_component<engine::image>());
  ns_hero_ui::overview::build_hero_portrait(*grid);
  grid->find_child("pic")->get_component<engine::rect_transform>()->set_size_delta(FACE);
  for (int32_t pos = 0; pos < CELL_COUNT; ++pos) {
    engine::game_object* cell = ns_hero_ui::node(*grid, ns_hero_ui::str_fill("cell{0}", {std::to_string(pos)}).c_str(),
                                                 FACE);
    cell->get_component<engine::rect_transform>()->set_anchored_position(pos_offset(pos));
    ns_ui::make_cell(*cell->add_component<engine::image>())->set_raycast_target(true);
    cell->add_component<engine::button>();
    ns_hero_ui::overview::build_soldier_portrait(*cell);
    cell->find_child("pic")->get_component<engine::rect_transform>()->set_size_delta(FACE);
    // The cell takes the tap; its portrait is decoration, so an empty one shows the cell's ground.
    ns_ui::make_decoration(*cell->find_child("pic"));
    // A cell the soldier can move to shows an arrow at its top, clear of the picture's middle.
    engine::image* arrow = ns_hero_ui::image_of(*cell, "img_arrow");
    ns_ui::pin_in_parent(*arrow->owner(), ns_ui::at::TOP, {0.0f, -4.0f}, ARROW_SIZE);
    ns_ui::make_arrow(*arrow, ns_ui::arrow::DOWN);
    ns_ui::make_decoration(*arrow->owner());
    // Added after the button, the picture and the arrow that slot::init looks up. The position is
    // the loop's own number, the same one that is in the cell's name.
    cell->add_component<slot>()->set_pos_type(pos);
  }
  // The hero's picture sits in the centre cell.
  grid->find_child("pic")->set_parent(&in_root, false);
  ns_soldier_equip::build_formation(*ns_hero_ui::node(in_root, "formation", {3.0f * CELL, 3.0f * CELL}));
  // Added after the grid, whose cells it looks up by the names cell0 to cell7.
  auto* popup = in_root.add_component<soldier_pos>();
  // A player who moves nothing closes the popup.
  engine::game_object* close = ns_popup::build_close_button(in_root);
  close->get_component<engine::button>()->add_on_click([popup] { popup->onCloseClick(); });
}

}  // namespace

int register_soldier_pos_templates() {
  static constexpr ns_popup::popup_builder_row BUILDERS[] = {
      {ns_popup::popup_enum::index::SOLDIER_POS, build_soldier_pos}};
  return ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace ns_soldier_ui::pos

namespace ns_soldier_equip {

void formation::awake() {
  init();
  add_event();
}

// The models are disposed of here, through dispose_model, before the base's own clean-up.
void formation::on_destroy() {
  dispose_hero();
  dispose_soldier_items();
  ComponentCustomCallback::on_destroy();
}

// Only reports missing anchors and carries on; a unit whose anchor is missing is left out later.
void formation::init() {
  for (const char* name : CELL_ANCHORS)
    if (!owner()->find_child(name)) log_mgr::instance().log_error(TAG, name);
  if (!center()) log_mgr::instance().log_error(TAG, CENTER_ANCHOR);
}

bool formation::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(soldier_equip_mgr::instance().event_equip_refresh, this, &formation::onSoldierRefresh);
  return true;
}

// Follows whatever scene and hero are announced, with no check for being visible, so the models
// are also rebuilt while the view is hidden.
void formation::onSoldierRefresh(int32_t in_scene, int32_t in_hero) { set_info(in_scene, in_hero); }

int formation::set_info(int32_t in_scene, int32_t in_hero) {
  // For a hero the player does not own the models already shown stay as they are.
  if (!ns_hero_ui::owned_hero(in_hero)) return 0;
  make_hero(in_hero);
  make_soldier(in_scene, in_hero);
  return 1;
}

engine::game_object* formation::get_unit_obj(int32_t in_pos) const {
  // Checked before the array is read, since the position comes from stored slot data.
  if (in_pos < 0 || in_pos >= CELL_COUNT) return nullptr;
  return owner()->find_child(CELL_ANCHORS[in_pos]);
}

engine::game_object* formation::center() const { return owner()->find_child(CENTER_ANCHOR); }

int formation::make_hero(int32_t in_hero) {
  // The old model goes first, even if no new one can be made, so two heroes do not share the
  // centre cell.
  dispose_hero();
  engine::game_object* anchor = center();
  if (!anchor) return 0;
  hero_ = ns_hero_ui::manage::make_model(ns_unit::unit_enum::HERO, in_hero, anchor, HERO_SCALE,
                                         logic::enums::ANCHOR_PRESET::LEFT_TOP, true);
  return hero_ ? 1 : 0;
}

int formation::make_soldier(int32_t in_scene, int32_t in_hero) {
  // Also runs for a hero without slots, so the soldiers of the hero shown before do not stay on
  // the grid.
  dispose_soldier_items();
  const auto* entry = slot_store().get_equip_info(in_scene, in_hero, true);
  if (!entry || entry->slot_count() == 0) return 0;
  for (int32_t index : entry->index_list())
    if (index >= 0) make_soldier_internal(entry->get_inventory_index(index), entry->get_pos_type(index));
  // Says that the hero has slots, not that a model was made: with every slot empty the result is
  // still 1.
  return 1;
}

void formation::make_soldier_internal(int32_t in_inventory_index, int32_t in_pos) {
  // A negative inventory index is an empty slot and is not looked up. The inventory index finds
  // the owned soldier, and that soldier's soldier_index then picks the model.
  const auto soldier = in_inventory_index < 0 ? nullptr : soldier_store().get_item(in_inventory_index);
  engine::game_object* anchor = get_unit_obj(in_pos);
  if (!soldier || !anchor) return;
  if (auto* model = ns_hero_ui::manage::make_model(ns_unit::unit_enum::SOLDIER,
                                                   static_cast<int32_t>(soldier->soldier_index()), anchor,
                                                   SOLDIER_SCALE, logic::enums::ANCHOR_PRESET::LEFT_TOP, true))
    soldier_items_.emplace_back(model);
}

bool formation::dispose_hero() {
  // The pointer is copied before hero_ is cleared, as it is still needed for the disposal and the
  // result. With no hero shown, dispose_model is called with null.
  ns_unit::unit_ui* model = hero_.get();
  hero_ = nullptr;
  ns_hero_ui::manage::dispose_model(model);
  return model != nullptr;
}

bool formation::dispose_soldier_items() {
  // A model that is already gone reaches dispose_model as whatever its ref gives; the vector is
  // emptied afterwards in any case.
  for (const auto& model : soldier_items_) ns_hero_ui::manage::dispose_model(model.get());
  soldier_items_.clear();
  return true;
}

// Used by the popup here and by the party tab. The offsets count from the middle, so the cells
// keep their spacing whether the object is 330 wide, as in the popup, or 300, as in the tab.
void build_formation(engine::game_object& io_obj) {
  for (int32_t pos = 0; pos < CELL_COUNT; ++pos)
    ns_hero_ui::node(io_obj, CELL_ANCHORS[pos], {110.0f, 110.0f})
        ->get_component<engine::rect_transform>()
        ->set_anchored_position(pos_offset(pos));
  ns_hero_ui::node(io_obj, CENTER_ANCHOR, {110.0f, 110.0f});
  // Added last, because formation::init logs each anchor it cannot find.
  io_obj.add_component<formation>();
}

}  // namespace ns_soldier_equip
