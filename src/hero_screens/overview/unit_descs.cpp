/*
 * Fills the text widgets that describe a unit's skill, its summoning normal attack and the
 * abilities its growth unlocks. Each request narrows step by step: an owned unit gives its table
 * row and current stat, the row gives its base stat, and the base stat gives the skill values a
 * description is built from. Missing input hides the widget, while a unit without stats yet leaves
 * it as it was. Static tables link heroes and skills to the units they summon and buffs to their
 * help texts, and the help button reads the same tables when clicked. The builders at the end give
 * each template the child names that its widget looks up in init().
 */
#include "hero_screens/overview/unit_descs.h"

#include "combat/converter_tables.h"
#include "combat/skill_data.h"
#include "combat/skill_mgr.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "heroes/hero_data.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "heroes/soldier_data.h"
#include "heroes/soldier_info.h"
#include "heroes/soldier_mgr.h"
#include "ui/popup_mgr.h"
#include "units/game_obj_data.h"
#include "units/game_obj_mgr.h"
#include "units/monster_data.h"
#include "units/monster_mgr.h"
#include "units/stat_mgr.h"
#include "units/unit_base_stat.h"
#include "units/unit_mgr.h"
#include "units/unit_stat.h"

namespace ns_hero_ui::overview {

namespace {

using hero_enum = ns_unit::hero::hero_enum;
using monster_enum = ns_unit::monster::monster_enum;
using game_obj_enum = ns_unit::game_obj::game_obj_enum;
using skill_id = ns_skill::skill_enum::index;
using buff = ns_buff::buff_enum;
using ns_unit::unit_enum;

// One row a hero whose normal attack summons. A monster index of -1 means no particular monster:
// summon_unit_name() then uses the general MONSTER_NORMAL text, and the row's false flag keeps the
// help button hidden, as there is no single overview to open.
constexpr summon_attack_row SUMMON_ATTACKS[] = {
    {hero_enum::ANNA, -1, 1, 2, false},
    {hero_enum::LENA, monster_enum::SLIME, 2, 2, true},
    {hero_enum::RIA, monster_enum::SKELETON, 2, 2, true},
};

// The tables and the lookups compare plain int32_t indexes, so the enum values go through this
// cast; being constexpr, it also works in the constexpr tables.
constexpr int32_t of(skill_id in_skill) { return static_cast<int32_t>(in_skill); }

// onHelpClick() opens the overview of the unit named here, and the unit type decides which manager
// is asked. MAKE_SLIME_RANDOM has a row and is also in NO_HELP_SKILLS, so find_summon_skill()
// finds it although its help button stays hidden.
constexpr summon_skill_row SUMMON_SKILLS[] = {
    {of(skill_id::MAKE_SLIME_HEDGEHOG), unit_enum::MONSTER, monster_enum::SLIME_HEDGEHOG},
    {of(skill_id::MAKE_GHOST), unit_enum::GAME_OBJ, game_obj_enum::GHOST},
    {of(skill_id::MAKE_MARTIN_MINI), unit_enum::MONSTER, monster_enum::MARTIN_MINI},
    {of(skill_id::MAKE_SWORD_SPIRIT), unit_enum::GAME_OBJ, game_obj_enum::SWORD_SPIRIT},
    {of(skill_id::MAKE_DWARF), unit_enum::MONSTER, monster_enum::DWARF},
    {of(skill_id::MAKE_POBI_GHOST), unit_enum::GAME_OBJ, game_obj_enum::POBI_GHOST},
    {of(skill_id::MAKE_SKELETON_ARCHER), unit_enum::MONSTER, monster_enum::SKELETON_ARCHER},
    {of(skill_id::MAKE_SLIME_RANDOM), unit_enum::MONSTER, monster_enum::SLIME_KING},
};

// Summoning skills whose unit is drawn at random: no single overview to open.
constexpr skill_id NO_HELP_SKILLS[] = {skill_id::MAKE_BOSS_RANDOM, skill_id::MAKE_SLIME_RANDOM,
                                       skill_id::TRANSFORM_HERO, skill_id::TRANSFORM_BOSS,
                                       skill_id::MAKE_HERO_RANDOM};

// Ties a buff to the language keys of its help popup. Several buffs may share one pair of keys, as
// BLEEDING and PUMPKIN_BLOOD do.
struct buff_help_row {
  int32_t buff_index;
  const char* title_key;
  const char* text_key;
};

// find_skill_help() takes the first row that matches, so a buff needs just one row. The BERSERKER
// row supplies only its title there: its text needs numbers filled in and comes from
// berserker_text().
constexpr buff_help_row BUFF_HELPS[] = {
    {buff::POISON, "POISON", "POISON_HELP"},
    {buff::DAZZLE, "DAZZLE", "DAZZLE_HELP"},
    {buff::SHOCK, "SHOCK", "SHOCK_HELP"},
    {buff::CLOCKING, "CLOCKING", "CLOCKING_HELP"},
    {buff::CURSE, "CURSE", "CURSE_HELP"},
    {buff::BERSERKER, "BERSERKER_HELP_TITLE", "BERSERKER_HELP"},
    {buff::BLEEDING, "SKILL_BLEEDING2", "BLEEDING_HELP"},
    {buff::PUMPKIN_BLOOD, "SKILL_BLEEDING2", "BLEEDING_HELP"},
    {buff::SLOW, "SLOW", "SLOW_HELP"},
    {buff::TIME_STOP, "SKILL_STUN", "STUN_HELP"},
    {buff::STUN, "SKILL_STUN", "STUN_HELP"},
};

std::string plain_percent(float in_ratio) { return util_mgr::instance().str_num(util_mgr::instance().convert_percent(in_ratio)); }

// The values fill the placeholders of BERSERKER_HELP by position, so their order must follow the
// numbering in the language text.
std::string berserker_text() {
  const util_mgr& util = util_mgr::instance();
  return str_key("BERSERKER_HELP", {util.str_color(plain_percent(0.1f), "#00CCCC"),
                                    util.str_color(plain_percent(0.2f), "#FF0000"),
                                    util.str_color(plain_percent(1.0f), "#00CCCC"),
                                    util.str_color(plain_percent(1.0f), "#00CCCC")});
}

// The skill's own buff, else the buff its ability stands for.
int32_t buff_of(const ns_skill::skill_data& in_skill) {
  // A buff set on the skill wins; the ability is converted only when the skill has NONE.
  if (in_skill.buff_index() != buff::NONE) return in_skill.buff_index();
  return converter_ability_buff_mgr::instance().get_buff_index(in_skill.ability_index());
}

// Looks up a named child and its text in one go. A missing child and a child without a text
// component both end as null, are handed to check_null() with the widget's tag, and are returned
// as null, which set_shown() and hide() accept.
engine::text* text_at(engine::game_object* in_root, const char* in_name, std::string_view in_tag) {
  engine::game_object* obj = in_root->find_child(in_name);
  engine::text* txt = obj ? obj->get_component<engine::text>() : nullptr;
  util_mgr::instance().check_null(in_tag, txt, in_name);
  return txt;
}

// Returns the game object rather than the button, because callers only switch it on and off. The
// handler is added on each call, so this must run once per widget; the did_init_ guards see to
// that.
engine::game_object* help_at(engine::game_object* in_root, std::string_view in_tag, std::function<void()> in_click) {
  engine::game_object* obj = in_root->find_child("btn_help");
  util_mgr::instance().check_null(in_tag, obj, "btn_help");
  if (auto* btn = obj ? obj->get_component<engine::button>() : nullptr) btn->add_on_click(std::move(in_click));
  return obj;
}

// Counterpart of hide(): a reset only deactivates the text's object, so new text has to activate
// it again or it would stay invisible.
void set_shown(engine::text* in_txt, const std::string& in_str) {
  if (!in_txt) return;
  in_txt->set_text(in_str);
  in_txt->owner()->set_active(true);
}

void hide(engine::component* in_widget) {
  if (in_widget) in_widget->owner()->set_active(false);
}
void hide(engine::game_object* in_obj) {
  if (in_obj) in_obj->set_active(false);
}

// Only a manager result of exactly 1 counts as success. Unit types other than monsters and game
// objects have no overview here and give false.
bool open_overview(int32_t in_unit_type, int32_t in_unit_index) {
  if (in_unit_type == unit_enum::MONSTER)
    return ns_unit::monster::monster_mgr::instance().show_overview(in_unit_index, 1) == 1;
  if (in_unit_type == unit_enum::GAME_OBJ)
    return ns_unit::game_obj::game_obj_mgr::instance().show_overview(in_unit_index, 1) == 1;
  return false;
}

std::string summon_unit_name(const summon_attack_row& in_row) {
  if (in_row.monster_index < 0) return lang_mgr::instance().get_text("MONSTER_NORMAL");
  return ns_unit::unit_mgr::instance().str_unit_name(unit_enum::MONSTER, in_row.monster_index);
}

// The attack speed given, or the row's base one; false without either.
bool attack_speed_of(const ns_unit::hero::hero_data* in_row, float& io_speed) {
  // A speed above zero is kept and the base stat is not looked at; zero or less means "not given".
  // With io_speed 0 and a base speed of 1.5, the caller's variable becomes 1.5. The row must not
  // be null, which summon_of() checks first.
  if (io_speed > 0.0f) return true;
  if (!in_row->base_stat()) return false;
  io_speed = in_row->base_stat()->attack_speed;
  return true;
}

// The owned hero of the side refreshed (not forced), and its skill attack; -1 without one.
int32_t owned_skill_attack(const ns_unit::hero::hero_data* in_row, team_type in_team,
                           ns_unit::hero::hero_info** out_info) {
  // The out pointer is written before the early return, so the caller gets null when the side does
  // not own the hero. It is a raw pointer that keeps nothing alive, so use it only during the
  // current pass and do not store it.
  auto& store = ns_unit::hero::hero_info_mgr::get_info_mgr(in_team);
  ns_unit::hero::hero_info* info = store.get_item(static_cast<hero_enum::index>(in_row->hero_index())).get();
  *out_info = info;
  if (!info) return -1;
  // Refreshed before reading, so the skill attack put into the descriptions reflects the hero's
  // current state.
  info->refresh_stat(false);
  return info->stat() ? info->stat()->skill_attack() : -1;
}

// The step's type decides how its level is worded. A type outside these three gives an empty
// label, not an error.
std::string grow_label(const ns_unit::hero::hero_grow_data& in_grow) {
  switch (in_grow.type()) {
    case hero_enum::grow_type::STAR_ADD: return ns_unit::unit_mgr::str_star(in_grow.lv());
    case hero_enum::grow_type::AWAKENING: return ns_unit::unit_mgr::str_awakening_lv(in_grow.lv());
    case hero_enum::grow_type::TRANSCEDENCE: return ns_unit::unit_mgr::str_transcedence_lv(in_grow.lv());
    default: return {};
  }
}

const char* grow_color(hero_enum::grow_type in_type) {
  switch (in_type) {
    case hero_enum::grow_type::STAR_ADD: return "#00FF33";
    case hero_enum::grow_type::AWAKENING: return "#CC33FF";
    case hero_enum::grow_type::TRANSCEDENCE: return "#FF0099";
    default: return "";
  }
}

// The step's level is compared with the matching counter of the hero, and equality counts as
// reached: a star step of level 3 is reached at 3 stars but not at 2. Without an owned hero no
// step is reached.
bool is_reached(const ns_unit::hero::hero_info* in_info, const ns_unit::hero::hero_grow_data& in_grow) {
  if (!in_info) return false;
  switch (in_grow.type()) {
    case hero_enum::grow_type::STAR_ADD: return in_info->star() >= in_grow.lv();
    case hero_enum::grow_type::AWAKENING: return in_info->awakening() >= in_grow.lv();
    case hero_enum::grow_type::TRANSCEDENCE: return in_info->transcedence() >= in_grow.lv();
    default: return false;
  }
}

// Each growth step that unlocks an ability with a description, in table
// order, with the side's owned hero (or none); false without row or table.
template <class Step>
bool for_each_ability_step(const ns_unit::hero::hero_data* in_row, team_type in_team, bool in_use_brief,
                           Step in_step) {
  const ns_unit::hero::hero_mgr& heroes = ns_unit::hero::hero_mgr::instance();
  const auto* rows = heroes.get_grow_items();
  // Tested before the owned hero is looked up, because owned_skill_attack() dereferences the row.
  if (!in_row || !rows || rows->empty()) return false;
  ns_unit::hero::hero_info* info = nullptr;
  // One lookup and one stat refresh serve the whole loop. The value is -1 when the hero is not
  // owned or has no stats, and it is passed on to the descriptions as it is.
  const int32_t skill_attack = owned_skill_attack(in_row, in_team, &info);
  for (const ns_unit::hero::hero_grow_data& grow : *rows) {
    if (grow.result() != hero_enum::grow_result::ABILITY) continue;
    const std::string desc = heroes.str_ability_unlock(in_row, &grow, skill_attack, in_use_brief);
    if (!desc.empty()) in_step(grow, desc, info);
  }
  // True means that the table was walked, not that a step was found. Callers that need at least
  // one line must check their own text.
  return true;
}

// The owned unit's row, its attack speed or skill attack, handed to the row
// form; no unit resets, a unit without stats yet changes nothing.
template <class Widget, class Info, class Row>
bool from_owned(Widget& io_widget, const Info* in_info, Row in_row_of) {
  if (!in_info) {
    io_widget.reset();
    return false;
  }
  // The callbacks passed in dereference stat() without a check of their own, so this test has to
  // stay ahead of the call.
  if (!in_info->stat()) return false;
  return in_row_of(*in_info);
}

// The summoning row of the hero, with the attack speed read; no row or a
// hero that summons nothing resets the widget, a row without base stats
// leaves it as it was. Null in those cases.
template <class Widget>
const summon_attack_row* summon_of(Widget& io_widget, const ns_unit::hero::hero_data* in_row, float& io_speed) {
  if (!in_row) {
    io_widget.reset();
    return nullptr;
  }
  // The speed is settled before the summon lookup and written back through the reference, so the
  // caller's later text uses the resolved value.
  if (!attack_speed_of(in_row, io_speed)) return nullptr;
  const summon_attack_row* summon = find_summon_attack(in_row->hero_index());
  if (!summon) io_widget.reset();
  return summon;
}

}  // namespace

// The result points into a static table, so it stays valid for the whole run and must not be
// freed. Null means that the hero's normal attack summons nothing.
const summon_attack_row* find_summon_attack(int32_t in_hero_index) {
  for (const summon_attack_row& row : SUMMON_ATTACKS)
    if (row.hero_index == in_hero_index) return &row;
  return nullptr;
}

const summon_skill_row* find_summon_skill(int32_t in_skill_index) {
  for (const summon_skill_row& row : SUMMON_SKILLS)
    if (row.skill_index == in_skill_index) return &row;
  return nullptr;
}

// Finds the popup title and text for a skill. The title stays a language key, which onHelpClick()
// resolves, while the text is already final. An empty result means no help, and callers test it
// with exists().
skill_help find_skill_help(int32_t in_skill_index) {
  // These skills are matched by index before the skill data is read, so their help does not depend
  // on the buff lookup below.
  if (in_skill_index == of(skill_id::UNIQUE_HERO_GOLDY) || in_skill_index == of(skill_id::UNIQUE_SOLDIER_RICH))
    return {"ABILITY_B_76", str_key("MAX_BUFF_HELP", {ns_unit::stat_mgr::instance().str_percent(2.0f)})};
  if (in_skill_index == of(skill_id::BLOOD_SUCKING_AFTER_ATK))
    return {"BLOOD_SUCKING", lang_mgr::instance().get_text("BLOOD_SUCKING_HELP")};
  const auto data = ns_skill::skill_mgr::get_data(in_skill_index);
  if (!data) return {};
  const int32_t buff_index = buff_of(*data);
  for (const buff_help_row& row : BUFF_HELPS) {
    if (row.buff_index != buff_index) continue;
    // Must come before the general return, which would show the BERSERKER text without its numbers
    // filled in.
    if (buff_index == buff::BERSERKER) return {row.title_key, berserker_text()};
    return {row.title_key, lang_mgr::instance().get_text(row.text_key)};
  }
  return {};
}

std::string str_attack_speed(float in_attack_speed) {
  const util_mgr& util = util_mgr::instance();
  return util.str_num(util.convert_decimal_point(in_attack_speed, 2));
}

// --- skill ------------------------------------------------------------------------

void skill::init() {
  // Later calls must do nothing: a second pass would add another click handler, and one click
  // would then run onHelpClick() twice. The flag lets every entry point call init() first,
  // whatever ran before.
  if (did_init_) return;
  did_init_ = true;
  txt_name_ = text_at(owner(), "txt_name", TAG);
  txt_desc_ = text_at(owner(), "txt_desc", TAG);
  btn_help_ = help_at(owner(), TAG, [this] { onHelpClick(); });
}

// Hides the parts but leaves the old strings and skill_index_ in place. With the button hidden
// too, the old index is not used until set_info() stores a new one.
void skill::reset() {
  init();
  hide(txt_name_.get());
  hide(txt_desc_.get());
  hide(btn_help_.get());
}

// Passes on the owned hero's current skill attack and abilities, so the numbers shown are the
// hero's own and not the table's base values.
bool skill::set_info(const ns_unit::hero::hero_info* in_info) {
  return from_owned(*this, in_info, [this](const ns_unit::hero::hero_info& in_hero) {
    const auto row = ns_unit::hero::hero_mgr::instance().get_data(in_hero.index());
    return set_info(row.get(), in_hero.stat()->skill_attack(), in_hero.ability_data());
  });
}

bool skill::set_info(const ns_unit::hero::hero_data* in_row, int32_t in_skill_attack, const abilities* in_abilities) {
  if (!in_row) {
    reset();
    return false;
  }
  return set_info(in_row->base_stat(), in_skill_attack, in_abilities);
}

bool skill::set_info(const ns_unit::soldier::soldier_info* in_info) {
  return from_owned(*this, in_info, [this](const ns_unit::soldier::soldier_info& in_soldier) {
    const auto row = ns_unit::soldier::soldier_mgr::instance().get_data(in_soldier.soldier_index());
    return set_info(row.get(), in_soldier.stat()->skill_attack(), in_soldier.ability_data());
  });
}

bool skill::set_info(const ns_unit::soldier::soldier_data* in_row, int32_t in_skill_attack,
                     const abilities* in_abilities) {
  if (!in_row) {
    reset();
    return false;
  }
  return set_info(in_row->base_stat(), in_skill_attack, in_abilities);
}

bool skill::set_info(const ns_unit::monster::monster_data* in_row, int32_t in_skill_attack) {
  if (!in_row) {
    reset();
    return false;
  }
  return set_info(in_row->base_stat(), in_skill_attack, nullptr);
}

bool skill::set_info(const ns_unit::game_obj::game_obj_data* in_row, int32_t in_skill_attack) {
  if (!in_row) {
    reset();
    return false;
  }
  return set_info(in_row->base_stat(), in_skill_attack, nullptr);
}

// All the row forms meet here. The base stat is copied into skill_values by position, so the order
// of this list must match that struct's fields.
bool skill::set_info(const ns_unit::unit_base_stat* in_base_stat, int32_t in_skill_attack,
                     const abilities* in_abilities) {
  if (!in_base_stat) {
    reset();
    return false;
  }
  // A skill attack below 1 stands for "not given": 0 or -1 falls back to the row's base value,
  // while 250 is used as it is.
  const int32_t skill_attack = in_skill_attack < 1 ? in_base_stat->base_skill_attack : in_skill_attack;
  const skill_values values{in_base_stat->skill_index,    in_base_stat->skill_ratio,
                            in_base_stat->skill_probability, in_base_stat->skill_cooltime,
                            in_base_stat->skill_duration, in_base_stat->skill_range,
                            in_base_stat->skill_range_circle, in_base_stat->skill_target_type};
  return set_info(values, skill_attack, in_abilities, ns_team::team_enum::MY_TEAM);
}

// The side changes no value a description shows.
bool skill::set_info(const skill_values& in_values, int32_t in_skill_attack, const abilities* in_abilities,
                     team_type) {
  init();
  // An index of -1 means the unit has no skill, so the widget is hidden. An index without skill
  // data, tested next, instead returns false and leaves the earlier text and skill_index_
  // untouched.
  if (in_values.skill_index == -1) {
    reset();
    return false;
  }
  const auto data = ns_skill::skill_mgr::get_data(in_values.skill_index);
  if (!data) return false;
  // Stored because onHelpClick() gets no arguments and has to know which skill is on show.
  skill_index_ = in_values.skill_index;
  const ns_skill::skill_desc_values desc = make_desc_values(*data, in_values, in_skill_attack, in_abilities, false);
  const ns_skill::skill_mgr& skills = ns_skill::skill_mgr::instance();
  set_shown(txt_name_.get(), skills.str_name(skill_index_));
  set_shown(txt_desc_.get(), str_fill("- {0}", {skills.str_desc(skill_index_, desc)}));
  if (btn_help_) btn_help_->set_active(is_help_visible(skill_index_));
  return true;
}

// Decides whether the help button shows. The skills that draw their unit at random are ruled out
// first, since the summon test below would otherwise let a summoning one through.
bool skill::is_help_visible(int32_t in_skill_index) {
  const auto data = ns_skill::skill_mgr::get_data(in_skill_index);
  if (!data) return false;
  for (skill_id random_unit : NO_HELP_SKILLS)
    if (of(random_unit) == in_skill_index) return false;
  return data->action_type() == ns_skill::skill_enum::SUMMON || find_skill_help(in_skill_index).exists();
}

void skill::onHelpClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // A summoned unit's overview takes precedence over a help text, so a skill with a row in
  // SUMMON_SKILLS never reaches the popup below.
  if (const summon_skill_row* row = find_summon_skill(skill_index_)) {
    open_overview(row->unit_type, row->unit_index);
    return;
  }
  const skill_help help = find_skill_help(skill_index_);
  if (help.exists())
    ns_popup::popup_mgr::instance().show_common_popup(lang_mgr::instance().get_text(help.title_key), help.text);
}

