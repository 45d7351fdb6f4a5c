/*
 * Converts UTF-8 by explicit length, so embedded zero bytes survive, and recognises both Enter
 * keys.
 */
#include "TextUtils.h"

#include <QKeyEvent>

namespace Quennet {

QString sToQs(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

bool isKeyReturn(const QKeyEvent* event)
{
    return event && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
}

} // namespace Quennet
