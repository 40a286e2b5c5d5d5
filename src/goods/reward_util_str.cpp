/*
 * Builds the text that names a reward, from its type alone up to its type, index and amount. The
 * str_reward forms build on each other: the amount form puts a number next to the name from the
 * index form, and that one asks the owner through str_owner. Owners are reached through managers
 * or through entries that subsystems fill, and str_owner falls back to the plain type name while
 * an entry is empty. The map tool flag only changes how random trophies and recipes are named.
 */
#include "goods/reward_util_str.h"

#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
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

// The language key of each type's name, by type value (none at 8).
const char* type_key(int32_t in_type) {
  // The keys do not always follow the enumerators: EQUIPMENT_INGREDIENT reads "INGREDIENT" and
  // TROPHY_RANDOM reads "TROPHY_LIST". DUNGEON_KEY shares the name of the one-more ticket.
  switch (in_type) {
    case r::GOODS: return "GOODS";
    case r::HERO: return "HERO";
    case r::HERO_FREE: return "HERO_FREE";
    case r::EQUIPMENT: return "EQUIPMENT";
    case r::EQUIPMENT_FREE: return "EQUIPMENT_FREE";
    case r::EQUIPMENT_HIDDEN: return "EQUIPMENT_HIDDEN";
    case r::EQUIPMENT_ANALYZE: return "EQUIPMENT_ANALYZE_ITEM";
    case r::SOLDIER: return "SOLDIER";
    case r::CARD: return "CARD";
    case r::CARD_FREE: return "CARD_FREE";
    case r::REWARD_BOX: return "REWARD_BOX";
    case r::REWARD_BOX_KEY: return "REWARD_BOX_KEY";
    case r::BOSS_INGREDIENT: return "BOSS_INGREDIENT";
    case r::EQUIPMENT_INGREDIENT: return "INGREDIENT";
    case r::CARD_INGREDIENT: return "CARD_INGREDIENT";
    case r::UPGRADE_INGREDIENT: return "UPGRADE_INGREDIENT";
    case r::TROPHY: return "TROPHY";
    case r::COLLECTION: return "COLLECTION";
    case r::STORY_NOTE: return "STORY_NOTE";
    case r::TROPHY_RANDOM: return "TROPHY_LIST";
    case r::REWARD_GACHA_ONE_MORE:
    case r::DUNGEON_KEY: return "REWARD_GACHA_ONE_MORE";
    case r::EQUIPMENT_HIDDEN_RANDOM: return "EQUIPMENT_HIDDEN_RANDOM";
    case r::OBJ_MAKE: return "OBJ_MAKE";
    case r::SOUL_STONE: return "SOUL_STONE";
    default: return "";
  }
}

// The owner's entry for a type's names by index; null for types answered otherwise.
const reward_name_links::name_of* owner_entry(int32_t in_type) {
  // Returns the address of the entry and not a copy, so the caller can tell a type that has no
  // entry here (null) from an owner that has not filled its entry yet (a pointer to an empty
  // function).
  reward_name_links& links = reward_name_links::instance();
  switch (in_type) {
    case r::HERO: return &links.hero_name;
    case r::HERO_FREE: return &links.hero_free_name;
    case r::SOLDIER: return &links.soldier_name;
    case r::EQUIPMENT: return &links.equipment_name;
    case r::EQUIPMENT_FREE: return &links.equipment_free_name;
    case r::EQUIPMENT_ANALYZE: return &links.equipment_analyze_name;
    case r::CARD: return &links.card_name;
    case r::CARD_FREE: return &links.card_free_name;
    case r::STORY_NOTE: return &links.story_note_name;
    default: return nullptr;
  }
}

bool is_ingredient(int32_t in_type) {
  // The kinds whose names come from the shared ingredient_name entry. A new ingredient kind
  // belongs here, or str_owner gives it only its type name.
  return in_type == r::BOSS_INGREDIENT || in_type == r::EQUIPMENT_INGREDIENT || in_type == r::CARD_INGREDIENT ||
         in_type == r::UPGRADE_INGREDIENT || in_type == r::SOUL_STONE;
}

}  // namespace

std::string util_str::str_reward(int32_t in_type) const { return lang_mgr::instance().get_text(type_key(in_type)); }

std::string util_str::str_owner(int32_t in_type, int32_t in_index) const {
  const reward_name_links& links = reward_name_links::instance();
  // Two tests in one: a null pointer passes the type on to the branches below, while an empty
  // entry ends here with the type name. Hero 4 is thus called by the plain hero text until
  // hero_name is filled.
  if (const reward_name_links::name_of* entry = owner_entry(in_type))
    return *entry ? (*entry)(in_index) : str_reward(in_type);
  // Kept out of owner_entry because this entry takes the type as well as the index.
  if (is_ingredient(in_type))
    return links.ingredient_name ? links.ingredient_name(in_type, in_index) : str_reward(in_type);
  switch (in_type) {
    case r::GOODS: return ns_goods::goods_mgr::instance().str_goods(in_index);
    case r::REWARD_BOX: return ns_reward_box::reward_box_mgr::instance().str_name(in_index);
    case r::REWARD_BOX_KEY: return ns_reward_box_key::reward_box_key_mgr::instance().str_name(in_index);
    case r::COLLECTION:
      return ns_collection::collection_mgr::instance().str_name(static_cast<ns_collection::collection_enum::index>(in_index));
    case r::TROPHY: {
      // Trophy names are held by picture_links, so they need a branch of their own beside
      // owner_entry.
      const auto& name = ns_ui::picture_links::instance().trophy_name;
      return name ? name(in_index) : str_reward(in_type);
    }
    default: return str_reward(in_type);
  }
}

