#pragma once
// A real X server for a test of its own: Xvfb on a display number it picks
// itself, without a window manager, ended with the test. Null from start()
// when Xvfb is not installed or cannot start; the test then skips.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

namespace window_test {

class xvfb_server {
 public:
  // The screen's size; the display is ":N" in DISPLAY while the server lives.
  static std::unique_ptr<xvfb_server> start(int in_width, int in_height) {
    int fds[2];
    if (pipe(fds) != 0) return nullptr;
    const pid_t pid = fork();
    if (pid < 0) return nullptr;
    if (pid == 0) {
      close(fds[0]);
      // Its probing of display numbers is no part of the test's output.
      if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) dup2(quiet, STDERR_FILENO);
      const std::string fd = std::to_string(fds[1]);
      const std::string screen = std::to_string(in_width) + "x" + std::to_string(in_height) + "x24";
      // -noreset: a client's probe connection closing must not reset the server under the next one.
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::unique_ptr<xvfb_server> out(new xvfb_server(pid));
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return nullptr;
    out->display_ = ":" + number;
    setenv("DISPLAY", out->display_.c_str(), 1);
    return out;
  }
  ~xvfb_server() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  xvfb_server(const xvfb_server&) = delete;
  xvfb_server& operator=(const xvfb_server&) = delete;
  const std::string& display() const { return display_; }

 private:
  explicit xvfb_server(pid_t in_pid) : pid_(in_pid) {}
  pid_t pid_;
  std::string display_;
};

}  // namespace window_test
