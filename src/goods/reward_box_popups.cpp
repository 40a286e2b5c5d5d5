/*
 * Fills the reward box popups and the box inventory's cell, and turns clicks into requests to open
 * a box. A popup's init finds or wires its widgets; set_info then reads the parameter list, looks
 * up the table row and writes the texts, returning false when the parameters cannot be used. The
 * held box popup keeps a shared box record and recomputes its two buttons from it on refresh
 * events. A finished wait is collected through the connection manager, while keys go through the
 * box manager, normally after a confirm. The popups also move the reward box tutorial along as
 * they are filled and used.
 */
#include "goods/reward_box_popups.h"

#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/time_mgr.h"
#include "frame/util_mgr.h"
#include "goods/overview_util_str.h"
#include "goods/popup_params.h"
#include "goods/reward_box_connect_mgr.h"
#include "goods/reward_box_data.h"
#include "goods/reward_box_info_mgr.h"
#include "goods/reward_box_key_info_mgr.h"
#include "goods/reward_box_key_mgr.h"
#include "goods/reward_box_mgr.h"
#include "goods/reward_util_str.h"
#include "goods/text_fill.h"
#include "goods/util_overview.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"
#include "ui/tutorial_mgr.h"

namespace ns_reward_box {
namespace {

using r = ns_reward::reward_enum;
using ns_tutorial::tutorial_enum;

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

engine::text* find_text(const engine::component* in_c, const char* in_name) {
  return ns_popup::find_widget<engine::text>(in_c->owner(), in_name, "reward_box");
}

// Leaves the current picture in place when the child, its image or the sprite is missing, so a
// null sprite does not blank it.
void set_pic(const engine::component* in_c, engine::sprite_ptr in_pic) {
  engine::game_object* obj = in_c->owner()->find_child("img_pic");
  engine::image* img = obj ? obj->get_component<engine::image>() : nullptr;
  if (img && in_pic) img->set_sprite(std::move(in_pic));
}

void tutorial_next() { ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tutorial_enum::REWARD_BOX}); }

// Picture, "<name>" and prize list of a grade; the row shown, null without one.
std::shared_ptr<reward_box_data> show_row(const engine::component* in_c, int32_t in_grade, bool in_bracket) {
  // The row is fetched before a widget is touched: an unknown grade leaves the texts as they were,
  // and the null return lets the caller stop.
  auto row = reward_box_mgr::instance().get_data(in_grade);
  if (!row) return nullptr;
  set_pic(in_c, reward_box_mgr::instance().get_pic(in_grade));
  ns_popup::set_text_if(find_text(in_c, "txt_name"), in_bracket ? "<" + row->name() + ">" : row->name());
  // The prize list is optional; without that child the rest is still filled and the row still
  // returned.
  if (engine::game_object* list = in_c->owner()->find_child("txt_reward_list"))
    if (auto* txt = list->get_component<engine::text>()) txt->set_text(str_reward_list(*row));
  return row;
}

// Points the playing tutorial at a popup's control; ends the tutorial when that fails.
void point_tutorial_at(const engine::component* in_popup, const char* in_name) {
  // An inactive popup leaves before the lookup, so it neither takes the tutorial step nor reaches
  // the branch that ends the tutorial.
  if (!in_popup->owner()->active_in_hierarchy()) return;
  ns_tutorial::tutorial_mgr& tutorial = ns_tutorial::tutorial_mgr::instance();
  engine::game_object* target = in_popup->owner()->find_child(in_name);
  if (!target || !tutorial.next_step_using_obj(target, 0.0f)) tutorial.end(false);
}

// The prize types for which the result popup shows its use button.
bool is_free_pick(int32_t in_type) { return in_type == r::HERO_FREE || in_type == r::EQUIPMENT_FREE || in_type == r::CARD_FREE; }

}  // namespace

// Null entries are skipped, and a row without prizes gives an empty string. The last line also
// ends in a newline.
std::string str_reward_list(const reward_box_data& in_row) {
  std::string list;
  for (const auto& prize : in_row.reward_list())
    if (prize) list += "- " + ns_reward::util_str().str_reward(prize->type(), prize->index(), false) + "\n";
  return list;
}

std::string str_cooltime(int32_t in_sec) { return ns_time::time_mgr::instance().time_to_str_num(in_sec); }

