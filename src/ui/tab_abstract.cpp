/*
 * Runs a tab's look from its button: switching the button's interactable flag also switches the
 * selected mark and the label colour. init finds the parts once, and the other methods do nothing
 * or return a neutral value while a part is absent. tab_alarm adds a count that refresh reads from
 * get_count and passes to the dot.
 */
#include "ui/tab_abstract.h"

#include "engine/game_object.h"
#include "engine/ui_art_frame.h"
#include "ui/alarm_count.h"
#include "ui/ui_place.h"

namespace {

template <class T>
T* child_component(const engine::game_object* in_parent, std::string_view in_name) {
  engine::game_object* child = in_parent->find_child(in_name);
  return child ? child->get_component<T>() : nullptr;
}

}  // namespace

bool tab_abstract::init() {
  if (did_init_) return false;
  // Set before the lookups, so a tab that found no button isn't searched again.
  did_init_ = true;
  btn_ = get_component<engine::button>();
  // A label set beforehand is kept; the child is only a fallback.
  if (!txt_) txt_ = child_component<engine::text>(owner(), "txt");
  if (!img_check_) img_check_ = child_component<engine::image>(owner(), "img_check");
  // A tab whose template gives it no selected mark is framed while selected:
  // with both label colours white it would otherwise look the same either way.
  if (!img_check_ && btn_) {
    engine::game_object* mark = engine::create_object("img_check", owner());
    img_check_ = ns_ui::make_selection_frame(*mark->add_component<engine::image>());
    // The new mark has to match the button's present state, since set_interactable may not have
    // run yet.
    mark->set_active(!btn_->interactable());
  }
  // A button face in the art set's frame is a tab's: lit while chosen (when it takes no taps).
  if (auto* frame = get_component<engine::art_frame>())
    frame->set_picture(engine::frame_picture::TAB_OFF, engine::frame_picture::TAB_ON);
  return true;
}

bool tab_abstract::add_click_listener(std::function<void()> in_action) {
  // The button is found by init, so a listener added earlier is refused.
  if (!in_action || !btn_) return false;
  return btn_->add_on_click(std::move(in_action)) != 0;
}

void tab_abstract::set_interactable(bool in_is_interactable) {
  if (!btn_) return;
  btn_->set_interactable(in_is_interactable);
  if (img_check_) img_check_->owner()->set_active(!in_is_interactable);
  set_text_color(in_is_interactable ? txt_color_normal_ : txt_color_select_);
}

bool tab_abstract::interactable() const { return btn_ ? btn_->interactable() : false; }

void tab_abstract::set_text_color(const engine::color& in_color) {
  if (txt_) txt_->set_color(in_color);
}

std::string tab_abstract::text() const { return txt_ ? txt_->get_text() : std::string(); }

void tab_abstract::set_text(std::string_view in_str) {
  if (txt_) txt_->set_text(in_str);
}

// --- tab_alarm ------------------------------------------------------------------

void tab_alarm::set_alarm(alarm_count* in_alarm) { alarm_ = in_alarm; }

bool tab_alarm::init() { return tab_abstract::init(); }

bool tab_alarm::refresh() {
  set_alarm_count(get_count());
  refresh_alarm_visible();
  return true;
}

bool tab_alarm::set_alarm_count(int in_count) {
  // Stored before the dot is checked, so count() is right without a dot and refresh_alarm_visible
  // can use it once one is set.
  count_ = in_count;
  if (!alarm_) return false;
  return alarm_->set_count(in_count);
}

bool tab_alarm::refresh_alarm_visible() {
  if (!alarm_) return false;
  alarm_->owner()->set_active(count_ > 0);
  return true;
}
