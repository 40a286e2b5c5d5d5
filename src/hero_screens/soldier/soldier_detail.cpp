/*
 * Shows one owned soldier: a left column with its identity, model and buttons, and sub-tabs on the
 * right. The shared state is inventory_index_: set_info() stores it, refresh() redraws from it,
 * the open part receives it as its parameter and the button handlers read it when clicked. A
 * refresh first settles which tabs are visible, then fills the column, then opens the tab chosen
 * by default_type(); if the soldier or its table row is missing, it clears the column instead.
 * build_detail() creates the children under the names init() searches for, so the two must change
 * together.
 */
#include "hero_screens/soldier/soldier_detail.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_manage/unit_model.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/overview/overview_nodes.h"
#include "hero_screens/screen_place.h"
#include "hero_screens/overview/unit_overview.h"
#include "hero_screens/soldier/detail_ability.h"
#include "hero_screens/soldier/detail_job_change.h"
#include "hero_screens/soldier/detail_level_up.h"
#include "hero_screens/soldier/detail_transcedence.h"
#include "heroes/soldier_data.h"
#include "heroes/soldier_equip_info.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_job_change.h"
#include "heroes/soldier_mgr.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/tab_abstract.h"
#include "ui/ui_place.h"
#include "frame/battle_enums.h"
#include "units/unit_ui.h"

