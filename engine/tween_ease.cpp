#include "engine/tween_ease.h"

#include <tweeny/easing.h>

#include <array>
#include <cmath>

namespace engine {
namespace {

using curve = float (*)(float);

// Adapts one of tweeny's curves (start 0, end 1) to a plain function.
template <class Easing>
float run(float in_t) {
  return Easing::template run<float>(in_t, 0.0f, 1.0f);
}

using e = tweeny::easing;

// One row per enumerator, in enumeration order.
constexpr std::array<curve, static_cast<size_t>(tween_ease::END)> CURVES = {
    run<e::linearEasing>,
    run<e::quadraticInEasing>,   run<e::quadraticOutEasing>,   run<e::quadraticInOutEasing>,
    run<e::cubicInEasing>,       run<e::cubicOutEasing>,       run<e::cubicInOutEasing>,
    run<e::quarticInEasing>,     run<e::quarticOutEasing>,     run<e::quarticInOutEasing>,
    run<e::quinticInEasing>,     run<e::quinticOutEasing>,     run<e::quinticInOutEasing>,
    run<e::sinusoidalInEasing>,  run<e::sinusoidalOutEasing>,  run<e::sinusoidalInOutEasing>,
    run<e::exponentialInEasing>, run<e::exponentialOutEasing>, run<e::exponentialInOutEasing>,
    run<e::circularInEasing>,    run<e::circularOutEasing>,    run<e::circularInOutEasing>,
    run<e::backInEasing>,        run<e::backOutEasing>,        run<e::backInOutEasing>,
    run<e::elasticInEasing>,     run<e::elasticOutEasing>,     run<e::elasticInOutEasing>,
    run<e::bounceInEasing>,      run<e::bounceOutEasing>,      run<e::bounceInOutEasing>,
};

}  // namespace

float ease_value(tween_ease in_ease, float in_t) noexcept {
  if (!std::isfinite(in_t) || in_t <= 0.0f) return 0.0f;
  // The exponential curves stop just short of their ends (2^-10); pinning
  // both ends keeps "a finished tween sits on its target" true for all.
  if (in_t >= 1.0f) return 1.0f;
  // The identity, and the curve of most tweens (every shot's flight, each frame).
  if (in_ease == tween_ease::linear) return in_t;
  const auto index = static_cast<int32_t>(in_ease);
  if (index < 0 || index >= static_cast<int32_t>(tween_ease::END)) return in_t;
  return CURVES[static_cast<size_t>(index)](in_t);
}

}  // namespace engine
