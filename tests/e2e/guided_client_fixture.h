#pragma once
// The composed client with a guide player whose frames are drawn offscreen:
// each hole step's mask is looked at, and what was wrong fails the test at
// its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "composed_client_fixture.h"
#include "network/http_connect.h"
#include "support/loopback_transport.h"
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

  // The tutorial played to its end; the message names the step it stays at.
  ::testing::AssertionResult played(ns_tutorial::tutorial_enum::index in_index, int in_max_frames = 60 * 90) {
    if (player_.play(in_index, in_max_frames)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "tutorial " << in_index << " stays at step " << player_.last_step();
  }
  // The tutorials the client reported finished ("tuto_add_req"), in order.
  std::vector<std::string> recorded() const {
    std::vector<std::string> out;
    for (const test_support::sent_form& form : test_support::sent_forms(*server_, "tuto_add_req"))
      for (const auto& [key, value] : form)
        if (key == "idx") out.push_back(value);
    return out;
  }
  // Each of these reported finished, once, within a few seconds.
  bool reported(const std::vector<std::string>& in_indexes) {
    return run_until([&] {
      const std::vector<std::string> sent = recorded();
      return std::all_of(in_indexes.begin(), in_indexes.end(),
                         [&](const std::string& each) { return std::count(sent.begin(), sent.end(), each) == 1; });
    }, 600);
  }
  bool reported(const std::string& in_index) { return reported(std::vector<std::string>{in_index}); }

  tutorial_player player_{[this] {
    lib_network::http_connect::instance().client().wait(1);
    app_.step(FRAME);
  }};
};

}  // namespace e2e_support
