#pragma once
// ns_loader::resource_loader: loads object templates and audio clips from the
// packaged resources by path, at once or asynchronously, and hands the result
// to a callback. It keeps nothing: each call loads again, two loads of one
// path give two callbacks.
//
// An asynchronous load answers engine::ASYNC_LOAD_FRAMES frames after the
// call, in the engine's async_loads phase (engine/resource_load.h). A path
// that holds nothing, or not the expected kind, calls no callback: the busy
// indicator is hidden instead (log_error). Loads whose loader has been
// destroyed or disabled meanwhile deliver nothing, like a stopped routine.
//
// A component of the first scene: the first one made becomes `instance`,
// survives scene switches and installs itself as the factories' template
// loader; a later one destroys its own object.
#include <functional>
#include <string>
#include <string_view>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/resource_load.h"
#include "frame/logic_enums.h"
#include "frame/template_loader.h"

namespace ns_loader {

class resource_loader : public engine::component, public ns_factory::template_loader {
 public:
  static constexpr std::string_view TAG = "ns_loader.resource_loader";

  using object_template = ns_factory::object_template;
  using obj_list = logic::enums::obj_list;
  using complete_callback = ns_factory::template_loader::complete_callback;
  using sound_complete_callback =
      std::function<void(const std::string& in_path, const engine::audio_clip_ptr& in_clip,
                         const obj_list& in_obj_list)>;

  // The live loader; null before one woke and after it was destroyed.
  static resource_loader* instance();

  // Begins the asynchronous load of an object template and returns 1; 0,
  // calling nothing, for a missing callback or an empty path.
  int load(const std::string& in_path, complete_callback in_callback, const obj_list& in_obj_list);
  // Loads an object template at once: when found, calls in_callback during
  // the call and returns 1; for a missing callback, an empty path or no
  // template at the path, runs log_error and returns 0.
  int load_direct(const std::string& in_path, complete_callback in_callback, const obj_list& in_obj_list) override;
  // As load, for an audio clip.
  int load_sound(const std::string& in_path, sound_complete_callback in_callback, const obj_list& in_obj_list);
  // Hides the loading screen's busy indicator and returns 0; calls no callback.
  int log_error(std::string_view in_path, std::string_view in_reason);
  // Does nothing.
  void init() {}

  // The factories' form (frame/template_loader.h): a load that cannot
  // deliver calls in_on_fail, so exactly one of the two callbacks runs.
  int load(const std::string& in_path, complete_callback in_on_complete, fail_callback in_on_fail,
           const obj_list& in_obj_list) override;

  // Replaces what hides the busy indicator (tests count it); empty: the
  // loading screen's hide_indicator.
  static void set_hide_indicator(std::function<void()> in_hide);

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  // Starts the engine request; in_deliver gets the asset once it arrived for a live loader.
  int begin(const std::string& in_path, std::function<void(const engine::asset&)> in_deliver,
            std::function<void()> in_on_lost);
  bool can_deliver() const;
};

}  // namespace ns_loader
