#include "abilities/setting_scene.h"

#include "abilities/tactics_text.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"

namespace ns_card_ui {

int setting_scene::set_info(int in_scene) {
  if (in_scene == -1 || !txt_) return 0;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  const std::string name = scenes ? scenes->str_name(in_scene) : std::string();
  txt_->set_text(ns_tactics::str_format(lang_mgr::instance().get_text("SETTING_SCENE"), {"'" + name + "'"}));
  return 1;
}

}  // namespace ns_card_ui
