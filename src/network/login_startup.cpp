#include "network/login_startup.h"

#include <string>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_input_field.h"
#include "frame/startup_links.h"
#include "network/form_fields.h"
#include "network/nickname_change_popup.h"
#include "network/nickname_make_popup.h"
#include "network/platform_mgr.h"
#include "network/session.h"
#include "network/user_account_links.h"
#include "ui/btn_goods.h"
#include "ui/popup_mgr.h"
#include "ui/popup_templates.h"

namespace ns_network {

namespace {

using index = ns_popup::popup_enum::index;
using ns_platform::platform_mgr;

session& net() { return session::instance(); }

// The nickname under a label that asks for it, the help the popup writes under it.
constexpr form_field NICKNAME{"input_nickname", "REGISTER_ERROR_NICKNAME_NULL", "txt_nickname_help"};

void build_nickname_make_popup(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  build_form_fields(in_root, "NICKNAME", {NICKNAME}, {"txt_connect_help"});
  for (const char* name : {"btn_confirm", "btn_connect", "btn_close"}) ns_popup::build_button(in_root, name);
  in_root.add_component<nickname_make_popup>();
}

void build_nickname_change_popup(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  build_form_fields(in_root, "NICKNAME_CHANGE", {NICKNAME});
  ns_popup::build_button(in_root, "btn_close");
  // The confirm button shows its cost: a goods icon and the amount.
  engine::game_object* confirm = ns_popup::build_button(in_root, "btn_confirm");
  ns_ui::make_goods_button<btn_type1>(*confirm);
  in_root.add_component<nickname_change_popup>();
}

// Placed as every popup's parts are: the field and texts down the panel, the buttons in a row at its foot.
constexpr ns_popup::popup_builder_row BUILDERS[] = {{index::NICKNAME_MAKE, build_nickname_make_popup},
                                                    {index::NICKNAME_CHANGE, build_nickname_change_popup}};

void connect_startup_states() {
  ns_scene_login::startup_links& links = ns_scene_login::startup_links::instance();
  links.platform_check_init = [] { platform_mgr::instance().check_init(); };
  links.guest_login = [] { platform_mgr::instance().guest_login(); };
  links.account_register = [] { net().account_register(); };
  links.register_account = [] { net().register_user(); };
  links.login = [] { net().login(); };
  links.show_nickname_popup = [] { ns_popup::popup_mgr::instance().show(index::NICKNAME_MAKE, nullptr); };
  links.advertising_id_set = [](const std::string& in_id) { net().advertising_id_set(in_id); };
}

// What the e-mail account flows need of sign-in and of the session.
void connect_user_accounts() {
  user_account_links& links = user_account_links::instance();
  links.is_pure_pc = [] { return platform_mgr::instance().is_pure_pc(); };
  links.login_complete = [](const std::string& in_platform_id, const std::string& in_ad_id) {
    platform_mgr::instance().login_complete(in_platform_id, in_ad_id);
  };
  links.platform_add = [](int in_platform, const std::string& in_id) { return net().platform_add(in_platform, in_id); };
  links.platform_update = [](const std::string& in_id) { return net().platform_update(in_id); };
  links.platform_logout = [] { platform_mgr::instance().logout(); };
  links.set_new_user = [](const std::string& in_uid) { net().set_new_user(in_uid); };
  links.account_reset = [] { return net().account_reset(); };
}

}  // namespace

void connect_login_startup() {
  platform_mgr::instance();  // subscribes to the hub's platform_login
  connect_startup_states();
  connect_user_accounts();
  register_login_popup_templates();
}

int register_login_popup_templates() { return ns_popup::register_popup_builders(BUILDERS); }

}  // namespace ns_network
