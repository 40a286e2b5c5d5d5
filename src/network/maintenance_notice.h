#pragma once
// maintenance_notice: the banner that announces planned maintenance on the
// screens that carry it. It shows the settings state's planned-maintenance
// text while that text is not empty and hides its object otherwise,
// refreshing whenever the maintenance check stores a new text (the hub's
// maintenance_reserve_refesh).
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"

namespace ns_network {

class maintenance_notice : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_network.maintenance_notice";

  // in_txt: the text widget (may be null: the banner then stays hidden).
  explicit maintenance_notice(engine::text* in_txt = nullptr) : txt_(in_txt) {}

  bool add_event() override;
  // Shows the text, or hides the banner when there is no text or no widget.
  void refresh();

 protected:
  void awake() override;

 private:
  engine::ref<engine::text> txt_;
};

}  // namespace ns_network
