#pragma once
// What the object factories load their templates through. The resource
// loader implements it and installs itself with `set_current` when it wakes;
// a test installs a loader it steps by hand.
//
// Unlike a plain "call back on success" loader, a load that fails answers
// through its fail callback, so a factory can drop the path it was waiting
// for instead of refusing that template for the rest of its life.

#include <functional>
#include <string>

#include "frame/logic_enums.h"

namespace ns_factory {

// A loaded object template: the path it is registered under, ready for
// engine::instantiate.
struct object_template {
    std::string path;
};

class template_loader {
public:
    using complete_callback = std::function<void(const std::string& in_path, const object_template& in_template,
                                                 const logic::enums::obj_list& in_obj_list)>;
    using fail_callback = std::function<void(const std::string& in_path)>;

    virtual ~template_loader() = default;

    // Begins an asynchronous load and returns 1; later (or already within this
    // call) calls exactly one of the two callbacks, once, with in_obj_list
    // unchanged. 0, calling neither, for an empty path or a missing complete
    // callback. A missing fail callback is allowed.
    virtual int load(const std::string& in_path, complete_callback in_on_complete, fail_callback in_on_fail,
                     const logic::enums::obj_list& in_obj_list) = 0;
    // Loads at once: when the template exists, calls in_on_complete during the
    // call and returns 1; otherwise (or for an empty path or a missing
    // callback) calls nothing and returns 0.
    virtual int load_direct(const std::string& in_path, complete_callback in_on_complete,
                            const logic::enums::obj_list& in_obj_list) = 0;

    // The loader every factory uses; null when none is installed, and then
    // factories make nothing.
    static template_loader* current();
    // Installs in_loader (null: none). The caller keeps it alive while installed.
    static void set_current(template_loader* in_loader);
};

}  // namespace ns_factory
