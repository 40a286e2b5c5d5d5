/*
 * Holds the making screen's three parts: the make count selector, the row of ingredient slots and
 * the reward panel, with the builders of their object trees. The screen passes recipe, job and
 * count down through the set_info methods, and a part redraws itself from them. In the other
 * direction the selector reports a new count through event_refresh, and a tapped equipment slot
 * opens the select popup. Slots and stat rows are destroyed and rebuilt on each set_info, so
 * pointers to them must not be kept across a call. The awake methods find children by name, which
 * ties them to the names the builders use.
 */
#include "items/obj_make_manage_parts.h"

#include <algorithm>

#include "abilities/stat_item_minmax.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "frame/shared_enums.h"
#include "frame/time_mgr.h"
#include "frame/util_mgr.h"
#include "goods/goods_mgr.h"
#include "goods/reward_pic.h"
#include "goods/reward_util_str.h"
#include "goods/util_overview.h"
#include "items/equipment_data.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "items/obj_make_info.h"
#include "items/obj_make_info_mgr.h"
#include "items/obj_make_mgr.h"
#include "ui/grid_place.h"
#include "ui/notice_mgr.h"
#include "ui/part_looks.h"
#include "ui/pic_enums.h"
#include "ui/pic_items.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/ui_place.h"

namespace ns_obj_make {

namespace {

using kind = obj_make_enum::condition;
constexpr int32_t EQUIPMENT = ns_reward::reward_enum::EQUIPMENT;
constexpr engine::vec2 REWARD_PIC_SIZE{100.0f, 100.0f};
// The width left beside the picture, less a gap of 10.
constexpr engine::vec2 STAT_ROW_SIZE{REWARD_SIZE.x - REWARD_PIC_SIZE.x - 10.0f, 22.0f};
// A stat row's name takes this share of its width, the range the rest.
constexpr float STAT_NAME_SHARE = 0.5f;
constexpr int INGREDIENT_COLUMNS = 4;
constexpr engine::vec2 INGREDIENT_CELL{80.0f, 80.0f};
constexpr float INGREDIENT_GAP = 8.0f;

// Without an object or a button on it, the handler is quietly dropped.
void on_click(engine::game_object* in_obj, std::function<void()> in_fn) {
  if (engine::button* btn = in_obj ? in_obj->get_component<engine::button>() : nullptr)
    btn->add_on_click(std::move(in_fn));
}

bool is_goods_only(const obj_make_data& in_recipe) {
  const auto& conditions = in_recipe.condition_items();
  // all_of is true for an empty list, so a recipe without conditions has to be ruled out first.
  return !conditions.empty() && std::all_of(conditions.begin(), conditions.end(), [](const auto& in_condition) {
    return in_condition && in_condition->type() == kind::GOODS && in_condition->sub_type1() != -1;
  });
}

// The makes the holdings allow, at most the limit.
int32_t affordable_count(const obj_make_data& in_recipe, int32_t in_limit) {
  // Starts at the limit and can only fall, so the result fits 32 bits again. With 120 held and 50
  // needed per make, 120 / 50 gives 2; with 40 held it gives 0.
  int64_t least = in_limit;
  for (const auto& condition : in_recipe.condition_items()) {
    // Skipping needs below 1 also keeps the division away from 0. The conditions are not tested
    // for null, so is_goods_only must have passed before.
    if (condition->value_max() < 1) continue;
    const int64_t have = ns_goods::goods_mgr::instance().get_value(condition->sub_type1(), condition->sub_type2());
    least = std::min(least, have / condition->value_max());
  }
  return static_cast<int32_t>(least);
}

// The slot's item when it may show: held, identified, and the job still open.
int32_t shown_inventory_index(const obj_make_info* in_job, int32_t in_slot, bool in_is_end) {
  if (in_is_end || !in_job) return -1;
  const auto entry = in_job->get_ingredient_item(in_slot);
  if (!entry || entry->reward_type() != EQUIPMENT) return -1;
  const auto item =
      ns_equipment::equipment_info_mgr_my::instance().get_info_using_inventory_index(entry->inventory_index());
  // An item no longer held and one still hidden both give -1, and the slot is then drawn as empty.
  return item && !item->is_hidden() ? entry->inventory_index() : -1;
}

}  // namespace

// --- make_count ---

void make_count::awake() {
  input_ = ns_popup::find_widget<engine::input_field>(owner(), "input", TAG);
  if (engine::input_field* input = input_.get())
    input->add_on_value_changed([this](const std::string& in_text) { onCountInput(in_text); });
  // The click handlers need a button on these objects, which build_make_count provides.
  on_click(owner()->find_child("btn_max"), [this] { onMaxClick(); });
  on_click(owner(), [this] { onBgClick(); });
  count_ = 1;
  show_count();
}

void make_count::reset() {
  count_ = 1;
  show_count();
}

void make_count::show_count() {
  engine::input_field* input = input_.get();
  if (!input) return;
  // Setting the text can raise the field's change event. The flag makes onCountInput ignore it, so
  // a count written by code is not taken for typing and not reported twice.
  is_showing_ = true;
  input->set_text(std::to_string(std::max(count_, 1)));
  is_showing_ = false;
}

// Shows the selector only for recipes whose conditions are all goods; for others it is hidden and
// the count left untouched. The count goes back to 1 without an event, so the caller must redraw
// what depends on it, as obj_make_manage::refresh does.
void make_count::set_info(const obj_make_data* in_recipe) {
  const bool shown = in_recipe && is_goods_only(*in_recipe);
  owner()->set_active(shown);
  if (!shown) return;
  max_count_ = affordable_count(*in_recipe, MAX_COUNT_LIMIT);
  count_ = 1;
  show_count();
}

void make_count::onCountInput(const std::string& in_text) {
  if (is_showing_) return;
  const int32_t typed = util_mgr::instance().convert_to_int(in_text, -1);
  // An unchanged count is not reported again.
  if (typed == count_) return;
  // Input such as "0" is refused and the field goes back to the last good count.
  if (typed < 1) {
    show_count();
    return;
  }
  // The count may exceed what the holdings allow: with goods for 2 makes, a typed 3 is accepted
  // and the slots then show the shortfall.
  count_ = typed;
  event_refresh.dispatch(count_);
}

void make_count::onMaxClick() {
  // The maximum is 0 when the goods do not cover even one make, and the button then does nothing.
  if (max_count_ < 1 || max_count_ == count_) return;
  count_ = max_count_;
  // show_count keeps the field's event silent, so the new count is dispatched by hand below.
  show_count();
  ns_popup::links::play_click_sound();
  event_refresh.dispatch(count_);
}

void make_count::onBgClick() {
  if (engine::input_field* input = input_.get()) input->activate();
}

// --- slot ---

void slot::awake() {
  pic_equipment_ = ns_popup::find_widget<ns_pic::pic_equipment>(owner(), "pic_equipment", TAG);
  txt_add_ = ns_popup::find_widget<engine::text>(owner(), "txt_add", TAG);
  on_click(owner(), [this] { onClick(); });
}

// The reward index depends on the type: for EQUIPMENT it is the inventory index of the slotted
// item, with -1 for an empty slot, and otherwise the index within that reward type. The old
// picture is cleared before either kind is drawn.
void slot::set_info(int32_t in_obj_make_index, int32_t in_slot_index, int32_t in_reward_type,
                    int32_t in_reward_index, int64_t in_reward_value, bool in_has_condition, bool in_is_end) {
  obj_make_index_ = in_obj_make_index;
  slot_index_ = in_slot_index;
  reward_full_data_ = std::make_shared<ns_reward::reward_data>(in_reward_type, in_reward_index, in_reward_value);
  is_have_condition_ = in_has_condition;
  pic_.clear();
  if (in_reward_type == EQUIPMENT) {
    set_equipment(in_reward_index, in_is_end);
    return;
  }
  if (ns_pic::pic_equipment* pic = pic_equipment_.get()) pic->owner()->set_active(false);
  if (engine::text* txt = txt_add_.get()) txt->owner()->set_active(false);
  // A copy for the callback, which then needs nothing from the slot itself.
  const bool has = is_have_condition_;
  pic_.show(this, "", reward_full_data_, true, true, [has](ns_reward::pic_reward_abstract& in_pic) {
    in_pic.owner()->set_local_scale({PIC_SCALE, PIC_SCALE, PIC_SCALE});
    // The tap belongs to the slot's own button, not to the picture.
    in_pic.set_interactable(false);
    if (has)
      in_pic.set_material_default();
    else
      in_pic.set_material_gray();
  });
}

void slot::set_equipment(int32_t in_inventory_index, bool in_is_end) {
  ns_pic::pic_equipment* pic = pic_equipment_.get();
  // The tests run in order, so set_info is reached only with a picture and an index of 0 or more.
  // If it fails, the picture is reset and the slot counts as empty.
  const bool shown = pic && in_inventory_index >= 0 && pic->set_info(in_inventory_index, ns_team::team_enum::MY_TEAM, -1);
  if (pic && !shown) pic->reset();
  if (pic) pic->owner()->set_active(shown);
  // The add hint needs an empty slot and a job still open. A recipe that is not held counts as
  // ended here, so its slots show neither picture nor hint.
  if (engine::text* txt = txt_add_.get()) txt->owner()->set_active(!shown && !in_is_end);
}

// Goods open their overview whether or not the recipe is held. An equipment slot needs a held,
// open job: without one a notice explains it, and for an ended one check_end shows the reason.
void slot::onClick() {
  ns_popup::links::play_click_sound();
  if (!reward_full_data_) return;
  if (reward_full_data_->type() != EQUIPMENT) {
    ns_reward::util_overview().show_overview(reward_full_data_.get(), true);
    return;
  }
  obj_make_mgr& facade = obj_make_mgr::instance();
  const auto job = obj_make_info_mgr::instance().get_item(obj_make_index_);
  if (!job) {
    ns_notice::notice_mgr::instance().show_error_notice("OBJ_MAKE_EQUIP_NOT_HAVE");
    return;
  }
  if (facade.check_end(job.get())) return;
  // The select popup receives the recipe index first and the slot second.
  const std::any params[] = {obj_make_index_, slot_index_};
  ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::OBJ_MAKE_EQUIPMENT_SELECT, params);
}

