#pragma once
// part_interface: what a tabbed screen's switcher asks of a panel. Panels
// are components (part_abstract); part_ref observes one across frames and
// reads null once its component is destroyed.
#include <cstddef>

#include "engine/component.h"
#include "engine/ref.h"
#include "frame/logic_enums.h"

class part_interface {
 public:
  virtual ~part_interface() = default;
  virtual bool refresh(const logic::enums::obj_list& in_obj_list) = 0;
  virtual bool set_visible(bool in_is_visible) = 0;
  virtual void reset_did_refresh() = 0;
  // Releases what the panel holds (for component panels: their subscriptions).
  virtual void dispose() = 0;
};

class part_ref {
 public:
  part_ref() = default;
  part_ref(std::nullptr_t) {}
  // Only a panel that is also a component can be observed; others read null.
  explicit part_ref(part_interface* in_part)
      : part_(in_part), component_(dynamic_cast<engine::component*>(in_part)) {}

  part_interface* get() const { return component_ ? part_ : nullptr; }
  part_interface* operator->() const { return get(); }
  friend bool operator==(const part_ref& in_ref, std::nullptr_t) { return in_ref.get() == nullptr; }

 private:
  part_interface* part_ = nullptr;
  engine::ref<engine::component> component_;
};
