/*
 * Forwards errors to the engine's diagnostics, under the tag "error" when the caller gives none.
 */
#include "frame/log_mgr.h"

#include "engine/diagnostics.h"

log_mgr& log_mgr::instance() {
  static log_mgr mgr;
  return mgr;
}

void log_mgr::log_error(std::string_view in_text) const { engine::report("error", in_text); }

void log_mgr::log_error(std::string_view in_tag, std::string_view in_text) const {
  engine::report(in_tag, in_text);
}