// --- ingredient ---

void ingredient::reset() {
  // The list holds plain pointers, so it is emptied together with the destruction of the objects.
  for (slot* item : items_)
    if (item) engine::destroy(item->get_game_obj());
  items_.clear();
}

void ingredient::set_info(const obj_make_data* in_recipe, const obj_make_info* in_job, int32_t in_make_count) {
  reset();
  // A count below 1, such as the -1 the screen gives without a selector, leaves the row empty.
  if (!in_recipe || in_make_count < 1) return;
  const int32_t index = in_recipe->index();
  const bool is_end = !in_job || in_job->is_end();
  // Equipment slots come first, one per slot of the recipe, filled or not. Goods conditions
  // follow.
  for (int32_t at = 0; at < in_recipe->equipment_slot_count(); ++at)
    make(index, at, EQUIPMENT, shown_inventory_index(in_job, at, is_end), 1, true, is_end);
  const auto& conditions = in_recipe->condition_items();
  for (size_t at = 0; at < conditions.size(); ++at) {
    const auto& condition = conditions[at];
    if (!condition || condition->type() != kind::GOODS) continue;
    // Widened before multiplying: 100,000,000 makes at 50 each need 5,000,000,000, which does not
    // fit 32 bits.
    const int64_t need = static_cast<int64_t>(in_make_count) * condition->value_max();
    const bool has = ns_goods::goods_mgr::instance().get_value(condition->sub_type1(), condition->sub_type2()) >= need;
    // For goods the slot index is the condition's place in the recipe and not a slot of the job.
    // They are passed as not ended, since that flag matters only to the add hint.
    make(index, static_cast<int32_t>(at), condition->sub_type1(), condition->sub_type2(), need, has, false);
  }
  ns_ui::rebuild_filled(*owner());
}

