#pragma once
// The player's region defence parties by stage index, in creation order.
// Placements run the party rules with the minimum rule on, show the party
// fail notices when asked, raise the region party event and send the
// changed slots at once; nothing is kept on the device (a failed change is
// repaired by fetching every region again).
#include <cstdint>
#include <string_view>
#include <vector>

#include "guild/defence/guild_party_info.h"
#include "guild/defence/region_table.h"
#include "parties/party_data.h"

namespace ns_guild_party {

class guild_party_info_mgr {
 public:
  static constexpr std::string_view TAG = "ns_guild_party.guild_party_info_mgr";
  using party_list = ns_party::party_list;

  static guild_party_info_mgr& instance();

  void init() { items_.reset(); }
  int reset() {
    init();
    return 1;
  }
  // Empties every slot of the region; the entry stays. 0 for a negative
  // stage or a region without entry.
  int reset_item(int32_t in_stage) { return items_.reset_item(in_stage); }
  guild_party_info* get_item(int32_t in_stage, bool in_is_add) { return items_.get_item(in_stage, in_is_add); }
  const guild_party_info* find(int32_t in_stage) const { return items_.find(in_stage); }
  const std::vector<int32_t>& index_list() const { return items_.index_list(); }

  int party_set(int32_t in_stage, int32_t in_slot, int32_t in_hero, bool in_is_send_server,
                bool in_is_show_fail_notice, bool in_is_do_after_process);
  int party_set(int32_t in_stage, int32_t in_slot, int32_t in_hero, bool in_is_send_server,
                bool in_is_show_fail_notice, bool in_is_do_after_process, party_list* out_party_list,
                party_list* out_joker_list);
  int joker_set(int32_t in_stage, int32_t in_slot, int32_t in_hero, bool in_is_send_server,
                bool in_is_show_fail_notice, bool in_is_refresh);
  int joker_set(int32_t in_stage, int32_t in_slot, int32_t in_hero, bool in_is_send_server,
                bool in_is_show_fail_notice, bool in_is_refresh, party_list* out_party_list,
                party_list* out_joker_list);
  // Dry runs: nothing changes, nothing is sent, no event (the entry is
  // created when missing).
  bool check_party_set_enable(int32_t in_stage, int32_t in_slot, int32_t in_hero, bool in_need_notice);
  bool check_joker_set_enable(int32_t in_stage, int32_t in_slot, int32_t in_hero, bool in_need_notice);
  // Takes the hero out of every region but one: 1 done, 2 no regions, 0 a
  // clearing failed (regions already walked stay changed).
  int reset_slot(int32_t in_hero, int32_t in_except_stage_index, bool in_is_send_server);

  bool is_party(int32_t in_hero) const;
  bool is_party(int32_t in_stage, int32_t in_hero) const;
  bool is_joker(int32_t in_hero) const;
  bool is_joker(int32_t in_stage, int32_t in_hero) const;
  int32_t get_party_slot(int32_t in_stage, int32_t in_hero) const;
  int32_t get_party_hero_index(int32_t in_stage, int32_t in_slot);
  int32_t get_joker_hero_index(int32_t in_stage, int32_t in_slot);
  // The first region whose party or joker slots hold the hero, -1 for none.
  int32_t get_stage_index(int32_t in_hero) const;
  int32_t total_count() const;
  // Clears heroes the player no longer owns and sends each changed region.
  bool check_exception();
  int refresh_global_buff(bool, int32_t) const { return 0; }

 private:
  guild_party_info_mgr() = default;
  // A placement's result, notice, event and request.
  int finish(bool in_succ, int32_t in_stage, bool in_is_send_server, bool in_is_after, const party_list* in_party,
             const party_list* in_joker) const;

  region_table<guild_party_info> items_;
};

}  // namespace ns_guild_party
