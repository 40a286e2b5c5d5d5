/*
 * Runs the screen for one recipe, from opening it to taking what it makes. set_info stores the
 * recipe index and refresh redraws everything from the recipe table and the job store, so the
 * screen keeps no copy of either. A take goes from the click through an optional grade warning and
 * a confirm to obj_make_mgr, and is_waiting_ then blocks further clicks until the success event
 * arrives. Narrower events redraw less than refresh does, because a full refresh also sets the
 * make count back to 1 on recipes that show the selector. The builder at the end lays out the
 * parts that init looks up by name.
 */
#include "items/obj_make_manage.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/lang_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/time_mgr.h"
#include "frame/util_mgr.h"
#include "goods/reward_util_str.h"
#include "goods/text_fill.h"
#include "items/equipment_enum.h"
#include "items/equipment_info_mgr.h"
#include "items/obj_make_info.h"
#include "items/obj_make_info_mgr.h"
#include "items/obj_make_links.h"
#include "items/obj_make_mgr.h"
#include "ui/grid_place.h"
#include "ui/popup_links.h"
#include "ui/popup_place.h"
#include "ui/popup_mgr.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/tutorial_mgr.h"
#include "ui/ui_place.h"

namespace ns_obj_make {

namespace {

using tuto = ns_tutorial::tutorial_enum;
using grade = ns_equipment::equipment_enum::grade;
constexpr float TUTO_POINT_OFFSET = 10.0f;

const std::string& text(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }
std::string num(int64_t in_value) { return util_mgr::instance().str_num(in_value); }
obj_make_mgr& facade() { return obj_make_mgr::instance(); }

}  // namespace

// The hook in the shared instance is empty until someone assigns it, so callers test it before the
// call.
obj_make_links& obj_make_links::instance() {
  static obj_make_links links;
  return links;
}

void obj_make_manage::init() {
  txt_title_ = ns_popup::find_widget<engine::text>(owner(), "txt_title", TAG);
  txt_help_ = ns_popup::find_widget<engine::text>(owner(), "txt_help", TAG);
  txt_count_ = ns_popup::find_widget<engine::text>(owner(), "txt_count", TAG);
  // Kept as an object rather than a button, since the tutorial points at it.
  btn_close_ = owner()->find_child("btn_close");
  reward_ = ns_popup::find_widget<reward>(owner(), "reward", TAG);
  ingredient_ = ns_popup::find_widget<ingredient>(owner(), "ingredient", TAG);
  make_count_ = ns_popup::find_widget<make_count>(owner(), "make_count", TAG);
  if (auto* btn = ns_popup::find_widget<engine::button>(owner(), "btn_close", TAG))
    btn->add_on_click([this] { onCloseClick(); });
  if (auto* btn = ns_popup::find_widget<engine::button>(owner(), "reward/btn_take", TAG))
    btn->add_on_click([this] { onTakeClick(); });
  if (make_count* selector = make_count_.get()) count_sub_ = selector->event_refresh.connect(this, &obj_make_manage::onMakeCountRefresh);
  // The confirms may outlive this popup: their handlers reach it through a ref.
  const engine::ref<engine::component> self = this;
  take_sub_ = take_ok_.connect([self](const obj_list& in_list) {
    // The ref holds the base component type, hence the cast. When the popup is gone the result is
    // null and the confirmation is dropped.
    if (auto* screen = dynamic_cast<obj_make_manage*>(self.get())) screen->onTakeConfirm(in_list);
  });
  grade_sub_ = grade_ok_.connect([self](const obj_list& in_list) {
    if (auto* screen = dynamic_cast<obj_make_manage*>(self.get())) screen->onGradeConfirm(in_list);
  });
}

bool obj_make_manage::add_event() {
  // When the base refuses, no listener is added.
  if (!popup::add_event()) return false;
  obj_make_mgr& mgr = facade();
  listen(mgr.event_refresh, this, &obj_make_manage::onRefresh);
  listen(mgr.event_reward_take_succ, this, &obj_make_manage::onRewardTakeSucc);
  listen(mgr.event_cooltime_refresh, this, &obj_make_manage::onCooltimeRefresh);
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &obj_make_manage::onTutoStateChange);
  listen(game_event_mgr::instance().event_goods_refresh, this, &obj_make_manage::onGoodsRefresh);
  return true;
}

