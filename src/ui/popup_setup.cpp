/*
 * Registers the popups' templates up front and leaves the login scene a back-key handler that runs
 * later, at each press.
 */
#include "ui/popup_setup.h"

#include <functional>
#include <utility>

#include "frame/startup_links.h"
#include "ui/exit_confirm.h"
#include "ui/option_templates.h"
#include "ui/popup_mgr.h"
#include "ui/popup_templates.h"

namespace ns_popup {

int install_popups() {
  register_popup_templates();
  option::register_option_popup_templates();
  ns_scene_login::startup_links::instance().on_back_key = [](std::function<void()> in_on_yes) {
    // The nickname popup owns the back key while it asks.
    if (popup_mgr::instance().is_show(popup_enum::index::NICKNAME_MAKE)) return;
    exit_confirm::toggle_quit_question(std::move(in_on_yes));
  };
  // Always 1: the count from register_popup_templates is dropped, so this doesn't show that any
  // were added.
  return 1;
}

}  // namespace ns_popup
