/*
 * Supplies the answers the pictures can get from the atlases and the language table alone, and
 * holds the single shared set of links. Other subsystems replace or add entries on the object
 * instance() returns, so a change there is seen by every later lookup.
 */
#include "ui/picture_links.h"

#include <string>

#include "frame/atlas_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/sprite_name_common.h"

namespace ns_ui {
namespace {

using ns_atlas::atlas_enum;
using ns_atlas::sprite_name_common;

// Portrait atlases name their sprites by the index's decimal number.
engine::sprite_ptr numbered_sprite(atlas_enum::type in_atlas, int32_t in_index) {
  // Stops -1, the usual "none" index, from being looked up as a sprite named "-1".
  if (in_index < 0) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(in_atlas, std::to_string(in_index));
}

engine::sprite_ptr goods_sprite(int32_t in_goods_type) {
  using g = ns_goods::goods_enum;
  switch (in_goods_type) {
    case g::GOLD: return common_sprite(sprite_name_common::GOODS_GOLD);
    case g::STAR_STONE: return common_sprite(sprite_name_common::GOODS_STAR_STONE);
    case g::RUBY: return common_sprite(sprite_name_common::GOODS_RUBY);
    case g::KEY_STONE: return common_sprite(sprite_name_common::GOODS_KEY_STONE);
    default: return nullptr;
  }
}

std::string level_text(int32_t in_lv) {
  if (in_lv < 0) return {};
  std::string text = lang_mgr::instance().get_text("LV");
  // Only the first "{0}" is replaced, 3 being its length; a text without it is returned unchanged.
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(in_lv));
  return text;
}

// 7 gives "+7" and 0 gives "+0"; only negative levels give no text.
std::string reinforcement_text(int32_t in_lv) { return in_lv < 0 ? std::string() : "+" + std::to_string(in_lv); }

}  // namespace

engine::sprite_ptr common_sprite(std::string_view in_name) {
  return ns_atlas::atlas_mgr::instance().get_sprite(atlas_enum::COMMON, in_name);
}

engine::sprite_ptr reward_box_key_sprite(int32_t in_key_index) {
  if (in_key_index < 0 || in_key_index >= ns_reward_box_key::reward_box_key_enum::END) return nullptr;
  return common_sprite("reward_box_key-" + std::to_string(in_key_index));
}

picture_links& picture_links::instance() {
  static picture_links links = [] {
    picture_links made;
    // Called on the local object, since going through instance() here would re-enter the static's
    // own initialisation.
    made.reset_to_defaults();
    return made;
  }();
  return links;
}

void picture_links::reset_to_defaults() {
  *this = picture_links{};
  // The defaults must follow the blank assignment above, which empties every entry, including
  // those registered by other subsystems.
  goods_pic = goods_sprite;
  reward_box_key_pic = reward_box_key_sprite;
  hero_pic = [](int32_t i) { return numbered_sprite(atlas_enum::HERO_PIC, i); };
  soldier_pic = [](int32_t i) { return numbered_sprite(atlas_enum::SOLDIER_PIC, i); };
  monster_pic = [](int32_t i) { return numbered_sprite(atlas_enum::MONSTER_PIC, i); };
  str_lv = level_text;
  str_reinforcement_lv = reinforcement_text;
}

}  // namespace ns_ui