bool obj_make_manage::remove_event() { return popup::remove_event(); }

int32_t obj_make_manage::obj_make_count() const {
  const make_count* selector = make_count_.get();
  return selector ? selector->count() : -1;
}

bool obj_make_manage::set_info(const obj_list& in_obj_list) {
  // TYPE0 is the fallback handed to the conversion of the first parameter.
  index_ = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, obj_make_enum::TYPE0);
  if (!refresh()) return false;
  // The tutorial moves on only once the recipe was found and drawn.
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tuto::OBJ_MAKE_2});
  return true;
}

bool obj_make_manage::refresh() {
  const auto recipe = facade().get_data(index_);
  if (index_ == -1 || !recipe) return false;
  // The selector comes first: its set_info may put the count back to 1, and refresh_parts below
  // reads that count for the amounts and the slots.
  if (make_count* selector = make_count_.get()) selector->set_info(recipe.get());
  ns_popup::set_text_if(txt_title_.get(), ns_goods::filled_text(text("OBJ_MAKE_TITLE"),
                                                                ns_reward::util_str().str_reward(recipe->reward(), false)));
  refresh_parts();
  refresh_count_text();
  refresh_help_text();
  facade().set_new_false(obj_make_info_mgr::instance().get_item(index_).get());
  return true;
}

// Redraws what depends on the make count and leaves the selector alone, so a count just typed
// survives.
void obj_make_manage::refresh_parts() {
  const auto recipe = facade().get_data(index_);
  const auto job = obj_make_info_mgr::instance().get_item(index_);
  const int32_t count = obj_make_count();
  // The job may be null here, for a recipe the player does not hold.
  if (reward* panel = reward_.get()) panel->set_info(recipe.get(), job.get(), count);
  if (const auto& conditions = obj_make_links::instance().condition_set_info)
    conditions(owner()->find_child("condition"), recipe.get(), job.get(), count);
  if (ingredient* row = ingredient_.get()) row->set_info(recipe.get(), job.get(), count);
}

void obj_make_manage::refresh_count_text() {
  const auto recipe = facade().get_data(index_);
  const auto job = obj_make_info_mgr::instance().get_item(index_);
  const int32_t count = job ? job->count() : 0;
  // The job's own maximum wins, then the recipe's. With neither, -1 leads to the text for
  // unlimited makes below.
  const int32_t count_max = job ? job->count_max() : (recipe ? recipe->count_max() : -1);
  std::string out;
  if (count_max < 1) {
    out = ns_goods::filled_text(text("OBJ_MAKE_COUNT_INFINITY"), num(count));
  } else if (count_max == 1) {
    out = text("OBJ_MAKE_COUNT_1");
  } else {
    // Assigning copies the language text, so filling the places changes this copy and not the
    // shared table. With 2 makes done of 3, {0} becomes 2 and {1} becomes 3.
    out = text("OBJ_MAKE_COUNT");
    ns_goods::fill_text(out, "{0}", num(count));
    ns_goods::fill_text(out, "{1}", num(count_max));
  }
  ns_popup::set_text_if(txt_count_.get(), out);
}

