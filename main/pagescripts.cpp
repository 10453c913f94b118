#include "main/pagescripts.h"
int PageScriptCount() { return 4; }
QString PageScriptText(int order) { return QStringLiteral("/*%1*/").arg(order); }
