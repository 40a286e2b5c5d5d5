/*
 * Resolves resource paths to assets and runs the per-app queue of asynchronous requests.
 * load_async only stamps a request with its due frame and queues it with its callback; the lookup
 * happens in complete_due_loads, so a result shows what the path holds at completion, not at the
 * request.
 */
#include "engine/resource_load.h"

#include <utility>
#include <vector>

#include "engine/resource_state.h"
#include "engine/templates.h"
#include "engine/time.h"

namespace engine {

// The friend through which this file writes a request's private fields; callers of load_async get
// a pointer to const.
struct load_request_access {
  static std::shared_ptr<load_request> make(std::string_view in_path, int64_t in_due_frame) {
    auto r = std::make_shared<load_request>();
    r->path_ = std::string(in_path);
    r->due_frame_ = in_due_frame;
    r->result_.path = r->path_;
    return r;
  }
  static int64_t due_frame(const load_request& in_request) { return in_request.due_frame_; }
  static void finish(load_request& in_request) {
    in_request.result_ = load_asset(in_request.path_);
    in_request.done_ = true;
  }
};

asset load_asset(std::string_view in_path) {
  asset found;
  found.path = std::string(in_path);
  if (in_path.empty()) return found;
  // A path that names both a template and a clip yields the template, with clip left null.
  if (has_template(in_path)) {
    found.kind = asset_kind::object_template;
  } else if (audio_clip_ptr clip = load_audio_clip(in_path)) {
    found.kind = asset_kind::audio_clip;
    found.clip = std::move(clip);
  }
  return found;
}

std::shared_ptr<const load_request> load_async(std::string_view in_path, load_callback in_on_done) {
  if (in_path.empty()) return nullptr;
  detail::resource_state* state = detail::current_resources();
  if (!state) return nullptr;
  // With a delay of 1, a request made at frame 5 is due at frame 6.
  auto request = load_request_access::make(in_path, frame_count() + ASYNC_LOAD_FRAMES);
  state->queue.push_back({request, std::move(in_on_done)});
  return request;
}

int pending_load_count() {
  detail::resource_state* state = detail::current_resources();
  return state ? static_cast<int>(state->queue.size()) : 0;
}

namespace detail {

// The due requests are taken out before
// any callback runs, so requests made by a callback wait for a later frame.
void complete_due_loads(resource_state& in_state) {
  const int64_t now = frame_count();
  // A callback may call load_async, which can reallocate the queue; looping over this local list
  // keeps the iteration valid.
  std::vector<resource_state::pending> due;
  auto& queue = in_state.queue;
  for (auto it = queue.begin(); it != queue.end();) {
    if (load_request_access::due_frame(*it->request) <= now) {
      due.push_back(std::move(*it));
      it = queue.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& p : due) {
    load_request_access::finish(*p.request);
    // Runs after finish, so the callback sees is_done true and the final result.
    if (p.on_done) p.on_done(*p.request);
  }
}

}  // namespace detail

}  // namespace engine
