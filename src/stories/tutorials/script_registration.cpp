#include "stories/tutorials/script_registration.h"

#include "stories/tutorials/cinema_intro_scripts.h"
#include "stories/tutorials/first_road_scripts.h"
#include "stories/tutorials/story_talk_scripts.h"

namespace ns_tutorial {

void register_tutorial_scripts() {
  register_story_talk_scripts();
  register_cinema_intro_scripts();
  register_first_road_scripts();
}

}  // namespace ns_tutorial
