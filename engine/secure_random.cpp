/*
 * Fills a buffer from getrandom, looping because one call may return fewer bytes than were asked
 * for.
 */
#include "engine/secure_random.h"

#include <sys/random.h>

#include <cerrno>

namespace engine {

bool secure_random_bytes(uint8_t* out_bytes, size_t in_size) {
  size_t done = 0;
  while (done < in_size) {
    const ssize_t n = ::getrandom(out_bytes + done, in_size - done, 0);
    if (n < 0) {
      // A signal came before any byte was written, so the same range is asked for again.
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace engine
