#pragma once
// The templates of the e-mail account popups and the account screen,
// registered beside the common ones of ns_popup::register_popup_templates.
namespace ns_network {

// Registers each account popup's template under its table path; paths
// already registered are left alone. Returns the number registered now.
int register_user_account_popup_templates();

}  // namespace ns_network