// --- normal attack ------------------------------------------------------------------

void normal_attack::init() {
  if (did_init_) return;
  did_init_ = true;
  txt_name_ = text_at(owner(), "txt_name", TAG);
  txt_desc_ = text_at(owner(), "txt_desc", TAG);
  btn_help_ = help_at(owner(), TAG, [this] { onHelpClick(); });
}

void normal_attack::reset() {
  init();
  hide(txt_name_.get());
  hide(txt_desc_.get());
  hide(btn_help_.get());
}

bool normal_attack::set_info(const ns_unit::hero::hero_info* in_info) {
  return from_owned(*this, in_info, [this](const ns_unit::hero::hero_info& in_hero) {
    return set_info(ns_unit::hero::hero_mgr::instance().get_data(in_hero.index()).get(), in_hero.stat()->attack_speed());
  });
}

// The speed is taken by value because summon_of() may replace it with the row's base speed, and
// the description below prints the result. Null from summon_of() means it has already reset the
// widget or left it alone as needed.
bool normal_attack::set_info(const ns_unit::hero::hero_data* in_row, float in_attack_speed) {
  init();
  const summon_attack_row* summon = summon_of(*this, in_row, in_attack_speed);
  if (!summon) return false;
  if (btn_help_) btn_help_->set_active(summon->has_help);
  unit_type_ = unit_enum::MONSTER;
  unit_index_ = summon->monster_index;
  const std::string name = summon_unit_name(*summon);
  set_shown(txt_name_.get(), str_key("ATTACK_SUMMON_TITLE", {name}));
  const util_mgr& util = util_mgr::instance();
  const std::string ratio = ns_skill::skill_mgr::instance().str_ratio_summon(unit_type_, unit_index_);
  // The ratio brings its own line break, so an empty ratio adds nothing and leaves no blank line
  // at the end of the description.
  const std::string ratio_part = ratio.empty() ? std::string() : str_fill("\n{0}", {util.str_bracket(ratio)});
  set_shown(txt_desc_.get(),
            str_fill("- {0}", {str_key("ATTACK_SUMMON_DESC", {str_attack_speed(in_attack_speed), name,
                                                              util.str_num(summon->count_at_a_time),
                                                              util.str_num(summon->count_max), ratio_part})}));
  return true;
}