// --- reward_box_overview -------------------------------------------------------------

bool reward_box_overview::set_info(const obj_list& in_obj_list) {
  int32_t grade = -1;
  if (!ns_reward::has_params(in_obj_list, 1) || !ns_reward::read_param(in_obj_list, 0, grade)) return false;
  // Besides looking up the row this writes the picture, the bracketed name and the prize list, so
  // only the description is left to build.
  const auto row = show_row(this, grade, true);
  if (!row) return false;
  reward_box_index_ = grade;
  std::string desc = text("REWARD_BOX_DESC1");
  // A wait of 60 adds a second line holding "60"; 0 or -1 adds nothing.
  if (row->cooltime() >= 1) desc += "\n" + ns_goods::filled_text(text("REWARD_BOX_DESC2"), std::to_string(row->cooltime()));
  // The key line is dropped both for index -1, which is never looked up, and for a key whose name
  // comes back empty.
  const std::string key = row->key_index() == -1 ? std::string()
                                                 : ns_reward_box_key::reward_box_key_mgr::instance().str_name(row->key_index());
  if (!key.empty()) desc += "\n" + ns_goods::filled_text(text("REWARD_BOX_DESC3"), key);
  ns_popup::set_text_if(find_text(this, "txt_desc"), desc);
  return true;
}

void reward_box_overview::init() { ns_popup::close_on_click(*this, TAG); }

// --- reward_box_overview_have --------------------------------------------------------

void reward_box_overview_have::init() {
  ns_popup::close_on_click(*this, TAG);
  // These three widgets are kept because refresh_cooltime writes them again on each matching
  // refresh event, long after init.
  txt_cooltime_ = find_text(this, "txt_cooltime");
  btn_open_ = ns_popup::find_widget<engine::button>(owner(), "btn_open", TAG);
  btn_direct_open_ = ns_popup::find_widget<::btn_type4>(owner(), "btn_direct_open", TAG);
  if (engine::button* open = btn_open_.get()) {
    // Both ways of opening start hidden; refresh_cooltime shows one of them once a box is known.
    open->owner()->set_active(false);
    open->add_on_click([this] { onOpenClick(); });
  }
  if (::btn_type4* direct = btn_direct_open_.get()) {
    direct->owner()->set_active(false);
    // The click comes from the plain button on the same object; the btn_type4 part is used for the
    // title and the key cost.
    if (auto* btn = direct->owner()->get_component<engine::button>()) btn->add_on_click([this] { onDirectOpenClick(); });
  }
  ns_popup::set_text_if(txt_cooltime_.get(), "");
  // The confirm may outlive this popup: the handler reaches it through a ref.
  const engine::ref<engine::component> self = this;
  confirm_sub_ = confirm_ok_.connect([self](const obj_list&) {
    if (auto* popup = dynamic_cast<reward_box_overview_have*>(self.get())) popup->open_using_key();
  });
}

bool reward_box_overview_have::add_event() {
  // Subscribes only after the base class has accepted the call, and passes its refusal on.
  if (!popup::add_event()) return false;
  listen(reward_box_mgr::instance().event_cooltime_refresh, this, &reward_box_overview_have::onCooltimeRefresh);
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &reward_box_overview_have::onTutorialState);
  return true;
}

void reward_box_overview_have::onTutorialState(tutorial_enum::state::value in_state, const std::any&) {
  if (in_state == tutorial_enum::state::FIND_REWARD_BOX_OPEN_BTN) point_tutorial_at(this, "btn_direct_open");
}

bool reward_box_overview_have::set_info(const obj_list& in_obj_list) {
  std::shared_ptr<reward_box_info> box;
  if (!ns_reward::has_params(in_obj_list, 1) || !ns_reward::read_param(in_obj_list, 0, box) || !box) return false;
  // The record is shared, not copied: a later change of its remaining time is seen by the next
  // refresh_cooltime.
  info_ = box;
  refresh();
  return true;
}

void reward_box_overview_have::refresh() {
  // Without a table row the countdown is left alone and the tutorial does not advance.
  if (!info_ || !show_row(this, info_->reward_box_index(), true)) return;
  refresh_cooltime();
  tutorial_next();
}

