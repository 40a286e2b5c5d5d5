/*
 * Fills the region count texts from the language table, with numbers formatted by util_mgr.
 */
#include "guild/screens/guild_menu_texts.h"

#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "world_map/map_stat_info_mgr.h"

namespace ns_guild::menu_texts {

// Works on its own copy of the text: {0} takes in_count and {1} the total number of stages, so 0
// of 1234 reads "0" and "1,234".
std::string str_desc_stage(int32_t in_count) {
  const util_mgr& util = util_mgr::instance();
  std::string text = lang_mgr::instance().get_text("GUILD_DESC_STAGE");
  const int32_t total = map::map_stat_info_mgr::instance().get_total_count(map::map_stat_info_mgr::stat_type::STAGE);
  ns_goods::fill_text(text, "{0}", util.str_num(in_count));
  ns_goods::fill_text(text, "{1}", util.str_num(total));
  return text;
}

// Reads the player's count at the time of the call, so a text kept by the caller doesn't follow
// later changes.
std::string str_desc_stage_mine() {
  return ns_goods::filled_text(lang_mgr::instance().get_text("GUILD_DESC_STAGE_MINE"),
                               util_mgr::instance().str_num(guild_stage_info_mgr::instance().my_region_count()));
}

}  // namespace ns_guild::menu_texts
