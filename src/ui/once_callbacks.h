#pragma once
// once_callbacks: the ok and cancel callbacks of a dialog, each with its
// object list, of which at most one runs per opening.
#include "frame/logic_enums.h"

class once_callbacks {
 public:
  using obj_list = logic::enums::obj_list;
  using callback_with_obj = logic::enums::callback_with_obj;

  // Takes the ok callback and list from positions in_first and in_first + 1
  // of in_obj_list, the cancel pair from the next two, and re-arms the guard.
  void set(const obj_list& in_obj_list, int in_first);
  bool has_cancel() const { return !callback_cancel_.empty(); }

  // Run the callback once; false when it is missing or a callback already ran.
  bool do_callback_ok();
  bool do_callback_cancel();

  // Drops both callbacks and their lists.
  void clear();

 private:
  static bool run_once(bool& io_done, const callback_with_obj& in_callback, const obj_list& in_obj);

  callback_with_obj callback_ok_;
  obj_list obj_ok_;
  callback_with_obj callback_cancel_;
  obj_list obj_cancel_;
  bool do_callback_ = false;
};
