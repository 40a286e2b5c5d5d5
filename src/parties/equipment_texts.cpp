#include "parties/equipment_texts.h"

#include <array>

#include "frame/lang_mgr.h"
#include "goods/text_fill.h"
#include "items/equipment_base_data.h"
#include "items/equipment_mgr.h"

namespace ns_equipment {

namespace {

std::string text_of(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

constexpr std::array<const char*, 5> GRADE_KEYS = {"GRADE_D", "GRADE_C", "GRADE_B", "GRADE_A", "GRADE_SET"};
constexpr std::array<const char*, 5> GRADE_COLORS = {
    equipment_enum::TXT_COLOR_STR_GRADE_D, equipment_enum::TXT_COLOR_STR_GRADE_C,
    equipment_enum::TXT_COLOR_STR_GRADE_B, equipment_enum::TXT_COLOR_STR_GRADE_A,
    equipment_enum::TXT_COLOR_STR_GRADE_SET};
constexpr std::array<const char*, 4> TYPE_KEYS = {"WEAPON", "SHIELD", "RING", "NECKLACE"};
// The ticket names of the pick types, five types (any, then one per kind) a name.
constexpr std::array<const char*, 6> FREE_KEYS = {"EQUIPMENT_FREE_NORMAL",   "EQUIPMENT_FREE_ABOVE_B",
                                                  "EQUIPMENT_FREE_ABOVE_A",  "EQUIPMENT_FREE_SELECT_B",
                                                  "EQUIPMENT_FREE_SELECT_A", "EQUIPMENT_FREE_PREMIUM"};

bool is_grade(int32_t in_grade) { return in_grade >= equipment_enum::D && in_grade <= equipment_enum::SET; }

}  // namespace

std::string equipment_texts::str_name(int32_t in_equipment_index) const {
  const auto base = equipment_mgr::instance().get_base_data_using_index(in_equipment_index);
  return base ? base->name() : std::string();
}

std::string equipment_texts::str_grade(int32_t in_grade, bool in_add_grade_word) const {
  if (!is_grade(in_grade)) return text_of("GRADE_HIDDEN");
  std::string grade = text_of(GRADE_KEYS[static_cast<size_t>(in_grade)]);
  if (!in_add_grade_word) return grade;
  std::string text = text_of("EQUIPMENT_GRADE");
  ns_goods::fill_text(text, "{0}", grade);
  return text;
}

std::string equipment_texts::str_pick_type(int32_t in_pick_type) const {
  std::string text = text_of("EQUIPMENT_PICK_NORMAL");
  ns_goods::fill_text(text, "{0}", str_equipment(equipment_mgr::get_equipment_type(in_pick_type)));
  return text;
}

std::string equipment_texts::str_equipment(int32_t in_type) const {
  const bool known = in_type >= 0 && in_type < static_cast<int32_t>(TYPE_KEYS.size());
  return text_of(known ? TYPE_KEYS[static_cast<size_t>(in_type)] : "EQUIPMENT");
}

std::string equipment_texts::str_reinforcement_lv(int32_t in_lv) const {
  return in_lv < 0 ? std::string() : "+" + std::to_string(in_lv);
}

std::string equipment_texts::str_name_with_grade(const std::string& in_name, int32_t in_grade) const {
  return in_name + " <" + str_grade(in_grade, true) + ">";
}

std::string equipment_texts::str_name_with_reinforcement_lv(const std::string& in_name, int32_t in_lv,
                                                            bool in_add_lv_0) const {
  if (in_lv > 0 || (in_lv == 0 && in_add_lv_0)) return in_name + " " + str_reinforcement_lv(in_lv);
  return in_name;
}

const char* equipment_texts::get_grade_color_str(int32_t in_grade) {
  return is_grade(in_grade) ? GRADE_COLORS[static_cast<size_t>(in_grade)]
                            : equipment_enum::TXT_COLOR_STR_GRADE_HIDDEN;
}

std::string equipment_texts::str_free_base(int32_t in_pick_type) const {
  constexpr auto LOW = static_cast<int32_t>(equipment_enum::pick_type::LOW);
  if (in_pick_type == LOW) return text_of("EQUIPMENT_FREE_LOW");
  if (in_pick_type < 0 || in_pick_type > LOW) return {};
  return text_of(FREE_KEYS[static_cast<size_t>(in_pick_type / 5)]);
}

std::string equipment_texts::str_free(int32_t in_pick_type) const {
  std::string text = str_free_base(in_pick_type);
  if (text.empty()) return text;
  ns_goods::fill_text(text, "{0}", str_equipment(equipment_mgr::get_equipment_type(in_pick_type)));
  return text;
}

}  // namespace ns_equipment
