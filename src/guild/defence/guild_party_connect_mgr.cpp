/*
 * Requests the region defences of the player and of other players, sends changed ones, and applies
 * the answers. A region fetch replaces the parties, jokers and card sets together, so it also
 * serves as the way back after a refused party or card request. Another player's defence is not
 * stored but handed to listeners for the length of one event. Answers are checked for result,
 * grade and completeness before local data is touched.
 */
#include "guild/defence/guild_party_connect_mgr.h"

#include "frame/game_info_mgr.h"
#include "frame/scene_enum.h"
#include "guild/core/guild_answer_fields.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/defence/guild_card_equip_connect_mgr.h"
#include "guild/defence/guild_card_equip_info_mgr.h"
#include "guild/defence/guild_card_equip_mgr.h"
#include "guild/defence/guild_party_info_mgr.h"
#include "guild/defence/guild_party_mgr.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "parties/party_connect_mgr.h"
#include "world_map/map_mgr.h"

namespace ns_guild_party {

namespace {

using ns_network::game_request;
using ns_network::packet_enum;
using ns_network::answer_rows::bind_answer;
using C = guild_party_connect_mgr;
namespace F = ns_guild::answer_fields;

constexpr int32_t GUILD_SCENE = ns_scene::scene_enum::GUILD_BATTLE;

const ns_guild::guild_info_mgr& state() { return ns_guild::guild_info_mgr::instance(); }
bool registered() { return state().did_register(); }
std::string my_uid() { return game_info_mgr::instance().uid(); }

// The world map's captions follow the region defences while that filter is on.
void refresh_party_filter() {
  // Selecting the current filter again makes the map redraw its captions; under another filter
  // nothing is raised.
  const auto filter = game_info_mgr::instance().map_filter_type();
  if (filter == map::map_enum::GUILD_PARTY_INFO) map::map_mgr::instance().dispatch_filter_select(filter);
}

std::string str_list(const ns_party::party_list* in_list) {
  return ns_party::party_connect_mgr::instance().make_str_list(in_list, true);
}

}  // namespace

guild_party_connect_mgr& guild_party_connect_mgr::instance() {
  static guild_party_connect_mgr mgr;
  return mgr;
}

int guild_party_connect_mgr::party_get(int32_t in_grade, int32_t in_stage) {
  // The region is not checked, because -1 is a valid value that asks for all regions.
  if (in_grade < 0 || !registered()) return 0;
  return game_request()
                 .add("grade", in_grade)
                 .add("stage", in_stage)
                 .send(packet_enum::GUILD_PARTY_GET_REQ, bind_answer(C::instance(), &C::onPartyGetAns), false)
             ? 1
             : 0;
}

int guild_party_connect_mgr::party_user_get(const std::string& in_uid, int32_t in_grade, int32_t in_stage) {
  // The player's own uid is refused here and again in the answer, so this path handles other
  // players only.
  if (in_grade < 0 || in_stage < 0 || in_uid.empty() || in_uid == my_uid() || !registered()) return 0;
  // The request starts without the player's uid, since the "uid" field added next names the other
  // player.
  return game_request::without_uid()
                 .add("uid", in_uid)
                 .add("grade", in_grade)
                 .add("stage", in_stage)
                 .add("scene_index", GUILD_SCENE)
                 .add_db_idx()
                 .send(packet_enum::GUILD_PARTY_USER_GET_REQ, bind_answer(C::instance(), &C::onPartyUserGetAns), false)
             ? 1
             : 0;
}

int guild_party_connect_mgr::party_set(int32_t in_grade, int32_t in_stage, const ns_party::party_list* in_party_list,
                                       const ns_party::party_list* in_joker_list) {
  const std::string party = str_list(in_party_list);
  const std::string joker = str_list(in_joker_list);
  // One of the two lists may be empty, for instance when only jokers changed; both fields are sent
  // all the same. Only when both are empty is there nothing to set.
  if ((party.empty() && joker.empty()) || in_grade < 0 || in_stage < 0 || !registered()) return 0;
  return game_request()
                 .add("dungeon", GUILD_SCENE)
                 .add("grade", in_grade)
                 .add("stage", in_stage)
                 .add_db_idx()
                 .add("party_list", party)
                 .add("joker_list", joker)
                 .send(packet_enum::GUILD_PARTY_SET_REQ, bind_answer(C::instance(), &C::onPartySetAns), false)
             ? 1
             : 0;
}

void guild_party_connect_mgr::onPartyGetAns(const lib_network::packet* in_fields) {
  if (!F::has_fields(in_fields) || F::result_of(in_fields) != 1) return;
  // The grade may have changed while the request was under way; an answer for another grade must
  // not overwrite the current regions.
  if (F::int_at(in_fields, 2) != state().my_grade()) return;
  const int32_t stage = F::int_at(in_fields, 3);
  constexpr int W = util_packet_retrieve::PARTY_WIDTH;
  // This check has to stay ahead of the resets, so that an incomplete answer leaves the local sets
  // standing. It uses PARTY_WIDTH for all three lists while card_equip_retrieve reads with its own
  // ROW_WIDTH, so the two widths must stay equal.
  if (!F::is_whole(in_fields, TAG, "guild_party_get_ans", {W, W, W}, 3)) return;
  guild_party_info_mgr& parties = guild_party_info_mgr::instance();
  ns_guild_card_equip::guild_card_equip_info_mgr& cards = ns_guild_card_equip::guild_card_equip_info_mgr::instance();
  // Old entries go first, because the rows name only what is placed now. Region -1 clears all
  // regions, while an answer for region 5 clears just that one and keeps the rest.
  if (stage == -1) {
    parties.reset();
    cards.reset();
  } else {
    parties.reset_item(stage);
    cards.reset_item(stage);
  }
  // Field 3 holds the region, and reading starts after the index, so the first row begins at field
  // 4. The three readers share the index and must run in the order party, joker, card.
  int index = 3;
  util_retrieve_.party_retrieve(in_fields, index);
  util_retrieve_.joker_retrieve(in_fields, index);
  ns_guild_card_equip::guild_card_equip_connect_mgr::instance().card_equip_retrieve(in_fields, index);
  // Both events wait until parties and cards are filled, so a listener of either one finds the two
  // in step. A full fetch passes -1 on as the region.
  guild_party_mgr::instance().dispatch_party_item_refresh(stage);
  ns_guild_card_equip::guild_card_equip_mgr::instance().dispatch_refresh(stage);
  refresh_party_filter();
}

void guild_party_connect_mgr::onPartyUserGetAns(const lib_network::packet* in_fields) {
  if (!F::has_fields(in_fields) || F::result_of(in_fields) != 1) return;
  const std::string uid = F::text_at(in_fields, 2);
  if (uid.empty() || uid == my_uid()) return;
  const int32_t grade = F::int_at(in_fields, 3);
  const int32_t stage = F::int_at(in_fields, 4);
  // Unlike the region fetch, this answer always concerns a single region, so -1 is dropped here.
  if (grade != state().my_grade() || stage < 0) return;
  if (!F::is_whole(in_fields, TAG, "guild_party_user_get_ans",
                   {util_packet_retrieve::USER_PARTY_WIDTH, util_packet_retrieve::SOLDIER_WIDTH}, 4))
    return;
  // Field 4 is the region, the last field before the two lists.
  int index = 4;
  std::optional<ns_party::party_list> list = util_retrieve_.party_user_retrieve(in_fields, index);
  // The soldiers belong to the parties just read, so this comes second; without a party list it is
  // called with null.
  util_retrieve_.soldier_retrieve(in_fields, list ? &*list : nullptr, index);
  // The pointer refers to a local list that ends with this method, so a listener has to copy what
  // it wants to keep. Null tells it that no party list was read.
  guild_party_mgr::instance().dispatch_party_defense_refresh(grade, stage, uid, list ? &*list : nullptr);
}

void guild_party_connect_mgr::onPartySetAns(const lib_network::packet* in_fields) {
  if (!F::has_fields(in_fields)) return;
  if (F::result_of(in_fields) == 1) {
    // An accepted set changes no local data here; only the map captions are brought up to date.
    refresh_party_filter();
    return;
  }
  // Any other result fetches all regions again, and onPartyGetAns then replaces the local defences
  // with those of the answer.
  party_get(state().my_grade(), -1);
}

}  // namespace ns_guild_party