// Needs info_ to be set; both callers check it. With 5 seconds left the time and the key button
// show; at 0 the time hides and the open button replaces the key button; a box with no wait
// running shows the key button and no time.
void reward_box_overview_have::refresh_cooltime() {
  const int32_t remain = info_->remain_cooltime_sec();
  const bool counting = info_->use_cooltime();
  if (engine::text* txt = txt_cooltime_.get()) {
    txt->set_text(ns_goods::filled_text(text("REWARD_BOX_COOLTIME"), str_cooltime(remain)));
    txt->owner()->set_active(counting && remain > 0);
  }
  // A remaining time below 1 is not enough by itself: a box that uses no wait must still be opened
  // with keys.
  const bool complete = counting && remain < 1;
  if (engine::button* open = btn_open_.get()) open->owner()->set_active(complete);
  ::btn_type4* direct = btn_direct_open_.get();
  if (!direct) return;
  direct->owner()->set_active(!complete);
  // The key button is hidden now, so its title and cost need no update.
  if (complete) return;
  direct->set_text(text("OPEN"));
  if (const auto row = reward_box_mgr::instance().get_data(info_->reward_box_index()))
    direct->set_info(static_cast<::btn_type4::key_index>(row->key_index()), row->key_count());
}

void reward_box_overview_have::onCooltimeRefresh(int32_t in_slot) {
  // Slot -1 addresses every box; another number matters only when it is this box's own slot.
  if (info_ && (in_slot == -1 || in_slot == info_->inventory_index())) refresh_cooltime();
}

void reward_box_overview_have::onOpenClick() {
  // Checks the wait again at the click, with the same limit that makes the open button visible, so
  // no request goes out while a second or more remains.
  if (is_latched_ || did_click() || !info_ || !info_->use_cooltime() || info_->remain_cooltime_sec() >= 1) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // Latches only when the request returns 1, so a refused one leaves both buttons usable. Once
  // set, the latch blocks the key opening too.
  if (reward_box_connect_mgr::instance().receive(info_->inventory_index(), false) == 1) is_latched_ = true;
}

void reward_box_overview_have::onDirectOpenClick() {
  if (is_latched_ || did_click() || !info_) return;
  // The tutorial skips the confirm and spends the keys at once.
  if (ns_tutorial::tutorial_mgr::instance().is_playing({tutorial_enum::REWARD_BOX})) return open_using_key();
  const auto row = reward_box_mgr::instance().get_data(info_->reward_box_index());
  if (!row) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  std::string desc = text("REWARD_BOX_OPEN_CONFIRM");
  // The count goes in before the name: a number cannot bring in a "{0}", whereas a key name filled
  // first could carry a "{1}" that would then be replaced.
  ns_goods::fill_text(desc, "{1}", util_mgr::instance().str_num(row->key_count()));
  ns_goods::fill_text(desc, "{0}", ns_reward_box_key::reward_box_key_mgr::instance().str_name(row->key_index()));
  // Agreeing fires confirm_ok_, whose handler from init calls open_using_key.
  ns_popup::popup_mgr::instance().show_common_confirm_popup(text("REWARD_BOX"), desc, confirm_ok_, nullptr, {}, nullptr,
                                                            text("USE"), true);
}

void reward_box_overview_have::open_using_key() {
  // Checked again because the confirm is answered later, when the box may already have been
  // opened.
  if (is_latched_ || !info_) return;
  // Any result but 1 leaves the tutorial step and the latch untouched, so the player can try
  // again.
  if (reward_box_mgr::instance().open_using_key(info_.get()) != 1) return;
  tutorial_next();
  is_latched_ = true;
}

// --- reward_box_result ---------------------------------------------------------------

void reward_box_result::init() {
  if (auto* use = ns_popup::find_widget<engine::button>(owner(), "btn_use", TAG)) use->add_on_click([this] { onUseClick(); });
  if (auto* ok = ns_popup::find_widget<engine::button>(owner(), "btn_confirm", TAG)) ok->add_on_click([this] { onCloseClick(); });
}

