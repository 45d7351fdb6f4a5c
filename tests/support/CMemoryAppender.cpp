/*
 * Stores log messages as plain strings under a mutex, so one thread can log while another reads a
 * copy; the capture object hooks such a store to a logger when built and unhooks it when
 * destroyed.
 */
#include "CMemoryAppender.h"

#include <log4cxx/level.h>
#include <log4cxx/spi/loggingevent.h>

using namespace VantrelTest;
IMPLEMENT_LOG4CXX_OBJECT(CMemoryAppender)

namespace VantrelTest {

std::vector<std::string> CMemoryAppender::lines() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines;
}

void CMemoryAppender::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.clear();
}

void CMemoryAppender::append(const log4cxx::spi::LoggingEventPtr& event, log4cxx::helpers::Pool&)
{
    std::string message;
    // Converted before the lock is taken, which keeps the locked section to the push.
    log4cxx::helpers::Transcoder::encode(event->getMessage(), message);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.push_back(message);
}

CLogCapture::CLogCapture(const std::string& loggerName)
    : m_logger(log4cxx::Logger::getLogger(loggerName))
    , m_appender(std::make_shared<CMemoryAppender>())
{
    m_logger->setLevel(log4cxx::Level::getDebug());
    m_logger->addAppender(m_appender);
}

CLogCapture::~CLogCapture()
{
    m_logger->removeAppender(m_appender);
    // A null level makes the logger inherit its parent's level again.
    m_logger->setLevel(log4cxx::LevelPtr());
}

} // namespace VantrelTest
