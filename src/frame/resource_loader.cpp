/*
 * Turns a path into a callback with a checked asset. The asynchronous loads build a deliver step,
 * which checks the asset's kind, and hand it to begin, which runs it only if the loader can still
 * deliver when the request finishes; otherwise the lost step runs, if there is one. load_direct
 * makes its check within the call. A static ref shared by awake and instance keeps one loader in
 * charge.
 */
#include "frame/resource_loader.h"

#include <utility>

#include "engine/game_object.h"
#include "frame/loading_mgr.h"
#include "frame/log_mgr.h"

namespace ns_loader {
namespace {

// The ref reads as null once the loader is destroyed, so on_destroy need not clear it and a later
// loader can take the place.
engine::ref<resource_loader>& live_instance() {
  static engine::ref<resource_loader> instance;
  return instance;
}

std::function<void()>& hide_indicator() {
  static std::function<void()> hide;
  return hide;
}

}  // namespace

resource_loader* resource_loader::instance() { return live_instance().get(); }

void resource_loader::set_hide_indicator(std::function<void()> in_hide) { hide_indicator() = std::move(in_hide); }

void resource_loader::awake() {
  resource_loader* first = instance();
  if (first && first != this) {
    engine::destroy(owner());
    return;
  }
  live_instance() = this;
  owner()->keep_across_loads();
  ns_factory::template_loader::set_current(this);
}

void resource_loader::on_destroy() {
  // A surplus loader that destroys itself was never installed, so this check keeps it from
  // removing the first one.
  if (ns_factory::template_loader::current() == this) ns_factory::template_loader::set_current(nullptr);
}

bool resource_loader::can_deliver() const {
  return is_active_and_enabled() && !is_destroying() && !owner()->is_destroying();
}

int resource_loader::log_error(std::string_view in_path, std::string_view in_reason) {
  log_mgr::instance().log_error(TAG, std::string(in_reason) + ": " + std::string(in_path));
  if (hide_indicator())
    hide_indicator()();
  else
    loading_mgr::instance().hide_indicator();
  // The constant 0 lets load_direct log and fail in one return statement.
  return 0;
}

int resource_loader::begin(const std::string& in_path, std::function<void(const engine::asset&)> in_deliver,
                           std::function<void()> in_on_lost) {
  // The request can outlive the loader, so the callback holds a ref and asks it on arrival.
  // in_on_lost is copied into the callback, not moved, because it is needed again below when no
  // request comes back.
  engine::ref<resource_loader> self(this);
  auto request = engine::load_async(
      in_path, [self, deliver = std::move(in_deliver), on_lost = in_on_lost](const engine::load_request& in_done) {
        resource_loader* loader = self.get();
        if (loader && loader->can_deliver())
          deliver(in_done.result());
        else if (on_lost)
          on_lost();
      });
  if (!request) {
    log_error(in_path, "no load request");
    if (in_on_lost) in_on_lost();
  }
  // 1 says that the load was accepted, not that it will succeed.
  return 1;
}

int resource_loader::load(const std::string& in_path, complete_callback in_callback, const obj_list& in_obj_list) {
  return load(in_path, std::move(in_callback), {}, in_obj_list);
}

int resource_loader::load(const std::string& in_path, complete_callback in_on_complete, fail_callback in_on_fail,
                          const obj_list& in_obj_list) {
  if (!in_on_complete || in_path.empty()) return 0;
  auto on_lost = [in_path, on_fail = in_on_fail] {
    if (on_fail) on_fail(in_path);
  };
  // this can be captured bare, since begin calls deliver only after it found the loader live.
  auto deliver = [this, in_path, cb = std::move(in_on_complete), on_lost, in_obj_list](const engine::asset& in_asset) {
    if (in_asset.kind != engine::asset_kind::object_template) {
      log_error(in_path, "no object template");
      on_lost();
      return;
    }
    cb(in_path, object_template{in_asset.path}, in_obj_list);
  };
  return begin(in_path, std::move(deliver), on_lost);
}

int resource_loader::load_sound(const std::string& in_path, sound_complete_callback in_callback,
                                const obj_list& in_obj_list) {
  if (!in_callback || in_path.empty()) return 0;
  auto deliver = [this, in_path, cb = std::move(in_callback), in_obj_list](const engine::asset& in_asset) {
    if (in_asset.kind != engine::asset_kind::audio_clip || !in_asset.clip) {
      log_error(in_path, "no audio clip");
      return;
    }
    cb(in_path, in_asset.clip, in_obj_list);
  };
  // Sounds have no fail callback: if the loader is gone on arrival, the load ends silently.
  return begin(in_path, std::move(deliver), {});
}

int resource_loader::load_direct(const std::string& in_path, complete_callback in_callback,
                                 const obj_list& in_obj_list) {
  if (!in_callback) return log_error(in_path, "no callback");
  if (in_path.empty()) return log_error(in_path, "empty path");
  const engine::asset found = engine::load_asset(in_path);
  if (found.kind != engine::asset_kind::object_template) return log_error(in_path, "no object template");
  in_callback(in_path, object_template{found.path}, in_obj_list);
  return 1;
}

}  // namespace ns_loader