bool reward_box_result::set_info(const obj_list& in_obj_list) {
  int32_t grade = -1;
  ns_reward::reward_data_ptr prize;
  // Both parameters are needed, and a null prize is refused before anything is drawn.
  if (!ns_reward::has_params(in_obj_list, 2) || !ns_reward::read_param(in_obj_list, 0, grade) ||
      !ns_reward::read_param(in_obj_list, 1, prize) || !prize)
    return false;
  if (!show_row(this, grade, false)) return false;
  reward_data_ = prize;
  ns_popup::set_text_if(find_text(this, "txt_reward"), ns_reward::util_str().str_reward(prize.get(), true));
  // Set both ways, so a popup shown again for an ordinary prize loses the button of an earlier
  // free pick.
  if (engine::game_object* use = owner()->find_child("btn_use")) use->set_active(is_free_pick(prize->type()));
  tutorial_next();
  return true;
}

bool reward_box_result::add_event() {
  if (!popup::add_event()) return false;
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &reward_box_result::onTutorialState);
  return true;
}

void reward_box_result::onTutorialState(tutorial_enum::state::value in_state, const std::any&) {
  if (in_state == tutorial_enum::state::FIND_REWARD_BOX_RESULT_CLOSE_BTN) point_tutorial_at(this, "btn_confirm");
}

void reward_box_result::onCloseClick() {
  if (did_click()) return;
  // The tutorial advances before the base handler closes the popup.
  tutorial_next();
  popup::onCloseClick();
}

void reward_box_result::onUseClick() {
  if (did_click() || !reward_data_) return;
  // The overview gets a plain pointer; reward_data_ owns the prize during the call.
  ns_reward::util_overview().show_overview(reward_data_.get(), true);
  ns_sound::sound_helper::instance().play_effect_btn_click();
  hide(true);
}

// --- slot ----------------------------------------------------------------------------

bool slot::set_info(int32_t in_grade) {
  // Grade -1 means no box and leaves the cell as it is.
  if (in_grade == -1) return false;
  set_pic(this, reward_box_mgr::instance().get_pic(in_grade));
  return true;
}

bool slot::set_info(const reward_box_info* in_box) {
  // The grade overload draws the picture and rejects -1, so the time is written only for a real
  // grade.
  if (!in_box || !set_info(in_box->reward_box_index())) return false;
  set_cooltime(in_box->use_cooltime(), in_box->remain_cooltime_sec());
  return true;
}

void slot::set_cooltime(bool in_use_cooltime, int32_t in_sec) {
  engine::game_object* obj = owner()->find_child("txt_cooltime");
  engine::text* txt = obj ? obj->get_component<engine::text>() : nullptr;
  if (!txt) return;
  txt->set_text(str_cooltime(in_sec));
  // The same rule as in the held box popup: the time shows only while a wait is running and at
  // least one second remains.
  obj->set_active(in_use_cooltime && in_sec > 0);
}

}  // namespace ns_reward_box

namespace ns_reward_box_key {

void reward_box_key_overview::init() { ns_popup::close_on_click(*this, TAG); }

bool reward_box_key_overview::set_info(const obj_list& in_obj_list) {
  int32_t grade = -1;
  if (!ns_reward::has_params(in_obj_list, 1) || !ns_reward::read_param(in_obj_list, 0, grade) || grade == -1)
    return false;
  const reward_box_key_mgr& keys = reward_box_key_mgr::instance();
  // An unknown key is refused before any widget changes.
  if (!keys.get_data(grade)) return false;
  // Reaches the helper in the other namespace's unnamed namespace, which works only within this
  // same source file.
  ns_reward_box::set_pic(this, keys.get_pic(grade));
  ns_popup::set_text_if(ns_popup::find_widget<engine::text>(owner(), "txt_name", TAG), "<" + keys.str_name(grade) + ">");
  // A temporary prize of one key, built so that the shared prize description can be used; it needs
  // to live only for the call below.
  const ns_reward::reward_data key(ns_reward::reward_enum::REWARD_BOX_KEY, grade, 1);
  ns_popup::set_text_if(ns_popup::find_widget<engine::text>(owner(), "txt_desc", TAG),
                        ns_reward::overview::util_str().str_reward_desc(&key));
  const int32_t held = reward_box_key_info_mgr::instance().get_count(static_cast<reward_box_key_enum::index>(grade));
  ns_popup::set_text_if(ns_popup::find_widget<engine::text>(owner(), "txt_count", TAG),
                        "\n" + ns_goods::filled_text(lang_mgr::instance().get_text("INGREDIENT_HAVE"),
                                                     util_mgr::instance().str_num(held)));
  return true;
}

}  // namespace ns_reward_box_key
