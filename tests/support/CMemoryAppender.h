#pragma once

#include <mutex>
#include <string>
#include <vector>

#include <log4cxx/appenderskeleton.h>
#include <log4cxx/logger.h>

namespace VantrelTest {

// The log4cxx object macros name helpers:: unqualified.
using namespace log4cxx;
using namespace log4cxx::helpers;

// Keeps the messages logged to it, for tests of log lines.
class CMemoryAppender : public log4cxx::AppenderSkeleton
{
public:
    DECLARE_LOG4CXX_OBJECT(CMemoryAppender)
    BEGIN_LOG4CXX_CAST_MAP()
        LOG4CXX_CAST_ENTRY(CMemoryAppender)
        LOG4CXX_CAST_ENTRY_CHAIN(log4cxx::AppenderSkeleton)
    END_LOG4CXX_CAST_MAP()

    std::vector<std::string> lines() const;
    void clear();

    void close() override {}
    bool requiresLayout() const override { return false; }

protected:
    void append(const log4cxx::spi::LoggingEventPtr& event, log4cxx::helpers::Pool& pool) override;

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

// Attaches a memory appender to the named logger at debug level for the
// lifetime of the object.
class CLogCapture
{
public:
    explicit CLogCapture(const std::string& loggerName);
    ~CLogCapture();
    std::vector<std::string> lines() const { return m_appender->lines(); }
    void clear() { m_appender->clear(); }

private:
    log4cxx::LoggerPtr m_logger;
    std::shared_ptr<CMemoryAppender> m_appender;
};

} // namespace VantrelTest
