#pragma once
#include <functional>

// Asks `condition` every 20 ms until it holds or `timeoutMs` have passed; true when it held.
// It sleeps between the questions and runs no event loop, so it suits waiting for other
// processes (a display server, a window manager) rather than for this process's own widgets,
// which QTRY_* serve.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs);
