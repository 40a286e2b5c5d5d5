/*
 * Pairs request methods, which return bool, with on...Ans handlers that take the answer's packet.
 * One shared instance carries what must survive between a request and its answer or the next page:
 * two end flags and an optional reward claim. The list readers keep no state here; they forward to
 * util_retrieve_ and share the caller's cursor, so they have to be called in the order in which
 * the lists lie in the answer.
 */
#pragma once
// The arena's thirteen requests and their answers: the arena state, finding
// an opponent, a battle's start and end, the entry counter, the ranking, the
// player's record, the battle log, the hall of fame, the season reward and
// its claim, the party's ranking visibility and the standards. List answers
// are measured whole before anything changes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arena/pvp/pvp_basic_enum.h"
#include "arena/pvp/pvp_basic_packet_retrieve.h"
#include "frame/shared_enums.h"
#include "goods/reward_data.h"
#include "network/packet_types.h"

namespace ns_pvp_basic {

// The constructor is private and copying is deleted, so instance() is the one way to reach the
// flags and the held claim, and every caller sees the same paging state.
class pvp_basic_connect_mgr {
 public:
  static constexpr std::string_view TAG = "ns_pvp_basic.pvp_basic_connect_mgr";
  static constexpr int PAGE_COUNT = 20;
  static constexpr float MATCHING_NOTICE_SEC = 100.0f;

  static pvp_basic_connect_mgr& instance();
  pvp_basic_connect_mgr(const pvp_basic_connect_mgr&) = delete;
  pvp_basic_connect_mgr& operator=(const pvp_basic_connect_mgr&) = delete;

  bool enable_get(pvp_basic_enum::ENABLE_SEND_TYPE in_send_type);
  bool find_enemy();
  bool pvp_start(const std::string& in_enemy_uid, bool in_is_direct);
  bool pvp_end(const std::string& in_enemy_uid, ns_pvp::pvp_enum::battle_result in_result);
  bool cooltime_refresh();
  bool ranking_get(int32_t in_start_rank, bool in_is_reset);
  bool my_record_get();
  bool battle_result_get();
  bool hall_of_fame_get(int32_t in_period, bool in_is_reset);
  bool reward_get();
  bool reward_take(const ns_reward::reward_data* in_reward_data);
  // The one request without an on...Ans handler among those declared below.
  bool party_state_set(bool in_is_show);
  bool standard_get();

  void onEnableAns(const lib_network::packet* in_fields);
  void onFindEnemyAns(const lib_network::packet* in_fields);
  void onStartAns(const lib_network::packet* in_fields);
  void onEndAns(const lib_network::packet* in_fields);
  void onCooltimeAns(const lib_network::packet* in_fields);
  void onRankingAns(const lib_network::packet* in_fields);
  void onRecordAns(const lib_network::packet* in_fields);
  void onBattleResultAns(const lib_network::packet* in_fields);
  void onHallOfFameAns(const lib_network::packet* in_fields);
  void onRewardGetAns(const lib_network::packet* in_fields);
  void onRewardTakeAns(const lib_network::packet* in_fields);
  void onStandardAns(const lib_network::packet* in_fields);

  // io_index is read and advanced in place. An empty list gives nullopt, not an empty vector, so
  // test the result before using it as a page.
  std::optional<std::vector<ranking_data>> ranking_retrieve(const lib_network::packet* in_fields,
                                                            int& io_index) const {
    return util_retrieve_.ranking_retrieve(in_fields, io_index);
  }
  // Call it after ranking_retrieve, with the page that call gave: the heroes are added to those
  // records by uid. For a null or empty page it returns false before touching the cursor, so
  // io_index then still stands at the start of the party list.
  bool ranking_party_retrieve(const lib_network::packet* in_fields, std::vector<ranking_data>* io_list,
                              int& io_index) const {
    return util_retrieve_.ranking_party_retrieve(in_fields, io_list, io_index);
  }
  // This and the two readers below fill the standards store, not this object, which is why they
  // can be const. Each returns the number of rows read, 0 for an empty list.
  int score_standard_retrieve(const lib_network::packet* in_fields, int& io_index) const {
    return util_retrieve_.score_standard_retrieve(in_fields, io_index);
  }
  int reward_standard_retrieve(const lib_network::packet* in_fields, int& io_index) const {
    return util_retrieve_.reward_standard_retrieve(in_fields, io_index);
  }
  int reward_battle_standard_retrieve(const lib_network::packet* in_fields, int& io_index) const {
    return util_retrieve_.reward_battle_standard_retrieve(in_fields, io_index);
  }

  bool is_ranking_get_end() const { return is_ranking_get_end_; }
  bool is_hof_get_end() const { return is_hof_get_end_; }
  // Paging and the held claim forgotten (a relogin).
  void reset();

 private:
  pvp_basic_connect_mgr() = default;

  bool is_ranking_get_end_ = false;
  bool is_hof_get_end_ = false;
  // Held by value, so it doesn't depend on the lifetime of the object whose pointer reward_take
  // receives. Without a value, no claim is held.
  std::optional<ns_reward::reward_data> reward_take_data_;
  util_packet_retrieve util_retrieve_;
};

}  // namespace ns_pvp_basic
