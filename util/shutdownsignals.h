#pragma once

#include <functional>

// Calls onSignal through the event loop when the process gets SIGTERM, SIGINT
// or SIGHUP, so the program can end the orderly way. False, said on stderr,
// when the signals could not be taken over (they then end the program as
// they would without it).
bool InstallShutdownSignals(std::function<void()> onSignal);
