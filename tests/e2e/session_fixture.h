#pragma once
// The session against the devserver on loopback: an app whose frames drive a
// transport of the test's own (the engine's fixed step is its real time, so
// the 3 s retry waits cost no wall time), the popup services with their six
// layers and templates, and the settings state seen through the session's
// links as plain fields the test steers and reads.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/devserver.h"
#include "support/loopback_devserver.h"
#include "support/tap.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_canvas.h"
#include "engine/ui_event_system.h"
#include "frame/game_mgr.h"
#include "frame/resource_loader.h"
#include "frame/time_updater.h"
#include "frame/timer.h"
#include "network/http_connect.h"
#include "network/ip_info_mgr.h"
#include "network/network_settings.h"
#include "network/session.h"
#include "network/session_links.h"
#include "network/session_popup_templates.h"
#include "ui/esc_input_checker.h"
#include "ui/popup.h"
#include "ui/popup_layers.h"
#include "ui/popup_mgr.h"
#include "ui/popup_templates.h"

namespace session_e2e {

using index = ns_popup::popup_enum::index;

// What the settings state holds, as the session's links see it.
struct game_info {
  std::string uid = "1000000000000001";
  int lang_type = 0;
  bool need_show_update_minor_popup = false;
  std::string maintenance_reserve_str = "unset";
  bool paused = false;
};

class fixture : public ::testing::Test {
 protected:
  static constexpr float STEP = 0.05f;

  void SetUp() override {
    auto services = std::make_unique<engine::local_app_services>();
    services_ = services.get();
    engine::app_config config;
    config.services = std::move(services);
    app_ = std::make_unique<engine::app>(std::move(config));

    server_ = test_support::start_loopback_devserver(test_support::PROTOCOL_MODE);
    ASSERT_TRUE(server_);
    ASSERT_EQ(lib_network::network_settings::instance().set_account_base(server_->base_url() + "/varo"), 1);
    ips_.seed(3);
    ips_.reset();
    ips_.add_main_ip(server_->base_url() + "/game1");
    ips_.refresh();
    net_ = std::make_unique<lib_network::http_connect>(ips_);
    net_->set_log_sink([](std::string_view) {});
    net_->attach(*app_);
    net().set_transport(net_.get());
    net().reset();
    link_game_info();
  }

  void TearDown() override {
    // Every request the test made the client send kept the protocol.
    if (server_) test_support::expect_no_violations(*server_);
    ns_popup::popup_mgr::instance().reset();
    const std::vector<index> shown = ns_popup::popup_mgr::instance().index_list();
    ns_popup::popup_mgr::instance().remove_item(shown);
    net().set_transport(nullptr);
    net().reset();
    net_.reset();
    server_->stop();
    lib_network::network_settings::instance().reset();
    ns_network::session_links::instance() = {};
    app_.reset();
  }

  // The popup services of a scene: timers, template loads, back key, layers.
  void make_popup_services() {
    engine::game_object* obj = engine::create_object("services");
    obj->add_component<time_updater>();
    obj->add_component<ns_timer::timer>();
    obj->add_component<ns_loader::resource_loader>();
    obj->add_component<ns_input_checker::esc_input_checker>();
    // A scene's pointer: its event system and the UI root's canvas, so taps reach the popups.
    obj->add_component<engine::event_system>();
    engine::game_object* ui = engine::create_object("ui");
    ui->add_component<engine::canvas>();
    ui->add_component<engine::graphic_raycaster>();
    ns_popup::build_popup_layers(ui);
    ns_popup::register_popup_templates();
    ns_network::register_session_popup_templates();
    ns_popup::popup_mgr::instance().reset();
  }

  void link_game_info() {
    ns_network::session_links& links = ns_network::session_links::instance();
    links.uid = [this] { return info_.uid; };
    links.lang_type = [this] { return info_.lang_type; };
    links.need_show_update_minor_popup = [this] { return info_.need_show_update_minor_popup; };
    links.set_need_show_update_minor_popup = [this](bool in_value) { info_.need_show_update_minor_popup = in_value; };
    links.maintenance_reserve_str = [this] { return info_.maintenance_reserve_str; };
    links.set_maintenance_reserve_str = [this](const std::string& in_text) { info_.maintenance_reserve_str = in_text; };
    links.set_pause = [this](bool in_value) { info_.paused = in_value; };
  }

