#pragma once

#include <QString>

// The one road by which an address of another program (mail, telephone, a
// program's own scheme) leaves ZAB for the system. Only addresses that the
// scheme rules leave to another program go: web addresses take the road of
// OpenWithOSBrowser, and local or engine addresses (file:, data:, blob:,
// javascript: ...) never leave. Callers ask the user first.
bool OpenWithSystemHandler(const QString &url);
