#pragma once
// Tests of the goods stores: an app with the timer service (the stores
// announce one frame after a change), every store and the wallet emptied
// before and after, and the announcement links recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/timer.h"
#include "goods/goods_mgr.h"
#include "goods/goods_store_links.h"

namespace goods_test {

class fixture : public ::testing::Test {
 protected:
  static constexpr float FRAME = 1.0f / 60.0f;

  void SetUp() override {
    engine::create_object("timer")->add_component<ns_timer::timer>();
    ns_goods::goods_mgr::instance().reset_goods();
    ns_goods::goods_store_links& links = ns_goods::goods_store_links::instance();
    links.hero_free_refresh = [this](int32_t i) { announced.push_back("hero_free " + std::to_string(i)); };
    links.mission_flag = [this](int32_t v) { announced.push_back("mission " + std::to_string(v)); };
  }
  void TearDown() override {
    ns_goods::goods_store_links::instance() = {};
    ns_goods::goods_mgr::instance().set_links({});
    ns_goods::goods_mgr::instance().reset_goods();
  }
  void step(int in_frames = 1) {
    for (int i = 0; i < in_frames; ++i) app_.step(FRAME);
  }

  engine::app app_;
  std::vector<std::string> announced;
};

}  // namespace goods_test
