#include "CSplitterHandle.h"

#include <QPainter>

#include "CLumaret.h"

namespace UW {

CSplitterHandle::CSplitterHandle(const char* colorKey, Qt::Orientation orientation, QSplitter* parent)
    : QSplitterHandle(orientation, parent)
    , m_szColor(colorKey)
{
}

void CSplitterHandle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), *lumaret()->getColor(QString::fromLatin1(m_szColor ? m_szColor : "")));
}

} // namespace UW
