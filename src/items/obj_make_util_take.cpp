/*
 * Decides whether a recipe can be taken and, if so, sends the take. The take first validates its
 * input and job, then checks every condition in order, and calls the connect manager only once all
 * have passed; the first failure ends it with 0. Each condition goes through a switch to the check
 * of its kind, which reads the job's ingredients or the held goods and changes nothing. A failed
 * condition is explained by a popup whose texts come from obj_make_mgr.
 */
#include "items/obj_make_util_take.h"

#include "frame/lang_mgr.h"
#include "goods/goods_mgr.h"
#include "items/obj_make_connect_mgr.h"
#include "items/obj_make_info.h"
#include "items/obj_make_info_mgr.h"
#include "items/obj_make_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_obj_make {

namespace {

using kind = obj_make_enum::condition;

// Equipment conditions hold for one make only, and need the job.
bool is_single_make_with_job(const obj_make_info* in_job, int32_t in_make_count) {
  // A true result lets the equipment checks use the job without a null test of their own, so they
  // must call this before touching it.
  return in_make_count <= 1 && in_job;
}

}  // namespace

int util_take::take(int32_t in_index, int32_t in_make_count) const {
  // An index of -1 skips the lookup and joins the missing job in the refusal below.
  const auto job = in_index == -1 ? nullptr : obj_make_info_mgr::instance().get_item(in_index);
  if (in_make_count < 1 || !job || !job->obj_make_data_row()) {
    show_error_notice();
    return 0;
  }
  // A job that has ended returns 0 before any condition is looked at, with no message from here.
  if (job->is_end()) return 0;
  const auto& conditions = job->obj_make_data_row()->condition_items();
  // Without this test an empty list would run through the loop unchecked and the take would be
  // sent.
  if (conditions.empty()) {
    show_error_notice();
    return 0;
  }
  for (const auto& condition : conditions) {
    // One equipment condition is enough to refuse several makes at once; a recipe of goods
    // conditions alone may be taken with a count above 1.
    if (!condition || (condition->type() != kind::GOODS && in_make_count > 1)) {
      show_error_notice();
      return 0;
    }
    if (!check_condition(condition.get(), job.get(), in_make_count, true)) {
      // For an unlisted type the check has already shown the notice, and the popup stays away if
      // its condition text is empty, so the two do not pile up.
      show_error_popup(condition.get(), job.get(), in_make_count);
      return 0;
    }
  }
  return obj_make_connect_mgr::instance().reward_take(job.get(), in_make_count) ? 1 : 0;
}

// The notice is for a null condition or an unlisted type. A known kind that is not met returns its
// false straight from the switch, leaving the message to the caller.
bool util_take::check_condition(const obj_make_condition_data* in_condition, const obj_make_info* in_job,
                                int32_t in_make_count, bool in_use_error_notice) const {
  if (in_condition) {
    switch (in_condition->type()) {
      case kind::EQUIPMENT_GRADE: return check_condition_equipment_grade(*in_condition, in_job, in_make_count);
      case kind::EQUIPMENT_STAT: return check_condition_equipment_stat(*in_condition, in_job, in_make_count);
      case kind::EQUIPMENT_SPECIFIC: return check_condition_equipment_specific(*in_condition, in_job, in_make_count);
      case kind::EQUIPMENT_COUNT: return check_condition_equipment_count(*in_condition, in_job, in_make_count);
      case kind::GOODS: return check_condition_goods(*in_condition, in_job, in_make_count);
      default: break;
    }
  }
  if (in_use_error_notice) show_error_notice();
  return false;
}

bool util_take::check_condition_equipment_grade(const obj_make_condition_data& in_condition,
                                                const obj_make_info* in_job, int32_t in_make_count) const {
  return is_single_make_with_job(in_job, in_make_count) &&
         in_job->get_ingredient_count_equipment(in_condition.sub_type1(), in_condition.sub_type2(),
                                                in_condition.sub_type3()) >= in_condition.value_max();
}

// Both ends of the range count as met: with 10 to 20, averages of 10 and 20 pass and 20.1 fails.
bool util_take::check_condition_equipment_stat(const obj_make_condition_data& in_condition,
                                               const obj_make_info* in_job, int32_t in_make_count) const {
  if (!is_single_make_with_job(in_job, in_make_count)) return false;
  const float average = in_job->get_ingredient_stat_average_equipment(in_condition.sub_type1(),
                                                                      in_condition.sub_type2(),
                                                                      in_condition.sub_type3());
  return average >= static_cast<float>(in_condition.value_min()) &&
         average <= static_cast<float>(in_condition.value_max());
}

bool util_take::check_condition_equipment_specific(const obj_make_condition_data& in_condition,
                                                   const obj_make_info* in_job, int32_t in_make_count) const {
  // The index is tested before the count is asked, so a negative one fails without reaching the
  // job.
  return is_single_make_with_job(in_job, in_make_count) && in_condition.sub_type1() >= 0 &&
         in_job->get_ingredient_count_equipment(in_condition.sub_type1()) >= in_condition.value_max();
}

bool util_take::check_condition_equipment_count(const obj_make_condition_data& in_condition,
                                                const obj_make_info* in_job, int32_t in_make_count) const {
  // With -1 for all three filters, the count is not narrowed to a type, sub type or grade.
  return is_single_make_with_job(in_job, in_make_count) &&
         in_job->get_ingredient_count_equipment(-1, -1, -1) >= in_condition.value_max();
}

bool util_take::check_condition_goods(const obj_make_condition_data& in_condition, const obj_make_info* in_job,
                                      int32_t in_make_count) const {
  if (!in_job || in_make_count < 1 || in_condition.sub_type1() == -1) return false;
  // Widened before multiplying: 50000 makes of 50000 need 2500000000, more than 32 bits hold.
  const int64_t need = static_cast<int64_t>(in_make_count) * in_condition.value_max();
  return ns_goods::goods_mgr::instance().get_value(in_condition.sub_type1(), in_condition.sub_type2()) >= need;
}

void util_take::show_error_notice() const { ns_notice::notice_mgr::instance().show_error_notice(""); }

void util_take::show_error_popup(const obj_make_condition_data* in_condition, const obj_make_info* in_job,
                                 int32_t in_make_count) const {
  if (!in_condition || !in_job) return;
  const obj_make_mgr& facade = obj_make_mgr::instance();
  const std::string condition = facade.str_condition(in_condition, in_make_count);
  // Without a condition text there is nothing to explain, so no popup opens.
  if (condition.empty()) return;
  const lang_mgr& lang = lang_mgr::instance();
  // The progress follows the condition directly, as in "condition(3/5)", with the make count
  // applied to both.
  const std::string desc = lang.get_text("CONDITION_FAIL") + "\n\n" + condition +
                           facade.str_progress(in_condition, in_job, in_make_count);
  ns_popup::popup_mgr::instance().show_common_popup(lang.get_text("OBJ_MAKE"), desc, {}, {}, {}, {}, true, false);
}

}  // namespace ns_obj_make
