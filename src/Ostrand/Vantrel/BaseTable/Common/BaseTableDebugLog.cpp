/*
 * Writes debug lines to two log4cxx loggers, each line passing a numbered switch of the log centre
 * and the logger's own debug level. Both line functions test this themselves, so a caller's
 * earlier test only saves building the text.
 */
#include "BaseTableDebugLog_p.h"

#include <boost/format.hpp>
#include <log4cxx/logger.h>

#include "CLogCenter.h"

namespace UW {

namespace BaseTableDebugLog {

namespace {

const log4cxx::LoggerPtr& fileLogger()
{
    // Looked up once, on first use; later calls return the same logger.
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("KDDbgFile");
    return logger;
}

const log4cxx::LoggerPtr& consoleLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("KDConsole");
    return logger;
}

} // namespace

bool fileOn(int switchNo)
{
    return tavvik::CLogCenter::fileLogEnabled(switchNo) && fileLogger()->isDebugEnabled();
}

bool consoleOn(int switchNo)
{
    return tavvik::CLogCenter::conLogEnabled(switchNo) && consoleLogger()->isDebugEnabled();
}

void fileLine(int switchNo, const QString& text)
{
    if (!fileOn(switchNo))
        return;
    LOG4CXX_DEBUG(fileLogger(), (boost::format("[dbg_id=%1%] %2%") % switchNo % text.toStdString()).str());
}

void consoleLine(int switchNo, const QString& text)
{
    if (!consoleOn(switchNo))
        return;
    LOG4CXX_DEBUG(consoleLogger(), text.toStdString());
}

} // namespace BaseTableDebugLog

} // namespace UW
