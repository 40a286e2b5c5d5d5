/*
 * Gives story scripts their speakers and records the tutorial as soon as the script is made. The
 * talk_index passed to set_talk selects both a localised name and a portrait, which are handed on
 * to the base set_talk.
 */
#include "ui/tuto_type_story.h"

#include <array>
#include <string_view>

#include "frame/atlas_enum.h"
#include "frame/atlas_mgr.h"
#include "frame/lang_mgr.h"

namespace ns_tutorial {
namespace {

// The speakers' sprite names in the TALK_PIC atlas, by talk_index.
constexpr std::array<std::string_view, 5> PIC_NAMES = {"aaron", "izaria", "peter", "as", "noel"};

}  // namespace

void tuto_type_story::on_made() {
  set_end();
  push_data();
}

bool tuto_type_story::set_talk(const std::string& in_str, bool in_is_add_mask_touch_event, bool in_is_set_mask,
                               tutorial_enum::msg_dir in_dir, tutorial_enum::talk_index in_talk_index,
                               bool in_is_tip) {
  // The qualified call picks the base overload that takes a ready name and sprite.
  return tuto_type_abstract::set_talk(in_str, in_is_add_mask_touch_event, in_is_set_mask, in_dir,
                                      str_name(in_talk_index), get_pic(in_talk_index), in_is_tip);
}

std::string tuto_type_story::str_name(int32_t in_index) {
  // AS (3) gives the key "AS", which the language manager turns into the shown name. An unknown
  // speaker stops at the empty key, before any lookup.
  const std::string_view key = tutorial_enum::str_talk_index(in_index);
  if (key.empty()) return "";
  return lang_mgr::instance().get_text(key);
}

engine::sprite_ptr tuto_type_story::get_pic(int32_t in_index) {
  // PIC_NAMES has to keep the order of talk_index, or a speaker would appear with another's
  // portrait.
  if (in_index < 0 || in_index >= static_cast<int32_t>(PIC_NAMES.size())) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::TALK_PIC,
                                                     PIC_NAMES[static_cast<size_t>(in_index)]);
}

}  // namespace ns_tutorial