void ingredient::make(int32_t in_obj_make_index, int32_t in_slot_index, int32_t in_reward_type,
                      int32_t in_reward_index, int64_t in_reward_value, bool in_has_condition, bool in_is_end) {
  // A goods condition that needs nothing gets no slot.
  if (in_reward_value < 1 || in_reward_type == -1 || in_obj_make_index == -1) return;
  engine::game_object* list = owner()->find_child("list");
  engine::game_object* obj = ns_ui::add_part(list ? *list : *owner(), "slot");
  ns_ui::make_cell(*obj->add_component<engine::image>())->set_raycast_target(true);
  engine::game_object* pic = ns_ui::add_part(*obj, "pic_equipment");
  ns_ui::stretch_over_parent(*pic);
  ns_pic::build_pic_equipment(*pic);
  engine::game_object* hint = ns_popup::build_text(*obj, "txt_add");
  ns_ui::stretch_over_parent(*hint);
  ns_ui::make_decoration(*hint);
  obj->add_component<engine::button>();
  // Added after its children and the button, because awake looks these up. set_info has to follow,
  // as it draws into what awake found.
  slot* item = obj->add_component<slot>();
  item->set_info(in_obj_make_index, in_slot_index, in_reward_type, in_reward_index, in_reward_value,
                 in_has_condition, in_is_end);
  items_.push_back(item);
}

