#include "stories/tutorials/script_registration.h"

#include "stories/tutorials/story_talk_scripts.h"

namespace ns_tutorial {

void register_tutorial_scripts() { register_story_talk_scripts(); }

}  // namespace ns_tutorial