void normal_attack::onHelpClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // The unit indexes come from set_info(); until it has succeeded once, they hold whatever the
  // class starts them with.
  if (unit_type_ == unit_enum::MONSTER) open_overview(unit_type_, unit_index_);
}

void normal_attack_brief::init() {
  if (did_init_) return;
  did_init_ = true;
  txt_ = text_at(owner(), "txt", TAG);
}

void normal_attack_brief::reset() {
  init();
  hide(txt_.get());
}

bool normal_attack_brief::set_info(const ns_unit::hero::hero_info* in_info) {
  return from_owned(*this, in_info, [this](const ns_unit::hero::hero_info& in_hero) {
    return set_info(ns_unit::hero::hero_mgr::instance().get_data(in_hero.index()).get(), in_hero.stat()->attack_speed());
  });
}

// Uses the same row and speed rules as the full form, but puts the coloured title and the short
// description on one line and leaves out the counts and the ratio.
bool normal_attack_brief::set_info(const ns_unit::hero::hero_data* in_row, float in_attack_speed) {
  init();
  const summon_attack_row* summon = summon_of(*this, in_row, in_attack_speed);
  if (!summon) return false;
  unit_type_ = unit_enum::MONSTER;
  unit_index_ = summon->monster_index;
  const util_mgr& util = util_mgr::instance();
  // The title names the unit, as the full description's does: a bare "{0}" would show on the screen.
  const std::string name = summon_unit_name(*summon);
  const std::string title = util.str_color(util.str_apostrophe(str_key("ATTACK_SUMMON_TITLE", {name})), TITLE_COLOR);
  const std::string desc = str_key("ATTACK_SUMMON_DESC_BRIEF", {str_attack_speed(in_attack_speed), name});
  set_shown(txt_.get(), str_fill("{0}  {1}", {title, desc}));
  return true;
}

