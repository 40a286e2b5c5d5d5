/*
 * Looks up leveled missions by index and level and turns them into text. str_desc uses the
 * record's name as a template: a monster hunt gets the monster's name and the count, and other
 * missions take their words from the FORMS table. The records stay in local_data; what this code
 * adds is the lookup and the wording.
 */
#include "services/mission_mgr.h"

#include "abilities/util_str.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "services/converter_mission_monster_index_mgr.h"
#include "services/mission_enum.h"
#include "units/monster_mgr.h"

namespace ns_mission::mission {
namespace {

using M = mission_enum;

// The words of one description form; COUNT stands for the threshold, EMPTY
// for the empty text and AS_IS for the template left unchanged.
constexpr const char* COUNT = "#count";
constexpr const char* EMPTY = "";
// words[k] fills the placeholder {k}; a null leaves that placeholder alone.
struct desc_form {
  int32_t mission;
  const char* words[3];
};
// HERO_STAR_ADD, for example, puts the count in {0} and the text of STAR_ADD in {1}. A row with
// three nulls is not redundant: without it form_of finds nothing and str_desc returns "" instead
// of the plain template.
constexpr desc_form FORMS[] = {
    {M::HERO_PICK, {"HERO", COUNT, nullptr}},
    {M::CARD_PICK, {"CARD", COUNT, nullptr}},
    {M::EQUIPMENT_PICK, {"EQUIPMENT", COUNT, nullptr}},
    {M::GUILD_BATTLE_WIN, {"GUILD_BATTLE", COUNT, nullptr}},
    {M::PVP_BASIC_WIN, {"PVP_BASIC", COUNT, nullptr}},
    {M::SOLDIER_BUY, {COUNT, nullptr, nullptr}},
    {M::FLAG, {COUNT, nullptr, nullptr}},
    {M::INFINITY_TOWER_CLEAR, {COUNT, nullptr, nullptr}},
    {M::HERO_STAR_ADD, {COUNT, "STAR_ADD", nullptr}},
    {M::HERO_AWAKENING, {COUNT, "AWAKENING", nullptr}},
    {M::HERO_TRANSCEDENCE, {COUNT, "TRANSCEDENCE", nullptr}},
    {M::SOLDIER_TRANSCEDENCE, {COUNT, "TRANSCEDENCE", nullptr}},
    {M::SOLDIER_JOB_CHANGE, {COUNT, "JOB_CHANGE", nullptr}},
    {M::EQUIPMENT_DISASSMBLE, {EMPTY, COUNT, "DISASSEMBLE"}},
    {M::EQUIPMENT_GRADE_A_DISASSEMBLE, {"GRADE_A", COUNT, "DISASSEMBLE"}},
    {M::EQUIPMENT_REINFORCEMENT, {EMPTY, COUNT, "REINFORCEMENT"}},
    {M::EQUIPMENT_GRADE_A_REINFORCEMENT, {"GRADE_A", COUNT, "REINFORCEMENT"}},
    {M::CARD_REINFORCEMENT, {"CARD", COUNT, "REINFORCEMENT"}},
    {M::CARD_DISASSEMBLE, {"CARD", COUNT, "DISASSEMBLE"}},
    {M::MONSTER_CARD_REINFORCEMENT, {"CARD_TYPE_MONSTER", COUNT, "REINFORCEMENT"}},
    {M::MONSTER_CARD_DISASSEMBLE, {"CARD_TYPE_MONSTER", COUNT, "DISASSEMBLE"}},
    {M::CAFE, {nullptr, nullptr, nullptr}},
    {M::FB, {nullptr, nullptr, nullptr}},
};

const desc_form* form_of(int32_t in_mission) {
  for (const desc_form& form : FORMS)
    if (form.mission == in_mission) return &form;
  return nullptr;
}

std::string fill(std::string in_template, const desc_form& in_form, const std::string& in_count) {
  static constexpr const char* KEYS[] = {"{0}", "{1}", "{2}"};
  for (int k = 0; k < 3; ++k) {
    const char* word = in_form.words[k];
    if (!word) continue;
    // This compares pointers, not characters, so a row has to use the COUNT constant itself to
    // receive the number. Other words are keys for lang_mgr.
    const std::string value = word == COUNT ? in_count : lang_mgr::instance().get_text(word);
    ns_ability::util_str::replace_all(in_template, KEYS[k], value);
  }
  return in_template;
}

}  // namespace

mission_mgr& mission_mgr::instance() {
  static mission_mgr mgr;
  return mgr;
}

std::shared_ptr<mission_data> mission_mgr::get_data(int32_t in_index) const {
  return local_data::instance().get_data_using_index(in_index);
}

mission_level_ptr mission_mgr::get_level_data(int32_t in_index, int32_t in_level) const {
  // The store can hold level -1 after an unparsable server field, so such levels do reach this
  // check.
  if (in_level <= 0) return nullptr;
  const auto data = get_data(in_index);
  return data ? data->get_level(in_level) : nullptr;
}

std::string mission_mgr::str_desc(int32_t in_mission_index, int32_t in_level) const {
  const auto data = get_data(in_mission_index);
  const auto level = get_level_data(in_mission_index, in_level);
  if (!data || !level) return "";
  // The count shown is the level's threshold, not the player's progress.
  const std::string count = util_mgr::instance().str_num(level->complete_value());
  std::string text = data->name();
  // The converter decides what is a hunt, so hunts need no row in FORMS. Monster 0 would count as
  // one; -1 means none.
  const int32_t monster = converter_mission_monster_index_mgr::instance().get_monster_index(in_mission_index);
  if (monster >= 0) {
    ns_ability::util_str::replace_all(text, "{0}", ns_unit::monster::monster_mgr::instance().str_name(monster));
    ns_ability::util_str::replace_all(text, "{1}", count);
    return text;
  }
  const desc_form* form = form_of(in_mission_index);
  return form ? fill(std::move(text), *form, count) : "";
}

bool mission_mgr::is_join_mission(int32_t in_index) { return in_index == mission_enum::CAFE; }

}  // namespace ns_mission::mission
