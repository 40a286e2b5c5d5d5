/*
 * Requests are built as a form on a fresh game_request, with "db_idx" added last, and the outcome
 * of the send becomes 1 or 0. The basic-info answer passes through the slow check, the result
 * check, the registry walk and finish_download, in that order, and a failed result or walk ends at
 * the session's server_error instead. The settings writes share send_setting, which takes the
 * request name and the uid rule from one table. Survey answers change the did-survey flag in
 * game_info_mgr, which survey_set reads before it sends.
 */
#include "network/game_connect_mgr.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/time.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "network/session_links.h"
#include "ui/notice_mgr.h"

namespace {

using ns_network::packet_enum;

// The settings writes, in the order of their operations.
enum write_kind : int {
  STAGE_CURRENT,
  GUILD_STAGE_CURRENT,
  SKILL_CONTROL,
  JOKER_CONTROL,
  CAMERA_CONTROL,
  REVIEW,
  EFFECT,
  SPEED,
  MAP_FILTER,
  ZOOM,
  SOUND,
  LANG,
};

struct write_row {
  std::string_view request;
  bool needs_uid;  // held back without a uid; otherwise sent and the form lacks "uid"
};

// Indexed by write_kind, so the rows must keep the order of the enumeration: SPEED is 7 and row 7
// holds SPEED_SET_REQ. An entry added to one needs its row at the same place in the other.
constexpr write_row SETTING_WRITES[] = {
    {packet_enum::STAGE_CURRENT_SET_REQ, false},
    {packet_enum::GUILD_STAGE_CURRENT_SET_REQ, false},
    {packet_enum::SKILL_CONTROL_SET_REQ, true},
    {packet_enum::JOKER_CONTROL_SET_REQ, true},
    {packet_enum::CAMERA_CONTROL_SET_REQ, true},
    {packet_enum::REVIEW_SET_REQ, true},
    {packet_enum::EFFECT_SET_REQ, true},
    {packet_enum::SPEED_SET_REQ, true},
    {packet_enum::MAP_FILTER_SET_REQ, false},
    {packet_enum::ZOOM_SET_REQ, false},
    {packet_enum::SOUND_SET_REQ, true},
    {packet_enum::LANG_SET_REQ, true},
};

std::string str_bool(bool in_value) { return in_value ? "1" : "0"; }

// A fractional setting on the wire: times 100, halves to even. A value that
// is not finite or beyond an int is sent as 0 rather than converted blindly.
std::string str_hundredths(float in_value) {
  // 0.8 becomes "80"; 1.125 becomes 112.5 and goes out as "112".
  const float scaled = util_mgr::instance().convert_decimal_point(in_value * 100.0f, 0);
  // Must come before the cast, since converting a float that the integer type cannot hold is
  // undefined. NaN needs the isfinite test, as it would pass the size comparison.
  if (!std::isfinite(scaled) || std::fabs(scaled) > 2.0e9f) return "0";
  return std::to_string(static_cast<int64_t>(scaled));
}

// Shortest decimal text that reads back as the same number.
std::string str_decimal(double in_value) {
  char buffer[32];
  // to_chars writes no terminating null, so the text is cut at the end pointer it returns. 6.0
  // becomes "6", without a fraction.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, in_value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

game_connect_mgr& game_connect_mgr::instance() {
  static game_connect_mgr one(ns_network::session::instance(), ns_game::basic_info_registry::instance());
  return one;
}

game_connect_mgr::game_connect_mgr(ns_network::session& in_session, ns_game::basic_info_registry& in_registry,
                                   real_clock in_clock)
    : session_(in_session), clock_(std::move(in_clock)), registry_(in_registry) {
  if (!clock_) clock_ = [] { return engine::wall_time_since_startup(); };
  plug_basic_info();
}

void game_connect_mgr::plug_basic_info() {
  // The reader captures this, so the registry may run it only while this manager exists. in_index
  // is passed on by reference, so that the walk goes on from where the settings row ended.
  registry_.set_reader(ns_game::BASIC_INFO_STEP_SETTINGS, [this](const lib_network::packet* in_fields, int& in_index) {
    return etc_retrieve(in_fields, in_index);
  });
  registry_.set_action(ns_game::BASIC_INFO_STEP_RESET_OFFLINE_MODE,
                       [] { game_info_mgr::instance().reset_offline_mode(); });
}

// --- basic info -----------------------------------------------------------------

int game_connect_mgr::basic_info_get() {
  // Noted before the request is queued, so the time measured at the answer includes the wait in
  // the queue.
  packet_time_ = clock_();
  return ns_network::game_request(session_).add_db_idx().send_counted(
             packet_enum::BASIC_INFO_GET_REQ,
             ns_network::answer_rows::bind_answer(*this, &game_connect_mgr::onBasicInfoGetAns), true)
             ? 1
             : 0;
}

void game_connect_mgr::onBasicInfoGetAns(const lib_network::packet* in_fields) {
  const double elapsed = clock_() - packet_time_;
  // Comes before the result check, so a late refusal is reported as well. An answer after exactly
  // 5 seconds is not slow.
  if (elapsed > SLOW_ANSWER_SECONDS) packet_slow(elapsed);

  // Cleared first, so that after a refusal last_walk() does not show how an earlier answer went.
  last_walk_ = {};
  const bool is_success = in_fields && util_mgr::instance().convert_to_int(*in_fields, 1, -1) == 1;
  // A refused answer must not enter the game with empty stores.
  if (!is_success) {
    session_.server_error("onBasicInfoGetAns");
    return;
  }
  // The position names the field consumed last: with 1, the result, the first list starts at field
  // 2.
  last_walk_ = ns_game::basic_info_walk::run(in_fields, 1, registry_);
  if (last_walk_.result != 1) {
    // The description names the step that failed and why, so the logged text tells more than the
    // plain tag of a refusal.
    session_.server_error("onBasicInfoGetAns. " + ns_game::basic_info_walk::describe_failure(*in_fields, last_walk_));
    return;
  }
  finish_download();
}

void game_connect_mgr::finish_download() {
  // Both links must be set and the hero missing; a player who owns it already gets no second add.
  if (links_.has_hero && links_.add_hero && !links_.has_hero(TIRN_HERO_INDEX)) links_.add_hero(TIRN_HERO_INDEX);
  game_info_mgr& info = game_info_mgr::instance();
  // Without a link the player counts as having no team, which also turns guild mode off below.
  const int my_team = links_.guild_my_team ? links_.guild_my_team() : -1;
  if (info.is_guild_mode() && my_team == -1) info.set_is_guild_mode(false);
  // Last, because this count down can let the game start, and by then the hero and the guild mode
  // must be settled.
  session_.receive_basic_info();
}

int game_connect_mgr::etc_retrieve(const lib_network::packet* in_fields, int& in_index) const {
  return util_retrieve_.etc_retrieve(in_fields, in_index);
}

int game_connect_mgr::packet_slow(double in_time) {
  // Written as a negated comparison so that NaN is refused too; in_time < SLOW_REPORT_MIN_SECONDS
  // would let it through.
  if (!(in_time >= SLOW_REPORT_MIN_SECONDS)) return 0;
  return ns_network::game_request(session_)
                 .add("time", str_decimal(in_time))
                 .add_db_idx()
                 .send(packet_enum::PACKET_SLOW_REQ, nullptr, false)
             ? 1
             : 0;
}

// --- settings writes ------------------------------------------------------------

int game_connect_mgr::send_setting(int in_write, std::initializer_list<lib_network::form_section> in_values) {
  // The index is used as it comes, so callers pass a write_kind value.
  const write_row& row = SETTING_WRITES[in_write];
  if (row.needs_uid && !ns_network::session_links::instance().has_uid()) return 0;
  ns_network::game_request request(session_);
  // The values keep the order of the list, so sound_set sends "bgm" before "fx", both between
  // "uid" and "db_idx".
  for (const lib_network::form_section& value : in_values) request.add(value.key, value.value);
  return request.add_db_idx().send(row.request, nullptr, false) ? 1 : 0;
}

int game_connect_mgr::stage_current_set(int in_index) {
  // 0 is a real stage index and is sent.
  if (in_index < 0) return 0;
  return send_setting(STAGE_CURRENT, {{"value", std::to_string(in_index)}});
}

int game_connect_mgr::guild_stage_current_set(int in_index) {
  if (in_index < 0) return 0;
  return send_setting(GUILD_STAGE_CURRENT, {{"value", std::to_string(in_index)}});
}

int game_connect_mgr::skill_control_set(bool in_value) {
  return send_setting(SKILL_CONTROL, {{"value", str_bool(in_value)}});
}

int game_connect_mgr::joker_control_set(bool in_value) {
  return send_setting(JOKER_CONTROL, {{"value", str_bool(in_value)}});
}

int game_connect_mgr::camera_control_set(bool in_value) {
  return send_setting(CAMERA_CONTROL, {{"value", str_bool(in_value)}});
}

int game_connect_mgr::review_set(bool in_value) { return send_setting(REVIEW, {{"value", str_bool(in_value)}}); }

int game_connect_mgr::effect_set(bool in_value) { return send_setting(EFFECT, {{"value", str_bool(in_value)}}); }

int game_connect_mgr::speed_set(float in_value) {
  return send_setting(SPEED, {{"value", str_hundredths(in_value)}});
}

int game_connect_mgr::map_filter_set(map::map_enum::filter_type in_type) {
  // The enumerator's number is what goes out (GOLD as "4"), so renumbering filter_type changes
  // what the server receives.
  return send_setting(MAP_FILTER, {{"value", std::to_string(static_cast<int>(in_type))}});
}

int game_connect_mgr::zoom_set(float in_value) { return send_setting(ZOOM, {{"value", str_hundredths(in_value)}}); }

int game_connect_mgr::sound_set(float in_bgm, float in_effect) {
  return send_setting(SOUND, {{"bgm", str_hundredths(in_bgm)}, {"fx", str_hundredths(in_effect)}});
}

int game_connect_mgr::lang_set(lang_enum::lang_type in_lang_type) {
  if (in_lang_type == lang_enum::NONE) return 0;
  // Sent as the enumerator's number as well, KR as "1"; lang_type values are therefore part of the
  // protocol.
  return send_setting(LANG, {{"lang", std::to_string(static_cast<int>(in_lang_type))}});
}

// --- survey reward ----------------------------------------------------------------

int game_connect_mgr::survey_set() {
  // The flag follows the survey answers, so this holds back a request only after one of them has
  // set it.
  if (game_info_mgr::instance().did_survey()) return 0;
  return ns_network::game_request(session_)
                 .add("reward_type", SURVEY_REWARD_TYPE)
                 .add("reward_index", SURVEY_REWARD_INDEX)
                 .add("reward_value", SURVEY_REWARD_VALUE)
                 .add_db_idx()
                 .send(packet_enum::SURVEY_SET_REQ,
                       ns_network::answer_rows::bind_answer(*this, &game_connect_mgr::onSurveySetAns), false)
             ? 1
             : 0;
}

void game_connect_mgr::onSurveySetAns(const lib_network::packet* in_fields) {
  if (!in_fields || in_fields->size() < 2) return;
  // Set before the result is looked at, so a refusal too keeps survey_set from sending again.
  game_info_mgr::instance().set_did_survey(true);
  if (util_mgr::instance().convert_to_int(*in_fields, 1, -1) != 1) return;
  const std::string reward =
      links_.str_reward ? links_.str_reward(SURVEY_REWARD_TYPE, SURVEY_REWARD_INDEX, SURVEY_REWARD_VALUE) : "";
  if (reward.empty()) return;
  std::string text = lang_mgr::instance().get_text("REWARD_GACHA_DESC");
  // Replaces only the first "{0}", 3 being its length; a text without the mark is shown as it is.
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, reward);
  ns_notice::notice_mgr::instance().show_notice(text);
  if (links_.goods_each_get) links_.goods_each_get(SURVEY_REWARD_TYPE, SURVEY_REWARD_INDEX);
}

int game_connect_mgr::survey_get() {
  return ns_network::game_request(session_).add_db_idx().send(
             packet_enum::SURVEY_GET_REQ,
             ns_network::answer_rows::bind_answer(*this, &game_connect_mgr::onSurveyGetAns), true)
             ? 1
             : 0;
}

void game_connect_mgr::onSurveyGetAns(const lib_network::packet* in_fields) {
  if (!in_fields || in_fields->size() <= 1) return;
  // Works in both directions: an answer of 0 clears a flag that was set before.
  game_info_mgr::instance().set_did_survey(util_mgr::instance().convert_to_int(*in_fields, 1, -1) > 0);
}

// --- debug log and the rest ----------------------------------------------------

int game_connect_mgr::debug_log(const std::string& in_text, bool in_is_direct) {
  // One sender of "debug_log_req": the session's, which its error paths use too.
  return session_.debug_log(in_text, in_is_direct);
}

void game_connect_mgr::onRewardIosVersionGet(const lib_network::packet* in_fields) {
  if (!in_fields) return;
  const int version = util_mgr::instance().convert_to_int(*in_fields, 1, -1);
  // 0 or a negative number leaves the stored version as it was.
  if (version > 0) game_info_mgr::instance().set_reward_ios_version_server(version);
}