std::string util_str::str_reward(int32_t in_type, int32_t in_index, bool in_is_map_tool) const {
  switch (in_type) {
    case r::EQUIPMENT_HIDDEN: return str_equipment_hidden(in_index);
    case r::EQUIPMENT_HIDDEN_RANDOM: return str_equipment_hidden_random(in_index);
    case r::TROPHY_RANDOM: {
      const auto& exists = reward_name_links::instance().trophy_list_exists;
      // Outside the map tool a random trophy has no name at all, and a list that cannot be
      // confirmed has none either. In the map tool list 2 reads as the type name followed by "_2".
      if (!in_is_map_tool || !exists || !exists(in_index)) return {};
      return str_reward(in_type) + "_" + std::to_string(in_index);
    }
    case r::OBJ_MAKE: {
      // Outside the map tool a recipe shows only its type name and not what it makes.
      if (!in_is_map_tool) return str_reward(in_type);
      const auto& recipe = reward_name_links::instance().recipe_reward;
      const reward_data_ptr made = recipe ? recipe(in_index) : nullptr;
      // Names the reward that the recipe makes, with its amount. That call goes through the
      // reward_data form, which turns the map tool flag off, so a recipe that makes a recipe stops
      // at the type name instead of recursing further.
      return made ? str_reward(made.get(), true) : std::string();
    }
    case r::REWARD_GACHA_ONE_MORE:
    // The index has no part in these names, since each of the two types stands for one kind of
    // ticket or key.
    case r::DUNGEON_KEY: return str_reward(in_type);
    default: return str_owner(in_type, in_index);
  }
}

std::string util_str::str_reward(int32_t in_type, int32_t in_index, int64_t in_value, bool in_is_map_tool,
                                 bool in_use_value) const {
  // Without the amount this is just the index form, so the special amount texts below are not
  // reached.
  if (!in_use_value) return str_reward(in_type, in_index, in_is_map_tool);
  const reward_name_links& links = reward_name_links::instance();
  switch (in_type) {
    case r::GOODS: return ns_goods::goods_mgr::instance().str_cost(in_index, in_value, true);
    case r::UPGRADE_INGREDIENT:
    case r::SOUL_STONE:
      // With the entry empty, the break leads to the general format below, so the amount is still
      // shown.
      if (links.ingredient_name_value) return links.ingredient_name_value(in_type, in_index, in_value);
      break;
    case r::REWARD_GACHA_ONE_MORE: return str_reward_gacha_one_more(in_value);
    case r::DUNGEON_KEY: return str_reward_dungeon_key(in_value);
    default: break;
  }
  // A copy, because fill_text changes the string it is given.
  std::string text = FORMAT_VALUE;
  // The amount first, so a name holding "{1}" stays as it is.
  ns_goods::fill_text(text, "{1}", util_mgr::instance().str_num(in_value));
  ns_goods::fill_text(text, "{0}", str_reward(in_type, in_index, in_is_map_tool));
  return text;
}

std::string util_str::str_reward(const reward_data* in_data, bool in_use_value) const {
  // Null and invalid data both give an empty text, so callers can pass a reward on without testing
  // it first.
  if (!in_data || !in_data->is_valid()) return {};
  return str_reward(in_data->type(), in_data->index(), in_data->value(), false, in_use_value);
}

std::string util_str::str_equipment_hidden(int32_t in_hidden_index) const {
  const reward_name_links& links = reward_name_links::instance();
  // Takes two steps, from hidden index to base equipment and from there to its name. If either
  // entry is empty the text is empty, unlike in str_owner, which would give the type name.
  if (!links.hidden_base_equipment || !links.equipment_base_name) return {};
  const int32_t base = links.hidden_base_equipment(in_hidden_index);
  // A negative base means that there is no such hidden row, so the name entry is not asked.
  return base < 0 ? std::string() : links.equipment_base_name(base);
}

std::string util_str::str_equipment_hidden_random(int32_t in_equipment_type) const {
  const auto& type_name = reward_name_links::instance().equipment_type_name;
  // The sentence needs a word for the type in its gap; while the type names have no owner, the
  // general word for equipment fills it.
  return ns_goods::filled_text(lang_mgr::instance().get_text("EQUIPMENT_HIDDEN_RANDOM_TYPE"),
                               type_name ? type_name(in_equipment_type) : str_reward(r::EQUIPMENT));
}

std::string util_str::str_reward_gacha_one_more(int64_t in_count) const {
  // A count of 0 or less has no text, so a caller gets an empty string rather than a line about
  // zero tickets.
  if (in_count < 1) return {};
  return ns_goods::filled_text(lang_mgr::instance().get_text(ONE_MORE_VALUE), std::to_string(in_count));
}

}  // namespace ns_reward
