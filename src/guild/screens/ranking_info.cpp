/*
 * Shows the guild ranking's rules, scores and rewards as tabs of text. part_info owns the tabs and
 * opens RULE on its first refresh; the text parts share part_info_text::refresh and differ in the
 * string their set_desc returns. Those strings are put together from language keys, the texts of
 * the select screen's stage parts and the reward lists of standard_data_mgr.
 */
#include "guild/screens/ranking_info.h"

#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/reward_util_str.h"
#include "goods/text_fill.h"
#include "guild/screens/region_help.h"
#include "guild/screens/tab_rows.h"
#include "items/soul_stone_mgr.h"
#include "ui/popup_links.h"
#include "ui/popup_widgets.h"

namespace ns_guild::ranking {
namespace {

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

std::string str_rank(int32_t in_rank) {
  return ns_goods::filled_text(text_of("RANK"), util_mgr::instance().str_num(in_rank));
}

// "<{title}>\n{rows}", or empty without rows.
std::string titled_rows(std::string_view in_title_key, const std::string& in_rows) {
  return in_rows.empty() ? std::string() : util_mgr::instance().str_bracket_hard(text_of(in_title_key)) + "\n" + in_rows;
}

// A part gets its tab from its row here, so a new enum value needs a row as well.
constexpr tab_row<part_info::type> TABS[] = {
    {part_info::RULE, "item_rule", "RULE", "rule"},
    {part_info::SCORE, "item_score", "GUILD_SCORE", "score"},
    {part_info::REWARD_SCORE, "item_reward_score", "GUILD_REWARD_SCORE", "reward_score"},
    {part_info::REWARD_TEAM, "item_reward_team", "GUILD_REWARD_TEAM", "reward_team"},
    {part_info::REWARD_DAILY, "item_reward_daily", "REWARD_DAILY", "reward_daily"},
};

}  // namespace

void part_info_text::init() { txt_desc_ = ns_popup::find_widget<engine::text>(owner(), "txt_desc", "ns_guild.ranking.part_info_text"); }

bool part_info_text::refresh(const logic::enums::obj_list&) {
  // A skipped refresh keeps the text already shown and still counts as success.
  if (begin_refresh() == refresh_kind::SKIP) return true;
  if (engine::text* txt = txt_desc_.get()) txt->set_text(set_desc());
  return true;
}

std::string part_rule::set_desc() const { return select::stage::part_rule::str_desc(); }

std::string part_score::set_desc() const {
  return select::stage::part_score::str_desc() + "\n\n" + select::stage::part_score::str_detail();
}

// Turns an entry's rank and the next entry's into a range that stops one short of the next. Ranks
// 4 and 11 give 4 ~ 10, ranks 1 and 2 give just 1, and 101 with no next rank gives an open 101 ~.
// A rank below 1 gives an empty string.
std::string part_reward_score::str_rank_range(int32_t in_rank, int32_t in_next_rank) {
  if (in_rank < 1) return {};
  if (in_next_rank < 1) return str_rank(in_rank) + " ~ ";
  if (in_next_rank - in_rank < 2) return str_rank(in_rank);
  return str_rank(in_rank) + " ~ " + str_rank(in_next_rank - 1);
}

// For ranges the list must be in rising order of rank, since each entry's upper end is taken from
// the one after it. A null list gives an empty string, which makes titled_rows drop the heading
// too.
std::string part_reward_score::str_rows(const standard_data_mgr::reward_list* in_list, bool in_is_range) {
  std::string out;
  if (!in_list) return out;
  for (size_t k = 0; k < in_list->size(); ++k) {
    const standard_data_reward* entry = (*in_list)[k].get();
    if (!entry) continue;
    // The last entry, or one followed by a null, has no next rank; -1 is passed for it and the
    // range stays open.
    const standard_data_reward* next = k + 1 < in_list->size() ? (*in_list)[k + 1].get() : nullptr;
    const std::string rank = in_is_range ? str_rank_range(entry->rank(), next ? next->rank() : -1)
                                         : (entry->rank() < 1 ? std::string() : str_rank(entry->rank()));
    out += (out.empty() ? "" : "\n") + rank + " : " + ns_reward::util_str().str_reward(&entry->reward_data(), true);
  }
  return out;
}

std::string part_reward_score::set_desc() const {
  return select::stage::part_reward_score::str_desc() + "\n\n" +
         titled_rows("GUILD_REWARD_SCORE", str_rows(standard_data_mgr::instance().items_reward_score(), true));
}

std::string part_reward_team::set_desc() const {
  const util_mgr& util = util_mgr::instance();
  // Team rewards are listed by single rank, so false is passed and no upper end is worked out.
  const std::string rows =
      util.str_color(titled_rows("GUILD_REWARD_TEAM", part_reward_score::str_rows(standard_data_mgr::instance().items_reward_team(), false)),
                     "#FFFFFF");
  // Only the first of the two help texts is coloured; the second keeps the colour of the text
  // widget.
  const std::string note = util.str_color(text_of("GUILD_REWARD_TEAM_HELP_5"), "#FFFFFF") + "\n" + text_of("GUILD_REWARD_TEAM_HELP_6");
  return select::stage::part_reward_team::str_desc() + "\n" + rows + "\n" + note;
}

std::string part_reward_daily::set_desc() const {
  const std::string mint = ns_soul_stone::soul_stone_mgr::instance().str_name(ns_soul_stone::soul_stone_enum::MINT);
  return ns_goods::filled_text(text_of("GUILD_REWARD_DAILY_HELP_1"), mint) + "\n" +
         ns_goods::filled_text(text_of("GUILD_REWARD_DAILY_HELP_2"), mint) + "\n" + text_of("GUILD_REWARD_DAILY_HELP_3");
}

void part_info::init() {
  part_base_ = std::make_unique<part_base<type>>();
  add_tab_rows<type>(*part_base_, owner()->find_child("tab"), owner(), TABS, [this](type in_type) { set_part(in_type); });
}

bool part_info::refresh(const logic::enums::obj_list&) {
  // Later refreshes leave the tabs alone, so the one the player chose stays open.
  if (!is_first_refresh()) return true;
  begin_refresh();
  return set_part(RULE);
}

bool part_info::set_part(type in_type) {
  // The false keeps the part's refreshed flag, so returning to a tab need not build its text
  // again.
  if (!part_base_ || !part_base_->set_type(in_type, false)) return false;
  return part_base_->refresh_current_part_using_params();
}

void part_info::dispose() {
  // The check allows disposal without a prior init.
  if (part_base_) part_base_->dispose();
  part_abstract::dispose();
}

}  // namespace ns_guild::ranking
