#include "ClockMSec.h"

#include <chrono>
#include <mutex>

namespace tavvik {

namespace {

constexpr double kEpochOffsetMSec = 86400000.0; // one day

std::mutex g_sourceMutex;
std::function<double()> g_source;

double steadyMSec()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count() + kEpochOffsetMSec;
}

} // namespace

double clockMSec()
{
    std::lock_guard<std::mutex> lock(g_sourceMutex);
    return g_source ? g_source() : steadyMSec();
}

void setClockMSecSource(std::function<double()> source)
{
    std::lock_guard<std::mutex> lock(g_sourceMutex);
    g_source = std::move(source);
}

} // namespace tavvik
