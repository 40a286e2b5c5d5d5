#pragma once
// part_abstract: the base of every panel of a tabbed screen, with the
// refresh bookkeeping that lets a panel keep its content while hidden and
// rebuild it only when needed. A panel's refresh follows begin_refresh:
//
//   bool my_panel::refresh(const obj_list& in_list) {
//     const refresh_kind kind = begin_refresh();
//     if (kind == refresh_kind::SKIP) return true;   // content is current
//     build(kind == refresh_kind::FIRST);            // entry animation the first time
//     return true;
//   }
//
// and a panel that listens to a data change calls on_data_changed: it
// rebuilds at once while shown, and only clears its flag while hidden, so
// the next refresh does the work.
#include <string_view>

#include "frame/component_custom_callback.h"
#include "ui/part_interface.h"

class part_abstract : public ns_custom::callback::ComponentCustomCallback, public part_interface {
 public:
  enum class refresh_kind { SKIP, FIRST, AGAIN };

  // Shows or hides the panel's own object. True.
  bool set_visible(bool in_is_visible) override;
  void reset_did_refresh() override { did_refresh_ = false; }
  void dispose() override { ComponentCustomCallback::dispose(); }

  virtual void init() = 0;
  bool refresh(const logic::enums::obj_list& in_obj_list) override = 0;
  // Panels override it; false here.
  virtual bool reset() { return false; }

  bool did_refresh() const { return did_refresh_; }
  bool is_first_refresh() const { return is_first_refresh_; }

 protected:
  // The creation hook: init, then add_event.
  void awake() override {
    init();
    add_event();
  }

  // SKIP while the content is current; otherwise marks it current and says
  // whether this is the first build (FIRST, with entry animation) or not.
  refresh_kind begin_refresh();
  // A data change: true when the panel is shown and should rebuild now;
  // false (flag cleared) while it is hidden.
  bool on_data_changed();

 private:
  bool did_refresh_ = false;
  bool is_first_refresh_ = true;
};
