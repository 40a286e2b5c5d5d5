#pragma once
// A countdown that waits for the server asks again after a random delay of
// 1 to 5 s, so that not every client asks in the same second; the loading
// notice stands until the delayed step hides it.
#include <functional>

namespace ns_modes {

inline constexpr float REFRESH_DELAY_MIN = 1.0f;
inline constexpr float REFRESH_DELAY_MAX = 5.0f;

// Shows the notice and starts the REFRESH_DELAY timer that hides it and calls in_send.
void start_delayed_refresh(std::function<void()> in_send);

}  // namespace ns_modes
