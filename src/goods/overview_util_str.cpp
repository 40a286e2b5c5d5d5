/*
 * Chooses the description of a reward from its kind and index. str_reward_desc switches on the
 * kind and hands over to a small helper where the index selects the text; box keys instead go
 * through the box table to find a box that the key opens. Texts are fetched from lang_mgr at each
 * call, so nothing is cached here. An unknown kind, or an index without a text, ends as an empty
 * string.
 */
#include "goods/overview_util_str.h"

#include "frame/lang_mgr.h"
#include "goods/reward_box_data.h"
#include "goods/text_fill.h"

namespace ns_reward::overview {
namespace {

using r = reward_enum;

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

// "a\nb" of two keys.
std::string lines(const char* in_first, const char* in_second) { return text(in_first) + "\n" + text(in_second); }

// The key of index i, or empty past the list.
template <size_t N>
std::string pick(const char* const (&in_keys)[N], int32_t in_index) {
  // N comes from the array itself, so a longer list needs no other change. With the two analysis
  // keys, index 1 gives the second text, and -1 or 2 gives an empty one.
  return in_index >= 0 && static_cast<size_t>(in_index) < N ? text(in_keys[in_index]) : std::string();
}

std::string ingredient_desc(int32_t in_index) {
  static constexpr const char* GRADES[] = {"INGREDIENT_D_DESC", "INGREDIENT_C_DESC", "INGREDIENT_B_DESC",
                                           "INGREDIENT_A_DESC"};
  const std::string grade = pick(GRADES, in_index);
  // The shared help line is added only to a grade that was found; otherwise an index outside the
  // list would show the help alone.
  return grade.empty() ? grade : grade + "\n" + text("EQUIPMENT_INGREDIENT_INVEN_HELP");
}

std::string upgrade_desc(int32_t in_index) {
  switch (in_index) {
    case 0: return lines("UPGRADE_INGREDIENT_C_DESC", "UPGRADE_INGREDIENT_C_DESC_2");
    case 1: return lines("UPGRADE_INGREDIENT_B_DESC", "UPGRADE_INGREDIENT_B_DESC_2");
    case 2: return lines("UPGRADE_INGREDIENT_A_DESC", "UPGRADE_INGREDIENT_A_DESC_2");
    default: return {};
  }
}

}  // namespace

std::string util_str::str_key_desc(int32_t in_key_grade) const {
  const ns_reward_box::local_data& boxes = ns_reward_box::local_data::instance();
  const std::vector<int32_t>* order = boxes.index_list();
  if (!order) return {};
  // The search follows the table's index order and stops at the first box that takes this key
  // grade, so if two boxes share a key grade, the text names the earlier one.
  for (int32_t grade : *order) {
    const auto box = boxes.get_data_using_index(grade);
    if (box && box->key_index() == in_key_grade) return ns_goods::filled_text(text("REWARD_BOX_KEY_DESC1"), box->name());
  }
  return {};
}

std::string util_str::str_reward_desc(const reward_data* in_data) const {
  if (!in_data) return {};
  const int32_t index = in_data->index();
  static constexpr const char* ANALYZE[] = {"EQUIPMENT_ANALYZE_D_DESC", "EQUIPMENT_ANALYZE_C_DESC"};
  switch (in_data->type()) {
    case r::EQUIPMENT_ANALYZE: return pick(ANALYZE, index);
    case r::REWARD_BOX_KEY: return str_key_desc(index);
    // Boss and card materials have one text for all indexes; -1 alone means no index.
    case r::BOSS_INGREDIENT: return index == -1 ? std::string() : text("BOSS_INGREDIENT_INVEN_HELP");
    case r::EQUIPMENT_INGREDIENT: return ingredient_desc(index);
    case r::CARD_INGREDIENT: return index == -1 ? std::string() : text("CARD_INGREDIENT_INVEN_HELP");
    case r::UPGRADE_INGREDIENT: return upgrade_desc(index);
    case r::SOUL_STONE:
      if (index == -1) return {};
      // Soul stone 3 has a help text of its own, and the other indexes share one.
      return text(index == 3 ? "SOUL_STONE_PURPLE_INVEN_HELP" : "SOUL_STONE_INVEN_HELP");
    default: return {};
  }
}

}  // namespace ns_reward::overview
