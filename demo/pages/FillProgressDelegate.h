#pragma once

#include "CBaseTableColumnProgressWidgetDelegate.h"

// How much of an order is filled, as order screens show it: a bar on a
// track across the cell with the percentage on it.
class CFillProgressDelegate : public UW::CBaseTableColumnProgressWidgetDelegate
{
public:
    using UW::CBaseTableColumnProgressWidgetDelegate::CBaseTableColumnProgressWidgetDelegate;

    QString getText(const QString& key) override;
    void handlePaint(const QString& key, QRect cell, QPainter* painter, bool selected) override;
};
