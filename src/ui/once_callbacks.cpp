/*
 * Holds a dialog's ok and cancel callbacks behind one shared flag, so whichever runs first blocks
 * the other until set is called again.
 */
#include "ui/once_callbacks.h"

#include "frame/util_mgr.h"

void once_callbacks::set(const obj_list& in_obj_list, int in_first) {
  const util_mgr& u = util_mgr::instance();
  callback_ok_ = u.convert_to_type<callback_with_obj>(in_obj_list, in_first, {});
  obj_ok_ = u.convert_to_type<obj_list>(in_obj_list, in_first + 1, nullptr);
  callback_cancel_ = u.convert_to_type<callback_with_obj>(in_obj_list, in_first + 2, {});
  obj_cancel_ = u.convert_to_type<obj_list>(in_obj_list, in_first + 3, nullptr);
  do_callback_ = false;
}

bool once_callbacks::run_once(bool& io_done, const callback_with_obj& in_callback, const obj_list& in_obj) {
  // A missing callback leaves the flag unset, so the other one can still run.
  if (in_callback.empty() || io_done) return false;
  // Set before dispatch, so a callback that calls back into either method is refused.
  io_done = true;
  in_callback.dispatch(in_obj);
  return true;
}

bool once_callbacks::do_callback_ok() { return run_once(do_callback_, callback_ok_, obj_ok_); }

bool once_callbacks::do_callback_cancel() { return run_once(do_callback_, callback_cancel_, obj_cancel_); }

void once_callbacks::clear() {
  callback_ok_.clear();
  callback_cancel_.clear();
  obj_ok_.reset();
  obj_cancel_.reset();
}
