#include "CLogCenter.h"

#include <array>
#include <atomic>

namespace tavvik {

namespace {

struct Switches
{
    std::array<std::atomic<bool>, CLogCenter::SWITCH_COUNT> file{};
    std::array<std::atomic<bool>, CLogCenter::SWITCH_COUNT> console{};
};

// Constant-initialised: usable from static initialisers and any thread.
Switches g_switches;

bool inRange(int switchNo)
{
    return switchNo >= 0 && switchNo < CLogCenter::SWITCH_COUNT;
}

} // namespace

bool CLogCenter::fileLogEnabled(int switchNo)
{
    return inRange(switchNo) && g_switches.file[switchNo].load(std::memory_order_relaxed);
}

bool CLogCenter::conLogEnabled(int switchNo)
{
    return inRange(switchNo) && g_switches.console[switchNo].load(std::memory_order_relaxed);
}

void CLogCenter::setFileLogEnabled(int switchNo, bool on)
{
    if (inRange(switchNo))
        g_switches.file[switchNo].store(on, std::memory_order_relaxed);
}

void CLogCenter::setConLogEnabled(int switchNo, bool on)
{
    if (inRange(switchNo))
        g_switches.console[switchNo].store(on, std::memory_order_relaxed);
}

void CLogCenter::resetAll()
{
    for (auto& s : g_switches.file)
        s.store(false, std::memory_order_relaxed);
    for (auto& s : g_switches.console)
        s.store(false, std::memory_order_relaxed);
}

} // namespace tavvik
