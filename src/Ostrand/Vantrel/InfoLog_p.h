#pragma once

#include <string>

#include <log4cxx/logger.h>

#include "VantrelExport.h"

namespace UW {

// The prefix of an information line: "[" the object's address as a signed
// 64-bit decimal "] [" the class-and-method name "] " (assembled with the
// BSON string builder, kept behind this one function).
VANTREL_EXPORT std::string infoLinePrefix(const void* object, const char* method);

} // namespace UW

// Writes "[address] [method] message" to "KDStdFile" at INFO, only when that
// logger is enabled for INFO, with the source location of the call.
#define VANTREL_INFO_LINE(object, method, message)                                                   \
    do {                                                                                             \
        static const log4cxx::LoggerPtr vantrelInfoLogger_ = log4cxx::Logger::getLogger("KDStdFile"); \
        if (vantrelInfoLogger_->isInfoEnabled()) {                                                   \
            LOG4CXX_INFO(vantrelInfoLogger_, ::UW::infoLinePrefix((object), (method)) + (message));  \
        }                                                                                            \
    } while (0)
