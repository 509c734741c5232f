#pragma once

// Finds installed families through fontconfig: the only file that includes fontconfig.

#include "font_family_entry.h"

#include <string>

struct _FcConfig;

namespace gdiplus_engine {

class FamilyLookup {
public:
    FamilyLookup() = default;
    ~FamilyLookup();
    FamilyLookup(const FamilyLookup&) = delete;
    FamilyLookup& operator=(const FamilyLookup&) = delete;

    // Fills family with the installed outline faces one of whose family names equals name,
    // letter case aside; blanks count, so "ArialBlack" is not "Arial Black". Lists only: no
    // pattern substitution, no fallback to a similar family. NotInstalled when no face has
    // that name, Failed when fontconfig cannot load a configuration.
    FontResult Find(const std::string& name, FontFamilyEntry& family);

    // Whether two family names are the same name, letter case aside.
    static bool SameName(const std::string& left, const std::string& right);

private:
    // The process's current configuration (loaded, when nobody has yet, from the environment's
    // FONTCONFIG_FILE or the system's files), held from first use; null when it could not be
    // loaded, which is not tried again.
    _FcConfig* Configuration();

    _FcConfig* configuration_ = nullptr;
    bool configurationTried_ = false;
};

}  // namespace gdiplus_engine
