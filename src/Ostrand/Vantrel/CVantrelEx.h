#pragma once

#include "CVantrel.h"

namespace UW {

// A base widget that paints a themed frame with a title set into its top edge.
class VANTREL_EXPORT CVantrelEx : public CVantrel
{
    Q_OBJECT

public:
    CVantrelEx(QString title, bool opaquePaint, QWidget* parent);

    QString title() const { return m_title; }

protected:
    void paintEvent(QPaintEvent* event) override;

    QString m_title;
};

} // namespace UW
