#pragma once
// The game-server address lists and their rotation: a random start, then
// round-robin over the enabled addresses of the current list, one address per
// request; a failed address is disabled; when the main list has none left the
// sub list takes over, and with neither the state is FAIL (no address).
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "network/ip_info.h"

namespace lib_network {

class ip_info_mgr {
 public:
  enum type { MAIN = 0, SUB = 1, FAIL = 2 };
  // Probes per search before giving up, so a long list of dead addresses
  // cannot stall a frame.
  static constexpr int MAX_PROBE = 50;

  // The client's one instance. Tests may make their own.
  static ip_info_mgr& instance();
  ip_info_mgr();

  // Seeds the random start, so a test sees the same rotation every time.
  void seed(uint32_t in_seed) { random_.seed(in_seed); }

  // Empty lists, no payment address, MAIN, index 0, previous -1. Returns 1.
  int reset();
  // Append an enabled address; 0 for an empty text, a duplicate in that list
  // or an address outside the url policy (addresses come from the server).
  int add_main_ip(std::string_view in_ip);
  int add_sub_ip(std::string_view in_ip);
  bool is_exist_ip(type in_list, std::string_view in_ip) const;
  bool is_ip_enable(type in_list) const;
  // Picks MAIN, else SUB, else FAIL, and a uniformly random start in the
  // chosen list (disabled entries count in its length). 1 when an enabled
  // address exists, else 0.
  int refresh();
  // The "{ip}/handler/{0}.php" pattern for the next request, or the empty text.
  std::string pop_full_ip();
  // Disables the entry handed out last in the current list; 0 in FAIL or
  // when there is none.
  int set_disable_prev_item();
  // Disables every entry whose pattern is `in_full_ip`, in either list: the
  // address a failed request actually used, even when other requests took
  // addresses since. 1 when one was found.
  int set_disable_item(std::string_view in_full_ip);
  // When the lists hold addresses and every one is disabled: enables them
  // all again and chooses the list and start anew (refresh). 1 when it did;
  // while any address is enabled, or with no address at all, the lists stay
  // as they are.
  int revive();
  // The entry, or null outside the list.
  const ip_info* get_item(type in_list, int in_index) const;

  const std::string& pay_ip() const { return pay_ip_; }
  // An empty text is ignored.
  void set_pay_ip(std::string_view in_ip);
  type current_type() const { return current_type_; }
  int ip_index() const { return ip_index_; }
  int prev_ip_index() const { return prev_ip_index_; }

 private:
  std::vector<ip_info>* list_of(type in_list);
  const std::vector<ip_info>* list_of(type in_list) const;
  int add_ip(std::vector<ip_info>& in_list, std::string_view in_ip);
  std::string search(std::vector<ip_info>& in_list);

  std::vector<ip_info> main_ip_items_;
  std::vector<ip_info> sub_ip_items_;
  std::string pay_ip_;
  type current_type_ = MAIN;
  int ip_index_ = -1;
  int prev_ip_index_ = -1;
  std::mt19937 random_;
};

}  // namespace lib_network
