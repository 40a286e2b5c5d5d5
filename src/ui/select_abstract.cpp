/*
 * Reports a selector without its label at awake, but doesn't stop it.
 */
#include "ui/select_abstract.h"

#include "frame/log_mgr.h"
#include "frame/util_mgr.h"

void select_abstract::init() {
  if (util_mgr::instance().check_null(TAG, txt_.get(), "txt_")) log_mgr::instance().log_error(TAG, "init: no txt_");
}
