/*
 * Answers from a replaceable function kept in one function-local static, and falls back to the LED
 * files in sysfs while that function is empty.
 */
#include "KeyboardState.h"

#include <QDir>
#include <QFile>

namespace Kestrel {

namespace {

std::function<bool()>& source()
{
    static std::function<bool()> s_source;
    return s_source;
}

bool ledCapsLockOn()
{
#if defined(Q_OS_LINUX)
    const QDir leds(QStringLiteral("/sys/class/leds"));
    const QStringList names = leds.entryList({QStringLiteral("*::capslock")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        QFile brightness(leds.filePath(name + QStringLiteral("/brightness")));
        if (!brightness.open(QIODevice::ReadOnly))
            continue;
        // The file holds a number as text, so "1\n" trims to 1 and counts as lit; text that is no
        // number converts to 0.
        if (brightness.readAll().trimmed().toInt() > 0)
            return true;
    }
#endif
    return false;
}

} // namespace

bool isCapsLockOn()
{
    const std::function<bool()>& custom = source();
    return custom ? custom() : ledCapsLockOn();
}

void setCapsLockSource(std::function<bool()> custom)
{
    source() = std::move(custom);
}

} // namespace Kestrel
