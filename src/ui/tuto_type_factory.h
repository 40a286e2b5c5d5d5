#pragma once
// ns_tutorial::tuto_type_factory: the script of each tutorial. The scripts
// are written by the story subsystem; each registers its maker here at
// start-up (set_maker), so this class names none of them. An index without
// a maker (INTRO, LEVEL_UP, NONE, END, any other number, or a script not
// written yet) makes nothing, and the engine then ends the tutorial at once.
//
// The makers live in one table shared by every factory. Main thread only.
#include <functional>
#include <memory>

#include "ui/tuto_type_abstract.h"
#include "ui/tutorial_enum.h"

namespace ns_tutorial {

class tuto_type_factory {
 public:
  static constexpr const char* TAG = "tutorial.tuto_type_factory";
  // Makes a whole script (see make_script); may give null.
  using maker = std::function<std::unique_ptr<tuto_type_abstract>()>;

  // The tutorial's script, made with its own index; null when it has none.
  std::unique_ptr<tuto_type_abstract> make(tutorial_enum::index in_index) const;

  // Registers the maker of a tutorial's script (replacing an earlier one;
  // an empty maker removes it). False outside the tutorials.
  static bool set_maker(tutorial_enum::index in_index, maker in_maker);
  // Registers make_script<T> for the tutorial.
  template <class T>
  static bool set_script(tutorial_enum::index in_index) {
    return set_maker(in_index, [] { return make_script<T>(); });
  }
  static bool has_maker(tutorial_enum::index in_index);
  // Forgets every maker (tests).
  static void clear_makers();
};

}  // namespace ns_tutorial
