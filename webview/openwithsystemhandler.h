#pragma once

#include <QString>

class TSystemOpener;

// The one road by which an address of another program (mail, telephone, a
// program's own scheme) leaves ZAB for the system. Only addresses that the
// scheme rules leave to another program go: web addresses take the road of
// OpenWithOSBrowser, and local or engine addresses (file:, data:, blob:,
// javascript: ...) never leave. Callers ask the user first.
// The hand-off under way (see TSystemOpener), or nullptr when refused.
TSystemOpener *OpenWithSystemHandler(const QString &url);
