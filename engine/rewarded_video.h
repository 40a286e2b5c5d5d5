#pragma once
// The platform's rewarded-video advertisement SDKs, behind one small
// interface so that the game never talks to an SDK directly. A provider
// loads a video, shows it, and reports back through its callbacks: loaded
// (ready to show), failed (with the SDK's message), closed, and finished
// with a result (0 failed, 1 skipped, 2 watched to the end).
//
// This build has no advertisement SDK: no provider is installed, so
// `rewarded_video_provider` answers null for both. Tests install a
// `scripted_rewarded_video` and fire its callbacks when they choose.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class rewarded_video {
 public:
  enum class kind : int32_t { FIRST = 0, SECOND = 1, END = 2 };
  enum finish_result : int32_t { FINISH_FAILED = 0, FINISH_SKIPPED = 1, FINISH_COMPLETED = 2 };

  struct callbacks {
    std::function<void()> loaded;
    std::function<void(const std::string& in_message)> failed;
    std::function<void()> closed;
    std::function<void(int32_t in_result)> finished;
  };

  virtual ~rewarded_video() = default;
  // Replaces the callbacks (empty ones are not called).
  virtual void set_callbacks(callbacks in_callbacks) = 0;
  // Starts loading a video for the placement; the outcome arrives as loaded or failed.
  virtual void load(const std::string& in_placement) = 0;
  virtual bool is_ready(const std::string& in_placement) const = 0;
  // Shows the loaded video; false when none is ready.
  virtual bool show(const std::string& in_placement) = 0;
  // Drops a loaded or loading video.
  virtual void release() = 0;
};

// A provider the test drives: it records what the game asked and raises
// the callbacks on demand.
class scripted_rewarded_video : public rewarded_video {
 public:
  void set_callbacks(callbacks in_callbacks) override { callbacks_ = std::move(in_callbacks); }
  void load(const std::string&) override { ++load_count_; }
  bool is_ready(const std::string&) const override { return ready_; }
  bool show(const std::string&) override {
    if (!ready_) return false;
    ++show_count_;
    ready_ = false;
    return true;
  }
  void release() override { ++release_count_; }

  // The video became ready (the loaded callback runs).
  void fire_loaded() {
    ready_ = true;
    if (callbacks_.loaded) callbacks_.loaded();
  }
  void fire_failed(const std::string& in_message) {
    if (callbacks_.failed) callbacks_.failed(in_message);
  }
  void fire_closed() {
    if (callbacks_.closed) callbacks_.closed();
  }
  void fire_finished(int32_t in_result) {
    if (callbacks_.finished) callbacks_.finished(in_result);
  }
  void set_ready(bool in_ready) { ready_ = in_ready; }

  int load_count() const { return load_count_; }
  int show_count() const { return show_count_; }
  int release_count() const { return release_count_; }

 private:
  callbacks callbacks_;
  bool ready_ = false;
  int load_count_ = 0;
  int show_count_ = 0;
  int release_count_ = 0;
};

// The installed provider of the kind; null when the build has none.
rewarded_video* rewarded_video_provider(rewarded_video::kind in_kind);
// Installs a provider the caller keeps alive; null removes it.
void set_rewarded_video_provider(rewarded_video::kind in_kind, rewarded_video* in_provider);

}  // namespace engine
