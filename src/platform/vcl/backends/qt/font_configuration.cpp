#include "font_configuration.h"

#include <fontconfig/fontconfig.h>

namespace vcl::qt {
namespace {

bool gLoaded = false;

bool HasCacheDirectory(FcConfig* config)
{
    FcStrList* directories = FcConfigGetCacheDirs(config);
    if (!directories)
        return false;
    bool any = FcStrListNext(directories) != nullptr;
    FcStrListDone(directories);
    return any;
}

}  // namespace

void LoadFontConfiguration()
{
    // When fontconfig loads a configuration on first use, it also parses every file of its
    // template directory (some forty under conf.avail), only to list their descriptions, which
    // no program here reads. That is most of a configuration's loading time and the largest
    // single cost of showing the first window. So the configuration is loaded here as fontconfig
    // loads it, without that step. A configuration that fontconfig would repair (no file it can
    // read, which it replaces by a fallback, or no cache directory, to which it adds its own) is
    // left to fontconfig: nothing is made current, and its first use loads it as usual.
    if (gLoaded)
        return;
    gLoaded = true;
    FcConfig* config = FcConfigCreate();
    if (!config)
        return;
    if (FcConfigParseAndLoad(config, nullptr, FcFalse) && HasCacheDirectory(config) && FcConfigBuildFonts(config))
        FcConfigSetCurrent(config);
    // The current configuration holds a reference of its own.
    FcConfigDestroy(config);
}

}  // namespace vcl::qt
