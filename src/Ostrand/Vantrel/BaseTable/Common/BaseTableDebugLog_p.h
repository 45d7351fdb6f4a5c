#pragma once

#include <QString>

namespace UW {

// Debug lines of the table framework behind the log centre's numbered
// switches: file lines go to "KDDbgFile" as "[dbg_id=<switch>] <text>",
// console lines to "KDConsole" as the bare text. Callers test the switch
// first when building the text costs anything.
namespace BaseTableDebugLog {

bool fileOn(int switchNo);
bool consoleOn(int switchNo);
void fileLine(int switchNo, const QString& text);
void consoleLine(int switchNo, const QString& text);

} // namespace BaseTableDebugLog

} // namespace UW
