#pragma once

namespace ns_services {

// Registers the trophy, attendance, notice, login-event, review and album popups
// and their entry templates. Returns the number registered now.
int register_trophy_popup_templates();

}  // namespace ns_services
