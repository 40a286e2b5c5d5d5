#pragma once
// ns_popup::popup: the base component of every popup. It gives each popup its
// 0.15 s alpha fade in and out, its closing rules (close button, a click on
// its own full-screen background, the back key) and its click guard.
//
// Life of one popup, driven by popup_mgr:
//   made from its template -> init, init_tween, add_event, reset (at wake)
//   -> set_info (may refuse: the object is then destroyed) -> show
//   -> ... -> hide -> hide_internal -> object destroyed -> dispose.
// Subclasses override init and set_info, close themselves with hide, and
// call the base operation from every other override.
#include "engine/ref.h"
#include "frame/component_custom_callback.h"
#include "frame/logic_enums.h"
#include "ui/popup_enum.h"
#include "ui/tween_alpha_ui_renderer.h"

namespace engine {
class game_object;
}
namespace ns_popup {

class popup : public ns_custom::callback::ComponentCustomCallback {
 public:
  using obj_list = logic::enums::obj_list;

  static constexpr float TWEEN_DURATION = 0.15f;

  // A click on the popup's own root object (its dark background) closes it.
  bool hide_when_click_dark_layer() const noexcept { return hide_when_click_dark_layer_; }
  void set_hide_when_click_dark_layer(bool in_value) noexcept { hide_when_click_dark_layer_ = in_value; }
  // The back key may close it; only then may it enter the back list.
  bool is_hide_using_back_btn() const noexcept { return is_hide_using_back_btn_; }
  void set_is_hide_using_back_btn(bool in_value) noexcept { is_hide_using_back_btn_ = in_value; }

  // The index it was shown as; NONE before the manager accepted it and after dispose.
  popup_enum::index type() const noexcept { return type_; }
  void set_type(popup_enum::index in_type) noexcept { type_ = in_type; }
  // The click guard: set from the start of show until the fade-in ends, and
  // from the start of hide on. Buttons do nothing while it is set.
  bool did_click() const noexcept { return did_click_; }

  // Base: nothing, false.
  virtual bool reset();
  // Base: marks the subscriptions (false when already marked). Subclasses
  // call it first and subscribe only when it returns true.
  bool add_event() override;
  // Base: clears the mark (false when not marked). Subclasses call it first
  // and unsubscribe only when it returns true.
  bool remove_event() override;
  // The close button and the background click: nothing while the guard is
  // set; else the click sound (not for a background click) and hide with the fade.
  virtual void onCloseClick();
  // A pointer click: counts only when the press and the release landed on
  // the same object and that object is the popup's own root; then it is a
  // background close (when hide_when_click_dark_layer and no guard).
  virtual void on_pointer_click(const engine::game_object* in_press_obj, const engine::game_object* in_release_obj);
  // Takes the popup's parameters; false refuses them.
  virtual bool set_info(const obj_list& in_obj_list) = 0;
  // Lays the popup's rows (popup_rows.h) again from the parts that show, so
  // a part hidden since they were laid leaves no hole. A popup that hides or
  // shows parts after it was shown calls it again.
  void place_shown_rows();
  // Lays the rows from what shows, sets the guard and fades in (at once
  // without the fade or while paused, also when no fade can start). True.
  virtual bool show(bool in_use_tween);
  // Clears the guard and sets the alpha of the whole popup to 1.
  virtual void show_complete();
  // Sets the guard for good and fades out, then hide_internal (at once
  // without the fade, while paused, or when no fade can start). True.
  virtual bool hide(bool in_use_tween);
  // Has the manager remove the popup; destroys its own object when the
  // manager did not know it.
  virtual bool hide_internal();
  // remove_event, the fade stopped, type NONE. Runs when the object is destroyed.
  void dispose() override;

 protected:
  // The subclass checks its widgets and sets its own defaults.
  virtual void init() = 0;

  // Adds the fade component when the popup has none (no auto play, no auto
  // hide, no ping-pong, one loop); false when one existed or none could be added.
  bool init_tween();
  // Starts the fade 0 -> 1 (show) or 1 -> 0 (hide); false when none can start.
  bool show_tween();
  bool hide_tween();
  void stop_tween();
  void onHideTweenComplete();

  void awake() override;
  void on_destroy() override;

  bool is_bg_click() const noexcept { return is_bg_click_; }

 private:
  bool hide_when_click_dark_layer_ = true;
  bool is_hide_using_back_btn_ = true;
  popup_enum::index type_ = popup_enum::index::NONE;
  engine::ref<tween_alpha_ui_renderer> tween_;
  bool did_click_ = false;
  bool is_bg_click_ = false;
};

}  // namespace ns_popup
