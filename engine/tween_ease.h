#pragma once
// The named ease curves of the tween library: each maps the linear progress
// of a pass (0 at its start, 1 at its end) to the eased progress. The in_
// curves start slowly, the out_ curves end slowly, the in_out_ curves do both.
// back and elastic overshoot (leave 0..1 between the ends); bounce bounces at
// its slow end.
#include <cstdint>

namespace engine {

enum class tween_ease : int32_t {
  linear,
  in_quad, out_quad, in_out_quad,
  in_cubic, out_cubic, in_out_cubic,
  in_quart, out_quart, in_out_quart,
  in_quint, out_quint, in_out_quint,
  in_sine, out_sine, in_out_sine,
  in_expo, out_expo, in_out_expo,
  in_circ, out_circ, in_out_circ,
  in_back, out_back, in_out_back,
  in_elastic, out_elastic, in_out_elastic,
  in_bounce, out_bounce, in_out_bounce,
  END
};

// The eased progress at in_t. Every curve gives exactly 0 at in_t <= 0 and
// exactly 1 at in_t >= 1 (so a tween always ends on its target); a value out
// of the enumeration, or a non-finite in_t, is read as linear on a clamped t
// (0 for a non-finite one).
float ease_value(tween_ease in_ease, float in_t) noexcept;

}  // namespace engine
