/*
 * Turns a scene's party into a cure order, prices it by the time each injury has left, and carries
 * the cure out. util_make_hero collects the party's heroes and jokers and asks injury_mgr for each
 * price. cure_all builds a fresh order, checks the wallet, queues the request and then updates
 * stones and heroes locally. The order is rebuilt on each call, so a price follows the current
 * cooltimes.
 */
#include "guild/rules/injury_mgr.h"

#include <algorithm>
#include <string>

#include "frame/scene_mgr.h"
#include "goods/user_info_mgr.h"
#include "guild/rules/injury_connect_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "parties/party_info_mgr.h"

namespace ns_injury {

namespace {

std::shared_ptr<ns_unit::hero::hero_info> owned_hero(int32_t in_hero_index) {
  if (in_hero_index == -1) return nullptr;
  return ns_unit::hero::hero_info_mgr_my::instance().get_item(static_cast<ns_unit::hero::hero_enum::index>(in_hero_index));
}

bool is_injury_scene(int32_t in_scene_index) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->is_use_injury_scene(in_scene_index);
}

}  // namespace

// Party slots are read before joker slots, which sets the order of the hero list. A hero found in
// both is still priced once, because add_hero keeps one entry per hero.
bool util_make_hero::make_data(const ns_party::party_info_abstract* in_party, injury_data* io_data) const {
  if (!in_party || !io_data) return false;
  make_data_party(*in_party, *io_data);
  make_data_joker(*in_party, *io_data);
  return true;
}

void util_make_hero::make_data_party(const ns_party::party_info_abstract& in_party, injury_data& io_data) const {
  for (int32_t slot : in_party.party_index_list())
    if (slot >= 0) make_data_internal(in_party.get_party_hero_index(slot), io_data);
}

void util_make_hero::make_data_joker(const ns_party::party_info_abstract& in_party, injury_data& io_data) const {
  for (int32_t slot : in_party.joker_index_list())
    if (slot >= 0) make_data_internal(in_party.get_joker_hero_index(slot), io_data);
}

void util_make_hero::make_data_internal(int32_t in_hero_index, injury_data& io_data) const {
  if (in_hero_index == -1) return;
  const int32_t cost = injury_mgr::instance().calc_cure_cost_hero(in_hero_index);
  // Price 0 means the hero is healthy or not owned, so such heroes never enter the order.
  if (cost > 0) io_data.add_hero(in_hero_index, cost);
}

injury_mgr& injury_mgr::instance() {
  static injury_mgr mgr;
  return mgr;
}

// The price rises in a straight line from 1 at one second left to 50 at 1800 seconds, and the cast
// drops the fraction. With 900 seconds left t is about 0.4997 and the price about 25.49, so 25 is
// charged. The clamp keeps shorter times at 1 and longer ones at 50; an injured hero is never
// free.
int32_t injury_mgr::calc_cure_cost_hero(int32_t in_hero_index) const {
  const auto hero = owned_hero(in_hero_index);
  if (!hero || !hero->is_injury()) return 0;
  const float left = static_cast<float>(hero->injury_cooltime());
  const float t =
      std::clamp((left - 1.0f) / static_cast<float>(injury_enum::MAX_CURE_COOLTIME_SEC - 1), 0.0f, 1.0f);
  const float price = t * static_cast<float>(injury_enum::MAX_CURE_COST_HERO) + (1.0f - t) * 1.0f;
  return std::max(static_cast<int32_t>(price), 0);
}

// No value means the scene has no injury rule or no party. A party with nobody to cure still gives
// an order, with an empty list and a cost of 0.
std::optional<injury_data> injury_mgr::make_injury_data(int32_t in_scene_index) const {
  if (!is_injury_scene(in_scene_index)) return std::nullopt;
  const ns_party::party_info* party = ns_party::party_info_mgr_my::instance().get_party_info(in_scene_index, -1);
  if (!party) return std::nullopt;
  injury_data data;
  make_injury_data_hero(party, &data);
  make_injury_data_soldier(party, &data);
  return data;
}

int32_t injury_mgr::calc_cure_cost_all(int32_t in_scene_index) const {
  const std::optional<injury_data> data = make_injury_data(in_scene_index);
  return data ? data->cost() : 0;
}

// The flag parameter is unnamed and has no effect.
bool injury_mgr::cure_all(int32_t in_scene_index, bool) const {
  const std::optional<injury_data> data = make_injury_data(in_scene_index);
  if (!data) return false;
  const int32_t price = data->cost_hero();
  if (price <= 0) return false;
  ns_user::user_info_mgr& wallet = ns_user::user_info_mgr::instance();
  if (!wallet.has_goods(injury_enum::CURE_GOODS_TYPE, price)) {
    // Short: the goods service's shortage popup, nothing cured, nothing sent.
    wallet.sub_goods(injury_enum::CURE_GOODS_TYPE, price, std::string(CURE_REASON), true, false, true);
    return false;
  }
  // The request is queued before anything is paid, so if it can't be queued the stones and the
  // injuries stay as they were. Once queued, both change at once without waiting for the answer.
  if (!injury_connect_mgr::instance().cure(&*data)) return false;
  wallet.sub_goods(injury_enum::CURE_GOODS_TYPE, price, std::string(CURE_REASON), true, false, true);
  cure_hero(&*data);
  return true;
}

// Heroes are looked up again by index, and those no longer owned or injured are skipped. True
// means that the order held heroes, not that one was changed.
bool injury_mgr::cure_hero(const injury_data* in_data) const {
  if (!in_data || in_data->hero_list().empty()) return false;
  for (const injury_hero_data& entry : in_data->hero_list())
    if (const auto hero = owned_hero(entry.hero_index); hero && hero->is_injury()) hero->set_injury_cooltime(-1);
  return true;
}

}  // namespace ns_injury
