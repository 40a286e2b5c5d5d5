#pragma once
// Tests of the reward boxes: the popup services (toasts, result popups),
// a box table of grades 0..2 with their prizes, an empty box store, and the
// diagnostics lines collected.
#include <string>
#include <vector>

#include "engine/diagnostics.h"
#include "frame/lang_mgr.h"
#include "frame/test_content_dir.h"
#include "goods/goods_mgr.h"
#include "goods/reward_box_data.h"
#include "goods/reward_box_info_mgr.h"
#include "goods/reward_take_links.h"
#include "ui/popup_test_support.h"

namespace reward_box_test {

class fixture : public popup_test::popup_fixture {
 protected:
  // Grade 0: gold 100..300 (wait 60 min, 1 D key); grade 1: equipment only;
  // grade 2: a story note (no wait).
  void SetUp() override {
    popup_fixture::SetUp();
    content_.write("lang/lang_eng", R"({"infos":[{"i":"ERROR_NOT_EXIST","s":"not there"},)"
                                    R"({"i":"ERROR_ALREADY_COMPLETE","s":"ready"},{"i":"ERROR_KEY_SHORTAGE","s":"no keys"}]})");
    content_.write("data/reward_box", R"({"infos":[{"i":0,"n":"REWARD_BOX_D","ct":60,"k_i":0,"k_c":1},)"
                                      R"({"i":1,"n":"REWARD_BOX_C","ct":180,"k_i":1,"k_c":2},)"
                                      R"({"i":2,"n":"REWARD_BOX_B","ct":-1,"k_i":2,"k_c":1}]})");
    content_.write("data/reward_box_reward", R"({"infos":[{"b_i":0,"r_t":0,"r_i":0,"r_v_mi":100,"r_v_ma":300},)"
                                             R"({"b_i":1,"r_t":3,"r_i":7,"r_v_mi":1,"r_v_ma":1},)"
                                             R"({"b_i":2,"r_t":19,"r_i":4,"r_v_mi":1,"r_v_ma":1}]})");
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    load_tables();
    boxes().init();
    ns_goods::goods_mgr::instance().reset_goods();
    engine::set_diagnostic_sink([this](std::string_view in_tag, std::string_view in_text) {
      reports.push_back(std::string(in_tag) + ": " + std::string(in_text));
    });
  }
  void TearDown() override {
    engine::set_diagnostic_sink({});
    ns_reward::reward_take_links::instance() = {};
    boxes().init();
    ns_goods::goods_mgr::instance().reset_goods();
    ns_reward_box::local_data::instance().dispose();
    ns_reward_box::local_data_reward::instance().dispose();
    popup_fixture::TearDown();
  }
  static void load_tables() {
    ASSERT_EQ(ns_reward_box::local_data::instance().load_data(), 1);
    ASSERT_EQ(ns_reward_box::local_data_reward::instance().load_data(), 1);
  }
  static ns_reward_box::reward_box_info_mgr& boxes() { return ns_reward_box::reward_box_info_mgr::instance(); }
  // The toast's text after the show settled; "<none>" without one.
  std::string toast() {
    step(3);
    ns_popup::popup* p = mgr().get_item(popup_test::index::NOTICE);
    return p ? p->owner()->find_child("txt")->get_component<engine::text>()->get_text() : std::string("<none>");
  }

  test_content_dir content_;
  std::vector<std::string> reports;
};

}  // namespace reward_box_test
