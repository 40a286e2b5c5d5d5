/*
 * Gives each panel test its own operator scene, devserver and transport, and points the shared
 * request channel at them for the length of the test. A test clicks objects by their path, drains
 * the transport and then reads what the server recorded. An answer is scripted before the click
 * that asks for it. The free functions at the end pick apart one recorded form.
 */
#pragma once
// The operator scene with the popups, talking to a devserver of its own on
// loopback with a test credential, for the panel tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_input_field.h"
#include "engine/ui_screen.h"
#include "frame/lang_enum.h"
#include "frame/lang_mgr.h"
#include "network/network_settings.h"
#include "support/loopback_devserver.h"
#include "support/loopback_transport.h"
#include "tools/op_tool/op_tool_mgr.h"
#include "tools/op_tool/scene_op_tool.h"
#include "ui/popup_test_support.h"

namespace ns_op_tool::test_support {

inline constexpr const char* TOKEN = "op-test-token-5f2c";

class op_tool_scene_fixture : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    engine::set_screen_size({1860.0f, 900.0f});
    lang_mgr::instance().load(lang_enum::ENG);
    server_ = ::test_support::start_loopback_devserver(::test_support::PROTOCOL_MODE);
    ASSERT_NE(server_, nullptr);
    // The server has to be running by now, since the transport is opened against it.
    net_ = ::test_support::open_game_transport(ips_, *server_, app_);
    ASSERT_EQ(settings_.set_op_tool_base(server_->base_url() + "/varo/op_tool"), 1);
    ASSERT_EQ(settings_.set_op_tool_token(TOKEN), 1);
    // The channel is redirected before the scene is built, so no request of the scene can go out
    // through the client's own transport.
    tool().set_transport(net_.get());
    tool().set_settings(&settings_);
    // The flag lives in a singleton and outlasts a test; left set, it would silence the notice a
    // later test expects.
    tool().reset_told();
    build_scene_op_tool();
    step(2);
  }
  void TearDown() override {
    // TearDown runs even when an assertion ended SetUp early, so the server may be null.
    if (server_) ::test_support::expect_no_violations(*server_);
    // The singleton keeps raw pointers, so they are cleared before the transport and settings they
    // point to are destroyed. The transport then goes before the server stops.
    tool().set_transport(nullptr);
    tool().set_settings(nullptr);
    tool().reset_told();
    net_.reset();
    if (server_) server_->stop();
    popup_fixture::TearDown();
  }

  static op_tool_mgr& tool() { return op_tool_mgr::instance(); }
  static engine::game_object* find(const std::string& in_path) {
    return engine::find(std::string(SCENE_NAME) + "/canvas/control/" + in_path);
  }
  template <class T>
  static T* part(const std::string& in_path) {
    // Null for a missing object as well as a missing component, so a test can assert on one
    // pointer.
    engine::game_object* obj = find(in_path);
    return obj ? obj->get_component<T>() : nullptr;
  }
  static void click(const std::string& in_path) { find(in_path)->get_component<engine::button>()->click(); }
  // A click only queues its request; what the server recorded is complete only after this.
  void drain() { ::test_support::drain_transport(*net_, app_, popup_test::FRAME); }
  std::vector<::test_support::sent_form> sent(const std::string& in_name) const {
    return ::test_support::sent_forms(*server_, in_name);
  }
  size_t sent_count() const { return server_->requests().size(); }
  void script(const std::string& in_name, const std::string& in_body) {
    devserver::scripted_answer answer;
    answer.body = in_body;
    server_->script(in_name, answer);
  }
  // Confirms the common confirm popup once it has come up.
  void confirm() {
    step(2 + 12);  // the template, then its fade-in
    // A failed assertion leaves just this helper, not the test that called it.
    ASSERT_TRUE(mgr().is_show(popup_test::index::COMMON_CONFIRM_POPUP));
    ns_popup::popup* p = mgr().get_item(popup_test::index::COMMON_CONFIRM_POPUP);
    p->owner()->find_child("btn_confirm")->get_component<engine::button>()->click();
    step(30);
  }
  // The text entered and the edit ended, as Enter ends it.
  static void type(engine::game_object* in_row, const char* in_name, const std::string& in_text) {
    auto* field = in_row->find_child(in_name)->get_component<engine::input_field>();
    field->set_text(in_text);
    field->end_edit();
  }
  static engine::dropdown* dropdown_of(engine::game_object* in_obj, const char* in_name) {
    return in_obj->find_child(in_name)->get_component<engine::dropdown>();
  }

  std::unique_ptr<devserver::server> server_;
  lib_network::ip_info_mgr ips_;
  std::unique_ptr<lib_network::http_connect> net_;
  lib_network::network_settings settings_;
};

using sent_form = ::test_support::sent_form;
// The value sent under the key; "<none>" when the request had no such field.
inline std::string value(const sent_form& in_fields, const std::string& in_key) {
  // The first match wins should a key occur twice.
  for (const auto& [k, v] : in_fields)
    if (k == in_key) return v;
  // Tells a field that was not sent from one sent with an empty value.
  return "<none>";
}
// Keeps the order of sending and any repeats, so a test can compare the exact shape of a form.
inline std::vector<std::string> keys(const sent_form& in_fields) {
  std::vector<std::string> out;
  for (const auto& field : in_fields) out.push_back(field.first);
  return out;
}

}  // namespace ns_op_tool::test_support
