/*
 * Draws the job tree of an owned soldier and lets the player pick a next job. refresh resolves the
 * inventory index to the soldier, its row and the root of its tree, then set_item_recursive walks
 * from the root and fills items by depth and position. A slot's change click travels through its
 * event to job_change, which checks it and opens the confirmation popup. inventory_index_ ties
 * those clicks to the soldier last drawn and is -1 when a refresh found nothing to show.
 */
#include "hero_screens/soldier/detail_job_change.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "hero_screens/screen_place.h"
#include "heroes/soldier_data.h"
#include "heroes/soldier_info.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_job_change.h"
#include "heroes/soldier_mgr.h"
#include "ui/popup_widgets.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_soldier_ui::manage::manage::detail::job_change {

namespace {

using ns_unit::soldier::soldier_enum;
using ns_unit::soldier::soldier_mgr;
using ns_unit::soldier::util_job_change;

constexpr engine::color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
// One slot more per depth, as a job at position p puts its next jobs at p, p + 1 and so on; with
// two next jobs each, the depths fill 1, 2 and 3 slots. The template reads an entry for each
// depth, so the counts must grow with DEPTH_COUNT.
constexpr int32_t SLOT_COUNTS[job_change::DEPTH_COUNT] = {1, 2, 3};

void play_click() { ns_sound::sound_helper::instance().play_effect_btn_click(); }

engine::game_object* child_checked(engine::game_object* in_root, const char* in_name) {
  engine::game_object* found = in_root->find_child(in_name);
  util_mgr::instance().check_null(item::TAG, found, in_name);
  return found;
}

// A null object or one without a button is skipped, so an incomplete layout just leaves that click
// unbound.
void bind(engine::game_object* in_obj, std::function<void()> in_click) {
  if (auto* btn = in_obj ? in_obj->get_component<engine::button>() : nullptr) btn->add_on_click(std::move(in_click));
}

std::shared_ptr<ns_unit::soldier::soldier_data> row_of(int32_t in_kind) {
  return soldier_mgr::instance().get_data(in_kind);
}

}  // namespace

// --- one slot ------------------------------------------------------------------------------

void item::init() {
  if (did_init_) return;
  // Set before the work below because reset calls init again; with the flag still false the two
  // would recurse without end.
  did_init_ = true;
  pic_ = ns_popup::find_widget<ns_pic::pic_soldier>(owner(), "pic", TAG);
  txt_help_ = ns_popup::find_widget<engine::text>(owner(), "txt_help", TAG);
  btn_change_ = child_checked(owner(), "btn_change");
  btn_info_ = child_checked(owner(), "btn_info");
  bind(pic_ ? pic_->owner() : nullptr, [this] { onPicClick(); });
  bind(btn_info_.get(), [this] { onPicClick(); });
  bind(btn_change_.get(), [this] { onJobChangeClick(); });
  reset();
}

void item::reset() {
  init();
  soldier_index_ = -1;
  if (pic_) pic_->reset();
  const util_mgr& util = util_mgr::instance();
  util.set_visible_obj(txt_help_.get(), false);
  util.set_visible_obj(btn_change_.get(), false);
  util.set_visible_obj(btn_info_.get(), false);
}

// Expects a slot that was just reset, as refresh arranges: when the change is enabled the help
// text is not touched, and on a missing row or soldier nothing is drawn. Otherwise the help shows
// the current job's label or a job change level, and is hidden for a job outside the soldier's
// tree.
bool item::set_info(const ns_unit::soldier::soldier_data* in_row, const ns_unit::soldier::soldier_info* in_soldier) {
  init();
  const auto soldier_row = in_soldier ? row_of(in_soldier->soldier_index()) : nullptr;
  if (!in_row || !soldier_row) return false;
  soldier_index_ = in_row->soldier_index();
  if (pic_) pic_->set_info(soldier_index_, -1);
  const util_mgr& util = util_mgr::instance();
  util.set_visible_obj(btn_info_.get(), true);
  if (util_job_change::is_job_change_enable(in_soldier, in_row->soldier_index())) {
    util.set_visible_obj(btn_change_.get(), true);
    return true;
  }
  util.set_visible_obj(btn_change_.get(), false);
  if (in_row->soldier_index() == in_soldier->soldier_index())
    set_help(lang_mgr::instance().get_text("JOB_CURRENT"));
  else if (!check_show_lv(in_row, soldier_row.get()))
    util.set_visible_obj(txt_help_.get(), false);
  return true;
}

