#pragma once
// The e-mail sign-in against the devserver on loopback, without a scene: the
// session fixture plus the account templates, the texts of the packaged
// language table, the settings state of a signed-in player and the platform
// links recorded as plain fields.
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
    links.platform_update = [this](const std::string& in_id) {
      platform_updates_.push_back(in_id);
      return 1;
    };
    links.login_complete = [this](const std::string& in_id, const std::string&) { login_completes_.push_back(in_id); };
    links.set_new_user = [this](const std::string& in_uid) { new_users_.push_back(in_uid); };
  }

  void TearDown() override {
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
  // The player's typing into a popup's field: a tap gives it the focus, Backspace empties it, then the text key by key.
  void type(index in_index, const char* in_field, const std::string& in_text) {
    ns_popup::popup* p = is_show(in_index) ? ns_popup::popup_mgr::instance().get_item(in_index) : nullptr;
    ASSERT_NE(p, nullptr) << static_cast<int>(in_index);
    ASSERT_TRUE(test_support::type_into(in_field, p->owner(), in_text, [this] { frame(); }));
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

  std::vector<std::string> platform_updates_;
  std::vector<std::string> login_completes_;
  std::vector<std::string> new_users_;
};

}  // namespace account_e2e
