/*
 * Writes the name of a scene or stage into the component's own text through the SETTING_SCENE
 * language entry.
 */
#include "abilities/setting_scene.h"

#include "abilities/tactics_text.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"

namespace ns_card_ui {

setting_scene_links& setting_scene_links::instance() {
  static setting_scene_links links;
  return links;
}

void setting_scene::init() {
  // Looked up once; later calls keep the text already found.
  if (!txt_) txt_ = get_component<engine::text>();
}

int setting_scene::set_info(int in_scene) {
  // Returning early leaves the previous label on screen.
  if (in_scene == -1 || !txt_) return 0;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return write(scenes ? scenes->str_name(in_scene) : std::string());
}

int setting_scene::set_info(int in_scene, int in_stage) {
  if (in_stage < 0) return set_info(in_scene);
  if (!txt_) return 0;
  const auto& stage_name = setting_scene_links::instance().stage_name;
  // With no stage_name link the label is still written, around an empty name.
  return write(stage_name ? stage_name(in_stage) : std::string());
}

int setting_scene::write(const std::string& in_name) {
  const util_mgr& util = util_mgr::instance();
  const std::string label =
      ns_tactics::str_format_all(lang_mgr::instance().get_text("SETTING_SCENE"), {util.str_apostrophe(in_name)});
  return util.set_text(txt_.get(), label, "");
}

}  // namespace ns_card_ui
