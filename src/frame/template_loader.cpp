/*
 * Holds the installed loader as a bare pointer, so replacing it destroys nothing.
 */
#include "frame/template_loader.h"

namespace ns_factory {

namespace {
template_loader* g_current = nullptr;
}

template_loader* template_loader::current() { return g_current; }

void template_loader::set_current(template_loader* in_loader) { g_current = in_loader; }

}  // namespace ns_factory
