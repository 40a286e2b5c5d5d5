#pragma once
// The e-mail account and options popups against the devserver on loopback:
// the session fixture plus the account and options templates, the texts of
// the packaged language table, the settings state of a signed-in player and
// the platform links recorded as plain fields.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/game_info_mgr.h"
#include "frame/game_mgr.h"
#include "frame/lang_mgr.h"
#include "network/session.h"
#include "network/user_account_links.h"
#include "network/user_account_popup_templates.h"
#include "network/util_user_account.h"
#include "session_fixture.h"
#include "ui/input_field.h"
#include "ui/option_templates.h"

namespace account_e2e {

using index = ns_popup::popup_enum::index;
using fields = std::vector<std::pair<std::string, std::string>>;

constexpr const char* UID = "1000000000000001";

class fixture : public session_e2e::fixture {
 protected:
  void SetUp() override {
    session_e2e::fixture::SetUp();
    make_popup_services();
    ns_network::register_user_account_popup_templates();
    option::register_option_popup_templates();
    ns_popup::popup_mgr::instance().reset();
    lang_mgr::instance().init(true);
    game_info_mgr& info = game_info_mgr::instance();
    info.init();
    info.set_uid(UID);
    info.set_platform_id("pid-device");
    info.set_nickname("device_player");
    info.set_platform_id_common("");
    ns_network::user_account_links& links = ns_network::user_account_links::instance();
    links = {};
    links.is_pure_pc = [] { return false; };
    links.platform_add = [this](int in_platform, const std::string& in_id) {
      platform_adds_.emplace_back(in_platform, in_id);
      return 1;
    };
    links.platform_update = [this](const std::string& in_id) {
      platform_updates_.push_back(in_id);
      return 1;
    };
    links.login_complete = [this](const std::string& in_id, const std::string&) { login_completes_.push_back(in_id); };
    links.set_new_user = [this](const std::string& in_uid) { new_users_.push_back(in_uid); };
    links.clipboard = [] { return std::string("C0DE42"); };
    game_mgr::relogin_steps steps;
    steps.change_to_login = [this] {
      ++relogins_;
      return true;
    };
    game_mgr::instance().set_relogin_steps(std::move(steps));
  }

  void TearDown() override {
    game_mgr::instance().set_relogin_steps({});
    ns_network::user_account_links::instance() = {};
    game_info_mgr::instance().init();
    game_info_mgr::instance().reset_user_info();
    session_e2e::fixture::TearDown();
  }

  // Opens a popup and waits until it exists.
  bool open(index in_index, std::vector<std::any> in_params = {}) {
    if (!ns_popup::popup_mgr::instance().show_using_params(in_index, in_params)) return false;
    // Buttons answer once the fade-in has ended.
    return run_until(
        [&] {
          ns_popup::popup* p = popup_of<ns_popup::popup>(in_index);
          return p && !p->did_click();
        },
        40);
  }
  // The player's typing into a popup's field.
  static void type(index in_index, const char* in_field, const std::string& in_text) {
    ns_popup::popup* p = ns_popup::popup_mgr::instance().get_item(in_index);
    engine::game_object* obj = p ? p->owner()->find_child(in_field) : nullptr;
    ns_ui::input_field* field = obj ? obj->get_component<ns_ui::input_field>() : nullptr;
    ASSERT_NE(field, nullptr) << in_field;
    field->set_text(in_text);
  }
  // Taps and lets the request reach the devserver and its answer come back.
  void click_and_settle(index in_index, const char* in_button) {
    run_until([&] {
      ns_popup::popup* p = popup_of<ns_popup::popup>(in_index);
      return p && !p->did_click();
    }, 40);
    ASSERT_TRUE(tap(in_index, in_button));
    settle();
  }
  fields form_of(const std::string& in_name, size_t in_at = 0) const {
    fields out;
    for (const auto& f : fields_of(in_name, in_at)) out.emplace_back(f.name, f.value);
    return out;
  }
  // The toast's text, empty when none shows.
  static std::string toast() { return text_of(index::NOTICE, "txt"); }
  static std::string lang(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

  std::vector<std::pair<int, std::string>> platform_adds_;
  std::vector<std::string> platform_updates_;
  std::vector<std::string> login_completes_;
  std::vector<std::string> new_users_;
  int relogins_ = 0;
};

}  // namespace account_e2e
