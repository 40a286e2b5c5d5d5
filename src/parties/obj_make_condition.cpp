/*
 * Shows a recipe's conditions as rows, each with a check mark and a text with progress.
 * condition_set_info is the way in: it registers the row template, finds or adds the list
 * component and hands over the recipe. The list then drops its old rows, creates one per condition
 * from the template and has the layout rebuilt. obj_make_mgr decides whether a condition holds and
 * words it.
 */
#include "parties/obj_make_condition.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_rect_transform.h"
#include "items/obj_make_data.h"
#include "items/obj_make_mgr.h"
#include "parties/party_set_widgets.h"
#include "ui/layout_refresh.h"
#include "ui/part_looks.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_obj_make {

namespace {

namespace ps = map::stage_select::party_set;

// The check mark at the row's left, the condition's text beside it.
void build_condition_item(engine::game_object& in_root) {
  constexpr engine::vec2 CHECK_SIZE{20.0f, 20.0f};
  in_root.add_component<engine::rect_transform>();
  engine::game_object* check = ns_ui::add_pinned(in_root, "img_check", ns_ui::at::LEFT, {0.0f, 0.0f}, CHECK_SIZE);
  ns_ui::make_check_mark(*check->add_component<engine::image>());
  engine::rect_transform* txt = ns_ui::stretch_over_parent(*ns_popup::build_text(in_root, "txt"));
  // The text spans the row less the mark's 20 and a gap of 6. In a row 200 wide it is 174 wide,
  // and the shift of 13 moves it to run from 26 to 200.
  txt->set_size_delta({-(CHECK_SIZE.x + 6.0f), 0.0f});
  txt->set_anchored_position({(CHECK_SIZE.x + 6.0f) / 2.0f, 0.0f});
  ns_ui::make_decoration(in_root);
  in_root.add_component<condition_item>();
}

}  // namespace

// The names must match those given in build_condition_item, or the row shows neither mark nor
// text.
void condition_item::awake() {
  img_check_ = ps::find_ref<engine::image>(this, "img_check");
  txt_ = ps::find_ref<engine::text>(this, "txt");
}

// False means only that there was no condition; an unmet one still returns true and hides its mark
// through an alpha of 0.
bool condition_item::set_info(const obj_make_condition_data* in_condition, const obj_make_info* in_job,
                              int32_t in_make_count) {
  if (!in_condition) return false;
  const bool holds = obj_make_mgr::instance().check_condition(in_condition, in_job, in_make_count, false);
  set_alpha_check(holds ? 1.0f : 0.0f);
  set_text(in_condition, in_job, in_make_count);
  return true;
}

void condition_item::set_alpha_check(float in_alpha) {
  engine::image* mark = img_check_.get();
  if (!mark) return;
  mark->set_alpha(in_alpha);
}

bool condition_item::set_text(const obj_make_condition_data* in_condition, const obj_make_info* in_job,
                              int32_t in_make_count) {
  const obj_make_mgr& core = obj_make_mgr::instance();
  const std::string text = core.str_condition(in_condition, in_make_count);
  engine::text* txt = txt_.get();
  // Without a condition text the label keeps what it had, rather than showing progress alone.
  if (text.empty() || !txt) return false;
  txt->set_text(text + core.str_progress(in_condition, in_job, in_make_count));
  return true;
}

void condition::awake() {
  transform_list_ = owner()->find_child("list");
  // Reuses a "list" child already under the owner and creates one only if there is none, so the
  // rows have a parent.
  if (!transform_list_.get()) transform_list_ = engine::create_object("list", owner());
}

void condition::dispose_items(bool) {
  for (const auto& row : items_) ps::discard(row ? row->owner() : nullptr);
  items_.clear();
}

bool condition::add_item(const obj_make_condition_data* in_condition, const obj_make_info* in_job,
                         int32_t in_make_count) {
  engine::game_object* parent = transform_list_.get();
  if (!parent || !engine::has_template(ROW_TEMPLATE)) return false;
  engine::game_object* obj = engine::instantiate(ROW_TEMPLATE, parent);
  condition_item* row = obj ? obj->get_component<condition_item>() : nullptr;
  if (!row) return false;
  // The size is read before the row is added, so the first row is "item_0".
  obj->set_name("item_" + std::to_string(items_.size()));
  if (!row->set_info(in_condition, in_job, in_make_count)) {
    // A row that could not be filled is removed here, as dispose_items reaches only rows kept in
    // items_.
    ps::discard(obj);
    return false;
  }
  items_.emplace_back(row);
  return true;
}

bool condition::set_info(const obj_make_data* in_recipe, const obj_make_info* in_job, int32_t in_make_count) {
  // Runs before the checks, so a call that returns false leaves the list empty instead of showing
  // the previous recipe.
  dispose_items(false);
  if (!in_recipe || in_make_count < 1 || in_recipe->condition_items().empty()) return false;
  for (const auto& row : in_recipe->condition_items()) add_item(row.get(), in_job, in_make_count);
  if (engine::game_object* rows = transform_list_.get()) ns_ui::rebuild_filled(*rows);
  layout_refresh::dispatch_refresh();
  return true;
}

// Returns 1 only when this call registered the template; 0 covers both a template already there
// and a failed registration.
int register_condition_templates() {
  if (engine::has_template(condition::ROW_TEMPLATE)) return 0;
  return engine::register_template(condition::ROW_TEMPLATE, build_condition_item) == 1 ? 1 : 0;
}

bool condition_set_info(engine::game_object* in_anchor, const obj_make_data* in_recipe, const obj_make_info* in_job,
                        int32_t in_make_count) {
  if (!in_anchor) return false;
  // Has to come before set_info, because add_item refuses rows while the template is unknown.
  // Repeated calls change nothing.
  register_condition_templates();
  condition* list = in_anchor->get_component<condition>();
  if (!list) list = in_anchor->add_component<condition>();
  return list && list->set_info(in_recipe, in_job, in_make_count);
}

}  // namespace ns_obj_make
