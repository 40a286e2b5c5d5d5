/*
 * Picks a localisation key from a type or the platform flag and lets lang_mgr supply the text. The
 * 0 or 1 from get_name_sub_type_using_num fits the type argument of the particle functions.
 */
#include "frame/util_lang.h"

#include "frame/conf.h"
#include "frame/lang_mgr.h"

namespace {
std::string text_of(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
}  // namespace

util_lang& util_lang::instance() {
  static util_lang lang;
  return lang;
}

std::string util_lang::str_name_sub_type1(int32_t in_type) const {
  // Only 1 is special; 0, 2 and -1 all take "NAME_SUB_1".
  return text_of(in_type == 1 ? "NAME_SUB_2" : "NAME_SUB_1");
}
std::string util_lang::str_name_sub_type2(int32_t in_type) const {
  return text_of(in_type == 1 ? "NAME_SUB_4" : "NAME_SUB_3");
}
std::string util_lang::str_name_sub_type3(int32_t in_type) const {
  return text_of(in_type == 1 ? "NAME_SUB_6" : "NAME_SUB_5");
}

int32_t util_lang::get_name_sub_type_using_num(int64_t in_num) const {
  if (in_num < 0) return 0;
  // 14 ends in 4 and gives 1; 20 ends in 0 and gives 0.
  switch (in_num % 10) {
    case 2:
    case 4:
    case 5:
    case 9:
      return 1;
    default:
      return 0;
  }
}

std::string util_lang::str_click() const { return text_of(conf::is_mobile ? "TOUCH" : "CLICK"); }
