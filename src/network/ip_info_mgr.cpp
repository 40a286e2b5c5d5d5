/*
 * Hands out request patterns from two address lists and tracks which entries are still usable. The
 * add methods fill the lists, refresh chooses a list and a starting index, and pop_full_ip then
 * runs search, which advances ip_index_ and leaves the returned entry's position in
 * prev_ip_index_. That position only has meaning together with current_type_, so pop_full_ip
 * clears it when it leaves a list. In the FAIL state pop_full_ip gives the empty text until
 * refresh, revive or reset selects a list again.
 */
#include "network/ip_info_mgr.h"

#include "network/url_policy.h"

namespace lib_network {

ip_info_mgr& ip_info_mgr::instance() {
  static ip_info_mgr one;
  return one;
}

// Clients spread over the servers by starting at different places.
ip_info_mgr::ip_info_mgr() : random_(std::random_device{}()) {}

int ip_info_mgr::reset() {
  main_ip_items_.clear();
  sub_ip_items_.clear();
  pay_ip_.clear();
  current_type_ = MAIN;
  ip_index_ = 0;
  prev_ip_index_ = -1;
  return 1;
}

// FAIL has no list behind it and gives null; refresh can dereference unchecked because it has just
// set MAIN or SUB.
std::vector<ip_info>* ip_info_mgr::list_of(type in_list) {
  if (in_list == MAIN) return &main_ip_items_;
  if (in_list == SUB) return &sub_ip_items_;
  return nullptr;
}

const std::vector<ip_info>* ip_info_mgr::list_of(type in_list) const {
  return const_cast<ip_info_mgr*>(this)->list_of(in_list);
}

int ip_info_mgr::add_ip(std::vector<ip_info>& in_list, std::string_view in_ip) {
  if (in_ip.empty() || !is_allowed_url(in_ip)) return 0;
  for (const auto& item : in_list)
    if (item.ip() == in_ip) return 0;
  in_list.emplace_back(in_ip);
  return 1;
}

int ip_info_mgr::add_main_ip(std::string_view in_ip) { return add_ip(main_ip_items_, in_ip); }
int ip_info_mgr::add_sub_ip(std::string_view in_ip) { return add_ip(sub_ip_items_, in_ip); }

bool ip_info_mgr::is_exist_ip(type in_list, std::string_view in_ip) const {
  const auto* list = list_of(in_list);
  if (list == nullptr) return false;
  for (const auto& item : *list)
    if (item.ip() == in_ip) return true;
  return false;
}

bool ip_info_mgr::is_ip_enable(type in_list) const {
  const auto* list = list_of(in_list);
  if (list == nullptr) return false;
  for (const auto& item : *list)
    if (item.is_enable()) return true;
  return false;
}

int ip_info_mgr::refresh() {
  if (is_ip_enable(MAIN)) {
    current_type_ = MAIN;
  } else if (is_ip_enable(SUB)) {
    current_type_ = SUB;
  } else {
    current_type_ = FAIL;
    ip_index_ = -1;
    return 0;
  }
  // An enabled entry was just found in this list, so its size is not zero in the modulo below.
  const auto& list = *list_of(current_type_);
  // Plain modulo keeps the start the same on every standard library for a seed.
  ip_index_ = static_cast<int>(random_() % list.size());
  return 1;
}

std::string ip_info_mgr::search(std::vector<ip_info>& in_list) {
  if (in_list.empty()) return {};
  const int size = static_cast<int>(in_list.size());
  // After the last entry was handed out the index equals size, and a new manager starts at -1;
  // both continue at 0.
  if (ip_index_ < 0 || ip_index_ >= size) ip_index_ = 0;
  const int start = ip_index_;
  for (int probe = 0; probe < MAX_PROBE; ++probe) {
    if (ip_index_ >= size) ip_index_ = 0;
    // A full circle ends the search early: with 3 disabled entries and start 2, it looks at 2, 0
    // and 1, then stops.
    if (probe > 0 && ip_index_ == start) break;
    if (in_list[ip_index_].is_enable()) {
      prev_ip_index_ = ip_index_;
      ++ip_index_;
      return in_list[prev_ip_index_].full_ip();
    }
    ++ip_index_;
  }
  return {};
}

std::string ip_info_mgr::pop_full_ip() {
  if (current_type_ == MAIN) {
    std::string found = search(main_ip_items_);
    if (!found.empty()) return found;
    // This also happens when search ran out of probes, so main may still hold an enabled address;
    // later calls stay off it until refresh or reset.
    current_type_ = SUB;
    ip_index_ = 0;
    prev_ip_index_ = -1;
  }
  if (current_type_ == SUB) {
    std::string found = search(sub_ip_items_);
    if (!found.empty()) return found;
    prev_ip_index_ = -1;
    current_type_ = FAIL;
    ip_index_ = -1;
  }
  return {};
}

int ip_info_mgr::set_disable_prev_item() {
  auto* list = list_of(current_type_);
  if (list == nullptr || prev_ip_index_ < 0 || prev_ip_index_ >= static_cast<int>(list->size())) return 0;
  (*list)[prev_ip_index_].set_is_enable(false);
  return 1;
}

int ip_info_mgr::set_disable_item(std::string_view in_full_ip) {
  int found = 0;
  // One address may stand in both lists with the same pattern, so the loops go on after a match.
  for (auto* list : {&main_ip_items_, &sub_ip_items_})
    for (auto& item : *list)
      if (item.full_ip() == in_full_ip) {
        item.set_is_enable(false);
        found = 1;
      }
  return found;
}

int ip_info_mgr::revive() {
  if (is_ip_enable(MAIN) || is_ip_enable(SUB)) return 0;
  if (main_ip_items_.empty() && sub_ip_items_.empty()) return 0;
  for (auto* list : {&main_ip_items_, &sub_ip_items_})
    for (auto& item : *list) item.set_is_enable(true);
  // Every flag is on by now, so SUB is chosen only when the main list is empty.
  refresh();
  return 1;
}

const ip_info* ip_info_mgr::get_item(type in_list, int in_index) const {
  const auto* list = list_of(in_list);
  if (list == nullptr || in_index < 0 || in_index >= static_cast<int>(list->size())) return nullptr;
  // Points into the vector: adding to that list or calling reset can leave it dangling.
  return &(*list)[in_index];
}

void ip_info_mgr::set_pay_ip(std::string_view in_ip) {
  if (!in_ip.empty()) pay_ip_.assign(in_ip);
}

}  // namespace lib_network
