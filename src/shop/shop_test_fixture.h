#pragma once
// Tests only: the popups and timers in an app, a recording stand-in for the
// shop popup, the packaged shop table and texts, the sound service, and the
// devserver on loopback in protocol mode with the session on it. The shop's
// links toward the player services are recorders.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "frame/loading_obj_mgr.h"
#include "frame/sound_loader.h"
#include "frame/sound_mgr.h"
#include "goods/goods_mgr.h"
#include "goods/reward_templates.h"
#include "shop/goods_period_info_mgr.h"
#include "shop/goods_period_reset_time_mgr.h"
#include "shop/iap_info_mgr.h"
#include "shop/shop_data.h"
#include "shop/shop_enum.h"
#include "shop/shop_links.h"
#include "shop/shop_mgr.h"
#include "shop/shop_reset_time_mgr.h"
#include "shop/shop_templates.h"
#include "support/request_session.h"
#include "ui/popup_test_support.h"

namespace shop_test {

using fields = test_support::sent_form;
using popup_test::index;

// Stands in for the shop popup: keeps the tab and sub tab it was opened on.
class shop_probe : public ns_popup::popup {
 public:
  bool set_info(const obj_list& in_obj_list) override {
    const std::vector<std::any>* list = in_obj_list.get();
    if (!list || list->empty()) return false;
    if (const auto* tab = std::any_cast<ns_shop::shop::type>(&(*list)[0])) this->tab = *tab;
    if (list->size() > 1)
      if (const auto* sub = std::any_cast<int32_t>(&(*list)[1])) sub_tab = *sub;
    return true;
  }
  int tab = -1;
  int sub_tab = -2;

 protected:
  void init() override {}
};

class shop_fixture : public popup_test::popup_fixture {
 protected:
  // The screens' own tests show the real shop popup instead of the probe.
  virtual bool use_shop_probe() const { return true; }
  std::vector<const char*> stand_in_paths() const override {
    std::vector<const char*> paths = popup_fixture::stand_in_paths();
    if (!use_shop_probe()) std::erase(paths, std::string_view("prefab/popup/shop/shop"));
    return paths;
  }
  void SetUp() override {
    // Before the shared templates, so that the shop popup is the probe.
    if (use_shop_probe())
      engine::register_template("prefab/popup/shop/shop", [](engine::game_object& in_root) {
        ns_popup::build_popup_root(in_root);
        in_root.add_component<shop_probe>();
      });
    else
      ns_shop::register_shop_popup_templates();
    popup_fixture::SetUp();
    engine::game_object* sound = engine::create_object("sound_mgr");
    audio_ = sound->add_component<engine::audio_source>();
    sound->add_component<ns_sound::sound_mgr>();
    sound->add_component<ns_sound::sound_loader>()->set_items_from_content();
    ASSERT_EQ(ns_sound::sound_loader::instance()->load(), 1);
    lang_mgr::instance().init(true);
    ASSERT_EQ(ns_shop::local_data::instance().load_data(), 1);
    ns_reward::register_reward_pic_templates();
    ns_shop::register_shop_popup_templates();
    loading_obj_mgr::make_object();
    reset_stores();
    ns_shop::shop_links& links = ns_shop::shop_links::instance();
    links.mail_count_get = [this] { return ++mail_counts_, true; };
    links.ad_refresh = [this] { return ++ad_refreshes_, true; };
    ASSERT_TRUE(link_.open(app_));
  }
  void TearDown() override {
    if (shortage_links_) ns_goods::goods_mgr::instance().set_links(std::move(*shortage_links_));
    drain();
    link_.close();
    reset_stores();
    ns_shop::shop_links::instance() = {};
    popup_fixture::TearDown();
  }
  static void reset_stores() {
    ns_shop::iap::iap_info_mgr::instance().reset();
    ns_shop::shop_reset_time_mgr::instance().stop_timer();
    ns_goods_period::goods_period_info_mgr::instance().reset();
    ns_goods_period::goods_period_reset_time_mgr::instance().stop_timer();
  }

  void drain() {
    link_.drain(app_, popup_test::FRAME);
    step(3);
  }
  // Also lets the direct debug logs of the server-error path arrive.
  void settle() {
    drain();
    for (int i = 0; i < 10; ++i) {
      link_.net->client().wait(20);
      step();
    }
  }
  // The reasons the server-error path reported, in order.
  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (const fields& f : sent("debug_log_req")) out.push_back(test_support::request_session::value(f, "str"));
    return out;
  }
  std::vector<fields> sent(const std::string& in_name) const { return link_.sent(in_name); }
  static std::string value(const fields& in_fields, const std::string& in_key) {
    return test_support::request_session::value(in_fields, in_key);
  }
  void script(const std::string& in_name, const std::string& in_body) {
    link_.server->script(in_name, devserver::scripted_answer{.body = in_body});
  }
  int level_ups() const {
    int count = 0;
    for (const engine::audio_play& play : audio_->history())
      if (play.path == "sound/effect/level_up") ++count;
    return count;
  }
  // The common popup's description ("" without one).
  std::string common_desc() {
    step(3);
    ns_popup::popup* common = mgr().get_item(index::COMMON_POPUP);
    engine::game_object* desc = common ? common->owner()->find_child("txt_desc") : nullptr;
    return desc ? desc->get_component<engine::text>()->get_text() : std::string();
  }
  // Currency shortages open the shop's shortage popup, as the composition has it.
  void connect_shortage_popup() {
    ns_goods::goods_mgr& goods = ns_goods::goods_mgr::instance();
    shortage_links_ = goods.links();
    ns_goods::goods_mgr_links links = goods.links();
    links.show_goods_shortage_popup = [](int32_t in_goods_type, int64_t in_needed) {
      return ns_shop::shop_mgr::instance().show_goods_shortage_popup(in_goods_type, in_needed);
    };
    goods.set_links(std::move(links));
  }
  shop_probe* shop_popup() { return dynamic_cast<shop_probe*>(mgr().get_item(index::SHOP)); }
  static std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
  bool is_loading_visible() const { return loading_obj_mgr::instance()->indicator()->is_visible(); }

  test_support::request_session link_;
  engine::audio_source* audio_ = nullptr;
  std::optional<ns_goods::goods_mgr_links> shortage_links_;
  int mail_counts_ = 0;
  int ad_refreshes_ = 0;
};

}  // namespace shop_test
