/*
 * Places one reward text into a localized sentence and shows it in a popup. init finds the text
 * widget and wires the close button; set_info checks the parameter list and hands its first entry
 * to set_desc.
 */
#include "services/event_take_popup.h"

#include "abilities/util_str.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_event {

void event_take_popup::init() {
  txt_desc_ = ns_popup::find_widget<engine::text>(owner(), "txt_desc", TAG);
  set_hide_when_click_dark_layer(false);
  if (auto* close = owner()->find_child("btn_close"))
    if (auto* btn = close->get_component<engine::button>()) btn->add_on_click([this] { onCloseClick(); });
}

bool event_take_popup::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  const std::string text = util_mgr::instance().convert_to_type<std::string>(in_obj_list, 0, std::string());
  // The empty fallback and a text that really is empty are refused alike.
  if (text.empty()) return false;
  set_desc(text);
  return true;
}

void event_take_popup::set_desc(const std::string& in_reward_text) {
  std::string desc = lang_mgr::instance().get_text("EVENT_LOGIN_DESC");
  // With the reward "100 Gold", a sentence "You got {0}!" becomes "You got 100 Gold!".
  ns_ability::util_str::replace_all(desc, "{0}", in_reward_text);
  if (engine::text* txt = txt_desc_.get()) txt->set_text(desc);
}

}  // namespace ns_event
