#pragma once

// Qt only: fontconfig is how Linux finds fonts; Windows' font mapper needs no configuration.
//
// The process's font configuration, which the toolkit's font database reads (and the drawing
// layer after it).

namespace vcl::qt {

// Loads the font configuration (FONTCONFIG_FILE's, or the system's) and makes it the process's
// current one, once per process, before the toolkit first looks at fonts. Leaves the loading to
// fontconfig itself when the configuration needs fontconfig's repairs.
void LoadFontConfiguration();

}  // namespace vcl::qt