namespace ns_soldier_ui::manage::manage::detail {

namespace {

using ns_unit::soldier::soldier_enum;
using ns_unit::soldier::soldier_mgr;

// The last name in each row is also the name build_detail() gives the part. The table feeds both
// add_tabs() and build_tab_row(), so a new tab needs a row here and a sub_part() call there.
constexpr ns_hero_ui::overview::tab_row<detail::type> TABS[] = {
    {detail::LEVEL_UP, "item_level_up", "LEVELUP", "level_up"},
    {detail::JOB_CHANGE, "item_job_change", "JOB_CHANGE", "job_change"},
    {detail::TRANSCEDENCE, "item_transcedence", "TRANSCEDENCE", "transcedence"},
    {detail::ABILITY, "item_ability", "ABILITY", "ability"},
};

void play_click() { ns_sound::sound_helper::instance().play_effect_btn_click(); }

// A read-only view of the player's own equip records; the change in onUnequipClick() goes through
// soldier_equip_info_mgr_my instead.
const ns_soldier_equip::soldier_equip_info_mgr& slots() {
  return ns_soldier_equip::soldier_equip_info_mgr::get_info_mgr(ns_team::team_enum::MY_TEAM);
}

template <class T>
engine::ref<T> widget(engine::game_object* in_root, const char* in_name) {
  return engine::ref<T>(ns_popup::find_widget<T>(in_root, in_name, detail::TAG));
}

void bind(engine::game_object* in_obj, std::function<void()> in_click) {
  // A missing object or one without a button is passed over, so an incomplete layout loses that
  // click and nothing else.
  if (auto* btn = in_obj ? in_obj->get_component<engine::button>() : nullptr) btn->add_on_click(std::move(in_click));
}

}  // namespace

void detail::awake() {
  // Must precede reset(), which clears widgets through the references found here and would skip
  // them all while they are null.
  init();
  add_event();
  reset();
}

void detail::init() {
  // refresh() calls this too, so set_info() works before awake(). The guard also keeps each click
  // handler from being added twice.
  if (did_init_) return;
  did_init_ = true;
  engine::game_object* root = owner();
  txt_name_ = widget<engine::text>(root, "txt_name");
  pic_ = widget<ns_pic::pic_soldier>(root, "pic");
  txt_type_ = widget<engine::text>(root, "txt_type");
  txt_level_ = widget<engine::text>(root, "txt_level");
  btn_sell_ = widget<btn_common>(root, "btn_sell");
  btn_lock_ = widget<btn_common>(root, "btn_lock");
  btn_unequip_ = root->find_child("btn_unequip");
  util_mgr::instance().check_null(TAG, btn_unequip_.get(), "btn_unequip");
  // Keeps the object feet_of() returns, not the box itself; refresh() puts the model there.
  obj_unit_ = ns_hero_ui::manage::feet_of(root->find_child("obj_unit"));
  util_mgr::instance().check_null(TAG, obj_unit_.get(), "obj_unit");
  bind(btn_sell_ ? btn_sell_->owner() : nullptr, [this] { onSellClick(); });
  bind(btn_lock_ ? btn_lock_->owner() : nullptr, [this] { onLockClick(); });
  bind(btn_unequip_.get(), [this] { onUnequipClick(); });
  // A layout without a "tab" child gets no tabs, while the left column still works.
  if (root->find_child("tab"))
    ns_hero_ui::overview::add_tabs(part_base_, root, TABS, [this](type in_type) { onClickTab(in_type); });
}

int32_t detail::set_info(int32_t in_inventory_index) {
  // Replaced before the lookup, so an index with no soldier behind it empties the column rather
  // than leaving the previous soldier on show.
  inventory_index_ = in_inventory_index;
  return refresh();
}

int32_t detail::refresh_after_check(int32_t in_inventory_index) {
  // Lets a notice about another soldier pass without a redraw: with soldier 5 shown, a call for 7
  // returns 0.
  return in_inventory_index == inventory_index_ ? refresh() : 0;
}

int32_t detail::refresh() {
  init();
  const soldier_mgr& soldiers = soldier_mgr::instance();
  // A negative index, a soldier not owned and a kind without a table row all end as a null row, so
  // the single test below covers the three.
  const auto soldier =
      inventory_index_ < 0 ? nullptr : ns_unit::soldier::soldier_info_mgr_my::instance().get_item(inventory_index_);
  const auto row = soldier ? soldiers.get_data(static_cast<int32_t>(soldier->soldier_index())) : nullptr;
  if (!row) {
    reset();
    return 0;
  }
  // Visibility is settled before a tab is chosen. Hiding the tab that is open already moves the
  // panel to LEVEL_UP, and set_part() at the end makes the final choice.
  set_visible_tab(ABILITY, soldier_mgr::has_skill(row.get()));
  set_visible_tab(JOB_CHANGE, row->is_job_next_soldier_exist());
  set_visible_tab(TRANSCEDENCE, row->is_transcedence_enable());
  const util_mgr& util = util_mgr::instance();
  if (txt_name_) txt_name_->set_text(soldiers.str_name_with_lv(row.get(), soldier->lv()));
  if (pic_) pic_->set_info(inventory_index_, ns_team::team_enum::MY_TEAM);
  if (txt_type_) txt_type_->set_text(soldiers.str_type_detail(row.get(), true));
  if (txt_level_) txt_level_->set_text(soldiers.str_lv_info(soldier.get()));
  // The old model has to go before unit_ is overwritten, since nothing here would refer to it
  // afterwards.
  ns_hero_ui::manage::dispose_model(unit_.get());
  unit_ = ns_hero_ui::overview::make_fitted_model(ns_unit::unit_enum::SOLDIER, row->index(), obj_unit_.get());
  // The sell button is offered for NORMAL kinds; for other kinds it is hidden.
  util.set_visible_obj(btn_sell_.get(), row->type() == soldier_enum::NORMAL);
  if (btn_lock_) {
    // The caption names what a click will do, not the present state: a locked soldier reads
    // "UNLOCK".
    btn_lock_->set_text(lang_mgr::instance().get_text(soldier->is_lock() ? "UNLOCK" : "LOCK"));
    util.set_visible_obj(btn_lock_.get(), true);
  }
  util.set_visible_obj(btn_unequip_.get(), is_equipped());
  // Each full redraw picks the tab anew, so it can move away from the one the player had open.
  set_part(default_type());
  return 1;
}

detail::type detail::default_type() const {
  const auto soldier = ns_unit::soldier::soldier_info_mgr_my::instance().get_item(inventory_index_);
  const auto row = soldier ? soldier_mgr::instance().get_data(static_cast<int32_t>(soldier->soldier_index())) : nullptr;
  if (!row) return LEVEL_UP;
  // The order sets the priority. A soldier at its level cap that can change job opens on
  // JOB_CHANGE, even if its kind can also transcend.
  if (ns_unit::soldier::util_job_change::is_job_change_enable(soldier.get())) return JOB_CHANGE;
  // Being a kind that can transcend is not enough; below the level cap the panel still opens on
  // LEVEL_UP.
  if (row->is_transcedence_enable() && soldier->is_lv_max()) return TRANSCEDENCE;
  return LEVEL_UP;
}

void detail::reset() {
  if (pic_) pic_->reset();
  ns_hero_ui::manage::dispose_model(unit_.get());
  // Cleared so that the next refresh() or reset() does not dispose the same model again.
  unit_ = nullptr;
  for (engine::text* txt : {txt_name_.get(), txt_type_.get(), txt_level_.get()})
    if (txt) txt->set_text("");
  const util_mgr& util = util_mgr::instance();
  util.set_visible_obj(btn_sell_.get(), false);
  util.set_visible_obj(btn_lock_.get(), false);
  util.set_visible_obj(btn_unequip_.get(), false);
}

int32_t detail::set_part(type in_type) {
  // Having either a part or a tab is enough to go on; a type with neither returns 0 and leaves the
  // current tab alone.
  if (!part_base_.get_part(in_type) && !part_base_.get_tab(in_type)) return 0;
  // The type must be switched first, because the refresh below acts on whichever part is current.
  part_base_.set_type(in_type, false);
  return part_base_.refresh_current_part_using_params(inventory_index_) ? 1 : 0;
}

void detail::set_visible_tab(type in_type, bool in_is_visible) {
  part_base_.set_tab_visible(in_type, in_is_visible);
  // A hidden tab must not stay open, so the panel falls back to LEVEL_UP, which refresh() never
  // hides.
  if (!in_is_visible && part_base_.current_type() == in_type) set_part(LEVEL_UP);
}

bool detail::is_tab_visible(type in_type) const {
  tab_abstract* tab = part_base_.get_tab(in_type);
  return tab && tab->owner()->active_self();
}

void detail::onClickTab(type in_type) {
  play_click();
  set_part(in_type);
}

void detail::onLockClick() {
  const auto soldier =
      inventory_index_ < 0 ? nullptr : ns_unit::soldier::soldier_info_mgr_my::instance().get_item(inventory_index_);
  if (!soldier) return;
  play_click();
  // The button's caption is not touched here; it follows the new lock state at the next refresh().
  soldier->toggle_lock();
}

void detail::onSellClick() {
  play_click();
  soldier_mgr::instance().show_sell(inventory_index_);
}

void detail::onUnequipClick() {
  if (inventory_index_ < 0) return;
  play_click();
  const int32_t scene = ns_hero_ui::party_scene();
  // Unequipping needs the hero and the slot, so they are traced from the soldier: its index gives
  // the hero wearing it in the current party scene, and that hero's record gives the slot. A
  // negative result at either step ends the click with nothing changed.
  const int32_t hero = slots().get_hero_index(scene, inventory_index_);
  if (hero < 0) return;
  const auto* record = slots().get_equip_info(scene, hero, false);
  const int32_t slot = record ? record->get_slot_index(inventory_index_) : -1;
  if (slot < 0) return;
  // The -1 stands where a soldier's inventory index would go, which empties the slot.
  ns_soldier_equip::soldier_equip_info_mgr_my::instance().equip_set(scene, hero, slot, -1, true, true, true);
}

void detail::onSelectSellClick() { play_click(); }

bool detail::is_equipped() const {
  // The answer is for the current party scene, the same one onUnequipClick() uses, so the button
  // shows when that handler has something to remove.
  return inventory_index_ >= 0 && slots().is_equipped(ns_hero_ui::party_scene(), inventory_index_);
}

// --- template ------------------------------------------------------------------------------

namespace {

constexpr float LEFT_WIDTH = 200.0f;
constexpr float GAP = 8.0f;
constexpr engine::vec2 BUTTON_SIZE{LEFT_WIDTH, 40.0f};

// The buttons one above another at the bottom of the left column.
void common_button(engine::game_object& in_root, const char* in_name, const char* in_key, int in_row) {
  engine::game_object* btn = ns_popup::build_captioned_button(in_root, in_name, in_key);
  // Rows count upwards from the bottom edge: row 0 sits at 0, row 1 at 40 + 8 = 48 and row 2 at
  // 96.
  ns_ui::pin_in_parent(*btn, ns_ui::at::BOTTOM_LEFT, {0.0f, in_row * (BUTTON_SIZE.y + GAP)}, BUTTON_SIZE);
  auto* common = btn->add_component<btn_common>();
  common->set_txt(btn->find_child("txt")->get_component<engine::text>());
  common->set_str_lang(in_key);
}

template <class Fill>
void sub_part(engine::game_object& in_root, const char* in_name, engine::vec2 in_size, Fill in_fill) {
  engine::game_object* part = ns_ui::add_pinned(in_root, in_name, ns_ui::at::BOTTOM_RIGHT, {0.0f, 0.0f}, in_size);
  // Parts start inactive because all four share the same corner and would otherwise cover each
  // other.
  part->set_active(false);
  in_fill(*part);
}

engine::game_object* left_line(engine::game_object& in_root, const char* in_name, float in_top, float in_height) {
  engine::game_object* line = ns_popup::build_text(in_root, in_name);
  // Heights are given as distances down from the top edge, so the sign is flipped: an in_top of
  // 142 becomes y = -142.
  ns_ui::pin_in_parent(*line, ns_ui::at::TOP_LEFT, {0.0f, -in_top}, {LEFT_WIDTH, in_height});
  return line;
}

}  // namespace

// The soldier on the left (name, picture, kind, level, model, then its
// buttons), the sub-tabs and their parts on the right; measured in the
// rectangle the detail was given.
void build_detail(engine::game_object& io_obj) {
  using ns_ui::at::TOP_LEFT;
  const auto* rect = io_obj.get_component<engine::rect_transform>();
  // The fallback size serves an object that has no rectangle of its own to measure.
  const engine::vec2 size = rect ? rect->size() : engine::vec2{672.0f, 580.0f};
  // The type line may take two lines; the level line, whose coloured
  // transcendence part outruns the column, shrinks to stay on its one.
  constexpr float TWO_LINES = 44.0f;
  // The level line ends at 142 + 44 + 4 + 30 = 220, so this leaves 8 units above the model; moving
  // the lines means moving this too.
  constexpr float MODEL_TOP = 228.0f;
  left_line(io_obj, "txt_name", 0.0f, 30.0f);
  ns_hero_ui::overview::build_soldier_portrait(io_obj);
  // The picture spans 36 to 136, between the name's end at 30 and the type line's start at 142.
  ns_ui::pin_in_parent(*io_obj.find_child("pic"), TOP_LEFT, {0.0f, -36.0f}, {100.0f, 100.0f});
  left_line(io_obj, "txt_type", 142.0f, TWO_LINES);
  left_line(io_obj, "txt_level", 142.0f + TWO_LINES + 4.0f, 30.0f)->get_component<engine::text>()->set_best_fit(true);
  // Three buttons and the two gaps between them: 120 + 16 = 136. At a height of 580 the model box
  // then gets 580 - 228 - 136 - 8 = 208; the minimum of 40 takes over below a height of 412.
  const float buttons = 3.0f * BUTTON_SIZE.y + 2.0f * GAP;
  ns_hero_ui::manage::add_figure_box(io_obj, "obj_unit", TOP_LEFT, {0.0f, -MODEL_TOP},
                                     {LEFT_WIDTH, std::max(40.0f, size.y - MODEL_TOP - buttons - GAP)});
  common_button(io_obj, "btn_lock", "LOCK", 0);
  common_button(io_obj, "btn_sell", "SELL", 1);
  common_button(io_obj, "btn_unequip", "UNEQUIP2", 2);
  constexpr float TAB_HEIGHT = 40.0f;
  ns_hero_ui::overview::build_tab_row(io_obj, TABS);
  // What remains beside the column and the tab row: 672 x 580 gives parts of 464 x 532.
  const engine::vec2 part_size{size.x - LEFT_WIDTH - GAP, size.y - TAB_HEIGHT - GAP};
  sub_part(io_obj, "level_up", part_size, level_up::build_level_up_part);
  sub_part(io_obj, "job_change", part_size, job_change::build_job_change_part);
  sub_part(io_obj, "transcedence", part_size, transcedence::build_transcedence_part);
  sub_part(io_obj, "ability", part_size, ability::build_ability_part);
  // The tab row over the parts right of the column; the ability part as the overviews lay theirs out.
  ns_hero_ui::place_tab_parts(io_obj, {"ability"}, LEFT_WIDTH + GAP);
  // Looks the part up by name, so it has to follow the sub_part() call that creates it.
  ns_hero_ui::place_growth_panel(*io_obj.find_child("transcedence"));
  ns_ui::make_decoration(io_obj);
  // Added last, so every child that init() looks for is already in place.
  io_obj.add_component<detail>();
}

}  // namespace ns_soldier_ui::manage::manage::detail
