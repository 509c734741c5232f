#include "engine_state.h"

#include <algorithm>
#include <memory>

namespace gdiplus_engine {

namespace {

// Plain values with constant initialisation, so that a start from another translation unit's
// static initialiser finds them ready whatever the order of initialisation.
EngineState* gEngine = nullptr;
ULONG_PTR gNextToken = 1;
std::uint64_t gSessions = 0;

}  // namespace

EngineState* RunningEngine() { return gEngine; }

Status StartEngine(ULONG_PTR* token)
{
    if (!gEngine) {
        auto engine = std::make_unique<EngineState>();
        engine->session = ++gSessions;
        gEngine = engine.release();
    }
    gEngine->tokens.push_back(gNextToken);
    *token = gNextToken++;
    return Ok;
}

void StopEngine(ULONG_PTR token)
{
    if (!gEngine)
        return;
    auto found = std::find(gEngine->tokens.begin(), gEngine->tokens.end(), token);
    if (found == gEngine->tokens.end())
        return;
    gEngine->tokens.erase(found);
    if (gEngine->tokens.empty()) {
        delete gEngine;
        gEngine = nullptr;
    }
}

}  // namespace gdiplus_engine
