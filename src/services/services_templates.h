#pragma once

namespace ns_services {

// Registers the mission, mail box and coupon popups and their row
// templates. Returns the number registered now.
int register_services_popup_templates();

}  // namespace ns_services