bool item::check_show_lv(const ns_unit::soldier::soldier_data* in_row,
                         const ns_unit::soldier::soldier_data* in_soldier_row) {
  if (!in_row || !in_soldier_row || !util_job_change::is_exist_in_job_tree(in_soldier_row, in_row->soldier_index()))
    return false;
  set_help_lv(util_job_change::get_job_change_lv(in_row->job_tree_index()));
  return true;
}

bool item::set_help_lv(int32_t in_lv) {
  if (in_lv < 1) return false;
  const util_mgr& util = util_mgr::instance();
  return set_help(ns_hero_ui::str_key("JOB_CHANGE_LV", {util.str_color(util.str_num(in_lv), "#FF0000")}));
}

bool item::set_help(std::string_view in_text) {
  if (!txt_help_) return false;
  txt_help_->set_color(WHITE);
  txt_help_->set_text(in_text);
  return util_mgr::instance().set_visible_obj(txt_help_.get(), true) != 0;
}

void item::onPicClick() {
  // reset stores -1, so an empty slot ignores clicks on its picture.
  if (soldier_index_ < 0) return;
  play_click();
  soldier_mgr::instance().show_overview(soldier_index_, 1, ns_team::team_enum::NONE, true);
}

void item::onJobChangeClick() {
  if (event_job_change_click.empty()) return;
  play_click();
  event_job_change_click.dispatch(soldier_index_);
}

// --- the sub-tab ---------------------------------------------------------------------------

void job_change::init() {
  if (did_init_) return;
  did_init_ = true;
  // A missing row object still gets an empty list under its depth, and children without an item
  // are left out, so a slot's position is its place among the items found.
  for (int32_t depth = 0; depth < DEPTH_COUNT; ++depth) {
    item_list slots;
    if (engine::game_object* tree = owner()->find_child("item_tree" + std::to_string(depth)))
      for (engine::game_object* child : tree->children())
        if (auto* slot = child->get_component<item>()) slots.emplace_back(slot);
    items_.add(depth, std::move(slots));
  }
}

bool job_change::add_event() {
  if (!part_abstract::add_event()) return false;
  // Walks the lists that init fills, so init has to run first; before that there is nothing to
  // subscribe to.
  for (int32_t depth : items_.index_list())
    for (const auto& slot : *items_.find_item(depth))
      if (slot) slot->event_job_change_click.subscribe(this, &job_change::onJobChangeClick);
  return true;
}

bool job_change::remove_event() {
  if (!part_abstract::remove_event()) return false;
  for (int32_t depth : items_.index_list())
    for (const auto& slot : *items_.find_item(depth))
      if (slot) slot->event_job_change_click.unsubscribe(this, &job_change::onJobChangeClick);
  return true;
}

void job_change::dispose() {
  // The base goes first, while items_ still holds the slots that remove_event needs for
  // unsubscribing.
  part_abstract::dispose();
  items_ = {};
  inventory_index_ = -1;
}

const job_change::item_list* job_change::get_item_list(int32_t in_depth) const {
  return in_depth < 0 ? nullptr : items_.find_item(in_depth);
}

// Gives null for a depth or position the layout has no slot for, which lets the tree walk pass
// over rows that do not fit.
item* job_change::get_item(int32_t in_depth, int32_t in_position) const {
  const item_list* slots = get_item_list(in_depth);
  if (!slots || in_position < 0 || static_cast<size_t>(in_position) >= slots->size()) return nullptr;
  return (*slots)[static_cast<size_t>(in_position)].get();
}

