/*
 * Gives each tower test fresh tower state. The managers are singletons that outlive a test, so
 * reset_tower runs after the base set-up and again before the base tear-down. Between the two, a
 * test works through the shared accessors, feeds reply bodies to request handlers and reads back
 * the fields of the forms sent.
 */
#pragma once
// Tests only: the arena's fixture (popups, bare scenes, the devserver) with a
// bare tower scene 26 and the tower's state, flags and links afresh.
#include <string>

#include "arena/pvp/pvp_test_fixture.h"
#include "arena/tower/infinity_tower_connect_mgr.h"
#include "arena/tower/infinity_tower_cooltime_mgr.h"
#include "arena/tower/infinity_tower_info_mgr.h"
#include "arena/tower/infinity_tower_mgr.h"
#include "arena/tower/tower_links.h"

namespace tower_test {

class fixture : public pvp_test::fixture {
 protected:
  void SetUp() override {
    pvp_test::fixture::SetUp();
    app_.register_scene("infinity_tower", [] {});
    reset_tower();
  }
  void TearDown() override {
    // The timer stops before the state is reset and while the base fixture is still up.
    ns_infinity_tower::infinity_tower_cooltime_mgr::instance().stop_timer();
    reset_tower();
    pvp_test::fixture::TearDown();
  }
  static void reset_tower() {
    ns_infinity_tower::infinity_tower_info_mgr::instance().reset();
    ns_infinity_tower::infinity_tower_connect_mgr::instance().reset();
    tower().set_did_return(false);
    tower().set_is_stage_pass_2(false);
    ns_infinity_tower::tower_links::instance().reset_to_defaults();
  }
  static ns_infinity_tower::infinity_tower_mgr& tower() { return ns_infinity_tower::infinity_tower_mgr::instance(); }
  static ns_infinity_tower::infinity_tower_info_mgr& info() {
    return ns_infinity_tower::infinity_tower_info_mgr::instance();
  }
  static ns_infinity_tower::infinity_tower_connect_mgr& requests() {
    return ns_infinity_tower::infinity_tower_connect_mgr::instance();
  }
  // Handler is a template argument, so the lambda captures nothing and reaches the manager through
  // the static requests().
  template <auto Handler>
  static void deliver(const std::string& in_body) {
    answer([](const lib_network::packet* f) { (requests().*Handler)(f); }, in_body);
  }
  // in_at counts from 0: with one form sent, in_at 1 gives "<not sent>" instead of reading past
  // the end.
  std::string value(const std::string& in_name, const std::string& in_key, size_t in_at = 0) const {
    const auto forms = sent(in_name);
    return in_at < forms.size() ? test_support::request_session::value(forms[in_at], in_key) : "<not sent>";
  }
};

}  // namespace tower_test
