/*
 * Drives one row of the tactics screen, where a rule is chosen through up to three dependent
 * dropdowns. Picking a value at one level rebuilds the next from the matching rows of the local
 * table, and the three values together identify one tactics type. User changes are gathered and
 * written to the player's store one frame later, while selections made by set_type are not saved.
 * init must run first, because the dropdowns stay empty without the table. Before the row shows
 * another hero or is disabled, a waiting edit is written out under the old hero.
 */
#include "abilities/tactics_item.h"

#include <algorithm>

#include "abilities/tactics_info_mgr.h"
#include "abilities/tactics_mgr.h"
#include "abilities/tactics_text.h"
#include "engine/game_object.h"
#include "frame/lang_mgr.h"

namespace ns_tactics::manage {

namespace {

// Indexed by dd_type, so the names must stay in the order TYPE1, TYPE2, TYPE3.
constexpr const char* DROPDOWN_NAMES[] = {"dd_tactics_type1", "dd_tactics_type2", "dd_tactics_type3"};

std::string str_level_name(tactics_item::dd_type in_level, int in_value) {
  const tactics_mgr& mgr = tactics_mgr::instance();
  switch (in_level) {
    case tactics_item::TYPE1:
      return mgr.str_name_type1(in_value);
    case tactics_item::TYPE2:
      return mgr.str_name_type2(in_value);
    default:
      return mgr.str_name_type3(in_value);
  }
}

// Visibility is switched on the object that owns the dropdown; a level whose dropdown was not
// found is skipped.
void set_visible(const engine::ref<engine::dropdown>& in_dd, bool in_visible) {
  if (in_dd) in_dd->owner()->set_active(in_visible);
}

}  // namespace

int tactics_item_data::clone(const tactics_item_data* in_source) {
  if (!in_source) return 0;
  order_ = in_source->order_;
  type_ = in_source->type_;
  scene_index_ = in_source->scene_index_;
  hero_index_ = in_source->hero_index_;
  action_ = in_source->action_;
  return 1;
}

// --- set-up and showing -----------------------------------------------------------

void tactics_item::init(local_data* in_table) {
  // The flag lets only the first call with a table through, so the change listeners are not added
  // twice.
  if (!in_table || did_init_) return;
  did_init_ = true;
  if (engine::game_object* title = owner()->find_child("txt_title")) txt_title_ = title->get_component<engine::text>();
  engine::ref<tactics_item> self(this);
  for (int at = TYPE1; at <= TYPE3; ++at) {
    engine::game_object* obj = owner()->find_child(DROPDOWN_NAMES[at]);
    levels_[at].dd = obj ? obj->get_component<engine::dropdown>() : nullptr;
    levels_[at].values.clear();
    if (levels_[at].dd)
      levels_[at].dd->add_on_value_changed([self, at](int) {
        // The listener holds a ref to the row and tests it before each call, rather than relying
        // on a bare this pointer.
        if (self) self->onTypeSelect(static_cast<dd_type>(at));
      });
  }
  local_data_instance_ = in_table;
  type1_ = type2_ = type3_ = 0;
  // Filling the first level starts the cascade that fills the others. The table and the zeroed
  // types must therefore be in place before this call.
  refresh_dropdown(TYPE1);
  reset_title();
}

int tactics_item::refresh(const tactics_item_data* in_data) {
  if (!in_data) return 0;
  // Has to come before the clone: the waiting save reads data_ and the three types, and would
  // otherwise be stored under the new hero or order.
  flush_pending_save();
  data_.clone(in_data);
  set_title(data_.order());
  set_type(data_.type());
  return 1;
}

int tactics_item::refresh(int in_scene, int in_hero, int in_action, const std::string& in_title) {
  const tactics_info* info = tactics_info_mgr_my::instance().get_tactics_info(in_scene, in_hero, in_action);
  if (!info) return 0;
  // The flush precedes the read of order 0 below. If the same rule had an unsaved edit, the row
  // then shows the edited type and not the older one.
  flush_pending_save();
  data_.set_order(0);
  data_.set_dungeon_index(in_scene);
  data_.set_hero_index(in_hero);
  data_.set_action(in_action);
  data_.set_type(info->get_type(0));
  set_title(in_title);
  set_type(data_.type());
  return 1;
}

int tactics_item::set_type(int in_type) {
  const auto row = tactics_mgr::instance().get_base_data(in_type);
  // An unknown type leaves the current choice and the save switch as they were.
  if (!row) return 0;
  // Selecting values from code runs the same handlers as a user's click, so saving is switched off
  // until all three levels are set. The levels go from first to third because each one rebuilds
  // the options of the next.
  need_save_ = false;
  set_type_internal(TYPE1, row->type1());
  set_type_internal(TYPE2, row->type2());
  set_type_internal(TYPE3, row->type3());
  need_save_ = true;
  return 1;
}

int tactics_item::reset() {
  type1_ = type2_ = type3_ = 0;
  refresh_dropdown(TYPE1);
  reset_title();
  return 1;
}

void tactics_item::set_title(int in_order) {
  // Orders count from 0 but are shown from 1, so order 0 is titled with 1.
  set_title(str_format(lang_mgr::instance().get_text("TACTICS_ORDER"), {std::to_string(in_order + 1)}));
}

void tactics_item::set_title(const std::string& in_text) {
  if (txt_title_) txt_title_->set_text(in_text);
}

void tactics_item::reset_title() { set_title(std::string()); }

int tactics_item::tactics_type() const {
  // Looks for the row with exactly these three values; a combination without a row counts as NONE.
  const auto row = tactics_mgr::instance().get_base_data(type1_, type2_, type3_);
  return row ? row->index() : tactics_enum::type::NONE;
}

engine::dropdown* tactics_item::dropdown(dd_type in_level) const {
  if (in_level < TYPE1 || in_level > TYPE3) return nullptr;
  return levels_[in_level].dd.get();
}

tactics_item::level* tactics_item::level_of(dd_type in_level) {
  if (in_level < TYPE1 || in_level > TYPE3 || !levels_[in_level].dd) return nullptr;
  return &levels_[in_level];
}

// --- the cascade ------------------------------------------------------------------

int tactics_item::set_type_internal(dd_type in_level, int in_value) {
  level* at = level_of(in_level);
  if (!at) return 0;
  const int index = get_list_index(at->values, in_value);
  // Setting the value a dropdown already has would raise no change, so the handler is called
  // directly. Without this the lower levels would keep the options of an earlier choice.
  if (at->dd->value() == index) {
    at->dd->refresh_shown_value();
    return call_type_select(in_level, index);
  }
  at->dd->set_value(index);  // its change listener runs the level's handler
  return 1;
}

void tactics_item::onTypeSelect(dd_type in_level) {
  if (level* at = level_of(in_level)) {
    if (in_level == TYPE1)
      onType1Select();
    else if (in_level == TYPE2)
      onType2Select(at->dd->value());
    else
      onType3Select(at->dd->value());
  }
  // Raised after the handler, so type1_ to type3_ already hold the new choice. Handlers reached
  // through call_type_select do not raise it.
  dispatch_type_select();
}

void tactics_item::onType1Select() {
  level* at = level_of(TYPE1);
  if (!at) return;
  type1_ = get_type(at->values, at->dd->value());
  // A negative type means the dropdown's position has no entry in the value list; the lower levels
  // are then left alone.
  if (type1_ < 0) return;
  type2_ = type3_ = 0;
  // The third level is hidden here because the second may turn out to offer nothing. In that case
  // onType2Select does not run and nothing else would hide it.
  set_visible(levels_[TYPE3].dd, false);
  refresh_dropdown(TYPE2);
  check_save();
}

void tactics_item::onType2Select(int in_index) {
  type2_ = get_type(levels_[TYPE2].values, in_index);
  if (type2_ < 0) return;
  // Cleared before the refresh, which uses this number as the position to select and so starts at
  // the first option.
  type3_ = 0;
  refresh_dropdown(TYPE3);
  check_save();
}

void tactics_item::onType3Select(int in_index) {
  type3_ = get_type(levels_[TYPE3].values, in_index);
  check_save();
}

int tactics_item::call_type_select(dd_type in_level, int in_index) {
  switch (in_level) {
    case TYPE1:
      onType1Select();
      return 1;
    case TYPE2:
      onType2Select(in_index);
      return 1;
    case TYPE3:
      onType3Select(in_index);
      return 1;
    default:
      return 0;
  }
}

// Collects the distinct values for one level from the table rows that match the choices above it.
// Take rows (2,1,0), (2,1,3) and (2,2,0) with type1_ 2: the second level offers 1 and 2. With
// type2_ 1 the third offers 0 and 3, but with type2_ 2 it offers only 0 and stays hidden.
int tactics_item::refresh_dropdown(dd_type in_level) {
  if (!local_data_instance_) return 0;
  reset_type(in_level);
  level* at = level_of(in_level);
  if (!at) return 0;
  std::vector<std::string> names;
  const tactics_mgr& mgr = tactics_mgr::instance();
  for (int32_t position : *local_data_instance_->index_list()) {
    const auto row = mgr.get_base_data(local_data_instance_->get_data_using_index(position)->base_index());
    if (!row) continue;
    if (in_level >= TYPE2 && row->type1() != type1_) continue;
    if (in_level == TYPE3 && row->type2() != type2_) continue;
    const int value = in_level == TYPE1 ? row->type1() : in_level == TYPE2 ? row->type2() : row->type3();
    // Several rows can share a value at this level, so repeats are dropped. values and names grow
    // together, which keeps a dropdown position valid for both.
    if (get_list_index(at->values, value) >= 0) continue;
    at->values.push_back(value);
    names.push_back(str_level_name(in_level, value));
  }
  // A lower level that offers nothing, or only "no further choice", stays hidden.
  if (in_level != TYPE1 && (at->values.empty() || at->values == std::vector<int>{0})) {
    reset_type(in_level);
    return 0;
  }
  // The callers here zero this level's type before refreshing, so the number is 0 and selects the
  // first option.
  const int index = in_level == TYPE1 ? type1_ : in_level == TYPE2 ? type2_ : type3_;
  return make_dropdown_items(in_level, names, index);
}

int tactics_item::make_dropdown_items(dd_type in_level, const std::vector<std::string>& in_names, int in_index) {
  level* at = level_of(in_level);
  if (!at || in_names.empty()) return 0;
  at->dd->add_options(in_names);
  set_visible(at->dd, true);
  // As in set_type_internal, an unchanged position needs a direct call to carry the cascade to the
  // next level.
  if (at->dd->value() == in_index) {
    at->dd->refresh_shown_value();
    call_type_select(in_level, in_index);
  } else {
    at->dd->set_value(in_index);
  }
  return 1;
}

int tactics_item::reset_type(dd_type in_level) {
  level* at = level_of(in_level);
  if (!at) return 0;
  at->dd->clear_options();
  at->values.clear();
  set_visible(at->dd, false);
  return 1;
}

// Turns a dropdown position into its value, the reverse of get_list_index. With the list {0, 3},
// position 1 gives 3 and position 2 gives -1.
int tactics_item::get_type(const std::vector<int>& in_list, int in_index) {
  if (in_index < 0 || in_index >= static_cast<int>(in_list.size())) return -1;
  return in_list[static_cast<size_t>(in_index)];
}

int tactics_item::get_list_index(const std::vector<int>& in_list, int in_value) {
  const auto it = std::find(in_list.begin(), in_list.end(), in_value);
  return it == in_list.end() ? -1 : static_cast<int>(it - in_list.begin());
}

// --- saving -----------------------------------------------------------------------

int tactics_item::check_save() {
  // One choice can pass through several handlers in a single cascade; once a save is waiting, the
  // later calls add no second one.
  if (!need_save_ || save_pending_) return 0;
  save_routine_ = start_routine(save_info());
  // A row that cannot run routines (inactive) stores the change at once.
  if (!save_routine_.running()) {
    save_now();
    return 1;
  }
  save_pending_ = true;
  return 1;
}

engine::routine tactics_item::save_info() {
  // Waiting a frame lets the whole cascade settle, so the save reads the final three types.
  co_await engine::next_frame();
  save_now();
}

void tactics_item::save_now() {
  save_pending_ = false;
  save_routine_ = engine::routine_handle();
  // A row not yet tied to a scene, hero, action and order has nowhere to store its choice, so it
  // is dropped after the pending state is cleared.
  if (data_.dungeon_index() == -1 || data_.hero_index() == -1 || data_.action() == -1 || data_.order() < 0) return;
  const int type = tactics_type();
  data_.set_type(type);
  tactics_info_mgr_my::instance().set_type(data_.dungeon_index(), data_.hero_index(), data_.action(), data_.order(),
                                           type, true, true);
}

// A pending edit belongs to the hero the row showed: it is saved before the
// row shows another one or goes away.
void tactics_item::flush_pending_save() {
  if (!save_pending_) return;
  // The routine is stopped before saving, or it would resume on the next frame and save again, by
  // then with the data of whatever the row shows.
  stop_routine(save_routine_);
  save_now();
}

void tactics_item::on_disable() { flush_pending_save(); }

void tactics_item::on_destroy() { on_disable(); }

}  // namespace ns_tactics::manage
