"""Runs the Orca screen reader as /usr/bin/orca does, for a test that reads what it speaks.

Orca writes every utterance to its debug file ("SPEECH OUTPUT: '...'"), but through a file
object with the default buffering, so a test reading the file while Orca runs sees nothing
for a long time. This launcher opens the debug file line-buffered and hands it to Orca's own
debug module, then starts Orca's own main loop with the settings in a folder of the test's.
It leaves out /usr/bin/orca's check for other Orcas of the same user: the test's Orca lives on
a private session bus and accessibility bus, and another user's session is none of its concern.

The record is Orca's whole debug output ("all"), or only what users' Orca does too ("speech"):
its log of utterances for regression tests, and how long each event took it. Orca's debug
output costs it a third of its time and asks the program for every event's details, so
"speech" is how fast Orca is for a user.

    /usr/bin/python3 orca_launcher.py <debug file> <settings folder> [all|speech]
"""

import logging
import sys


def main():
    debug_path, settings_folder = sys.argv[1], sys.argv[2]
    record = sys.argv[3] if len(sys.argv) > 3 else "all"

    from orca import debug

    debug.debugFile = open(debug_path, "w", buffering=1, encoding="utf-8")
    if record == "all":
        debug.debugLevel = debug.LEVEL_ALL
        debug.eventDebugLevel = debug.LEVEL_OFF
    else:
        # Only the lines Orca writes at any level (how long each event took) reach the file.
        debug.debugLevel = debug.LEVEL_OFF
        debug.eventDebugLevel = debug.LEVEL_OFF
        from orca import speech  # noqa: F401 (makes the log of utterances, "speech")

        utterances = logging.StreamHandler(debug.debugFile)
        utterances.setFormatter(logging.Formatter("%(message)s"))
        logging.getLogger("speech").addHandler(utterances)

    from orca import orca

    manager = orca.getSettingsManager()
    manager.activate(settings_folder, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
