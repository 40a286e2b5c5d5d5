#pragma once
// Tests only: the chat relay of tests/chat_peer (a real Socket.IO server on
// Node.js) as a child process on a loopback port. `pause` and `resume` stop
// and continue the process, so it sends nothing (no ping) meanwhile.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/text_resource.h"

namespace chat_test {

class chat_relay_process {
 public:
  static std::filesystem::path dir() {
    return std::filesystem::path(engine::built_content_dir()).parent_path() / "tests" / "chat_peer";
  }
  // Node.js and the relay's npm packages are installed (scripts/deps.sh).
  static bool is_available() {
    return std::filesystem::exists(dir() / "node_modules" / "socket.io") && std::system("node --version >/dev/null 2>&1") == 0;
  }

  ~chat_relay_process() { stop(); }

  // Port 0: a free one. False when it did not print its port within 10 s.
  bool start(int in_port = 0, int in_ping_interval_ms = 25000, int in_ping_timeout_ms = 20000) {
    int out[2];
    int in[2];
    if (pipe(out) != 0) return false;
    if (pipe(in) != 0) return false;
    const std::string script = (dir() / "relay.js").string();
    const std::vector<std::string> args = {"node", script, "--port", std::to_string(in_port), "--ping-interval",
                                           std::to_string(in_ping_interval_ms), "--ping-timeout",
                                           std::to_string(in_ping_timeout_ms)};
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      dup2(in[0], STDIN_FILENO);
      close(out[0]);
      close(in[1]);
      std::vector<char*> argv;
      for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      execvp("node", argv.data());
      _exit(127);
    }
    close(out[1]);
    close(in[0]);
    stdout_ = out[0];
    stdin_ = in[1];
    return pid_ > 0 && read_port();
  }
  void stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGCONT);
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    close(stdout_);
    close(stdin_);
  }
  void pause() const { kill(pid_, SIGSTOP); }
  void resume() const { kill(pid_, SIGCONT); }
  // A command line for the relay ("close").
  bool send_line(const std::string& in_line) const {
    const std::string line = in_line + "\n";
    return write(stdin_, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  }
  // The relay's next line of output, waiting at most that long; empty when none came.
  std::string next_line(double in_seconds = 5.0) const {
    std::string line;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(in_seconds);
    while (std::chrono::steady_clock::now() < until) {
      pollfd pfd{stdout_, POLLIN, 0};
      if (::poll(&pfd, 1, 50) <= 0) continue;
      char c = 0;
      if (read(stdout_, &c, 1) != 1) return {};
      if (c == '\n') return line;
      line += c;
    }
    return {};
  }
  int port() const { return port_; }
  std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  bool read_port() {
    std::string line;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
      pollfd pfd{stdout_, POLLIN, 0};
      if (::poll(&pfd, 1, 100) <= 0) continue;
      char c = 0;
      if (read(stdout_, &c, 1) != 1) return false;
      if (c != '\n') {
        line += c;
        continue;
      }
      if (!line.starts_with("listening ")) return false;
      port_ = std::stoi(line.substr(10));
      return port_ > 0;
    }
    return false;
  }

  pid_t pid_ = -1;
  int stdout_ = -1;
  int stdin_ = -1;
  int port_ = 0;
};

}  // namespace chat_test
