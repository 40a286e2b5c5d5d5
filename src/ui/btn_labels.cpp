/*
 * Both widgets only refer to their label, so each call fetches it again and copes with a missing
 * one.
 */
#include "ui/btn_labels.h"

#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"

std::string btn_arrow::text() const {
  const engine::text_mesh* label = txt_.get();
  return label ? label->get_text() : std::string();
}

void btn_arrow::set_text(std::string_view in_str) {
  if (engine::text_mesh* label = txt_.get()) label->set_text(in_str);
}

bool btn_free::set_info(int32_t in_count) {
  engine::text* label = txt_.get();
  if (!label) return false;
  std::string str = lang_mgr::instance().get_text("FREE_USE");
  const std::string count = util_mgr::instance().str_num(in_count < 0 ? 0 : in_count);
  // The search resumes behind the inserted count, so inserted text is not scanned again and the
  // loop ends after the last placeholder.
  for (size_t at = str.find("{0}"); at != std::string::npos; at = str.find("{0}", at + count.size()))
    str.replace(at, 3, count);
  label->set_text(str);
  return true;
}
