/*
 * Fills the idle stay's result popup from its three parameters and builds its texts from the
 * language table. init looks up the text widgets that set_info later writes to. All parameters are
 * checked before a widget is touched, so a refused call leaves the popup unchanged.
 */
#include "world_map/offline_mode_result.h"

#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/time_mgr.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "ui/popup_widgets.h"
#include "world_map/map_mgr.h"
#include "world_map/offline_mode_enum.h"
#include "world_map/stage_data_mgr.h"

namespace ns_offline_mode {
namespace {

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

}  // namespace

void offline_mode_result::init() {
  txt_title_ = ns_popup::find_widget<engine::text>(owner(), "txt_title", TAG);
  txt_time_ = ns_popup::find_widget<engine::text>(owner(), "txt_time", TAG);
  txt_help_ = ns_popup::find_widget<engine::text>(owner(), "txt_help", TAG);
  set_hide_when_click_dark_layer(false);
  ns_popup::close_on_click(*this, TAG);
}

bool offline_mode_result::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 3) return false;
  const util_mgr& util = util_mgr::instance();
  // The defaults are values the check below refuses, so a parameter that cannot be converted is
  // turned down like a missing stage, gold or time.
  const int32_t stage_index = util.convert_to_type<int32_t>(in_obj_list, 0, -1);
  const int32_t gold = util.convert_to_type<int32_t>(in_obj_list, 1, 0);
  const int32_t seconds = util.convert_to_type<int32_t>(in_obj_list, 2, 0);
  if (stage_index < 0 || gold <= 0 || seconds <= 0 || !map::stage_data_mgr::instance().get_item(stage_index))
    return false;
  ns_popup::set_text_if(txt_title_.get(), str_title(stage_index));
  ns_popup::set_text_if(txt_time_.get(), str_time(seconds));
  // The lists are not owned: whoever sets them must keep them alive while the popup can be filled.
  // Without them the texts are still written.
  if (lists_) {
    lists_->set_reward(gold);
    // Names the battle scene's party, although the claim is made from the world map.
    lists_->set_unit(ns_scene::scene_enum::GAME);
  }
  if (engine::text* help = txt_help_.get()) {
    help->owner()->set_active(true);
    help->set_text(str_help());
  }
  return true;
}

std::string offline_mode_result::str_title(int32_t in_stage_index) {
  return ns_goods::filled_text(text_of("OFFLINE_MODE_RESULT"), map::map_mgr::instance().str_stage_name(in_stage_index));
}

std::string offline_mode_result::str_time(int32_t in_seconds) {
  // A copy, because fill_text writes into it and the table's own text must keep its placeholders
  // for the next call.
  std::string text = text_of("OFFLINE_MODE_TIME");
  if (in_seconds < 1) return text;
  ns_goods::fill_text(text, "{0}", ns_time::time_mgr::instance().time_to_str_num2(in_seconds));
  // The second placeholder shows the cap on the counted time, 12 hours, taken from the constant
  // that also gives MAX_SEC.
  ns_goods::fill_text(text, "{1}", std::to_string(offline_mode_enum::MAX_HOUR));
  return text;
}

std::string offline_mode_result::str_help() {
  const util_mgr& util = util_mgr::instance();
  // The share comes from REWARD_RATIO, so the text follows when that constant changes.
  return ns_goods::filled_text(text_of("JOKER_EXP_HELP"),
                               util.str_num(util.convert_percent(offline_mode_enum::REWARD_RATIO)));
}

}  // namespace ns_offline_mode
