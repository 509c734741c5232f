#pragma once

// A one-shot timer of the toolkit's event loop, for what waits until things have been quiet
// for a while (a description that follows the keys once they settle).

namespace vcl {

class TimerPeer {
public:
    virtual ~TimerPeer() = default;

    // The timer's callback runs once, on the event loop, milliseconds after the last Start:
    // a Start while it waits starts the wait again.
    virtual void Start(int milliseconds) = 0;
    // The callback does not run for the Starts so far.
    virtual void Stop() = 0;
};

}  // namespace vcl