// --- reward_normal, reward_equipment ---

void reward_normal::awake() { txt_desc_ = ns_popup::find_widget<engine::text>(owner(), "txt_desc", "ns_obj_make.reward_normal"); }

// Shows the amount for the whole count, so a reward of 5 made 3 times reads as 15. On false the
// reward panel stops and leaves this part hidden.
bool reward_normal::set_info(const ns_reward::reward_data* in_reward, int32_t in_make_count) {
  if (!in_reward || in_make_count < 1) return false;
  const std::string text = ns_reward::util_str().str_reward(in_reward->type(), in_reward->index(),
                                                            in_reward->value() * in_make_count, false, true);
  return ns_popup::set_text_if(txt_desc_.get(), util_mgr::instance().str_line(text));
}

void reward_equipment::reset() {
  for (engine::game_object* row : items_) engine::destroy(row);
  items_.clear();
}

bool reward_equipment::set_info(int32_t in_equipment_index) {
  // Cleared before the checks, so an unknown item leaves no rows of the previous one.
  reset();
  if (in_equipment_index < 0) return false;
  const auto row = ns_equipment::equipment_mgr::instance().get_data(in_equipment_index);
  if (!row) return false;
  // The item's main stat leads, and its additional stats follow, marked by the flag.
  add_row(row->stat(), false);
  for (const ns_unit::stat_minmax_data& add : row->add_stat_list()) add_row(add, true);
  ns_ui::rebuild_filled(*owner());
  return true;
}

void reward_equipment::add_row(const ns_unit::stat_minmax_data& in_stat, bool in_is_add_stat) {
  engine::game_object* list = owner()->find_child("stat_transform");
  engine::game_object* obj = ns_ui::add_part(list ? *list : *owner(), "stat");
  // Sized as its grid cell before its texts are spanned over it: a resize
  // would leave them at the points they took.
  ns_ui::pin_in_parent(*obj, ns_ui::at::TOP_LEFT, {0.0f, 0.0f}, STAT_ROW_SIZE);
  auto* stat = obj->add_component<ns_stat::stat_item_minmax>();
  // The name at the row's left, the range at its right.
  engine::game_object* name = ns_popup::build_text(*obj, "txt_name");
  ns_ui::span_in_parent(*name, 0.0f, STAT_NAME_SHARE);
  engine::game_object* value = ns_popup::build_text(*obj, "txt_value");
  ns_ui::span_in_parent(*value, STAT_NAME_SHARE, 1.0f);
  name->get_component<engine::text>()->set_alignment(engine::text_anchor::middle_left);
  // A long name ("* Critical damage") shrinks to its half of the row rather than breaking onto the next row.
  name->get_component<engine::text>()->set_best_fit(true);
  value->get_component<engine::text>()->set_alignment(engine::text_anchor::middle_right);
  stat->set_txt_name(name->get_component<engine::text>());
  stat->set_txt_value(value->get_component<engine::text>());
  // The two texts must be handed over before this call, which fills them.
  stat->set_info(&in_stat, in_is_add_stat, false, false);
  stat->set_name_color(engine::color{0.0f, 0.0f, 0.0f, 1.0f});
  stat->set_value_color(engine::color{0.0f, 1.0f, 0.1f, 1.0f});
  items_.push_back(obj);
}

