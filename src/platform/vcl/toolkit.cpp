/*
 * Keeps the process-wide toolkit pointer, null until set and not owned here.
 */
#include "toolkit.h"

namespace vcl {
namespace {

Toolkit* TheActiveToolkit = nullptr;

}  // namespace

Toolkit* ActiveToolkit() { return TheActiveToolkit; }

void SetActiveToolkit(Toolkit* toolkit) { TheActiveToolkit = toolkit; }

}  // namespace vcl
