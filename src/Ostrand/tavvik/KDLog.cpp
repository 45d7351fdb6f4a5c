#include "KDLog.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include <log4cxx/logger.h>

namespace tavvik {

namespace {

void logFormatted(const char* loggerName, const char* format, va_list args)
{
    log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger(loggerName);
    if (!logger->isDebugEnabled())
        return;
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length < 0)
        return;
    std::string line(static_cast<size_t>(length), '\0');
    std::vsnprintf(&line[0], line.size() + 1, format, args);
    logger->debug(line);
}

} // namespace

void kdDebugNew(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    logFormatted("KDConsole", format, args);
    va_end(args);
}

void kdDbgLogNew(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    logFormatted("KDDbgFile", format, args);
    va_end(args);
}

} // namespace tavvik