// Picks the lines by the job's state. Without a job it is the general help alone. An ended count
// and an ended period add a line each, so both can stand together. An open job gets its remaining
// time, unless it has no limit, followed by the general help.
void obj_make_manage::refresh_help_text() {
  const auto job = obj_make_info_mgr::instance().get_item(index_);
  std::string out;
  if (!job) {
    out = text("OBJ_MAKE_HELP");
  } else {
    if (job->is_count_end()) out += "* " + text("OBJ_MAKE_COUNT_END") + "\n";
    if (job->is_period_end()) {
      out += "* " + text("OBJ_MAKE_PERIOD_END") + "\n";
    } else if (!job->is_count_end()) {
      if (!job->is_period_infinity())
        out += ns_goods::filled_text(text("OBJ_MAKE_PERIOD_HELP"),
                                     util_mgr::instance().str_color(ns_time::time_mgr::instance().time_to_str_num2(job->remain_sec()),
                                                                    COLOR_TIME)) +
               "\n";
      out += text("OBJ_MAKE_HELP") + "\n";
    }
    // The lines above close with a newline, and the last one is dropped here.
    if (!out.empty()) out.pop_back();
  }
  ns_popup::set_text_if(txt_help_.get(), out);
}

// Looks the slotted items up in the player's equipment, and one of grade A or SET is enough. A
// slot whose item is no longer found there is passed over.
bool obj_make_manage::has_grade_warning() const {
  const auto job = obj_make_info_mgr::instance().get_item(index_);
  if (!job) return false;
  const auto& items = ns_equipment::equipment_info_mgr_my::instance();
  for (int32_t slot_index : job->ingredient_index_list()) {
    const auto entry = job->get_ingredient_item(slot_index);
    const auto item = entry ? items.get_info_using_inventory_index(entry->inventory_index()) : nullptr;
    if (item && (item->grade() == grade::A || item->grade() == grade::SET)) return true;
  }
  return false;
}

void obj_make_manage::onTakeClick() {
  if (is_blocked()) return;
  ns_popup::links::play_click_sound();
  const auto job = obj_make_info_mgr::instance().get_item(index_);
  // check_end shows its own notice when the count or the period has run out, so the click just
  // stops here.
  if (!job || facade().check_end(job.get())) return;
  if (has_grade_warning()) {
    // The warning comes before the take confirm and does not replace it: accepting it leads
    // through onGradeConfirm to the second popup.
    ns_popup::popup_mgr::instance().show_common_confirm_popup(text("OBJ_MAKE"), text("OBJ_MAKE_GRADE_WARNING"),
                                                              grade_ok_, nullptr, {}, nullptr, text("CONFIRM"), true);
    return;
  }
  show_take_confirm();
}

void obj_make_manage::onGradeConfirm(const obj_list&) { show_take_confirm(); }

void obj_make_manage::show_take_confirm() {
  const auto job = obj_make_info_mgr::instance().get_item(index_);
  const auto recipe = job ? job->obj_make_data_row() : nullptr;
  const ns_reward::reward_data* made = recipe ? recipe->reward() : nullptr;
  if (!made) return;
  const std::string reward_text = ns_reward::util_str().str_reward(
      made->type(), made->index(), made->value() * static_cast<int64_t>(obj_make_count()), false, true);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(text("OBJ_MAKE"),
                                                            text("OBJ_MAKE_TAKE_CONFIRM") + "\n\n" + reward_text,
                                                            take_ok_, nullptr, {}, nullptr, text("TAKE"), true);
}

void obj_make_manage::onTakeConfirm(const obj_list&) {
  // Checked again, as the state may have changed while the confirm was open. The recipe index and
  // the count are also read anew here.
  if (is_blocked()) return;
  // Only a take that was sent sets the flag; after a refusal the buttons keep working.
  if (facade().take(index_, obj_make_count()) == 1) is_waiting_ = true;
}

void obj_make_manage::onRewardTakeSucc(int32_t in_index) {
  if (in_index != index_) return;
  const auto job = obj_make_info_mgr::instance().get_item(index_);
  // Stays open while makes are left: at 2 of 3, or with a negative maximum, the buttons are freed
  // and the screen is redrawn. At 3 of 3, or without the job, it closes with the flag still set,
  // so no click gets through meanwhile.
  if (job && (job->count_max() < 0 || job->count() < job->count_max())) {
    is_waiting_ = false;
    refresh();
    return;
  }
  hide(true);
}

void obj_make_manage::onRefresh(int32_t in_index) {
  // -1 means every recipe.
  if (in_index == -1 || in_index == index_) refresh();
}

