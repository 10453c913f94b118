#pragma once

// Waits on the wall clock for the given time while the event loop keeps
// running, so clicks and engine callbacks are handled during the pause.
void WaitWithMessages(int milliseconds);
