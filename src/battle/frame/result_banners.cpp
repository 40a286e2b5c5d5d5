/*
 * Writes the banner's text once on awake, putting the word found under outcome_key in place of
 * "{0}" in the PVP_RESULT sentence.
 */
#include "battle/frame/result_banners.h"

#include <string>

#include "frame/lang_mgr.h"
#include "goods/text_fill.h"

namespace ns_scene_ingame {

void result_banner::awake() {
  engine::text* text = txt_desc_.get();
  if (text == nullptr) return;
  const lang_mgr& lang = lang_mgr::instance();
  std::string desc = lang.get_text("PVP_RESULT");
  ns_goods::fill_text(desc, "{0}", lang.get_text(outcome_key()));
  text->set_text(desc);
}

}  // namespace ns_scene_ingame
