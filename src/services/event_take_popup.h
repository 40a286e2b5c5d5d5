/*
 * Declares a popup built around one text widget, which init finds and set_info fills through
 * set_desc.
 */
#pragma once
// EVENT_TAKE (92), parameters [reward text]: the login event's reward.
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "ui/popup.h"

namespace ns_event {

class event_take_popup final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_event.event_take_popup";
  bool set_info(const obj_list& in_obj_list) override;
  void set_desc(const std::string& in_reward_text);
  const engine::text* txt_desc() const { return txt_desc_.get(); }

 protected:
  void init() override;

 private:
  // Looked up by init; set_desc tests it before writing, as the widget may be absent.
  engine::ref<engine::text> txt_desc_;
};

}  // namespace ns_event
