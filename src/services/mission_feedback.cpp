#include "services/mission_feedback.h"

#include "abilities/util_str.h"
#include "frame/lang_mgr.h"
#include "frame/sound_mgr.h"
#include "goods/goods_connect_mgr.h"
#include "goods/reward_mgr.h"
#include "ui/notice_mgr.h"

namespace ns_mission {

void play_level_up() {
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance())
    sound->play_effect(ns_sound::sound_mgr::effect_type::LEVEL_UP, 1.0f, false);
}

bool show_complete_notice(const std::string& in_desc, const char* in_word_key) {
  if (in_desc.empty()) return false;
  const lang_mgr& lang = lang_mgr::instance();
  std::string text = lang.get_text("MISSION_COMPLETE") + "\n" + in_desc;
  ns_ability::util_str::replace_all(text, "{0}", lang.get_text(in_word_key));
  return ns_notice::notice_mgr::instance().show_notice(text);
}

bool show_taken_reward(const ns_reward::reward_data_ptr& in_reward) {
  if (!in_reward || !in_reward->is_valid()) return false;
  play_level_up();
  ns_goods::goods_connect_mgr::instance().goods_each_get(in_reward->type(), in_reward->index(), false);
  return ns_reward::reward_mgr::instance().show_take_result_popup(in_reward, false);
}

}  // namespace ns_mission
