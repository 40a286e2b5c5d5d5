/*
 * Sends the hero requests to the server and handles their answers on one shared instance. The
 * sending methods check their arguments, build a game_request and, except for new_set, bind a
 * member function as answer handler; the bool they return only tells whether the request went out.
 * The four growth steps share one sender and one answer routine, both driven by a table row. A
 * pick leaves its heroes and display flags in members for its answer, and an end flag carries over
 * from one review page to the next request. Handlers check the result field before they act on a
 * success.
 */
#include "heroes/hero_connect_mgr.h"

#include "engine/diagnostics.h"
#include "frame/util_mgr.h"
#include "goods/goods_connect_mgr.h"
#include "heroes/hero_growth_notice.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_links.h"
#include "heroes/hero_mgr.h"
#include "network/answer_lists.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "network/util_network.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"

namespace ns_unit::hero {

namespace {

using lib_network::packet;
using ns_network::answer_rows::bind_answer;
using packets = ns_network::packet_enum;

// These two values lead the entries of the goods list sent with a growth request and also select
// what is refetched after the answer, so both uses must keep the same numbers.
constexpr int REWARD_GOODS = 0;
constexpr int REWARD_UPGRADE_INGREDIENT = 16;

ns_network::session& session() { return ns_network::session::instance(); }
// The -1 is the fallback handed to the conversion; it differs from 1, the only result is_ok
// accepts.
int32_t field_int(const packet& in_fields, int in_at) { return util_mgr::instance().convert_to_int(in_fields, in_at, -1); }
bool is_ok(const packet& in_fields) { return field_int(in_fields, 1) == 1; }
std::string text(int64_t in_value) { return std::to_string(in_value); }

// "{type}|{index}|{amount},{type}|{index}|{amount}": the currency, then the ingredient.
std::string goods_list(int32_t in_goods_type, int32_t in_cost, int32_t in_ingredient, int32_t in_item_count) {
  // With goods type 2, cost 500, ingredient 7 and 3 items this gives "0|2|500,16|7|3".
  return text(REWARD_GOODS) + "|" + text(in_goods_type) + "|" + text(in_cost) + "," + text(REWARD_UPGRADE_INGREDIENT) +
         "|" + text(in_ingredient) + "|" + text(in_item_count);
}

// The hook is optional: while no mission_set_value is installed, the progress is dropped silently.
void mission(hero_mission in_mission, int32_t in_value) {
  if (const auto& set_value = hero_links::instance().mission_set_value) set_value(in_mission, in_value);
}

}  // namespace

// Holds what differs between the growth steps, so that send_growth and on_growth_ans need almost
// no branches of their own. The has_ flags decide whether a card count is sent and compared,
// whether the global buff is rebuilt and whether a mission is reported.
struct hero_connect_mgr::growth_rule {
  std::string_view request;
  const char* error_tag;
  int32_t goods_type;
  int32_t ingredient;
  bool has_cards;
  bool rebuilds_global_buff;
  bool has_mission;
  hero_mission mission_kind;
  hero_level_text level_text;
  handler answer;
};

const hero_connect_mgr::growth_rule& hero_connect_mgr::rule_of(growth_step in_step) {
  // Rows are picked by the numeric value of growth_step, so they must stand in the order of that
  // enum: STAR is row 0 and GOLD_AWAKENING row 3. A new step needs its row at the matching place.
  // The mission kind in the gold row is not used, because its has_mission is false.
  static const growth_rule RULES[] = {
      {packets::HERO_STAR_ADD_REQ, "hero_star_add_ans", hero_enum::GOODS_TYPE_STAR_ADD,
       hero_enum::UPGRADE_INGREDIENT_INDEX_STAR_ADD, false, true, true, hero_mission::HERO_STAR_ADD,
       hero_level_text::STAR, &hero_connect_mgr::onStarAddAns},
      {packets::HERO_AWAKENING_ADD_REQ, "hero_awakening_add_ans", hero_enum::GOODS_TYPE_AWAKENING,
       hero_enum::UPGRADE_INGREDIENT_INDEX_AWAKENING, true, true, true, hero_mission::HERO_AWAKENING,
       hero_level_text::AWAKENING, &hero_connect_mgr::onAwakeningAddAns},
      {packets::HERO_TRANSCEDENCE_ADD_REQ, "hero_transcedence_add_ans", hero_enum::GOODS_TYPE_TRANSCEDENCE,
       hero_enum::UPGRADE_INGREDIENT_INDEX_TRANSCEDENCE, true, false, true, hero_mission::HERO_TRANSCEDENCE,
       hero_level_text::TRANSCEDENCE, &hero_connect_mgr::onTranscedenceAddAns},
      {packets::HERO_GOLD_AWAKENING_ADD_REQ, "hero_g_awakening_add_ans", hero_enum::GOODS_TYPE_GOLD_AWAKENING,
       hero_enum::UPGRADE_INGREDIENT_INDEX_GOLD_AWAKENING, false, true, false, hero_mission::HERO_STAR_ADD,
       hero_level_text::GOLD_AWAKENING, &hero_connect_mgr::onGoldAwakeningAddAns},
  };
  return RULES[static_cast<int>(in_step)];
}

hero_connect_mgr& hero_connect_mgr::instance() {
  // Created on the first call and kept until the program ends, so handlers bound to this object do
  // not outlive it during play.
  static hero_connect_mgr mgr;
  return mgr;
}

// Negative hero values are dropped before the list is built, while duplicates stay: {3, -1, 5, 5}
// is sent as "3,5,5". If nothing is left, or the price is not positive, the pick is refused.
bool hero_connect_mgr::pick(int32_t in_goods_type, int32_t in_goods_index, int32_t in_goods_value,
                            const std::vector<hero_enum::index>& in_list, bool in_need_show_popup,
                            bool in_is_show_notice, bool in_is_show_pick_again_btn, bool in_is_free) {
  std::vector<int32_t> kept;
  for (hero_enum::index hero : in_list)
    if (hero >= 0) kept.push_back(hero);
  const std::string hero_list = util_network::instance().convert_list_to_str(kept, ",");
  if (in_goods_type < 0 || in_goods_index < 0 || in_goods_value <= 0 || hero_list.empty()) return false;
  const bool sent = ns_network::game_request()
                        .add("goods_type", in_goods_type)
                        .add("goods_index", in_goods_index)
                        .add("goods_value", in_goods_value)
                        .add("hero_list", hero_list)
                        .add_db_idx()
                        .send(packets::HERO_PICK_REQ, bind_answer(*this, &hero_connect_mgr::onPickAns), true, true);
  // The members are overwritten only once the request has been accepted. A refused second pick
  // therefore leaves the list and flags of the first one intact for its answer.
  if (!sent) return false;
  pick_need_show_popup_ = in_need_show_popup;
  pick_is_show_notice_ = in_is_show_notice;
  pick_is_show_pick_again_btn_ = in_is_show_pick_again_btn;
  pick_is_free_ = in_is_free;
  pick_hero_index_list_.clear();
  for (int32_t hero : kept) pick_hero_index_list_.push_back(static_cast<hero_enum::index>(hero));
  // Stays true from here on, since clear_pick only empties the vector. It lets do_after_pick tell
  // "no pick yet" from "already handled".
  has_pick_list_ = true;
  return true;
}

bool hero_connect_mgr::hero_add(hero_enum::index in_index) {
  if (in_index == hero_enum::NONE) return false;
  return ns_network::game_request()
      .add("idx", in_index)
      .add_db_idx()
      .send(packets::HERO_ADD_REQ, bind_answer(*this, &hero_connect_mgr::onAddAns), false, true);
}

// Asks for the whole hero list; besides outside callers, the sync and compose answers use it to
// replace the client's records with the server's.
bool hero_connect_mgr::hero_get() {
  return ns_network::game_request().add_db_idx().send(packets::HERO_GET_REQ,
                                                      bind_answer(*this, &hero_connect_mgr::onGetAns), true);
}

bool hero_connect_mgr::exp_add(hero_enum::index in_index, int32_t in_exp, int32_t in_cost, int32_t in_goods_type,
                               int32_t in_goods_index) {
  if (in_index == hero_enum::NONE || in_exp < 1) return false;
  return ns_network::game_request()
      .add("idx", in_index)
      .add("exp", in_exp)
      .add("cost", in_cost)
      .add("goods_type", in_goods_type)
      .add("goods_index", in_goods_index)
      .add_db_idx()
      .send(packets::HERO_EXP_ADD_REQ, bind_answer(*this, &hero_connect_mgr::onExpAddAns), false, true);
}

// Sends the client's values as they are at this moment. The record is only read during the call,
// and on success the answer goes on to hero_get.
bool hero_connect_mgr::sync(const hero_info* in_info) {
  if (in_info == nullptr) return false;
  return ns_network::game_request()
      .add("idx", in_info->index())
      .add("exp", in_info->exp())
      .add("star", in_info->star())
      .add("awake", in_info->awakening())
      .add("trans", in_info->transcedence())
      .add("g_awake", in_info->gold_awakening())
      .add("card", in_info->card())
      .add_db_idx()
      .send(packets::HERO_SYNC_REQ, bind_answer(*this, &hero_connect_mgr::onSyncAns), true);
}

// Steps without cards ignore in_card_count, which is why star_add and gold_awakening_add can pass
// 0. For the other two a count below 1 refuses the request before anything is sent.
bool hero_connect_mgr::send_growth(growth_step in_step, hero_enum::index in_index, int32_t in_cost,
                                   int32_t in_item_count, int32_t in_card_count) {
  const growth_rule& rule = rule_of(in_step);
  if (in_index == hero_enum::NONE || in_cost < 1 || in_item_count < 1) return false;
  if (rule.has_cards && in_card_count < 1) return false;
  ns_network::game_request request;
  request.add("idx", in_index);
  if (rule.has_cards) request.add("need_card", in_card_count);
  return request.add("goods_list", goods_list(rule.goods_type, in_cost, rule.ingredient, in_item_count))
      .add_db_idx()
      .send(rule.request, bind_answer(*this, rule.answer), true, true);
}

bool hero_connect_mgr::star_add(hero_enum::index in_index, int32_t in_cost, int32_t in_item_count) {
  return send_growth(growth_step::STAR, in_index, in_cost, in_item_count, 0);
}

bool hero_connect_mgr::awakening_add(hero_enum::index in_index, int32_t in_cost, int32_t in_item_count,
                                     int32_t in_card_count) {
  return send_growth(growth_step::AWAKENING, in_index, in_cost, in_item_count, in_card_count);
}

bool hero_connect_mgr::transcedence_add(hero_enum::index in_index, int32_t in_cost, int32_t in_item_count,
                                        int32_t in_card_count) {
  return send_growth(growth_step::TRANSCEDENCE, in_index, in_cost, in_item_count, in_card_count);
}

bool hero_connect_mgr::gold_awakening_add(hero_enum::index in_index, int32_t in_cost, int32_t in_item_count) {
  return send_growth(growth_step::GOLD_AWAKENING, in_index, in_cost, in_item_count, 0);
}

bool hero_connect_mgr::review_set(hero_enum::index in_index, int32_t in_score, const std::string& in_text) {
  if (in_index == hero_enum::NONE || in_score < 1 || in_text.empty()) return false;
  return ns_network::game_request()
      .add("idx", in_index)
      .add("score", in_score)
      .add("str", in_text)
      .send(packets::HERO_REVIEW_SET_REQ, bind_answer(*this, &hero_connect_mgr::onReviewSetAns), true);
}

// The end flag is one for the whole manager, not one per hero. After an empty page for one hero, a
// request for another is refused too unless it comes with a reset. The reset takes effect even if
// the call is then refused for an empty time.
bool hero_connect_mgr::review_get(hero_enum::index in_index, bool in_is_reset, const std::string& in_str_time) {
  if (in_index == hero_enum::NONE) return false;
  if (in_is_reset) is_review_get_end_ = false;
  if (is_review_get_end_ || in_str_time.empty()) return false;
  return ns_network::game_request()
      .add("idx", in_index)
      .add("str_time", in_str_time)
      .add("limit", REVIEW_LIMIT)
      .send(packets::HERO_REVIEW_GET_REQ, bind_answer(*this, &hero_connect_mgr::onReviewGetAns), true);
}

bool hero_connect_mgr::review_like_set(hero_enum::index in_index, const std::string& in_review_uid,
                                       int32_t in_like_type) {
  if (in_index == hero_enum::NONE || in_review_uid.empty()) return false;
  return ns_network::game_request()
      .add("review_uid", in_review_uid)
      .add("idx", in_index)
      .add("type", in_like_type)
      .send(packets::HERO_REVIEW_LIKE_SET_REQ, bind_answer(*this, &hero_connect_mgr::onReviewLikeSetAns), true);
}

bool hero_connect_mgr::review_score_get(hero_enum::index in_index) {
  if (in_index == hero_enum::NONE) return false;
  return ns_network::game_request::without_uid()
      .add("idx", in_index)
      .send(packets::HERO_REVIEW_SCORE_GET_REQ, bind_answer(*this, &hero_connect_mgr::onReviewScoreGetAns), true);
}

// No handler is bound, so a failure on the server does not come back to this class.
bool hero_connect_mgr::new_set(hero_enum::index in_index) {
  if (in_index == hero_enum::NONE) return false;
  return ns_network::game_request().add("idx", in_index).add_db_idx().send(packets::HERO_NEW_SET_REQ, nullptr, false);
}

bool hero_connect_mgr::compose(const std::string& in_card_list) {
  if (in_card_list.empty()) return false;
  return ns_network::game_request()
      .add("goods_type", REWARD_GOODS)
      .add("goods_index", hero_enum::GOODS_TYPE_COMPOSE)
      .add("goods_value", hero_enum::COMPOSE_VALUE)
      .add("card_list", in_card_list)
      .add_db_idx()
      .send(packets::HERO_COMPOSE_REQ, bind_answer(*this, &hero_connect_mgr::onComposeAns), true, true);
}

// ---- answers ---------------------------------------------------------------

void hero_connect_mgr::onPickAns(const packet* in_fields) {
  // Runs before the checks so that the loading display also goes away when the answer is absent or
  // reports a failure.
  session().hide_loading();
  if (!in_fields || !is_ok(*in_fields)) {
    session().server_error("hero_pick_ans");
    return;
  }
  // The goods to refetch are taken from the answer, because pick does not store the ones it sent.
  const int32_t goods_type = field_int(*in_fields, 2), goods_index = field_int(*in_fields, 3);
  const int32_t code = do_after_pick();
  if (code == 1) {
    ns_goods::goods_connect_mgr::instance().goods_each_get(goods_type, goods_index, false);
  } else {
    session().server_error("hero_pick_ans. do_after. " + text(code));
  }
}

// The list stays (empty): an answer after the first is -98, not -99.
void hero_connect_mgr::clear_pick() { pick_hero_index_list_.clear(); }

// Finishes a pick from the stored list and flags. Each exit past the first check leaves the list
// empty, so a repeated answer gets -98 and cannot show the popups or count the missions twice.
int32_t hero_connect_mgr::do_after_pick() {
  if (!has_pick_list_) return -99;
  if (pick_hero_index_list_.empty()) {
    clear_pick();
    return -98;
  }
  const int32_t picked = static_cast<int32_t>(pick_hero_index_list_.size());
  // The mission gets the number of heroes, the daily mission one per pick: ten heroes in one pick
  // report 10 and 1. Both are reported before the lookup below, so they count even when the result
  // is -97.
  mission(hero_mission::HERO_PICK, picked);
  if (const auto& daily = hero_links::instance().daily_mission_add) daily(hero_mission::HERO_PICK, 1);
  hero_mgr& heroes = hero_mgr::instance();
  // Only a single pick needs the hero's record, and only it can show the notice or start the
  // tutorial. With several heroes the result popup is the one thing shown, and the records are not
  // looked up here.
  if (picked == 1) {
    const hero_enum::index hero = pick_hero_index_list_.front();
    const auto info = hero_info_mgr_my::instance().get_item(hero);
    if (!info) {
      clear_pick();
      return -97;
    }
    if (pick_need_show_popup_)
      heroes.show_overview(info.get(), info->lv(), ns_team::team_enum::MY_TEAM, pick_is_show_pick_again_btn_,
                           pick_is_free_, true);
    if (pick_is_show_notice_) hero_growth_notice::show_pick_notice(hero);
    if (info->card() >= 1) ns_tutorial::tutorial_mgr::instance().start(ns_tutorial::tutorial_enum::HERO_SAME, false);
  } else if (pick_need_show_popup_) {
    heroes.show_pick_multi_result(pick_hero_index_list_);
  }
  // Must come after the popup call above, which is given this very list.
  clear_pick();
  return 1;
}

void hero_connect_mgr::onAddAns(const packet* in_fields) {
  session().hide_loading();
  if (!in_fields || !is_ok(*in_fields)) session().server_error("hero_add_ans");
}

void hero_connect_mgr::onGetAns(const packet* in_fields) {
  // There is no loading display to hide, as hero_get sends without one. An answer too short to
  // hold a result field is dropped without an error.
  if (!in_fields || in_fields->size() < 2) return;
  if (!is_ok(*in_fields)) {
    session().server_error("hero_get_ans");
    return;
  }
  // Measured first: a cut or ragged list must not cost the player the heroes held now.
  if (ns_network::answer_lists::list_end(*in_fields, 1, util_packet_retrieve::HERO_ROW_WIDTH) < 0) {
    engine::report(TAG, "hero_get4_req answer: the hero rows are cut or not in rows of 9; kept the heroes");
    return;
  }
  // The old records go only after the new list has been measured, and before it is read in, so
  // that heroes absent from the answer do not linger.
  hero_info_mgr_my::instance().reset();
  // Reading starts from the same index that list_end was given above; the two must stay equal, or
  // the rows measured are not the rows read.
  int index = 1;
  util_retrieve_.hero_retrieve(in_fields, index);
}

// A failed answer only hides the loading display and raises no error. On success, fields 4 and 5
// name the goods type and index to refetch.
void hero_connect_mgr::onExpAddAns(const packet* in_fields) {
  session().hide_loading();
  if (!in_fields || !is_ok(*in_fields)) return;
  ns_goods::goods_connect_mgr::instance().goods_each_get(field_int(*in_fields, 4), field_int(*in_fields, 5), false);
}

void hero_connect_mgr::onSyncAns(const packet* in_fields) {
  if (in_fields && is_ok(*in_fields)) {
    // The chain ends here: the answer to hero_get does not sync again, so a lasting disagreement
    // cannot loop.
    hero_get();
  } else {
    session().server_error("hero_sync_ans");
  }
}

// A bound handler receives only the packet, so these thin methods exist to supply the step it
// belongs to.
void hero_connect_mgr::onStarAddAns(const packet* in_fields) { on_growth_ans(growth_step::STAR, in_fields); }
void hero_connect_mgr::onAwakeningAddAns(const packet* in_fields) { on_growth_ans(growth_step::AWAKENING, in_fields); }
void hero_connect_mgr::onTranscedenceAddAns(const packet* in_fields) {
  on_growth_ans(growth_step::TRANSCEDENCE, in_fields);
}
void hero_connect_mgr::onGoldAwakeningAddAns(const packet* in_fields) {
  on_growth_ans(growth_step::GOLD_AWAKENING, in_fields);
}

// Confirms a growth the client has already applied. If the client holds star 4 and the server
// answers 4, nothing is sent; if it answers 3, sync pushes the client's record with 4. The
// remaining steps run in both cases, on the client's values.
void hero_connect_mgr::on_growth_ans(growth_step in_step, const packet* in_fields) {
  const growth_rule& rule = rule_of(in_step);
  session().hide_loading();
  if (!in_fields || !is_ok(*in_fields)) {
    session().server_error(rule.error_tag);
    return;
  }
  const auto hero = static_cast<hero_enum::index>(field_int(*in_fields, 2));
  const int32_t server_lv = field_int(*in_fields, 3);
  // The shared pointer keeps the record alive through the calls below, even if one of them makes
  // the manager let go of it.
  const std::shared_ptr<hero_info> info = hero_info_mgr_my::instance().get_item(hero);
  if (!info) {
    session().server_error(std::string(rule.error_tag) + ". info");
    return;
  }
  // The last branch takes whatever is not named before it, so a new growth step needs its own test
  // here as well as a table row.
  const int32_t client_lv = in_step == growth_step::STAR           ? info->star()
                            : in_step == growth_step::AWAKENING    ? info->awakening()
                            : in_step == growth_step::TRANSCEDENCE ? info->transcedence()
                                                                   : info->gold_awakening();
  // Field 4 is read as a card count only for steps that spend cards.
  const bool cards_differ = rule.has_cards && field_int(*in_fields, 4) != info->card();
  if (server_lv != client_lv || cards_differ) sync(info.get());
  if (rule.rebuilds_global_buff)
    if (const auto& rebuild = hero_links::instance().refresh_global_buff) rebuild(true, false);
  // The order matters: the stats are refreshed and the records saved before the event goes out, so
  // listeners do not read the hero in its earlier state.
  info->refresh_stat(true);
  hero_info_mgr_my::instance().save();
  hero_mgr::instance().dispatch_refresh(hero);
  hero_growth_notice::show_grown(rule.level_text, client_lv);
  ns_goods::goods_connect_mgr& goods = ns_goods::goods_connect_mgr::instance();
  // The two refetches match the two entries that goods_list put into the request: the currency,
  // then the ingredient.
  goods.goods_each_get(REWARD_GOODS, rule.goods_type, false);
  goods.goods_each_get(REWARD_UPGRADE_INGREDIENT, rule.ingredient, false);
  if (rule.has_mission) mission(rule.mission_kind, 1);
}

void hero_connect_mgr::onReviewSetAns(const packet* in_fields) {
  if (in_fields && is_ok(*in_fields)) {
    hero_mgr::instance().dispatch_review_set_complete();
  } else {
    session().server_error("hero_review_set");
  }
}

void hero_connect_mgr::onReviewGetAns(const packet* in_fields) {
  if (!in_fields || in_fields->size() < 2) return;
  if (!is_ok(*in_fields)) {
    session().server_error("hero_review_get_ans");
    return;
  }
  const auto hero = static_cast<hero_enum::index>(field_int(*in_fields, 2));
  if (hero == hero_enum::NONE) return;
  // Both lists are measured before either is read, so damage in the likes also keeps the reviews
  // from being shown. The end flag is left alone, and the same page can be asked for again.
  if (!ns_network::answer_lists::are_whole(
          in_fields, 2, {util_packet_retrieve::REVIEW_ROW_WIDTH, util_packet_retrieve::LIKE_ROW_WIDTH})) {
    engine::report(TAG, "hero_review_get_req answer: the review or like rows are cut or not whole; ignored");
    return;
  }
  hero_review_list list;
  int index = 2;
  // The index is passed by reference and moves past the reviews, so the likes must be read second,
  // from where it stopped.
  util_retrieve_.review_retrieve(in_fields, index, hero, &list);
  util_retrieve_.review_like_retrieve(in_fields, index, &list);
  if (list.empty()) {
    // An empty page is how the end is recognised. No refresh is raised for it, and review_get then
    // refuses until a caller resets.
    is_review_get_end_ = true;
    return;
  }
  // The list is local to this call; a listener that wants to keep reviews has to copy them.
  hero_mgr::instance().dispatch_review_refresh(hero, &list);
}

// A success needs no action, and an absent or short answer is ignored; only an explicit failure is
// reported.
void hero_connect_mgr::onReviewLikeSetAns(const packet* in_fields) {
  if (in_fields && in_fields->size() >= 2 && !is_ok(*in_fields)) session().server_error("hero_review_like_set");
}

void hero_connect_mgr::onReviewScoreGetAns(const packet* in_fields) {
  if (!in_fields || in_fields->size() < 2) return;
  if (!is_ok(*in_fields)) {
    session().server_error("hero_review_score_get_ans");
    return;
  }
  const auto hero = static_cast<hero_enum::index>(field_int(*in_fields, 2));
  const float raw = util_mgr::instance().convert_to_float(*in_fields, 3, -1.0f);
  const float score = util_mgr::instance().convert_decimal_point(raw, 1);
  hero_mgr& heroes = hero_mgr::instance();
  // Stored before the event, so a listener that asks hero_mgr finds the new score.
  heroes.set_score(hero, score);
  heroes.dispatch_review_score_refresh(hero, score);
}

void hero_connect_mgr::onComposeAns(const packet* in_fields) {
  session().hide_loading();
  // An absent packet counts as result -1, which then also appears in the error text.
  const int32_t result = in_fields ? field_int(*in_fields, 1) : -1;
  if (result != 1) {
    session().server_error("onHeroComposeAns. result : " + text(result));
    return;
  }
  // The request carries the cards as a ready-made string that is not kept, so the hero list and
  // the goods are fetched anew. The popup opens without waiting for those answers.
  hero_get();
  ns_goods::goods_connect_mgr::instance().goods_get();
  ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::HERO_COMPOSE_RESULT, {});
}

}  // namespace ns_unit::hero