void job_change::reset_items() {
  for (int32_t depth : items_.index_list())
    for (const auto& slot : *items_.find_item(depth))
      if (slot) slot->reset();
}

bool job_change::refresh(const logic::enums::obj_list& in_obj_list) {
  init();
  reset_items();
  // Cleared before the checks, so a refresh that fails leaves no soldier that a later change click
  // could act on.
  inventory_index_ = -1;
  const int32_t inventory = ns_hero_ui::int_at(in_obj_list, 0, 0);
  if (inventory < 0) return false;
  const auto soldier = ns_unit::soldier::soldier_info_mgr_my::instance().get_item(inventory);
  const auto row = soldier ? row_of(soldier->soldier_index()) : nullptr;
  if (!row || row->type() == soldier_enum::SPECIAL) return false;
  const auto root = util_job_change::get_root_soldier_data(row);
  if (!root) return false;
  inventory_index_ = inventory;
  set_item_recursive(0, root.get(), soldier.get());
  return true;
}

// The i-th next job goes to position + i in its own depth's row. From the root at 0, two next jobs
// land at 0 and 1, and theirs at 0, 1 and 1, 2; the middle slot is then filled twice and keeps the
// later row. A NONE entry still counts in i, so {NONE, x} at position 0 puts x at 1.
void job_change::set_item_recursive(int32_t in_position, const ns_unit::soldier::soldier_data* in_row,
                                    const ns_unit::soldier::soldier_info* in_soldier) {
  if (in_position < 0 || !in_row) return;
  if (item* slot = get_item(in_row->job_tree_index(), in_position)) slot->set_info(in_row, in_soldier);
  const auto& next = in_row->job_next_soldier_index_list();
  for (size_t i = 0; i < next.size(); ++i) {
    if (next[i] == soldier_enum::NONE) continue;
    // Table loading keeps next jobs one depth deeper, so the walk ends.
    if (const auto child = row_of(next[i])) set_item_recursive(in_position + static_cast<int32_t>(i), child.get(), in_soldier);
  }
}

void job_change::onJobChangeClick(int32_t in_soldier_index) {
  if (in_soldier_index == soldier_enum::NONE || inventory_index_ < 0) return;
  // Looked up again at click time, because the soldier may have left the inventory or changed job
  // since the tree was drawn; a change to the job it already has is dropped.
  const auto soldier = ns_unit::soldier::soldier_info_mgr_my::instance().get_item(inventory_index_);
  if (!soldier || soldier->soldier_index() == in_soldier_index) return;
  soldier_mgr::instance().show_job_change_confirm_popup(inventory_index_,
                                                        static_cast<soldier_enum::index>(in_soldier_index));
}

// --- template ------------------------------------------------------------------------------

void build_job_change_part(engine::game_object& io_part) {
  for (int32_t depth = 0; depth < job_change::DEPTH_COUNT; ++depth) {
    engine::game_object* tree =
        ns_ui::add_part(io_part, "item_tree" + std::to_string(depth));
    for (int32_t slot = 0; slot < SLOT_COUNTS[depth]; ++slot) {
      engine::game_object* cell = ns_ui::add_part(*tree, "item" + std::to_string(slot));
      engine::game_object* pic = ns_ui::add_part(*cell, "pic");
      pic->add_component<engine::button>();
      pic->add_component<ns_pic::pic_soldier>()->set_img_pic(
          ns_ui::add_part(*pic, "img_pic")->add_component<engine::image>());
      ns_popup::build_text(*cell, "txt_help");
      ns_popup::build_captioned_button(*cell, "btn_change", "JOB_CHANGE2");
      ns_popup::build_button(*cell, "btn_info");
      // Added after the cell's children, which its init looks up once by name.
      cell->add_component<item>();
    }
  }
  ns_hero_ui::place_job_tree(io_part);
  io_part.add_component<job_change>();
}

}  // namespace ns_soldier_ui::manage::manage::detail::job_change
