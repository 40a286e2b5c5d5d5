/*
 * Turns a press of the escape key into at most one taken action. update passes a fresh press to
 * check_cancel, which lets check_before_stack settle it first and then pops entries for act_on
 * until one is taken. The screens are reached through the std::function fields of input_links,
 * each tested before it is called, and through dispatch calls on the two managers; their bool
 * results decide whether the search goes on.
 */
#include "ui/esc_input_checker.h"

#include <algorithm>
#include <array>

#include "engine/game_object.h"
#include "engine/input.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "ui/popup_enum.h"
#include "ui/ui_input_links.h"

namespace ns_input_checker {
namespace {

using popup_index = ns_popup::popup_enum::index;

// While one of these shows, the connection is being sorted out: the key does nothing.
constexpr std::array<popup_index, 4> BLOCKING_POPUPS = {popup_index::DISCONNECT, popup_index::SERVER_EXCEPTION,
                                                        popup_index::RELOGIN, popup_index::UPDATE};

esc_input_checker* g_instance = nullptr;

// With the link unset every popup counts as hidden, so nothing blocks the key.
bool popup_shows(popup_index in_index) {
  const auto& f = ns_ui::input_links::instance().is_popup_show;
  return f && f(static_cast<int>(in_index));
}

bool call(const std::function<bool()>& in_fn) { return in_fn && in_fn(); }

}  // namespace

esc_input_checker* esc_input_checker::instance() { return g_instance; }

// A second instance takes its whole object down and returns before it can replace g_instance or be
// kept across loads.
void esc_input_checker::awake() {
  if (g_instance && g_instance != this) {
    engine::destroy(owner());
    return;
  }
  g_instance = this;
  owner()->keep_across_loads();
  items_.clear();
}

// A duplicate also ends here, so the comparison keeps it from clearing the pointer to the
// surviving instance.
void esc_input_checker::on_destroy() {
  if (g_instance == this) g_instance = nullptr;
}

void esc_input_checker::update() {
  if (battle_mgr::instance().is_sleep_mode()) return;
  if (engine::input::key_down(engine::key_code::escape)) check_cancel();
}

// Removing first keeps entries unique, which is why remove_item may stop at its first match.
bool esc_input_checker::add_item(esc_input_enum::type in_type, int in_sub_index) {
  remove_item(in_type, in_sub_index);
  items_.emplace_back(in_type, in_sub_index);
  return true;
}

bool esc_input_checker::remove_item(esc_input_enum::type in_type, int in_sub_index) {
  const auto it = std::find(items_.begin(), items_.end(), esc_input_data(in_type, in_sub_index));
  if (it == items_.end()) return false;
  items_.erase(it);
  return true;
}

std::optional<esc_input_data> esc_input_checker::pop_item() {
  if (items_.empty()) return std::nullopt;
  esc_input_data top = items_.back();
  items_.pop_back();
  return top;
}

bool esc_input_checker::reset() {
  items_.clear();
  return true;
}

// out_handled is written only when this returns true. A blocking popup returns true with
// out_handled false, which ends the press without trying the stack or the back button event.
bool esc_input_checker::check_before_stack(bool& out_handled) const {
  const auto& links = ns_ui::input_links::instance();
  if (std::any_of(BLOCKING_POPUPS.begin(), BLOCKING_POPUPS.end(), [](popup_index p) { return popup_shows(p); })) {
    out_handled = false;
    return true;
  }
  if ((call(links.is_current_scene_story) || popup_shows(popup_index::STORY_VIEWER)) &&
      game_event_mgr::instance().dispatch_skip_confirm()) {
    out_handled = true;
    return true;
  }
  if (ns_ui::is_tutorial_playing() && call(links.tutorial_skip_confirm)) {
    out_handled = true;
    return true;
  }
  return false;
}

// A false result means the entry found no taker; check_cancel has already popped it and moves on.
bool esc_input_checker::act_on(const esc_input_data& in_item) const {
  const auto& links = ns_ui::input_links::instance();
  switch (in_item.type()) {
    case esc_input_enum::POPUP:
      return links.is_popup_hide_using_back_btn && links.is_popup_hide_using_back_btn(in_item.sub_index()) &&
             links.hide_popup && links.hide_popup(in_item.sub_index(), true);
    case esc_input_enum::PARTY_SELECT:
      return call(links.dispatch_party_equip_cancel);
    case esc_input_enum::AUTO_SELECT:
      return battle_mgr::instance().dispatch_auto_select_sub_hide();
    case esc_input_enum::STAT_SHOW:
      return game_event_mgr::instance().dispatch_stat_hide();
  }
  return false;
}

bool esc_input_checker::check_cancel() {
  // Each dropped stale entry runs the whole order again on the shorter stack.
  for (;;) {
    bool handled = false;
    if (check_before_stack(handled)) return handled;
    if (popup_shows(popup_index::NICKNAME_MAKE)) break;
    // Each pass removes one entry, so the loop ends after at most one pass more than the stack
    // holds.
    const std::optional<esc_input_data> top = pop_item();
    if (!top) break;
    if (act_on(*top)) return true;
  }
  return game_event_mgr::instance().dispatch_touch_back_btn();
}

}  // namespace ns_input_checker