  static ns_network::session& net() { return ns_network::session::instance(); }
  // The server-list request of the device's region.
  static std::string ip_name() {
    return game_mgr::instance().server_type() == game_enum::US ? "ip_us_get_req" : "ip_get_req";
  }

  // One frame; a short socket wait first lets loopback transfers finish.
  void frame() {
    net_->client().wait(10);
    app_->step(STEP);
  }
  bool run_until(const std::function<bool()>& in_done, int in_max_frames = 400) {
    for (int i = 0; i < in_max_frames && !in_done(); ++i) frame();
    return in_done();
  }
  // Lets pending answers and popup shows settle: each frame after the
  // answers in flight came in, so a slow loopback answer is not outrun.
  void settle(int in_frames = 20) {
    for (int i = 0; i < in_frames; ++i) {
      net_->wait_for_answers();
      app_->step(STEP);
    }
  }

  void answer(const std::string& in_name, const std::string& in_body, int in_count = 1) {
    devserver::scripted_answer a;
    a.body = in_body;
    server_->script(in_name, a, "", in_count);
  }
  void fail(const std::string& in_name, int in_count) {
    devserver::scripted_answer a;
    a.status = 500;
    server_->script(in_name, a, "", in_count);
  }
  size_t count_of(const std::string& in_name) const { return server_->requests_named(in_name).size(); }
  std::vector<devserver::form_field> fields_of(const std::string& in_name, size_t in_at = 0) const {
    auto got = server_->requests_named(in_name);
    return in_at < got.size() ? got[in_at].fields : std::vector<devserver::form_field>{};
  }

  // The debug-log reports of the server-error path, in order.
  std::vector<std::string> error_tags() const {
    std::vector<std::string> tags;
    for (const auto& r : server_->requests_named("debug_log_req"))
      for (const devserver::form_field& f : r.fields)
        if (f.name == "str") tags.push_back(f.value);
    return tags;
  }

  static bool is_show(index in_index) { return ns_popup::popup_mgr::instance().is_show(in_index); }
  template <class P>
  static P* popup_of(index in_index) {
    return dynamic_cast<P*>(ns_popup::popup_mgr::instance().get_item(in_index));
  }
  // The text of a popup's child widget; empty when either is missing.
  static std::string text_of(index in_index, const char* in_child) {
    ns_popup::popup* p = ns_popup::popup_mgr::instance().get_item(in_index);
    engine::game_object* obj = p ? p->owner()->find_child(in_child) : nullptr;
    engine::text* txt = obj ? obj->get_component<engine::text>() : nullptr;
    return txt ? txt->get_text() : std::string();
  }
  // Taps the control of that name in a shown popup as a person does (see support/tap.h).
  ::testing::AssertionResult tap(index in_index, std::string_view in_name) {
    ns_popup::popup* p = is_show(in_index) ? ns_popup::popup_mgr::instance().get_item(in_index) : nullptr;
    if (p == nullptr) return ::testing::AssertionFailure() << "popup " << static_cast<int>(in_index) << " is not shown";
    // Frames without the socket wait: a quick tap's answer may still be on its way.
    return test_support::tap(in_name, p->owner(), [this] { app_->step(STEP); });
  }
  // The same for a control the test holds.
  ::testing::AssertionResult tap(const engine::game_object& in_control) {
    return test_support::tap(in_control, [this] { app_->step(STEP); });
  }
  // Typing into the focused field, a character a frame, and Backspace, as the window feeds them.
  ::testing::AssertionResult type_text(std::string_view in_text) {
    return test_support::type_text(in_text, [this] { frame(); });
  }
  ::testing::AssertionResult press_backspace(int in_times = 1) {
    return test_support::press_backspace(in_times, [this] { frame(); });
  }
  void press_key(engine::key_code in_key) {
    test_support::press_key(in_key, [this] { frame(); });
  }
  // The focused field holding in_old emptied key by key, then in_new typed.
  ::testing::AssertionResult retype(std::string_view in_old, std::string_view in_new) {
    return test_support::retype(in_old, in_new, [this] { frame(); });
  }

  engine::local_app_services* services_ = nullptr;
  std::unique_ptr<engine::app> app_;
  std::unique_ptr<devserver::server> server_;
  lib_network::ip_info_mgr ips_;
  std::unique_ptr<lib_network::http_connect> net_;
  game_info info_;
};

}  // namespace session_e2e