// A full refresh here would set the count the player just chose back to 1.
void obj_make_manage::onMakeCountRefresh(int32_t) { refresh_parts(); }

void obj_make_manage::onCooltimeRefresh(int32_t in_index) {
  if (in_index != -1 && in_index != index_) return;
  const auto job = obj_make_info_mgr::instance().get_item(index_);
  if (!job) return;
  // Only the two texts that show the time are redrawn on a tick. Going through refresh would reset
  // the count and rebuild the slots every second.
  refresh_help_text();
  if (reward* panel = reward_.get()) panel->set_time(job.get());
}

void obj_make_manage::onTutoStateChange(tuto::state::value in_state, const std::any&) {
  if (in_state != tuto::state::FIND_OBJ_MAKE_MANAGE_CLOSE_BTN || !owner()->active_in_hierarchy()) return;
  ns_tutorial::tutorial_mgr& tutorial = ns_tutorial::tutorial_mgr::instance();
  // If the tutorial cannot move on to the close button, it is ended rather than left waiting.
  if (!tutorial.next_step_using_obj(btn_close_.get(), TUTO_POINT_OFFSET)) tutorial.end(false);
}

void obj_make_manage::onCloseClick() {
  // Closing is held back too while a take awaits its answer.
  if (is_blocked()) return;
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tuto::OBJ_MAKE_2});
  popup::onCloseClick();
}

// The title over two columns: the reward panel and the count at the left,
// the conditions, the ingredient slots and the count selector at the right;
// the help text along the bottom.
void build_obj_make_manage(engine::game_object& in_root) {
  constexpr float PAD = 20.0f;
  constexpr float RIGHT_X = PAD + REWARD_SIZE.x + PAD;
  constexpr float RIGHT_WIDTH = ns_popup::PANEL_SIZE.x - RIGHT_X - PAD;
  constexpr float BODY_TOP = 70.0f;
  ns_popup::build_popup_root(in_root);
  ns_popup::place_on_panel(*ns_popup::build_text(in_root, "txt_title"), PAD, PAD, {600.0f, 40.0f});
  ns_popup::build_close_button(in_root);
  // refresh_parts finds this object by its name and hands it to the condition hook as the anchor.
  engine::game_object* condition = ns_ui::add_part(in_root, "condition");
  ns_popup::place_on_panel(*condition, RIGHT_X, BODY_TOP, {RIGHT_WIDTH, 90.0f});
  engine::game_object* rows = ns_ui::add_part(*condition, "list");
  ns_ui::stretch_over_parent(*rows);
  rows->add_component<ns_ui::grid_place>()->set_grid(1, {RIGHT_WIDTH, 26.0f}, 2.0f);
  ns_popup::place_on_panel(*build_reward(in_root), PAD, BODY_TOP, REWARD_SIZE);
  ns_popup::place_on_panel(*build_ingredient(in_root), RIGHT_X, BODY_TOP + 100.0f, {RIGHT_WIDTH, 80.0f});
  ns_popup::place_on_panel(*build_make_count(in_root), RIGHT_X, BODY_TOP + 190.0f, {RIGHT_WIDTH, 40.0f});
  ns_popup::place_on_panel(*ns_popup::build_text(in_root, "txt_count"), PAD, BODY_TOP + REWARD_SIZE.y + 10.0f,
                           {REWARD_SIZE.x, 30.0f});
  ns_popup::place_on_panel(*ns_popup::build_text(in_root, "txt_help"), PAD, BODY_TOP + REWARD_SIZE.y + 50.0f,
                           {ns_popup::PANEL_SIZE.x - 2.0f * PAD, 90.0f});
  // The result of find_child is dereferenced unchecked, so each name here must match a text built
  // above.
  for (const char* name : {"txt_title", "txt_count", "txt_help"}) ns_ui::make_decoration(*in_root.find_child(name));
  // The component is added last, so the children exist when init looks them up.
  in_root.add_component<obj_make_manage>();
}

}  // namespace ns_obj_make
