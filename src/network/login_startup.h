#pragma once
// Joins platform sign-in, login, account creation, registration and the
// nickname popup to the login scene's start-up: fills the start-up states'
// links (PLATFORM_LOGIN, ACCOUNT_MAKE, REGISTER, LOGIN, NICKNAME_MAKE, the
// reward-box clean-up of BASIC_INFO_GET, the advertising id of ENTER_GAME),
// the e-mail account flows' links to sign-in and account reset, and
// registers the nickname popups' templates. Called once at start-up by the
// application's composition, after connect_session_startup.
namespace ns_network {

void connect_login_startup();

// Registers the templates of NICKNAME_MAKE and NICKNAME_CHANGE
// ("prefab/popup/user_account/nickname_make_popup", ".../nickname_change_popup")
// unless they are already there. Returns the number registered now.
int register_login_popup_templates();

}  // namespace ns_network
