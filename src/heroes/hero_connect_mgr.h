#pragma once
// The hero requests and their answers. Growth and pick rules change the
// client first and report here; the answers confirm, push the client's record
// when the server disagrees ("hero_sync2_req", then "hero_get4_req"), refetch
// the goods spent and raise the facade's events. Every operation answers false
// (nothing sent) for its bad arguments, else the transport's answer.
//
//   hero_pick2_req             uid, goods_type, goods_index, goods_value, hero_list, db_idx  (unique, loading)
//   hero_add_req               uid, idx, db_idx                                           (loading)
//   hero_get4_req              uid, db_idx                                                (unique)
//   hero_exp_add_req           uid, idx, exp, cost, goods_type, goods_index, db_idx       (loading)
//   hero_sync2_req             uid, idx, exp, star, awake, trans, g_awake, card, db_idx   (unique)
//   hero_star_add_req          uid, idx, goods_list, db_idx                               (unique, loading)
//   hero_awakening_add_req     uid, idx, need_card, goods_list, db_idx                    (unique, loading)
//   hero_transcedence_add_req  uid, idx, need_card, goods_list, db_idx                    (unique, loading)
//   hero_gold_awakening_add_req uid, idx, goods_list, db_idx                              (unique, loading)
//   hero_review_set_req        uid, idx, score, str                                       (unique)
//   hero_review_get_req        uid, idx, str_time, limit                                  (unique)
//   hero_review_like_set_req   uid, review_uid, idx, type                                 (unique)
//   hero_review_score_get_req  idx                                                        (unique)
//   hero_new_set_req           uid, idx, db_idx                                           (no answer handler)
//   hero_compose_req           uid, goods_type, goods_index, goods_value, card_list, db_idx (unique, loading)
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/battle_enums.h"
#include "heroes/hero_util_packet_retrieve.h"
#include "network/packet_types.h"

namespace ns_unit::hero {

class hero_info;

class hero_connect_mgr {
 public:
  static constexpr std::string_view TAG = "ns_unit.hero.hero_connect_mgr";
  static constexpr const char* REVIEW_FIRST_PAGE = "9999-12-31";
  static constexpr const char* REVIEW_LIMIT = "20";

  static hero_connect_mgr& instance();

  bool pick(int32_t in_goods_type, int32_t in_goods_index, int32_t in_goods_value,
            const std::vector<hero_enum::index>& in_list, bool in_need_show_popup, bool in_is_show_notice,
            bool in_is_show_pick_again_btn, bool in_is_free);
  bool hero_add(hero_enum::index in_index);
  bool hero_get();
  bool exp_add(hero_enum::index in_index, int32_t in_exp, int32_t in_cost, int32_t in_goods_type,
               int32_t in_goods_index);
  bool sync(const hero_info* in_info);
  bool star_add(hero_enum::index in_index, int32_t in_cost, int32_t in_item_count);
  bool awakening_add(hero_enum::index in_index, int32_t in_cost, int32_t in_item_count, int32_t in_card_count);
  bool transcedence_add(hero_enum::index in_index, int32_t in_cost, int32_t in_item_count, int32_t in_card_count);
  bool gold_awakening_add(hero_enum::index in_index, int32_t in_cost, int32_t in_item_count);
  bool review_set(hero_enum::index in_index, int32_t in_score, const std::string& in_text);
  // A reset clears the end flag first; without one the request is refused
  // after an empty page.
  bool review_get(hero_enum::index in_index, bool in_is_reset, const std::string& in_str_time);
  bool review_like_set(hero_enum::index in_index, const std::string& in_review_uid, int32_t in_like_type);
  bool review_score_get(hero_enum::index in_index);
  bool new_set(hero_enum::index in_index);
  bool compose(const std::string& in_card_list);

  bool hero_retrieve(const lib_network::packet* in_fields, int& io_index) const {
    return util_retrieve_.hero_retrieve(in_fields, io_index);
  }
  bool review_retrieve(const lib_network::packet* in_fields, int& io_index, hero_enum::index in_hero_index,
                       hero_review_list* io_list) const {
    return util_retrieve_.review_retrieve(in_fields, io_index, in_hero_index, io_list);
  }
  bool review_like_retrieve(const lib_network::packet* in_fields, int& io_index, hero_review_list* io_list) const {
    return util_retrieve_.review_like_retrieve(in_fields, io_index, io_list);
  }

  // The answer handlers (public for the tests and the fuzz target).
  void onPickAns(const lib_network::packet* in_fields);
  void onAddAns(const lib_network::packet* in_fields);
  // A list that is not whole rows closed by "end" changes nothing (reported).
  void onGetAns(const lib_network::packet* in_fields);
  void onExpAddAns(const lib_network::packet* in_fields);
  void onSyncAns(const lib_network::packet* in_fields);
  void onStarAddAns(const lib_network::packet* in_fields);
  void onAwakeningAddAns(const lib_network::packet* in_fields);
  void onTranscedenceAddAns(const lib_network::packet* in_fields);
  void onGoldAwakeningAddAns(const lib_network::packet* in_fields);
  void onReviewSetAns(const lib_network::packet* in_fields);
  // Damaged review or like lists change nothing (reported).
  void onReviewGetAns(const lib_network::packet* in_fields);
  void onReviewLikeSetAns(const lib_network::packet* in_fields);
  void onReviewScoreGetAns(const lib_network::packet* in_fields);
  void onComposeAns(const lib_network::packet* in_fields);

  // The post-pick steps: 1, or -99 (no list), -98 (empty), -97 (one hero not held).
  int32_t do_after_pick();
  bool is_review_get_end() const { return is_review_get_end_; }
  const std::vector<hero_enum::index>* pick_hero_index_list() const {
    return has_pick_list_ ? &pick_hero_index_list_ : nullptr;
  }

 private:
  hero_connect_mgr() = default;

  enum class growth_step { STAR, AWAKENING, TRANSCEDENCE, GOLD_AWAKENING };
  struct growth_rule;
  static const growth_rule& rule_of(growth_step in_step);

  using handler = void (hero_connect_mgr::*)(const lib_network::packet*);
  bool send_growth(growth_step in_step, hero_enum::index in_index, int32_t in_cost, int32_t in_item_count,
                   int32_t in_card_count);
  void on_growth_ans(growth_step in_step, const lib_network::packet* in_fields);
  void clear_pick();

  bool is_review_get_end_ = false;
  bool pick_need_show_popup_ = false;
  bool pick_is_show_notice_ = false;
  bool pick_is_show_pick_again_btn_ = false;
  bool pick_is_free_ = false;
  bool has_pick_list_ = false;
  std::vector<hero_enum::index> pick_hero_index_list_;
  util_packet_retrieve util_retrieve_;
};

}  // namespace ns_unit::hero
