#include "CBaseTableColumnProgressWidgetDelegate.h"

#include <QPainter>

#include <algorithm>
#include <climits>

#include "CLumaret.h"
#include "EventTypes.h"

namespace UW {

namespace {

constexpr int kBarHeight = 5;
constexpr int kStubWidth = 6;

} // namespace

CBaseTableColumnProgressWidgetDelegate::CBaseTableColumnProgressWidgetDelegate(int columnID, CEventDeliverer* parent)
    : CBaseTableColumnWidgetDelegate(columnID, parent)
{
}

CBaseTableColumnProgressWidgetDelegate::~CBaseTableColumnProgressWidgetDelegate() = default;

void CBaseTableColumnProgressWidgetDelegate::setItemData(const QString& key, const progressData& data)
{
    m_status.modifyAll([&](CDelegateKeyStateT<progressData>::Map& rows) {
        auto it = rows.find(key);
        if (it == rows.end()) {
            rows.insert(key, data);
        } else {
            it->m_nTotal = data.m_nTotal;
            it->m_nCurrent = data.m_nCurrent;
        }
    });
}

void CBaseTableColumnProgressWidgetDelegate::setItemVisible(const QString& key, bool visible, bool)
{
    if (m_status.update(key, [&](progressData& d) { return d.m_bVisible == visible ? false : (d.m_bVisible = visible, true); }))
        update();
}

void CBaseTableColumnProgressWidgetDelegate::setItemEnabled(const QString& key, bool enabled, bool)
{
    if (m_status.update(key, [&](progressData& d) { return d.m_bEnabled == enabled ? false : (d.m_bEnabled = enabled, true); }))
        update();
}

progressData CBaseTableColumnProgressWidgetDelegate::itemData(const QString& key) const
{
    return m_status.value(key);
}

bool CBaseTableColumnProgressWidgetDelegate::hasItem(const QString& key) const
{
    return m_status.contains(key);
}

void CBaseTableColumnProgressWidgetDelegate::clear()
{
    m_status.clear();
}

void CBaseTableColumnProgressWidgetDelegate::removeKey(const QString& key)
{
    m_status.remove(key);
}

void CBaseTableColumnProgressWidgetDelegate::update()
{
    deliverEvent(EVT_DELEGATE_UPDATE, m_nColumnID, 0, QString(), nullptr);
}

int CBaseTableColumnProgressWidgetDelegate::barWidth(int cellWidth, int current, int total)
{
    if (total == 0)
        return 0;
    const long long width = static_cast<long long>(cellWidth) * current / total;
    return static_cast<int>(std::clamp<long long>(width, INT_MIN, INT_MAX));
}

int CBaseTableColumnProgressWidgetDelegate::getAdjustedWidth() const
{
    return 120;
}

QString CBaseTableColumnProgressWidgetDelegate::getText(const QString&)
{
    return QString();
}

void CBaseTableColumnProgressWidgetDelegate::handlePaint(const QString& key, QRect cell, QPainter* painter, bool)
{
    if (!painter)
        return;
    const auto row = m_status.read(key, [](const progressData* d) { return d ? *d : progressData{0, 0, false, false}; });
    if (!row.m_bVisible)
        return;
    const int width = row.m_nCurrent < 1 || row.m_nTotal < 1 ? kStubWidth
                                                              : barWidth(cell.width(), row.m_nCurrent, row.m_nTotal);
    painter->fillRect(QRect(cell.x(), cell.y() + cell.height() - kBarHeight, width, kBarHeight),
                      *lumaret()->getColor(QStringLiteral("clr_task_progress_background")));
    painter->save();
    painter->setFont(*lumaret()->getFont(QStringLiteral("fnt_delegate_progress_text")));
    painter->setPen(*lumaret()->getColor(m_qsTextColorKey));
    painter->drawText(QRect(cell.x() + 5, cell.y() + 3, cell.width() - 10, 9), Qt::AlignRight | Qt::AlignVCenter,
                      QString::number(row.m_nCurrent) + QLatin1Char('/') + QString::number(row.m_nTotal));
    painter->restore();
}

} // namespace UW
