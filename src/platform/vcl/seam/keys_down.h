#pragma once

// The keys the user holds down on a window, by the window system's own codes: a key is down
// from its press until its release, auto-repeat included (a repeated press of a key already
// down, or a release the toolkit marks as auto-repeat, changes nothing). Each backend keeps one
// for every window that takes keys and tells its control when the first key goes down and the
// last comes up (PeerEvents::PeerKeysHeld).

#include <algorithm>
#include <utility>
#include <vector>

namespace vcl {

class KeysDown {
public:
    // True when key is now the only key down.
    bool Press(int key)
    {
        if (std::find(FKeys.begin(), FKeys.end(), key) != FKeys.end())
            return false;
        FKeys.push_back(key);
        return FKeys.size() == 1;
    }
    // True when key was the last key down.
    bool Release(int key) { return std::erase(FKeys, key) > 0 && FKeys.empty(); }
    // Every key comes up at once: the window lost the keyboard, so their releases go to
    // another. True when one was down.
    bool ReleaseAll() { return !std::exchange(FKeys, {}).empty(); }

private:
    std::vector<int> FKeys;
};

}  // namespace vcl