// --- reward ---

void reward::awake() {
  reward_normal_ = ns_popup::find_widget<reward_normal>(owner(), "reward_normal", TAG);
  reward_equipment_ = ns_popup::find_widget<reward_equipment>(owner(), "reward_equipment", TAG);
  txt_time_ = ns_popup::find_widget<engine::text>(owner(), "txt_time", TAG);
  txt_end_ = owner()->find_child("txt_end");
  btn_take_ = owner()->find_child("btn_take");
  on_click(owner()->find_child("pic_obj_transform"), [this] { onPicClick(); });
}

// Hides the parts and turns the take off. set_info starts from here, so wherever it returns early
// the panel stays in this state.
void reward::reset() {
  reward_data_.reset();
  obj_make_index_ = -1;
  // The widgets have different types, and the list in the loop needs a common one, hence the casts
  // to the base component.
  for (engine::component* part : {static_cast<engine::component*>(reward_normal_.get()),
                                  static_cast<engine::component*>(reward_equipment_.get()),
                                  static_cast<engine::component*>(txt_time_.get())})
    if (part) part->owner()->set_active(false);
  if (engine::game_object* end = txt_end_.get()) end->set_active(false);
  set_take_button(false);
}

void reward::set_info(const obj_make_data* in_recipe, const obj_make_info* in_job, int32_t in_make_count) {
  reset();
  if (!in_recipe || !in_recipe->reward()) return;
  // The panel makes its own reward object, as a later tap on the picture still needs it.
  reward_data_ = std::make_shared<ns_reward::reward_data>(in_recipe->reward());
  obj_make_index_ = in_recipe->index();
  if (reward_data_->type() == EQUIPMENT) {
    reward_equipment* part = reward_equipment_.get();
    // Equipment is shown by its stats, without regard to the make count.
    if (!part || !part->set_info(reward_data_->index())) return;
    part->owner()->set_active(true);
  } else {
    reward_normal* part = reward_normal_.get();
    if (!part || !part->set_info(reward_data_.get(), in_make_count)) return;
    part->owner()->set_active(true);
  }
  // The panel's picture place takes the tap (onPicClick), not the picture.
  pic_.show(this, "pic_obj_transform", reward_data_, false, true,
            [](ns_reward::pic_reward_abstract& in_pic) { in_pic.set_interactable(false); });
  set_time(in_job);
  // Without a job neither the end text nor the time shows, and the take stays off. The take needs
  // a held job with both makes and time left.
  if (engine::game_object* end = txt_end_.get()) end->set_active(in_job && in_job->is_end());
  set_take_button(in_job && !in_job->is_period_end() && !in_job->is_count_end());
}

// Also called by the screen on a countdown tick, so it touches only the time text. A job without a
// limit keeps the text active but blank; an ended or missing job hides it.
void reward::set_time(const obj_make_info* in_job) {
  engine::text* txt = txt_time_.get();
  if (!txt) return;
  const bool shown = in_job && !in_job->is_period_end() && !in_job->is_count_end();
  txt->owner()->set_active(shown);
  if (shown)
    txt->set_text(in_job->is_period_infinity() ? std::string() : ns_time::time_mgr::instance().time_to_str_num(in_job->remain_sec()));
}

void reward::set_take_button(bool in_is_enabled) {
  // Recorded before the button is looked for, so the state holds even without one.
  is_take_enabled_ = in_is_enabled;
  engine::game_object* btn = btn_take_.get();
  if (!btn) return;
  if (engine::button* b = btn->get_component<engine::button>()) b->set_interactable(in_is_enabled);
  util_mgr::instance().set_alpha_ui(btn, in_is_enabled ? 1.0f : DISABLED_ALPHA, true);
}

void reward::onPicClick() {
  ns_popup::links::play_click_sound();
  if (reward_data_) ns_reward::util_overview().show_overview(reward_data_.get(), true);
}

