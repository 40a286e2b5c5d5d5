/*
 * Finds the sprite and the picture template for a reward type. get_pic chooses the source by type:
 * a manager, a fixed sprite name, or an entry of picture_links or reward_name_links that the
 * owning subsystem fills. An empty entry gives the common reward sprite, while null means that
 * there is no picture for this type or index, so callers have to be ready for null.
 */
#include "goods/reward_util_pic.h"

#include <iterator>

#include "frame/sprite_name_common.h"
#include "goods/collection.h"
#include "goods/goods_mgr.h"
#include "goods/reward_box_key_mgr.h"
#include "goods/reward_box_mgr.h"
#include "goods/reward_name_links.h"
#include "goods/text_fill.h"
#include "ui/picture_links.h"

namespace ns_reward {
namespace {

using r = reward_enum;
using ns_atlas::sprite_name_common;

// The entry's sprite, or the common reward sprite while its owner is not there.
template <class F, class... A>
engine::sprite_ptr owner_pic(const F& in_entry, A... in_args) {
  return in_entry ? in_entry(in_args...) : ns_ui::common_sprite(util_pic::COMMON_SPRITE);
}

// The equipment picture of an equipment row's base.
engine::sprite_ptr equipment_pic(int32_t in_equipment_index) {
  const ns_ui::picture_links& links = ns_ui::picture_links::instance();
  // Both entries are needed, one to find the row and one for the picture, because pictures go by
  // base index and not by the row's own index. A missing owner gives the common sprite, a missing
  // row gives null.
  if (!links.equipment_data || !links.equipment_pic) return ns_ui::common_sprite(util_pic::COMMON_SPRITE);
  const auto row = links.equipment_data(in_equipment_index);
  return row ? links.equipment_pic(row->base_index) : nullptr;
}

}  // namespace

const char* util_pic::template_name(int32_t in_type) {
  // Only types with a picture component of their own are listed; ordinary kinds such as GOODS and
  // HERO share "pic_normal" with unknown values.
  switch (in_type) {
    case r::HERO_FREE: return "pic_hero_free";
    case r::EQUIPMENT_FREE: return "pic_equipment_free";
    case r::EQUIPMENT_HIDDEN: return "pic_equipment_hidden";
    case r::CARD_FREE: return "pic_card_free";
    case r::REWARD_GACHA_ONE_MORE:
    case r::DUNGEON_KEY: return "pic_reward_gacha_one_more";
    case r::EQUIPMENT_HIDDEN_RANDOM: return "pic_equipment_hidden_random";
    case r::OBJ_MAKE: return "pic_obj_make";
    case r::SOUL_STONE: return "pic_soul_stone";
    default: return "pic_normal";
  }
}

std::string util_pic::get_pic_path(int32_t in_type) const {
  // For SOUL_STONE this gives "prefab/reward/pic/pic_soul_stone". The name must match a registered
  // template.
  return ns_goods::filled_text(PIC_PATH, template_name(in_type));
}

int32_t util_pic::hidden_random_base(int32_t in_equipment_type) {
  // Weapon, shield, ring, necklace (the equipment types 0..3).
  constexpr int32_t BASES[] = {41, 79, 226, 94};
  // Both ends are tested before the array is read. Type 2 gives 226, while -1 and 4 give 0. A new
  // equipment type needs its entry in BASES at the position of its value.
  const bool known = in_equipment_type >= 0 && in_equipment_type < static_cast<int32_t>(std::size(BASES));
  return known ? BASES[in_equipment_type] : 0;
}

engine::sprite_ptr util_pic::get_pic_equipment_hidden(int32_t in_hidden_index) const {
  const auto& base_of = reward_name_links::instance().hidden_base_equipment;
  const auto& pic = ns_ui::picture_links::instance().equipment_pic;
  // The hidden index has to become a base index before a picture can be asked for, so one missing
  // entry is enough to fall back to the common sprite.
  if (!base_of || !pic) return ns_ui::common_sprite(COMMON_SPRITE);
  const int32_t base = base_of(in_hidden_index);
  // A negative base means that the hidden row has none, so the picture entry is not asked.
  return base < 0 ? nullptr : pic(base);
}

engine::sprite_ptr util_pic::get_pic_equipment_hidden_random(int32_t in_equipment_type) const {
  // The item is not drawn yet, so a fixed one stands for its type: type 1 shows base 79. A type
  // outside the four asks for base 0.
  return owner_pic(ns_ui::picture_links::instance().equipment_pic, hidden_random_base(in_equipment_type));
}

engine::sprite_ptr util_pic::get_pic(int32_t in_type, int32_t in_index) const {
  const ns_ui::picture_links& pictures = ns_ui::picture_links::instance();
  const reward_name_links& owners = reward_name_links::instance();
  switch (in_type) {
    case r::GOODS: return ns_goods::goods_mgr::instance().get_goods_reward_pic(in_index);
    case r::HERO: return owner_pic(pictures.hero_pic, in_index);
    case r::EQUIPMENT: return equipment_pic(in_index);
    case r::EQUIPMENT_HIDDEN: return get_pic_equipment_hidden(in_index);
    case r::EQUIPMENT_ANALYZE: return owner_pic(owners.equipment_analyze_pic, in_index);
    case r::SOLDIER: return owner_pic(pictures.soldier_pic, in_index);
    case r::REWARD_BOX: return ns_reward_box::reward_box_mgr::instance().get_pic(in_index);
    case r::REWARD_BOX_KEY: return ns_reward_box_key::reward_box_key_mgr::instance().get_pic(in_index);
    case r::BOSS_INGREDIENT:
    case r::EQUIPMENT_INGREDIENT:
    case r::CARD_INGREDIENT:
    case r::UPGRADE_INGREDIENT:
    // These five kinds share one entry, so the type goes along with the index; the index alone
    // would not tell them apart.
    case r::SOUL_STONE: return owner_pic(owners.ingredient_pic, in_type, in_index);
    case r::TROPHY: return owner_pic(pictures.trophy_pic, in_index);
    case r::COLLECTION:
      return ns_collection::collection_mgr::instance().get_pic(static_cast<ns_collection::collection_enum::index>(in_index));
    case r::STORY_NOTE: return ns_ui::common_sprite(sprite_name_common::REWARD_STORY_NOTE);
    case r::TROPHY_RANDOM: return ns_ui::common_sprite(sprite_name_common::REWARD_TROPHY_RANDOM);
    case r::EQUIPMENT_HIDDEN_RANDOM: return get_pic_equipment_hidden_random(in_index);
    // Types without a case, among them OBJ_MAKE and DUNGEON_KEY, have no sprite here and give
    // null.
    default: return nullptr;
  }
}

}  // namespace ns_reward
