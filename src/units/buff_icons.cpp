/*
 * Supplies the slow icon's own behaviour: init refuses to run without the text object, and
 * set_ratio writes 0.3 into it as "-30%".
 */
#include "units/buff_icons.h"

#include <string>

#include "frame/util_mgr.h"

namespace ns_buff {

bool buff_slow::init() {
  if (txt_.get() == nullptr) return false;
  return buff_abstract::init();
}

bool buff_slow::set_ratio(float in_ratio) {
  engine::text* text = txt_.get();
  if (text == nullptr || in_ratio <= 0.0f) return false;
  const util_mgr& util = util_mgr::instance();
  text->set_text("-" + util.str_num(util.convert_percent(in_ratio)) + "%");
  return true;
}

}  // namespace ns_buff
