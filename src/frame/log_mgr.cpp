#include "frame/log_mgr.h"

log_mgr& log_mgr::instance() {
  static log_mgr mgr;
  return mgr;
}