// --- ability descriptions -------------------------------------------------------------

void ability_desc::init() {
  if (did_init_) return;
  did_init_ = true;
  txt_desc_ = text_at(owner(), "txt_desc", TAG);
}

void ability_desc::reset() {
  init();
  hide(txt_desc_.get());
  str_desc_.clear();
}

bool ability_desc::set_info(const ns_unit::hero::hero_data* in_row, team_type in_team, bool in_use_brief) {
  init();
  const util_mgr& util = util_mgr::instance();
  // The lambda below appends, so the text of an earlier hero has to be dropped first.
  str_desc_.clear();
  const bool has_table = for_each_ability_step(
      in_row, in_team, in_use_brief,
      [&](const ns_unit::hero::hero_grow_data& in_grow, const std::string& in_desc, const ns_unit::hero::hero_info*) {
        str_desc_ += str_fill("{0}\n- {1}\n", {util.str_color(grow_label(in_grow), LABEL_COLOR), in_desc});
      });
  // Only a missing row or grow table resets the widget. A table in which no step yields a
  // description still shows the text, which is then empty, and returns true.
  if (!has_table) {
    reset();
    return false;
  }
  set_shown(txt_desc_.get(), str_desc_);
  return true;
}

void ability_desc_brief::init() {
  if (did_init_) return;
  did_init_ = true;
  txt_desc_ = text_at(owner(), "txt_desc", TAG);
}

