/*
 * Announces a gained level through two independent calls: the notice puts the number and then its
 * matching suffix into the localized text, and the sound is skipped when there is no sound
 * manager.
 */
#include "heroes/unit_level_notice.h"

#include <string>

#include "frame/lang_mgr.h"
#include "frame/sound_mgr.h"
#include "frame/util_lang.h"
#include "ui/notice_mgr.h"
#include "units/util_str.h"

namespace ns_unit {

void show_level_up_notice(int32_t in_lv) {
  std::string str = lang_mgr::instance().get_text("LEVELUP_NOTI");
  str = util_str::replace(str, "{0}", std::to_string(in_lv));
  const util_lang& lang = util_lang::instance();
  str = util_str::replace(str, "{1}", lang.str_name_sub_type2(lang.get_name_sub_type_using_num(in_lv)));
  ns_notice::notice_mgr::instance().show_notice(str);
}

void play_level_up_sound() {
  if (ns_sound::sound_mgr* sounds = ns_sound::sound_mgr::instance())
    sounds->play_effect(ns_sound::sound_enum::effect_type::LEVEL_UP, 1.0f, false);
}

}  // namespace ns_unit
