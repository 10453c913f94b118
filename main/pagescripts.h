#pragma once
#include <QString>
int PageScriptCount();
QString PageScriptText(int order);
