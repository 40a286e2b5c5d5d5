#pragma once
// ns_sleep_mode::sleep_mode: the covering layer of the battle's sleep mode.
// It lives on the layer's own object (its active flag is the layer's
// visibility), follows the hub's `event_sleep_mode_visible` (the event, not
// the battle context's flag: a popup may hide the layer while the flag stays
// on), and ends sleep mode when the player taps it twice within 2 s of real
// time. The first tap shows the hint for those 2 s. Switching automatic
// battle off also ends sleep mode. The layer starts hidden.
#include <string>

#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "frame/game_enum.h"

namespace ns_sleep_mode {

class sleep_mode : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_sleep_mode.sleep_mode";
  // Real seconds the hint stays up after a first tap.
  static constexpr float HINT_SECONDS = 2.0f;

  // in_txt: the hint text on the layer (may be null: no hint).
  explicit sleep_mode(engine::text* in_txt = nullptr) : txt_(in_txt) {}

  // Marks the component initialised (once).
  void init();
  // The hint: "SLEEP_DESC" with "{0}" replaced by the word for a tap or a
  // click. 0 without a text element, else 1.
  int set_text();
  // Subscribes to the hub's sleep-mode event and the battle context's
  // auto-type event; false when already subscribed.
  bool add_event() override;
  bool remove_event() override;

  void onSleepModeVisible(bool in_is_visible);
  void onAutoTypeRefresh(game_enum::auto_type in_type);
  // Nothing when visible; else tap count 0, hint hidden, layer shown.
  void show();
  // Hides the layer when it is visible.
  void hide();
  // The layer's tap: the first shows the hint for HINT_SECONDS, a second
  // one within that time ends sleep mode.
  void onClick();
  void set_visible_text(bool in_is_visible);
  // When initialised: tap count 0, hint hidden; 1, else 0.
  int reset();

  bool is_visible() const;
  int click_count() const noexcept { return click_count_; }
  engine::text* txt() const { return txt_.get(); }

 protected:
  void awake() override;

 private:
  engine::routine hint_timeout();

  engine::ref<engine::text> txt_;
  int click_count_ = 0;
  bool did_init_ = false;
  engine::routine_handle hint_routine_;
};

}  // namespace ns_sleep_mode