// --- builders ---

engine::game_object* build_make_count(engine::game_object& in_parent) {
  engine::game_object* root = ns_ui::add_part(in_parent, "make_count");
  // Its background takes the tap that focuses the input.
  root->add_component<engine::image>()->set_raycast_target(true);
  // awake attaches the tap handler to this button, so it has to be on the root itself.
  root->add_component<engine::button>();
  // The count typed shows in the field.
  ns_ui::pin_in_parent(*ns_popup::build_input(*root, "input")->owner(), ns_ui::at::LEFT, {0.0f, 0.0f}, {200.0f, 40.0f});
  ns_ui::pin_in_parent(*ns_popup::build_button(*root, "btn_max"), ns_ui::at::RIGHT, {0.0f, 0.0f}, {100.0f, 40.0f});
  // The component comes last, after the input and the button its awake looks up by name.
  root->add_component<make_count>();
  return root;
}

engine::game_object* build_ingredient(engine::game_object& in_parent) {
  engine::game_object* root = ns_ui::add_part(in_parent, "ingredient");
  engine::game_object* list = ns_ui::add_part(*root, "list");
  ns_ui::stretch_over_parent(*list);
  list->add_component<ns_ui::grid_place>()->set_grid(INGREDIENT_COLUMNS, INGREDIENT_CELL, INGREDIENT_GAP);
  root->add_component<ingredient>();
  return root;
}

engine::game_object* build_reward(engine::game_object& in_parent) {
  using namespace ns_ui::at;
  engine::game_object* root = ns_ui::add_part(in_parent, "reward");
  // The picture at the top left, what it makes beside it, the time and the take button below.
  engine::game_object* pic = ns_ui::add_pinned(*root, "pic_obj_transform", TOP_LEFT, {0.0f, 0.0f}, REWARD_PIC_SIZE);
  ns_ui::make_cell(*pic->add_component<engine::image>())->set_raycast_target(true);
  pic->add_component<engine::button>();
  // The 90 kept free below hold the take button, 40 high, and the time line, which starts at 50
  // and is 30 high; that leaves 10 as a gap.
  const engine::vec2 desc_size{STAT_ROW_SIZE.x, REWARD_SIZE.y - 90.0f};
  engine::game_object* normal = ns_ui::add_pinned(*root, "reward_normal", TOP_RIGHT, {0.0f, 0.0f}, desc_size);
  ns_ui::stretch_over_parent(*ns_popup::build_text(*normal, "txt_desc"));
  normal->add_component<reward_normal>();
  // Takes the same place as reward_normal: reset hides both, and set_info shows the one that fits
  // the reward.
  engine::game_object* equipment = ns_ui::add_pinned(*root, "reward_equipment", TOP_RIGHT, {0.0f, 0.0f}, desc_size);
  engine::game_object* stats = ns_ui::add_part(*equipment, "stat_transform");
  ns_ui::stretch_over_parent(*stats);
  stats->add_component<ns_ui::grid_place>()->set_grid(1, STAT_ROW_SIZE, 2.0f);
  equipment->add_component<reward_equipment>();
  ns_ui::pin_in_parent(*ns_popup::build_text(*root, "txt_time"), BOTTOM_LEFT, {0.0f, 50.0f}, {REWARD_SIZE.x, 30.0f});
  // Shares its place with the time. The time shows while makes and time are left, this text once
  // the job is ended.
  ns_ui::pin_in_parent(*ns_popup::build_text(*root, "txt_end"), BOTTOM_LEFT, {0.0f, 50.0f}, {REWARD_SIZE.x, 30.0f});
  engine::game_object* take = ns_popup::build_button(*root, "btn_take");
  ns_ui::pin_in_parent(*take, BOTTOM, {0.0f, 0.0f}, {160.0f, 40.0f});
  ns_ui::make_decoration(*root->find_child("txt_time"));
  ns_ui::make_decoration(*root->find_child("txt_end"));
  // Added once the whole tree stands, since awake searches it by name.
  root->add_component<reward>();
  return root;
}

}  // namespace ns_obj_make
