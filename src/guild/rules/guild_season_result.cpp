/*
 * Shows a season's result as up to four pages in one popup, turned with a single confirm button.
 * set_info hands each of the four parameters to its page, and a page accepts its record or stays
 * invalid. The popup then opens on the first valid page, and each confirm moves to the next valid
 * one, or hides the popup when none is left. Pages are never rebuilt while turning: set_part only
 * switches which page object is active, and current_part_ remembers the place.
 */
#include "guild/rules/guild_season_result.h"

#include <any>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/reward_util_str.h"
#include "goods/text_fill.h"
#include "guild/core/guild_mgr.h"
#include "parties/party_set_widgets.h"
#include "ui/popup_links.h"
#include "ui/popup_widgets.h"

namespace ns_guild {

namespace {

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

// T has to be a pointer type that nullptr converts to, here the shared_ptr aliases. A short list,
// an entry of another type and a null record all come back as null, which each page refuses, so
// the caller needs no separate checks.
template <class T>
T param_at(const ns_popup::popup::obj_list& in_list, size_t in_at) {
  if (!in_list || in_at >= in_list->size()) return nullptr;
  const auto* held = std::any_cast<T>(&(*in_list)[in_at]);
  return held ? *held : nullptr;
}

// Fills the placeholders by position: "{0} -> {1}" with the values A and B gives "A -> B". The
// format is taken by value because it is edited in place.
std::string joined(std::string in_format, std::initializer_list<std::string> in_values) {
  int at = 0;
  for (const std::string& value : in_values) ns_goods::fill_text(in_format, "{" + std::to_string(at++) + "}", value);
  return in_format;
}

}  // namespace

// --- pages ------------------------------------------------------------------------------------

void part_reward_base::awake() {
  txt_reward_ = ns_popup::find_widget<engine::text>(owner(), "txt_reward", "ns_guild.part_reward");
  txt_record_ = ns_popup::find_widget<engine::text>(owner(), "txt_record", "ns_guild.part_reward");
}

// Works in two steps: the number is first filled into the text of the value key, and that result
// is then put after the label and a colon.
std::string part_reward_base::str_pair(std::string_view in_label, std::string_view in_value_key, int64_t in_value) {
  return joined("{0} : {1}",
                {text_of(in_label), ns_goods::filled_text(text_of(in_value_key), util_mgr::instance().str_num(in_value))});
}

// The shared last step of the three reward pages, called only after their own checks have passed.
// That is why has_record_ can be set at once and the result is always true.
bool part_reward_base::set_reward(const std::string& in_record, const ns_reward::reward_data& in_reward) {
  has_record_ = true;
  ns_popup::set_text_if(txt_record_.get(), in_record);
  // The picture takes a shared_ptr, while the record holds its reward by value, so a separate
  // reward object is made from it.
  const auto reward = std::make_shared<ns_reward::reward_data>(&in_reward);
  pic_reward_.clear();
  pic_reward_.show(this, "pic_reward_obj_transform", reward, true, true);
  if (engine::text* txt = txt_reward_.get())
    txt->set_text(joined("{0} : {1}", {text_of("REWARD"), ns_reward::util_str().str_reward(reward.get(), true)}));
  return true;
}

// The checks come before anything is stored or drawn, so a refused record leaves the page
// untouched.
bool part_score_reward::set_info(const guild_score_reward_ptr& in_data) {
  if (!in_data || in_data->rank() <= 0 || !in_data->reward_data().is_valid()) return false;
  data_ = in_data;
  const util_mgr& util = util_mgr::instance();
  // The number of games is not in the record but is the sum of wins and losses: 5 wins and 3
  // losses show as 8 played.
  const std::string play = joined("{0} {1} {2}", {ns_goods::filled_text(text_of("PLAY_COUNT"), util.str_num(in_data->win() + in_data->lose())),
                                                  ns_goods::filled_text(text_of("WIN4"), util.str_num(in_data->win())),
                                                  ns_goods::filled_text(text_of("LOSE4"), util.str_num(in_data->lose()))});
  const std::string record = joined("- {0} -\n{1}\n{2}\n{3}", {text_of("GUILD_REWARD_SCORE"),
                                                               str_pair("GUILD_SCORE", "SCORE", in_data->score()),
                                                               str_rank(in_data->rank()), play});
  return set_reward(record, in_data->reward_data());
}

bool part_team_reward::set_info(const guild_team_reward_ptr& in_data) {
  if (!in_data || in_data->rank() <= 0 || !in_data->reward_data().is_valid()) return false;
  data_ = in_data;
  const std::string record = joined("- {0} -\n{1}\n{2}", {text_of("GUILD_REWARD_TEAM"),
                                                          str_region_count(in_data->region_count()),
                                                          str_rank(in_data->rank())});
  return set_reward(record, in_data->reward_data());
}

bool part_team_reward_sub::set_info(const guild_team_reward_sub_ptr& in_data) {
  // The count is compared with < 0, not <= 0, so a team that holds no region still gets this page.
  if (!in_data || in_data->region_count() < 0 || !in_data->reward_data().is_valid()) return false;
  data_ = in_data;
  const std::string record =
      joined("- {0} -\n{1}", {text_of("GUILD_REWARD_TEAM"), str_region_count(in_data->region_count())});
  return set_reward(record, in_data->reward_data());
}

void part_new_team::awake() {
  txt_title_ = ns_popup::find_widget<engine::text>(owner(), "txt_title", TAG);
  txt_desc_ = ns_popup::find_widget<engine::text>(owner(), "txt_desc", TAG);
}

// A kept team shows just its name under the maintain title; a change shows "old -> new" under the
// move title.
bool part_new_team::set_info(const guild_new_team_ptr& in_data) {
  if (!in_data) return false;
  data_ = in_data;
  const bool same = in_data->prev_team() == in_data->new_team();
  ns_popup::set_text_if(txt_title_.get(), text_of(same ? "GUILD_GRADE_MAINTAIN" : "GUILD_GRADE_MOVE"));
  const std::string now = guild_mgr::str_name(in_data->new_team());
  ns_popup::set_text_if(txt_desc_.get(), same ? now : joined("{0} -> {1}", {guild_mgr::str_name(in_data->prev_team()), now}));
  return true;
}

// --- the popup ---------------------------------------------------------------------------------

void guild_season_result::init() {
  const engine::game_object* root = owner();
  part_score_reward_ = ns_popup::find_widget<part_score_reward>(root, "part_score_reward", TAG);
  part_team_reward_ = ns_popup::find_widget<part_team_reward>(root, "part_team_reward", TAG);
  part_team_reward_sub_ = ns_popup::find_widget<part_team_reward_sub>(root, "part_team_reward_sub", TAG);
  part_new_team_ = ns_popup::find_widget<part_new_team>(root, "part_new_team", TAG);
  map::stage_select::party_set::bind_click<guild_season_result>(this, "btn_confirm", &guild_season_result::onConfirmClick);
  ns_popup::set_text_if(ns_popup::find_widget<engine::text>(root, "btn_confirm/txt", TAG), text_of("CONFIRM"));
  // A click on the dark layer must not close the popup, or the player could lose the pages not yet
  // seen.
  set_hide_when_click_dark_layer(false);
}

bool guild_season_result::set_info(const obj_list& in_obj_list) {
  // All four positions have to be there, even if some hold null, because each page reads its
  // record by a fixed index.
  if (!in_obj_list || in_obj_list->size() < 4) return false;
  // The results of the pages' set_info calls are not used here; the loop below asks is_part_valid
  // instead, the same test used when turning pages.
  if (part_score_reward* p = part_score_reward_.get()) p->set_info(param_at<guild_score_reward_ptr>(in_obj_list, 0));
  if (part_team_reward* p = part_team_reward_.get()) p->set_info(param_at<guild_team_reward_ptr>(in_obj_list, 1));
  if (part_team_reward_sub* p = part_team_reward_sub_.get())
    p->set_info(param_at<guild_team_reward_sub_ptr>(in_obj_list, 2));
  if (part_new_team* p = part_new_team_.get()) p->set_info(param_at<guild_new_team_ptr>(in_obj_list, 3));
  // Tries the pages in showing order. With no valid page at all the popup refuses to open.
  for (const part each : {part::SCORE_REWARD, part::TEAM_REWARD, part::TEAM_REWARD_SUB, part::NEW_TEAM})
    if (is_part_valid(each)) return set_part(each);
  return false;
}

// A page whose widget was not found counts as invalid, so it is skipped like one without a record.
bool guild_season_result::is_part_valid(part in_part) const {
  switch (in_part) {
    case part::SCORE_REWARD: return part_score_reward_ && part_score_reward_->is_valid();
    case part::TEAM_REWARD: return part_team_reward_ && part_team_reward_->is_valid();
    case part::TEAM_REWARD_SUB: return part_team_reward_sub_ && part_team_reward_sub_->is_valid();
    case part::NEW_TEAM: return part_new_team_ && part_new_team_->is_valid();
    case part::NONE: break;
  }
  return false;
}

// Activates one page and turns the others off, so two are never visible together. It always
// returns true, which lets the callers return its result directly.
bool guild_season_result::set_part(part in_part) {
  const auto show = [in_part](engine::component* in_page, part in_of) {
    if (in_page) in_page->owner()->set_active(in_part == in_of);
  };
  show(part_score_reward_.get(), part::SCORE_REWARD);
  show(part_team_reward_.get(), part::TEAM_REWARD);
  show(part_team_reward_sub_.get(), part::TEAM_REWARD_SUB);
  show(part_new_team_.get(), part::NEW_TEAM);
  current_part_ = in_part;
  return true;
}

// Counts upward through the part values, so these have to stay consecutive, in showing order and
// with NEW_TEAM last. From TEAM_REWARD without a region record, the loop passes TEAM_REWARD_SUB
// and lands on NEW_TEAM.
bool guild_season_result::set_next_part() {
  for (int next = static_cast<int>(current_part_) + 1; next <= static_cast<int>(part::NEW_TEAM); ++next)
    if (is_part_valid(static_cast<part>(next))) return set_part(static_cast<part>(next));
  hide(true);
  return false;
}

void guild_season_result::onConfirmClick() {
  // Drops a click when one was already taken, so that a page is not turned past unread.
  if (did_click()) return;
  ns_popup::links::play_click_sound();
  set_next_part();
}

}  // namespace ns_guild
