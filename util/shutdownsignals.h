#pragma once

#include <functional>

// Calls onSignal through the event loop when the process gets SIGTERM, SIGINT
// or SIGHUP, so the program can end the orderly way.
void InstallShutdownSignals(std::function<void()> onSignal);
