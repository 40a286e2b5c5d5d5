/*
 * Builds two texts for one recipe condition: what it asks for, and, in brackets, how far the
 * player has got. Both entry points switch on the condition's type and hand over to one method per
 * kind, so a new kind needs a case in each. Condition texts fill numbered places in language
 * templates, or use the reward text for goods. Progress texts take their numbers from the job for
 * equipment and from the goods manager for goods, then share the bracket formatters. A null
 * condition or an unlisted type gives an empty string.
 */
#include "items/obj_make_util_str.h"

#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/goods_mgr.h"
#include "goods/reward_util_str.h"
#include "goods/text_fill.h"
#include "items/equipment_data.h"
#include "items/equipment_enum.h"
#include "items/equipment_mgr.h"
#include "items/obj_make_info.h"
#include "units/stat_mgr.h"

namespace ns_obj_make {

namespace {

using kind = obj_make_enum::condition;
using ns_goods::fill_text;

// Hands on the language manager's string as a const reference, so the methods that call fill_text
// copy it into a local first.
const std::string& text(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }
std::string num(int64_t in_value) { return util_mgr::instance().str_num(in_value); }
ns_equipment::equipment_mgr& equipment() { return ns_equipment::equipment_mgr::instance(); }

// The amount a goods condition needs for the makes, or -1 when it cannot be asked.
int64_t goods_need(const obj_make_condition_data& in_condition, int32_t in_make_count) {
  if (in_make_count < 1 || in_condition.sub_type1() == -1) return -1;
  // The cast comes before the multiplication, so the product is made in 64 bits: 3 makes of 50
  // need 150.
  return static_cast<int64_t>(in_make_count) * in_condition.value_max();
}

// A sub type without a case of its own, -1 included, falls back to the general weapon word.
const char* weapon_key(int32_t in_sub_type) {
  using sub = ns_equipment::equipment_enum::sub_type;
  switch (static_cast<sub>(in_sub_type)) {
    case sub::CANE: return "CANE";
    case sub::BOW: return "BOW";
    case sub::SWORD: return "SWORD";
    default: return "WEAPON";
  }
}

}  // namespace

// Only goods scale with the make count; the equipment kinds state the amount of a single make.
std::string util_str::str_condition(const obj_make_condition_data* in_condition, int32_t in_make_count) const {
  if (!in_condition) return {};
  switch (in_condition->type()) {
    case kind::EQUIPMENT_GRADE: return str_condition_equipment_grade(*in_condition);
    case kind::EQUIPMENT_STAT: return str_condition_equipment_stat(*in_condition);
    case kind::EQUIPMENT_SPECIFIC: return str_condition_equipment_specific(*in_condition);
    case kind::EQUIPMENT_COUNT: return str_condition_equipment_count(*in_condition);
    case kind::GOODS: return str_condition_goods(*in_condition, in_make_count);
    default: return {};
  }
}

// The job may be null: the equipment kinds then count nothing as put in, and goods are counted
// without a job.
std::string util_str::str_progress(const obj_make_condition_data* in_condition, const obj_make_info* in_job,
                                   int32_t in_make_count) const {
  if (!in_condition) return {};
  switch (in_condition->type()) {
    case kind::EQUIPMENT_GRADE: return str_progres_equipment_grade(*in_condition, in_job);
    case kind::EQUIPMENT_STAT: return str_progres_equipment_stat(*in_condition, in_job);
    case kind::EQUIPMENT_SPECIFIC: return str_progres_equipment_specific(*in_condition, in_job);
    case kind::EQUIPMENT_COUNT: return str_progres_equipment_count(*in_condition, in_job);
    case kind::GOODS: return str_progres_goods(*in_condition, in_make_count);
    default: return {};
  }
}

std::string util_str::str_condition_equipment_grade(const obj_make_condition_data& in_condition) const {
  std::string out = text("CONDITION_EQUIPMENT_GRADE");
  const int32_t grade = in_condition.sub_type3();
  // The space belongs to the filled value, so a grade of -1 (no particular grade) leaves neither a
  // word nor a stray gap.
  fill_text(out, "{0}", grade == -1 ? std::string() : equipment().str_grade(grade, false) + " ");
  fill_text(out, "{1}", str_equipment(in_condition.sub_type1(), in_condition.sub_type2()) + " ");
  fill_text(out, "{2}", num(in_condition.value_max()));
  return out;
}

// Places {2} and {3} are the two ends of the range that the progress text compares the average
// with.
std::string util_str::str_condition_equipment_stat(const obj_make_condition_data& in_condition) const {
  std::string out = text("CONDITION_EQUIPMENT_STAT");
  fill_text(out, "{0}", str_equipment(in_condition.sub_type1(), in_condition.sub_type2()));
  fill_text(out, "{1}", ns_unit::stat_mgr::instance().str_name(in_condition.sub_type3()));
  fill_text(out, "{2}", num(in_condition.value_min()));
  fill_text(out, "{3}", num(in_condition.value_max()));
  return out;
}

// Here sub_type1 is the index of one piece of equipment, not a type. The row is fetched before the
// text is built because its grade is needed, and an index without a row gives an empty text.
std::string util_str::str_condition_equipment_specific(const obj_make_condition_data& in_condition) const {
  const int32_t index = in_condition.sub_type1();
  if (index < 0) return {};
  const auto row = equipment().get_data(index);
  if (!row) return {};
  std::string out = text("CONDITION_EQUIPMENT_SPECIFIC");
  fill_text(out, "{0}", equipment().str_name(index));
  fill_text(out, "{1}", equipment().str_grade(row->grade(), true));
  fill_text(out, "{2}", num(in_condition.value_max()));
  return out;
}

std::string util_str::str_condition_equipment_count(const obj_make_condition_data& in_condition) const {
  return ns_goods::filled_text(text("CONDITION_EQUIPMENT_COUNT"), num(in_condition.value_max()));
}

std::string util_str::str_condition_goods(const obj_make_condition_data& in_condition, int32_t in_make_count) const {
  const int64_t need = goods_need(in_condition, in_make_count);
  // A need of 0 still gets its text here, whereas the progress method below leaves it out.
  if (need < 0) return {};
  return util_mgr::instance().str_line(ns_reward::util_str().str_reward(
      in_condition.sub_type1(), in_condition.sub_type2(), need, false, true));
}

// Counts the job's ingredients with the same three filters as the grade check in util_take, so the
// number shown is the one that decides. Without a job, a condition for 3 reads (0/3) with the 0 in
// red.
std::string util_str::str_progres_equipment_grade(const obj_make_condition_data& in_condition,
                                                  const obj_make_info* in_job) const {
  const int32_t have = in_job ? in_job->get_ingredient_count_equipment(in_condition.sub_type1(),
                                                                       in_condition.sub_type2(),
                                                                       in_condition.sub_type3())
                              : 0;
  return str_progress_internal(have, in_condition.value_max());
}

std::string util_str::str_progres_equipment_stat(const obj_make_condition_data& in_condition,
                                                 const obj_make_info* in_job) const {
  // Without a job the average is 0, which shows red whenever the minimum is above 0.
  const float average = in_job ? in_job->get_ingredient_stat_average_equipment(
                                     in_condition.sub_type1(), in_condition.sub_type2(), in_condition.sub_type3())
                               : 0.0f;
  return str_progress_internal(average, in_condition.value_min(), in_condition.value_max());
}

std::string util_str::str_progres_equipment_specific(const obj_make_condition_data& in_condition,
                                                     const obj_make_info* in_job) const {
  // A negative index names no equipment, and the condition text is empty for it too.
  if (in_condition.sub_type1() < 0) return {};
  const int32_t have = in_job ? in_job->get_ingredient_count_equipment(in_condition.sub_type1()) : 0;
  return str_progress_internal(have, in_condition.value_max());
}

std::string util_str::str_progres_equipment_count(const obj_make_condition_data& in_condition,
                                                  const obj_make_info* in_job) const {
  // The three -1 stand where the grade method passes type, sub type and grade; this kind filters
  // by none of them.
  const int32_t have = in_job ? in_job->get_ingredient_count_equipment(-1, -1, -1) : 0;
  return str_progress_internal(have, in_condition.value_max());
}

std::string util_str::str_progres_goods(const obj_make_condition_data& in_condition, int32_t in_make_count) const {
  const int64_t need = goods_need(in_condition, in_make_count);
  // Drops both the -1 of a condition that cannot be asked and a need of 0, which has no progress
  // to show.
  if (need <= 0) return {};
  const int64_t have = ns_goods::goods_mgr::instance().get_value(in_condition.sub_type1(), in_condition.sub_type2());
  // A negative held amount is not shown as progress.
  if (have < 0) return {};
  return str_progress_internal(have, need);
}

// The sub type matters for weapons alone; other types are named by their type.
std::string util_str::str_equipment(int32_t in_type, int32_t in_sub_type) const {
  if (in_type == -1) return text("EQUIPMENT");
  if (in_type != static_cast<int32_t>(ns_equipment::equipment_enum::type::WEAPON))
    return equipment().str_equipment(in_type);
  return text(weapon_key(in_sub_type));
}

// Equality counts as reached: 3 of 5 colours the 3, while 5 of 5 stays plain. The colour wraps the
// current number only, so brackets and target keep the surrounding colour.
std::string util_str::str_progress_internal(int64_t in_current, int64_t in_target) const {
  std::string current = num(in_current);
  if (in_current < in_target) current = util_mgr::instance().str_color(current, COLOR_SHORT);
  return "(" + current + "/" + num(in_target) + ")";
}

std::string util_str::str_progress_internal(float in_current, int32_t in_min, int32_t in_max) const {
  const util_mgr& u = util_mgr::instance();
  std::string current = u.str_num(u.convert_decimal_point(in_current, 1));
  // Compares the raw average, not the one-decimal number on show, so the colour follows the same
  // inclusive range as the stat check: with a minimum of 10, an average of 9.96 is red however it
  // is displayed.
  if (in_current < static_cast<float>(in_min) || in_current > static_cast<float>(in_max))
    current = u.str_color(current, COLOR_SHORT);
  return "(" + current + ")";
}

}  // namespace ns_obj_make
