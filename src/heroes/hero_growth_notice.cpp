/*
 * Builds the two toasts that follow a successful hero answer. Each starts from a language text,
 * has its placeholders filled in turn and goes to the notice manager, whose answer is returned.
 */
#include "heroes/hero_growth_notice.h"

#include <string>

#include "frame/lang_mgr.h"
#include "frame/sound_mgr.h"
#include "frame/util_lang.h"
#include "frame/util_mgr.h"
#include "heroes/hero_mgr.h"
#include "ui/notice_mgr.h"
#include "units/util_str.h"

namespace ns_unit::hero {

bool hero_growth_notice::show_pick_notice(hero_enum::index in_index) {
  const auto row = hero_mgr::instance().get_data(in_index);
  // The name suffix below is read from the row, so an unknown hero ends here with no toast.
  if (!row) return false;
  std::string str = lang_mgr::instance().get_text("PICK_NOTICE");
  str = ns_unit::util_str::replace(str, "{0}",
                                   util_mgr::instance().str_color(hero_mgr::instance().str_name_with_job(in_index),
                                                                  "#FF0000"));
  str = ns_unit::util_str::replace(str, "{1}", util_lang::instance().str_name_sub_type1(row->name_sub_type()));
  return ns_notice::notice_mgr::instance().show_notice(str);
}

bool hero_growth_notice::show_grown(hero_level_text in_kind, int32_t in_lv) {
  const auto& str_level = hero_links::instance().str_level;
  std::string str = lang_mgr::instance().get_text("GROWN_SUCC");
  // While the level text is not linked, "{0}" becomes empty and the toast is still shown.
  str = ns_unit::util_str::replace(str, "{0}", str_level ? str_level(in_kind, in_lv) : std::string());
  str = ns_unit::util_str::replace(str, "{1}", util_lang::instance().str_name_sub_type1(0));
  // Kept in a variable because the sound plays whether or not the toast was accepted.
  const bool shown = ns_notice::notice_mgr::instance().show_notice(str);
  if (ns_sound::sound_mgr* sounds = ns_sound::sound_mgr::instance())
    sounds->play_effect(ns_sound::sound_enum::effect_type::LEVEL_UP, 1.0f, false);
  return shown;
}

}  // namespace ns_unit::hero
