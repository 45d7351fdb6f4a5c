#include "WidgetUtils.h"

#include <QWidget>

#include "CLumaretChangeHandler.h"

namespace UW {

void setAllChildrenFixFont(QWidget* root)
{
    if (!root)
        return;
    const QObjectList children = root->children();
    for (QObject* child : children) {
        if (auto* handler = dynamic_cast<CLumaretChangeHandler*>(child))
            handler->setFixFont();
        if (QWidget* widget = qobject_cast<QWidget*>(child))
            setAllChildrenFixFont(widget);
    }
}

std::string toStdString(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), qstrnlen(utf8.constData(), utf8.size()));
}

} // namespace UW
