#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <utility>

namespace VantrelTest {

// Runs a step on a thread of its own, again and again, until stopped or
// destroyed; counts the steps done. Feeder threads of the tests are made
// of it.
class CLoopThread
{
public:
    explicit CLoopThread(std::function<void()> step) : m_step(std::move(step)), m_thread([this] { run(); }) {}
    ~CLoopThread() { stop(); }
    CLoopThread(const CLoopThread&) = delete;
    CLoopThread& operator=(const CLoopThread&) = delete;

    void stop()
    {
        m_stop.store(true);
        if (m_thread.joinable())
            m_thread.join();
    }
    long rounds() const { return m_rounds.load(); }

private:
    void run()
    {
        while (!m_stop.load()) {
            m_step();
            m_rounds.fetch_add(1);
        }
    }

    std::function<void()> m_step;
    std::atomic<bool> m_stop{false};
    std::atomic<long> m_rounds{0};
    std::thread m_thread;  // last: starts once the rest is built
};

} // namespace VantrelTest