void ability_desc_brief::reset() {
  init();
  hide(txt_desc_.get());
}

bool ability_desc_brief::set_info(const ns_unit::hero::hero_data* in_row, team_type in_team) {
  init();
  const util_mgr& util = util_mgr::instance();
  // One line a step, joined by line breaks: the last line carries none.
  std::string text;
  // The return value is not needed: a missing row or table leaves the text empty, and the test
  // below handles that together with a table without matching steps.
  for_each_ability_step(
      in_row, in_team, true,
      [&](const ns_unit::hero::hero_grow_data& in_grow, const std::string& in_desc,
          const ns_unit::hero::hero_info* in_info) {
        const std::string line =
            str_fill("{0} - {1}", {util.str_color(grow_label(in_grow), grow_color(in_grow.type())), in_desc});
        // The break goes in front of every line but the first: two steps give "A", a break, then
        // "B", with nothing after it.
        if (!text.empty()) text += "\n";
        // A step the hero has yet to reach has its whole line wrapped in AHEAD_COLOR. If the side
        // does not own the hero, that applies to all lines.
        text += is_reached(in_info, in_grow) ? line : util.str_color(line, AHEAD_COLOR);
      });
  // No step unlocks anything: nothing to show, rather than a cut text.
  if (text.empty()) {
    reset();
    return false;
  }
  set_shown(txt_desc_.get(), text);
  return true;
}

// --- templates -------------------------------------------------------------------------

void build_skill(engine::game_object& io_obj) {
  text_of(io_obj, "txt_name");
  text_of(io_obj, "txt_desc");
  button_of(io_obj, "btn_help");
  io_obj.add_component<skill>();
}

void build_normal_attack(engine::game_object& io_obj) {
  text_of(io_obj, "txt_name");
  text_of(io_obj, "txt_desc");
  button_of(io_obj, "btn_help");
  io_obj.add_component<normal_attack>();
}

void build_normal_attack_brief(engine::game_object& io_obj) {
  text_of(io_obj, "txt");
  io_obj.add_component<normal_attack_brief>();
}

// Needs no help button, because ability_desc looks up a single text and handles no clicks.
void build_ability_desc(engine::game_object& io_obj) {
  text_of(io_obj, "txt_desc");
  io_obj.add_component<ability_desc>();
}

void build_ability_desc_brief(engine::game_object& io_obj) {
  text_of(io_obj, "txt_desc");
  io_obj.add_component<ability_desc_brief>();
}

}  // namespace ns_hero_ui::overview
