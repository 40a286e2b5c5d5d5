/*
 * Builds the text shown for an ability by filling the eight numbered places of its description
 * template. Fixed numbers, ranges of numbers and the comparison of two sets each have a builder.
 * All three find the template through get_desc_row, prepare the parts in the same order, fill them
 * in and then append notes on source stat, probability and infinity; a brief text ends before the
 * notes. Wording comes from lang_mgr and from callbacks in ability_links, each tested before use
 * because it may be unset.
 */
#include "abilities/util_str.h"

#include <charconv>
#include <cmath>

#include "abilities/ability_links.h"
#include "abilities/ability_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/round_half_even.h"
#include "frame/util_mgr.h"

namespace ns_ability {

namespace {

const std::string& text(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

// Takes the template by value, so the stored text that text() refers to is not altered by the
// filling.
std::string replaced(std::string in_template, std::string_view in_to) {
  util_str::replace_all(in_template, "{0}", in_to);
  return in_template;
}

// Leaves out the percent sign, so that a pair can carry a single one at its end, as in "10~20%".
std::string str_percent_value(float in_value) {
  return util_str::str_float(util_mgr::instance().convert_percent(in_value));
}

std::string str_pair(const std::string& in_min, const std::string& in_max) { return in_min + "~" + in_max; }

}  // namespace

void util_str::replace_all(std::string& io_str, std::string_view in_from, std::string_view in_to) {
  // The search resumes behind the inserted text, so a replacement that itself contains in_from is
  // not replaced again. in_from must not be empty, since an empty string is found at every
  // position.
  for (size_t at = io_str.find(in_from); at != std::string::npos; at = io_str.find(in_from, at + in_to.size()))
    io_str.replace(at, in_from.size(), in_to);
}

std::string util_str::str_float(float in_value) {
  char buf[32];
  // Gives up to seven significant digits without trailing zeros and whatever the locale: 12.5
  // prints as "12.5". From ten million on it turns to an exponent, so 10000000 prints as "1e+07".
  // The longest result fits well within the buffer.
  auto res = std::to_chars(buf, buf + sizeof buf, in_value, std::chars_format::general, 7);
  return std::string(buf, res.ptr);
}

// A row with a base is described by the base's text. Only one step is followed, so a base of the
// base is not looked at. The result can be null, which the builders test for.
std::shared_ptr<ability_data> util_str::get_desc_row(int32_t in_index) {
  auto row = ability_mgr::get_data(in_index);
  if (row && row->base_index() != ability_enum::NONE) return ability_mgr::get_data(row->base_index());
  return row;
}

std::string util_str::fill(std::string in_template, const ability_text_parts& in_parts) {
  // Places are filled in rising order, so a part that itself contains a later place, such as "{5}"
  // inside part 0, has that place filled too. An empty part simply removes its place.
  for (int i = 0; i < 8; ++i) replace_all(in_template, "{" + std::to_string(i) + "}", in_parts.part[i]);
  return in_template;
}

std::string util_str::str_prob(float in_prob) const {
  const ability_links& links = ability_links::instance();
  return links.str_prob ? links.str_prob(in_prob) : std::string();
}

std::string util_str::str_decimal(float in_value) const {
  return str_float(util_mgr::instance().convert_decimal_point(in_value, 1));
}

std::string util_str::str_range_or_circle(int32_t in_target_type, float in_range, float in_range_circle) const {
  const ability_links& links = ability_links::instance();
  // A circle takes precedence: the plain range is printed only when the radius is zero or less.
  if (in_range_circle > 0.0f) return links.str_range_circle ? links.str_range_circle(in_target_type, in_range_circle) : "";
  return links.str_range ? links.str_range(in_range) : std::string();
}

void util_str::add_full_lines(int32_t in_index, int32_t in_src_stat_index, float in_prob_min, float in_prob_max,
                              int32_t in_target_type, bool in_is_remove_enable, std::string& io_str) const {
  // The order of these calls is the order of the notes in the finished text.
  check_add_src_type(str_src_unit(in_src_stat_index), io_str);
  check_add_prob_independent(in_index, in_prob_min, in_prob_max, in_target_type, io_str);
  check_add_infinity(in_index, in_is_remove_enable, io_str);
}

std::string util_str::str_ability_using_data(const ability_stat_data* in_data, int32_t in_skill_attack,
                                             int32_t in_skill_index, std::string_view in_str_color,
                                             bool in_use_brief, bool in_is_remove_enable) const {
  if (in_data == nullptr) return std::string();
  return str_ability(in_data->index(), in_data->ratio(), in_data->probability(), in_data->cooltime(),
                     in_data->duration(), in_data->range(), in_data->range_circle(), in_data->target_type(),
                     in_data->src_stat_index(), in_skill_attack, in_skill_index, in_str_color, in_use_brief,
                     in_is_remove_enable);
}

std::string util_str::str_ability(int32_t in_index, float in_ratio, float in_probability, float in_cooltime,
                                  float in_duration, float in_range, float in_range_circle, int32_t in_target_type,
                                  int32_t in_src_stat_index, int32_t in_skill_attack, int32_t in_skill_index,
                                  std::string_view in_str_color, bool in_use_brief,
                                  bool in_is_remove_enable) const {
  (void)in_str_color;  // the skill text builders print without colour
  // The template and the target side come from this row, which may be the base, while the ratio,
  // skill name and notes go by the ability's own index.
  const auto row = get_desc_row(in_index);
  if (!ability_mgr::get_data(in_index) || !row) return std::string();
  const std::string& tmpl = in_use_brief ? row->desc_brief() : row->desc();
  if (tmpl.empty()) return std::string();
  const int32_t side = ability_mgr::get_target_team(row.get(), in_skill_index);
  // The places are, from 0 to 7: ratio, probability, cooldown, duration, quoted skill name,
  // target, skill value and range. Templates rely on this order, and the other two builders keep
  // to it.
  ability_text_parts parts;
  parts.part[0] = str_ratio(in_index, in_ratio, true);
  parts.part[1] = str_prob(in_probability);
  parts.part[2] = str_decimal(in_cooltime);
  parts.part[3] = str_decimal(in_duration);
  parts.part[4] = "'" + str_skill_name(in_index, in_skill_index) + "'";
  // With a circle this place stays empty, because the circle text in place 7 is given the target
  // type itself.
  parts.part[5] = in_range_circle > 0.0f ? std::string() : str_target_type(side, in_target_type);
  parts.part[6] = str_value(in_index, in_skill_attack, in_ratio);
  parts.part[7] = str_range_or_circle(in_target_type, in_range, in_range_circle);
  std::string result = fill(tmpl, parts);
  if (in_use_brief) return result;
  // The one probability is passed as both ends, which marks it as fixed for
  // check_add_prob_independent.
  add_full_lines(in_index, in_src_stat_index, in_probability, in_probability, in_target_type, in_is_remove_enable,
                 result);
  const ability_links& links = ability_links::instance();
  if (links.check_add_range_type2) links.check_add_range_type2(in_range, in_range_circle, result);
  return result;
}

std::string util_str::str_ability_minmax_using_data(const ability_stat_minmax_data* in_data, int32_t in_skill_index,
                                                    std::string_view in_str_color, bool in_use_brief,
                                                    bool in_is_remove_enable) const {
  (void)in_str_color;
  if (in_data == nullptr) return std::string();
  return str_ability_minmax(*in_data, in_skill_index, in_use_brief, in_is_remove_enable);
}

std::string util_str::str_ability_minmax(const ability_stat_minmax_data& in_data, int32_t in_skill_index,
                                         bool in_use_brief, bool in_is_remove_enable) const {
  const int32_t index = in_data.index();
  const auto row = get_desc_row(index);
  if (!ability_mgr::get_data(index) || !row) return std::string();
  const std::string& tmpl = in_use_brief ? row->desc_brief() : row->desc();
  if (tmpl.empty()) return std::string();
  const int32_t side = ability_mgr::get_target_team(row.get(), in_skill_index);
  ability_text_parts parts;
  // Summon text has to be tested first: str_ratio returns it whatever the ratio, so a pair built
  // from two ends would show the whole text twice.
  if (std::string summon = str_ratio_summon(index); !summon.empty()) {
    parts.part[0] = summon;
  } else if (in_data.ratio_min() != in_data.ratio_max()) {
    parts.part[0] = str_pair(str_ratio(index, in_data.ratio_min(), false), str_ratio(index, in_data.ratio_max(), false)) +
                    (ability_mgr::is_percent_ratio(index) ? "%" : "");
  } else {
    parts.part[0] = str_ratio(index, in_data.ratio_max(), true);
  }
  // str_prob takes a single number, so a range fills the ABILITY_PROB text itself, with one
  // percent sign behind the pair.
  if (in_data.probability_min() != in_data.probability_max())
    parts.part[1] = replaced(text("ABILITY_PROB"), str_pair(str_percent_value(in_data.probability_min()),
                                                           str_percent_value(in_data.probability_max())) + "%");
  else
    parts.part[1] = str_prob(in_data.probability_max());
  // Equal ends are printed once and unequal ones as a pair, such as "5~8". The duration follows
  // the same rule.
  parts.part[2] = in_data.cooltime_min() != in_data.cooltime_max()
                      ? str_pair(str_decimal(in_data.cooltime_min()), str_decimal(in_data.cooltime_max()))
                      : str_decimal(in_data.cooltime_max());
  parts.part[3] = in_data.duration_min() != in_data.duration_max()
                      ? str_pair(str_decimal(in_data.duration_min()), str_decimal(in_data.duration_max()))
                      : str_decimal(in_data.duration_max());
  parts.part[4] = "'" + str_skill_name(index, in_skill_index) + "'";
  parts.part[5] = in_data.range_circle() > 0.0f ? std::string() : str_target_type(side, in_data.target_type());
  // No skill attack is known for a range, so -1 is passed and an ability that uses a skill value
  // shows "?".
  parts.part[6] = str_value(index, -1, 0.0f);
  parts.part[7] = str_range_or_circle(in_data.target_type(), in_data.range(), in_data.range_circle());
  std::string result = fill(tmpl, parts);
  if (in_use_brief) return result;
  add_full_lines(index, in_data.src_stat_index(), in_data.probability_min(), in_data.probability_max(),
                 in_data.target_type(), in_is_remove_enable, result);
  const ability_links& links = ability_links::instance();
  if (links.check_add_range_type2) links.check_add_range_type2(in_data.range(), in_data.range_circle(), result);
  return result;
}

std::string util_str::str_ability_diff(const ability_stat_data* in_src, const ability_stat_data* in_target,
                                       int32_t in_skill_attack, int32_t in_skill_index,
                                       std::string_view in_str_color, std::string_view in_str_diff_color,
                                       bool in_is_remove_enable) const {
  (void)in_str_color;
  // Differences make sense only between two sets of the same ability, so unequal indexes give an
  // empty text.
  if (in_src == nullptr || in_target == nullptr || in_src->index() != in_target->index()) return std::string();
  const int32_t index = in_src->index();
  const auto row = get_desc_row(index);
  if (!ability_mgr::get_data(index) || !row || row->desc().empty()) return std::string();
  const int32_t side = ability_mgr::get_target_team(row.get(), in_skill_index);
  const bool is_percent = ability_mgr::is_percent_ratio(index);
  ability_text_parts parts;
  // Shows the source's number followed by source minus target: a source of 0.3 against 0.2 gets a
  // plus mark, the reverse a minus. The next three parts work the same way.
  parts.part[0] = str_ratio(index, in_src->ratio(), true) +
                  str_diff(in_src->ratio() - in_target->ratio(), is_percent, in_str_diff_color);
  parts.part[1] = str_prob(in_src->probability()) +
                  str_diff(in_src->probability() - in_target->probability(), true, in_str_diff_color);
  parts.part[2] = str_decimal(in_src->cooltime()) +
                  str_diff(in_src->cooltime() - in_target->cooltime(), false, in_str_diff_color);
  parts.part[3] = str_decimal(in_src->duration()) +
                  str_diff(in_src->duration() - in_target->duration(), false, in_str_diff_color);
  parts.part[4] = "'" + str_skill_name(index, in_skill_index) + "'";
  // From here on the parts show the source alone, with no difference mark.
  parts.part[5] = str_target_type(side, in_src->target_type());
  parts.part[6] = str_value(index, in_skill_attack, in_src->ratio());
  const ability_links& links = ability_links::instance();
  parts.part[7] = links.str_range ? links.str_range(in_src->range()) : std::string();
  std::string result = fill(row->desc(), parts);
  add_full_lines(index, in_src->src_stat_index(), in_src->probability(), in_src->probability(),
                 in_src->target_type(), in_is_remove_enable, result);
  return result;
}

std::string util_str::str_ratio(int32_t in_index, float in_ratio, bool in_is_add_percent) const {
  if (std::string summon = str_ratio_summon(in_index); !summon.empty()) return summon;
  if (!ability_mgr::is_percent_ratio(in_index)) return str_decimal(in_ratio);
  // Callers that join two ends pass false and add one sign after the pair.
  return str_percent_value(in_ratio) + (in_is_add_percent ? "%" : "");
}

// An empty result tells the callers that this is no summon ability and that the plain ratio
// applies. Both lookups must succeed, first the summoned unit and then that unit's ratios.
std::string util_str::str_ratio_summon(int32_t in_index) const {
  const ability_links& links = ability_links::instance();
  if (in_index == ability_enum::NONE || !links.make_summon_data || !links.summon_ratio) return std::string();
  const std::optional<summon_view> summon = links.make_summon_data(in_index);
  if (!summon) return std::string();
  const std::optional<summon_ratio_view> r = links.summon_ratio(summon->unit_type, summon->unit_index);
  if (!r) return std::string();
  std::string result = text("SUMMON_RATIO");
  // The position in this array is the place number in the SUMMON_RATIO text, so reordering it
  // would put ratios under the wrong labels.
  const float values[5] = {r->attack_ratio, r->defense_ratio, r->skill_attack_ratio, r->skill_defense_ratio,
                           r->hp_ratio};
  for (int i = 0; i < 5; ++i) replace_all(result, "{" + std::to_string(i) + "}", str_percent_value(values[i]));
  return result;
}

std::string util_str::str_diff(float in_value, bool in_is_percent, std::string_view in_str_color) const {
  // Empty for no difference, so callers can append the result without testing it.
  if (in_value == 0.0f) return std::string();
  const std::string number = in_is_percent ? str_percent_value(in_value) : str_decimal(in_value);
  // A negative number already brings its minus sign, so only the plus is added: 5 gives "(+5)" and
  // -5 gives "(-5)".
  const std::string mark = in_value > 0.0f ? "(+" + number + ")" : "(" + number + ")";
  return util_mgr::instance().str_color(mark, in_str_color);
}

std::string util_str::str_value(int32_t in_index, int32_t in_skill_attack, float in_ratio) const {
  if (!ability_mgr::is_skill_value_use(in_index)) return std::string();
  // Without a skill attack of at least 1 there is nothing to multiply, and "?" takes the number's
  // place.
  if (in_skill_attack < 1) return "?";
  // The product is formed in double, which holds any 32-bit attack exactly, while float loses
  // whole numbers above 16777216. Halves go to the even neighbour: 5 at 0.5 is 2.5 and becomes 2,
  // 7 at 0.5 is 3.5 and becomes 4.
  const int64_t value = number_round::round_half_even_int64(static_cast<double>(in_skill_attack) * in_ratio);
  return util_mgr::instance().str_num(value);
}

std::string util_str::str_skill_name(int32_t in_index, int32_t in_skill_index) const {
  const ability_links& links = ability_links::instance();
  if (!links.skill_name) return std::string();
  const int32_t skill = links.skill_index_of ? links.skill_index_of(in_index) : -1;
  // The skill linked to the ability wins; the caller's index is used only when there is no link.
  return links.skill_name(skill != -1 ? skill : in_skill_index);
}

std::string util_str::str_target_type(int32_t in_team, int32_t in_target_type) const {
  const ability_links& links = ability_links::instance();
  if (in_team == -1 || in_target_type == -1 || !links.str_target_type) return std::string();
  return links.str_target_type(in_target_type, in_team);
}

std::string util_str::str_src_unit(int32_t in_src_stat_index) const {
  // The empty text makes check_add_src_type add no line.
  if (in_src_stat_index == -1) return std::string();
  const ability_links& links = ability_links::instance();
  return replaced(text("ABILITY_SRC_UNIT"), links.stat_name ? links.stat_name(in_src_stat_index) : std::string());
}

// Returns the row's own template with its places unfilled, and does not go to the base as the
// builders do.
std::string util_str::str_desc(int32_t in_index) const {
  const auto row = ability_mgr::get_data(in_index);
  return row ? row->desc() : std::string();
}

bool util_str::check_add_src_type(const std::string& in_str_src_unit, std::string& io_str) const {
  if (in_str_src_unit.empty()) return false;
  io_str += "\n" + replaced(text("ABILITY_SRC_STAT"), in_str_src_unit);
  return true;
}

bool util_str::check_add_prob_independent(int32_t in_index, float in_prob_min, float in_prob_max,
                                          int32_t in_target_type, std::string& io_str) const {
  if (!ability_mgr::is_prob_independant(in_index)) return false;
  // An independent probability is worth a note only for abilities that act after a skill is used
  // or that have a global target.
  if (!ability_mgr::is_after_skill_use(in_index) && !ns_skill::is_target_type_global(in_target_type)) return false;
  // A fixed chance of 0 or 1 leaves nothing to chance, so it gets no note. A range of 0.5 to 1
  // still does, because its ends differ.
  if (in_prob_min == in_prob_max && (in_prob_max <= 0.0f || in_prob_max >= 1.0f)) return false;
  io_str += text("ABILITY_PROB_INDEPENDENT");
  return true;
}

bool util_str::check_add_infinity(int32_t in_index, bool in_is_remove_enable, std::string& io_str) const {
  if (!in_is_remove_enable) return false;
  const auto row = ability_mgr::get_data(in_index);
  if (!row || !row->is_infinity()) return false;
  // A STAT row gets the note only when it is team-wide.
  if (row->type() == ability_enum::type::STAT && !row->is_global_buff()) return false;
  io_str += "\n" + text("ABILITY_INFINITY");
  return true;
}

}  // namespace ns_ability
