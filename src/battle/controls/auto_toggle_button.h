#pragma once
// The HUD's automatic-use toggles (skills, jokers, camera) share one look and
// one click: the common button's text is white while the setting is on and
// GRAY while it is off; a click plays the click sound and, outside the PvP
// scenes (where the setting is always on), flips the setting. Each toggle
// gives its setting: log tag, refresh event, reading and toggle.
#include <string_view>

#include "engine/color.h"
#include "engine/ref.h"
#include "frame/component_custom_callback.h"
#include "frame/multicast_event.h"
#include "ui/btn_common.h"

namespace ns_scene_ingame {

class auto_toggle_button : public ns_custom::callback::ComponentCustomCallback {
 public:
  struct setting {
    std::string_view tag;
    multicast_event<void()>& (*refresh_event)();
    bool (*is_auto)();
    // The settings' toggle (refused while paused).
    bool (*toggle)();
  };

  // Set by the template before the object wakes.
  void set_btn_common(btn_common* in_btn) { btn_common_ = in_btn; }
  btn_common* get_btn_common() const { return btn_common_.get(); }

  // Logs a missing button under the tag.
  void init();
  // The refresh event and the button's click.
  bool add_event() override;
  // The text colour from the setting.
  void refresh();
  bool reset() {
    refresh();
    return true;
  }
  void onRefresh() { refresh(); }
  // Sound; "ONLY_AUTO" in a PvP scene; else the toggle, then after_toggle.
  virtual void onClick();
  void set_txt_color(const engine::color& in_color);

 protected:
  explicit auto_toggle_button(const setting& in_setting) : setting_(in_setting) {}
  void awake() override;
  virtual void after_toggle() {}

 private:
  const setting& setting_;
  engine::ref<btn_common> btn_common_;
};

}  // namespace ns_scene_ingame
