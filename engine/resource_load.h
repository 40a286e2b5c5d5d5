#pragma once
// Loading packaged resources by path, at once or asynchronously.
//
// A path names an object template (engine/templates.h) or an audio clip
// (engine/audio.h); templates are looked up first. An asynchronous request
// completes in the async_loads phase (engine/app.h) of the frame whose count
// is the count at the request plus ASYNC_LOAD_FRAMES: always the same number
// of frames later, found or not, so runs replay exactly. Requests due in the
// same frame complete in the order they were made; a request made while
// requests complete is due a frame later like any other. Requests belong to
// the current app and vanish with it, uncompleted.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio.h"

namespace engine {

inline constexpr int64_t ASYNC_LOAD_FRAMES = 1;

enum class asset_kind { none, object_template, audio_clip };

struct asset {
  asset_kind kind = asset_kind::none;
  std::string path;     // the requested path, also for none
  audio_clip_ptr clip;  // set for audio_clip
};

// What the path holds now; kind none when nothing.
asset load_asset(std::string_view in_path);

class load_request {
 public:
  const std::string& path() const noexcept { return path_; }
  bool is_done() const noexcept { return done_; }
  // The loaded asset; kind none until done and when nothing was found.
  const asset& result() const noexcept { return result_; }

 private:
  friend struct load_request_access;
  std::string path_;
  int64_t due_frame_ = 0;
  bool done_ = false;
  asset result_;
};

using load_callback = std::function<void(const load_request& in_request)>;

// Begins an asynchronous load; in_on_done (may be empty) runs once when it
// completes, found or not. Null, nothing queued, for an empty path or without an app.
std::shared_ptr<const load_request> load_async(std::string_view in_path, load_callback in_on_done = {});
// Requests of the current app not yet completed.
int pending_load_count();

}  // namespace engine
