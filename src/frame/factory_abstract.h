#pragma once
// Base of the factories that make battle objects (buffs, bullets, effects,
// particles, skill objects, sub-weapons) from object templates and hand each
// made object to their owner's callback.
//
// A factory calls `make_internal` with the template path and a context list
// that comes back unchanged in `onLoadComplete`; its override of
// `onLoadComplete` calls the base first, checks the context, instantiates the
// template, sets the object up and hands it on with `dispatch_complete`.
//
// With the loading check, one load per path runs at a time: the path is
// listed while its load is under way and unlisted when the load completes,
// fails or cannot be started, so a failed load never blocks that path for
// good. A factory built without a callback keeps no list, so it never refuses
// a request, and hands its objects to nobody. Loads that finish after the
// factory is gone reach nothing. Main thread only.

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/disposable_interface.h"
#include "frame/logic_enums.h"
#include "frame/multicast_event.h"
#include "frame/template_loader.h"

namespace ns_factory {

template <class T>
class factory_abstract : public disposable_interface {
public:
    static constexpr const char* TAG = "factory.factory_abstract";
    using complete_callback = std::function<void(T* in_item)>;

    // Stores the callback and starts an empty loading list; with a null
    // callback neither is kept.
    explicit factory_abstract(complete_callback in_complete_callback) {
        if (!in_complete_callback) return;
        complete_callback_ = std::move(in_complete_callback);
        loading_path_items_.emplace();
    }
    ~factory_abstract() override = default;
    factory_abstract(const factory_abstract&) = delete;
    factory_abstract& operator=(const factory_abstract&) = delete;

    // Drops the callback: objects made afterwards reach nobody.
    void dispose() override { complete_callback_ = nullptr; }

    // Hands the made object to the owner: 1; 0 for a null object or no callback.
    int dispatch_complete(T* in_item) {
        if (in_item == nullptr || !complete_callback_) return 0;
        complete_callback_(in_item);
        return 1;
    }
    // Lists the path: 1; 0 without a list, for an empty path or one listed.
    int add_loading_path(const std::string& in_path) {
        if (!loading_path_items_ || in_path.empty() || is_loading(in_path)) return 0;
        loading_path_items_->push_back(in_path);
        return 1;
    }
    // Whether the path's load is under way; false without a list or for an empty path.
    bool is_loading(const std::string& in_path) const {
        if (!loading_path_items_ || in_path.empty()) return false;
        return std::find(loading_path_items_->begin(), loading_path_items_->end(), in_path) !=
               loading_path_items_->end();
    }
    // Unlists the path: 1 when it was listed; 0 otherwise, without a list or for an empty path.
    int remove_loading_path(const std::string& in_path) {
        if (!loading_path_items_ || in_path.empty()) return 0;
        auto it = std::find(loading_path_items_->begin(), loading_path_items_->end(), in_path);
        if (it == loading_path_items_->end()) return 0;
        loading_path_items_->erase(it);
        return 1;
    }

protected:
    // Starts making one object from the template at in_path.
    // - With in_is_check_loading, refused (0) while that path's load is under way.
    // - in_is_direct: loads at once; 1 only when `onLoadComplete` made the
    //   object during this call, 0 when the template is missing or nothing was made.
    // - Otherwise loads asynchronously: 1 when the load was started, 0 when
    //   it was refused (empty path) or no loader is installed.
    int make_internal(const std::string& in_path, const logic::enums::obj_list& in_obj_list, bool in_is_direct,
                      bool in_is_check_loading) {
        if (in_is_check_loading && is_loading(in_path)) return 0;
        template_loader* loader = template_loader::current();
        if (loader == nullptr) return 0;
        return in_is_direct ? make_direct(*loader, in_path, in_obj_list)
                            : make_async(*loader, in_path, in_obj_list, in_is_check_loading);
    }

    // Called with the loaded template. The base unlists in_path and answers 1.
    // Overrides call the base first and answer 1 only when they made the object.
    virtual int onLoadComplete(const std::string& in_path, const object_template& in_item,
                               const logic::enums::obj_list& in_obj_list) {
        (void)in_item;
        (void)in_obj_list;
        remove_loading_path(in_path);
        return 1;
    }

private:
    int make_direct(template_loader& in_loader, const std::string& in_path,
                    const logic::enums::obj_list& in_obj_list) {
        auto made = std::make_shared<int>(0);
        auto on_complete = [this, alive = life_.state(), made](const std::string& p, const object_template& t,
                                                               const logic::enums::obj_list& l) {
            if (*alive) *made = onLoadComplete(p, t, l);
        };
        const int found = in_loader.load_direct(in_path, on_complete, in_obj_list);
        return found == 1 && *made == 1 ? 1 : 0;
    }

    int make_async(template_loader& in_loader, const std::string& in_path, const logic::enums::obj_list& in_obj_list,
                   bool in_is_check_loading) {
        const bool listed = in_is_check_loading && add_loading_path(in_path) == 1;
        auto alive = life_.state();
        auto on_complete = [this, alive](const std::string& p, const object_template& t,
                                         const logic::enums::obj_list& l) {
            if (*alive) onLoadComplete(p, t, l);
        };
        // A failed load unlists only what this request listed.
        auto on_fail = [this, alive, listed](const std::string& p) {
            if (*alive && listed) remove_loading_path(p);
        };
        const int started = in_loader.load(in_path, on_complete, on_fail, in_obj_list);
        if (started == 1) return 1;
        if (listed) remove_loading_path(in_path);
        return 0;
    }

    complete_callback complete_callback_;
    std::optional<std::vector<std::string>> loading_path_items_;
    life_token life_;  // lets loads that outlive the factory reach nothing
};

}  // namespace ns_factory
