#pragma once
// The account and options popups in the composed client against the
// devserver, reached from the lobby as a person does: the texts, toasts and
// requests the tests read, the answers they script, the headless services
// (clipboard, opened links, window mode) and the way into the connect popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composed_client_fixture.h"
#include "engine/app_services.h"
#include "engine/ui_graphic.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"

namespace e2e_support {

class account_join : public composed_client_test {
 protected:
  using index = ns_popup::popup_enum::index;
  using field = devserver::form_field;
  using fields = std::vector<field>;

  void TearDown() override {
    game_info_mgr::instance().set_platform_id_common("");
    composed_client_test::TearDown();
  }
  static bool is_show(index in_index) { return ns_popup::popup_mgr::instance().is_show(in_index); }
  static std::string text_of(index in_index, const char* in_child) {
    ns_popup::popup* shown = ns_popup::popup_mgr::instance().get_item(in_index);
    engine::game_object* obj = shown ? shown->owner()->find_child(in_child) : nullptr;
    const engine::text* txt = obj ? obj->get_component<engine::text>() : nullptr;
    return txt ? txt->get_text() : std::string();
  }
  size_t count_of(const std::string& in_name) const { return server_->requests_named(in_name).size(); }
  fields fields_of(const std::string& in_name, size_t in_at = 0) const {
    const auto sent = server_->requests_named(in_name);
    return in_at < sent.size() ? sent[in_at].fields : fields{};
  }
  void answer(const std::string& in_name, const std::string& in_body) {
    server_->script(in_name, devserver::scripted_answer{.body = in_body}, "", 1);
  }
  // A tap on the popup's button, then the frames its request's answer takes.
  ::testing::AssertionResult tap_and_settle(index in_popup, const char* in_button) {
    ::testing::AssertionResult tapped = tap(in_popup, in_button);
    settle(20);
    return tapped;
  }
  static std::string toast() { return text_of(index::NOTICE, "txt"); }
  static std::string lang(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
  // The headless window's services: the clipboard, the links opened, the window mode asked for.
  engine::local_app_services& services() { return static_cast<engine::local_app_services&>(app_.services()); }

  // The account screen's connect button: the connect popup, with its register,
  // password find and e-mail find buttons, taking taps.
  ::testing::AssertionResult open_connect() {
    if (::testing::AssertionResult screen = open_account_manage(); !screen) return screen;
    if (!shown_and_settled(index::ACCOUNT_MANAGE)) return ::testing::AssertionFailure() << "the account screen never settles";
    if (::testing::AssertionResult connect = tap(index::ACCOUNT_MANAGE, "btn_connect"); !connect) return connect;
    if (!shown_and_settled(index::CONNECT)) return ::testing::AssertionFailure() << "the connect popup does not show";
    return ::testing::AssertionSuccess();
  }
};

}  // namespace e2e_support
