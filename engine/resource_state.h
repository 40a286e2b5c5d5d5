#pragma once
// Internal: what the resource services keep per app (the asynchronous load
// queue and the clips registered in code). It lives as long as the app's
// async_loads tick hook that steps it, so it goes with the app.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/resource_load.h"

namespace engine::detail {

struct resource_state {
  struct pending {
    std::shared_ptr<load_request> request;
    load_callback on_done;
  };
  std::vector<pending> queue;  // request order
  std::map<std::string, audio_clip_ptr, std::less<>> registered_clips;
};

// Completes the requests due this frame; run by the app's async_loads hook.
void complete_due_loads(resource_state& in_state);

// The current app's state, made (and its tick hook added) on first use. Null without an app.
resource_state* current_resources();

}  // namespace engine::detail
