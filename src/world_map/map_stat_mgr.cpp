/*
 * Turns a map stat kind into its display texts and opens the overview popup for it. Both text
 * lookups go through one table of language keys, indexed by the kind's number, and the language
 * manager supplies the text. The popup receives just the kind and comes back here for its name and
 * description.
 */
#include "world_map/map_stat_mgr.h"

#include <any>
#include <array>
#include <string_view>

#include "frame/lang_mgr.h"
#include "ui/popup_mgr.h"

namespace map {
namespace {

struct stat_texts {
  std::string_view name;
  std::string_view desc;
};

// By kind, STAGE to DARK_EYE.
constexpr std::array<stat_texts, 10> TEXTS = {{
    {"MAP_STAT_STAGE", "MAP_STAT_STAGE_DESC"},
    {"MAP_STAT_STAGE_15", "MAP_STAT_STAGE_15_DESC"},
    {"COLLECTION_FLAG", "FLAG_DESC"},
    {"REWARD_BOX", "MAP_STAT_REWARD_BOX_DESC"},
    {"STORY_NOTE", "MAP_STAT_STORY_NOTE_DESC"},
    {"TROPHY_RANDOM", "MAP_STAT_TROPHY_DESC"},
    {"OBJ_MAKE", "MAP_STAT_OBJ_MAKE_DESC"},
    {"MAP_STAT_DUNGEON", "MAP_STAT_DUNGEON_DESC"},
    {"MAP_STAT_HOLLY", "MAP_STAT_HOLLY_DESC"},
    {"MAP_STAT_DARK_EYE", "MAP_STAT_DARK_EYE_DESC"},
}};

// The row number is the kind's value, so the table must keep the enum's order. The cast to a
// signed int lets the lower check catch negative kinds before they become huge indices.
const stat_texts* texts_of(map_enum::stat_type in_type) {
  const int n = static_cast<int>(in_type);
  return n >= 0 && n < static_cast<int>(TEXTS.size()) ? &TEXTS[static_cast<size_t>(n)] : nullptr;
}

}  // namespace

map_stat_mgr& map_stat_mgr::instance() {
  static map_stat_mgr mgr;
  return mgr;
}

std::string map_stat_mgr::str_name(stat_type in_type) const {
  const stat_texts* t = texts_of(in_type);
  return t ? lang_mgr::instance().get_text(t->name) : std::string();
}

std::string map_stat_mgr::str_desc(stat_type in_type) const {
  const stat_texts* t = texts_of(in_type);
  return lang_mgr::instance().get_text(t ? t->desc : "COMING_SOON");
}

bool map_stat_mgr::show_overview(stat_type in_type) const {
  const std::any params[] = {in_type};
  return ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::MAP_STAT_OVERVIEW, params);
}

}  // namespace map
