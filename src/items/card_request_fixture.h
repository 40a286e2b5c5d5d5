#pragma once
// Tests only: the card fixture with the devserver on loopback in protocol
// mode, the session on it, and readers of what the server was sent.
#include <string>
#include <utility>
#include <vector>

#include "items/card_test_support.h"
#include "support/request_session.h"

namespace card_test {

using fields = test_support::sent_form;
inline constexpr const char* UID = test_support::request_session::UID;

class card_request_fixture : public card_fixture {
 protected:
  void SetUp() override {
    card_fixture::SetUp();
    ASSERT_TRUE(link_.open(app_));
  }
  void TearDown() override {
    link_.close();
    card_fixture::TearDown();
  }
  static ns_network::session& session() { return ns_network::session::instance(); }
  void drain() { link_.drain(app_, 0.05f); }
  std::vector<fields> sent(const std::string& in_name) const { return link_.sent(in_name); }
  static std::string value(const fields& in_fields, const std::string& in_key) {
    return test_support::request_session::value(in_fields, in_key);
  }

  test_support::request_session link_;
};

}  // namespace card_test
