#pragma once
// The alpha fade of the loading overlays: a value that runs from one alpha to
// another over a duration of scaled time, resumed once a frame by a routine
// of the component that owns it, with a completion call on the frame the
// duration is crossed. It stands in for the UI kit's alpha fade components
// and keeps their contract: a duration of 0 or less, or equal start and end
// alphas, is refused (0) and then no fade runs and no completion comes.
#include <functional>

#include "engine/component.h"
#include "engine/routine.h"

namespace ns_loading {

class loading_fade {
 public:
  // Starts a fade on in_host (replacing a running one). 1 when it runs.
  int begin(engine::component& in_host, float in_src_alpha, float in_dest_alpha, float in_duration,
            std::function<void()> in_on_complete = {});
  void stop();
  bool is_playing() const { return handle_.running(); }
  float alpha() const { return alpha_; }
  void set_alpha(float in_alpha) { alpha_ = in_alpha; }

 private:
  engine::routine run(float in_src_alpha, float in_dest_alpha, float in_duration);

  engine::routine_handle handle_;
  std::function<void()> on_complete_;
  float alpha_ = 1.0f;
};

}  // namespace ns_loading
