#pragma once
// The composed client with a guide player whose frames are drawn offscreen:
// each hole step's mask is looked at, and what was wrong fails the test at
// its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composed_client_fixture.h"
#include "network/http_connect.h"
#include "tutorial_player.h"

namespace e2e_support {

class guided_client_test : public composed_client_test {
 protected:
  void SetUp() override {
    composed_client_test::SetUp();
    player_.look_at_masks_offscreen(app_);
  }
  void TearDown() override {
    EXPECT_EQ(player_.mask_faults(), std::vector<std::string>{});
    composed_client_test::TearDown();
  }

  tutorial_player player_{[this] {
    lib_network::http_connect::instance().client().wait(1);
    app_.step(FRAME);
  }};
};

}  // namespace e2e_support
