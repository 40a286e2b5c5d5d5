/*
 * Shows the chosen auto type and lets the player pick another from a drop-down. The type itself
 * lives in the battle manager; the selector only displays it and follows the manager's events. A
 * tap on an entry stores the type there and dispatches a hide event, which the selector answers by
 * closing the list and its help button together. While open, the list holds a back-key entry,
 * which show adds and hide removes.
 */
#include "world_map/stage_select_auto.h"

#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "ui/esc_input_checker.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/tutorial_mgr.h"
#include "ui/ui_place.h"

namespace map::stage_select::stage::mid {
namespace {

using esc = ns_input_checker::esc_input_enum;

// Callers reach this only after the shown state really changed, which keeps additions and removals
// in pairs.
void set_esc_entry(bool in_is_on) {
  ns_input_checker::esc_input_checker* checker = ns_input_checker::esc_input_checker::instance();
  if (!checker) return;
  if (in_is_on) {
    checker->add_item(esc::AUTO_SELECT, -1);
  } else {
    checker->remove_item(esc::AUTO_SELECT, -1);
  }
}

// An entry: a face in the buttons' colour over its whole row, its caption
// within it, so each entry takes the taps on its own row.
void build_item(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>();
  ns_popup::build_button_face(in_root);
  in_root.add_component<engine::button>();
  engine::game_object* caption = ns_popup::build_text(in_root, "txt");
  ns_ui::stretch_over_parent(*caption);
  ns_ui::make_decoration(*caption);
  // A choice of two parts ("Next level" and its kind) shrinks to keep to its row.
  caption->get_component<engine::text>()->set_best_fit(true);
  // Added last, when the face, the button and the caption it works with are in place.
  in_root.add_component<auto_select_sub_item>();
}

}  // namespace

// --- an entry ---

bool auto_select_sub_item::set_info(game_enum::auto_type in_type) {
  show_value(in_type, game_info_mgr::instance().str_auto_type(in_type, true));
  return true;
}

// --- the drop-down ---

void auto_select_sub::awake() {
  // The lookup serves as a check that contents exists; what is kept is the object, as the parent
  // of the entries. Without it make_items returns false and the list stays empty.
  if (ns_popup::find_widget<engine::rect_transform>(owner(), "contents", TAG))
    contents_transform_ = owner()->find_child("contents");
  make_items();
  add_event();
  // From here on hide() takes effect. The list is then switched off directly and not through
  // hide(), since it has no back-key entry to give back yet.
  did_awake_ = true;
  owner()->set_active(false);
}

bool auto_select_sub::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(game_event_mgr::instance().event_click_bg_click, this, &auto_select_sub::onClickBgClick);
  return true;
}

void auto_select_sub::onClickBgClick() {
  if (is_visible()) hide();
}

bool auto_select_sub::make_items() {
  // Clearing first lets the list be rebuilt without doubling its entries.
  dispose_items();
  engine::game_object* parent = contents_transform_.get();
  if (!parent) return false;
  // Steps through the enum by number, so the types from NEXT_NONE to NEXT_STAGE_BRANCH_MOVE have
  // to stay consecutive. str_help walks the same range.
  for (int type = game_enum::NEXT_NONE; type <= game_enum::NEXT_STAGE_BRANCH_MOVE; ++type)
    entries_.add(PATH_ITEM, parent, static_cast<game_enum::auto_type>(type), this, &auto_select_sub::set_auto_type);
  return true;
}

void auto_select_sub::dispose_items() { entries_.clear(); }

bool auto_select_sub::set_auto_type(game_enum::auto_type in_type) {
  battle_mgr& battles = battle_mgr::instance();
  battles.set_auto_type(in_type);
  // The list does not close itself here: the selector listens for this event and hides the help
  // button along with the list.
  battles.dispatch_auto_select_sub_hide();
  return true;
}

bool auto_select_sub::show() {
  // Ending here when the list is already open prevents a second back-key entry.
  if (!map::drop_down::set_shown(*owner(), true)) return false;
  set_esc_entry(true);
  return true;
}

bool auto_select_sub::hide() {
  // The selector hides its list as it wakes, before the list did: hidden
  // then, the list would wake at the first tap that shows it and hide again.
  if (!did_awake_) return false;
  if (!map::drop_down::set_shown(*owner(), false)) return false;
  set_esc_entry(false);
  return true;
}

