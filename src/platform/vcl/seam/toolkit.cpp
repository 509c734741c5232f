#include "toolkit.h"

namespace vcl {
namespace {

Toolkit* TheActiveToolkit = nullptr;

// Constant-initialised, so a backend registering itself from another file's static initialiser
// finds it ready whatever the order of initialisation.
ToolkitBackend TheBackend;
bool BackendRegistered = false;

}  // namespace

bool RegisterToolkitBackend(const ToolkitBackend& backend)
{
    TheBackend = backend;
    BackendRegistered = backend.start != nullptr;
    return true;
}

const ToolkitBackend* RegisteredToolkitBackend() { return BackendRegistered ? &TheBackend : nullptr; }

ToolkitStart StartToolkit()
{
    if (!BackendRegistered)
        return {nullptr,
            "this program was built without a widget backend, so it cannot show a window "
            "(the build chooses one with SHEARVIEW_WIDGET_BACKEND, see cmake/Backends.cmake)"};
    return TheBackend.start();
}

Toolkit* ActiveToolkit() { return TheActiveToolkit; }

void SetActiveToolkit(Toolkit* toolkit) { TheActiveToolkit = toolkit; }

}  // namespace vcl