void auto_select_sub::on_disable() {
  // active_self() is still true when a parent was switched off, and then the list has to be closed
  // properly. When hide() itself caused the disabling it is already false, so hide() does not run
  // again.
  if (owner()->active_self()) hide();
}

void auto_select_sub::dispose() {
  ComponentCustomCallback::dispose();
  dispose_items();
}

// --- the selector ---

void auto_select::awake() {
  sub_ = ns_popup::find_widget<auto_select_sub>(owner(), "sub", TAG);
  img_check_ = ns_popup::find_widget<engine::image>(owner(), "img_check", TAG);
  txt_ = ns_popup::find_widget<engine::text>(owner(), "txt", TAG);
  btn_help_ = owner()->find_child("btn_help");
  if (auto* btn = get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
  if (auto* help = btn_help_ ? btn_help_->get_component<engine::button>() : nullptr)
    help->add_on_click([this] { onHelpClick(); });
  // Only the visibility changes during a tutorial. The listeners and the caption are still set up
  // below, so onAutoSelectVisible can bring the selector back ready for use.
  if (ns_tutorial::tutorial_mgr::instance().is_playing({ns_tutorial::tutorial_enum::NONE})) owner()->set_active(false);
  add_event();
  reset();
}

bool auto_select::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  battle_mgr& battles = battle_mgr::instance();
  listen(battles.event_auto_type_refresh, this, &auto_select::set_type);
  listen(battles.event_auto_select_sub_hide, this, &auto_select::sub_hide);
  listen(battles.event_auto_select_visible, this, &auto_select::onAutoSelectVisible);
  return true;
}

// Returns true even when the list was already closed, since sub_hide's result is ignored.
bool auto_select::reset() {
  refresh_type();
  sub_hide();
  return true;
}

bool auto_select::refresh_type() { return set_type(battle_mgr::instance().auto_type()); }

// Also the listener for the manager's type refresh. It changes the caption only and never writes
// the type back, so it cannot set off another change.
bool auto_select::set_type(game_enum::auto_type in_type) {
  return ns_popup::set_text_if(txt_.get(), game_info_mgr::instance().str_auto_type(in_type, true));
}

void auto_select::onClick() {
  ns_popup::links::play_click_sound();
  toggle_sub();
}

// Returns whether the list changed its state, and false when there is no list.
bool auto_select::toggle_sub() {
  auto_select_sub* sub = sub_.get();
  if (!sub) return false;
  return sub->is_visible() ? sub_hide() : sub_show();
}

bool auto_select::sub_show() {
  auto_select_sub* sub = sub_.get();
  // The help button appears only once the list has really opened, so the two stay in step.
  if (!sub || !sub->show()) return false;
  if (engine::game_object* help = btn_help_.get()) help->set_active(true);
  return true;
}

bool auto_select::sub_hide() {
  auto_select_sub* sub = sub_.get();
  // Hidden before the list is looked at, so the help button goes away even when the list is
  // missing, already closed or not yet awake, the cases where this returns false.
  if (engine::game_object* help = btn_help_.get()) help->set_active(false);
  return sub && sub->hide();
}

void auto_select::onAutoSelectVisible(bool in_is_visible) {
  // Runs for both values, so the selector comes back with its list closed.
  sub_hide();
  owner()->set_active(in_is_visible);
}

// Types without a help text are skipped. For two types A and B with helps x and y the loop builds
// "- A :\nx\n\n- B :\ny\n\n", and the last two line breaks are then cut off.
std::string auto_select::str_help() {
  const game_info_mgr& info = game_info_mgr::instance();
  std::string out;
  for (int type = game_enum::NEXT_NONE; type <= game_enum::NEXT_STAGE_BRANCH_MOVE; ++type) {
    const auto t = static_cast<game_enum::auto_type>(type);
    const std::string help = info.str_auto_type_help(t);
    if (!help.empty()) out += "- " + info.str_auto_type(t, false) + " :\n" + help + "\n\n";
  }
  // With no help at all the text is empty, and the unsigned size() - 2 would wrap to a huge length
  // without this check.
  if (out.size() >= 2) out.resize(out.size() - 2);
  return out;
}

void auto_select::onHelpClick() {
  ns_popup::popup_mgr::instance().show_common_big_popup(lang_mgr::instance().get_text("AUTO_SELECT"), str_help());
  ns_popup::links::play_click_sound();
}

int register_auto_select_templates() {
  return engine::register_template(auto_select_sub::PATH_ITEM, build_item);
}

}  // namespace map::stage_select::stage::mid
