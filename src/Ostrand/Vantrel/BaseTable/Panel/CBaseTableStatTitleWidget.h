#pragma once

#include <QString>

#include "CSimpleText.h"
#include "CVantrel.h"
#include "VantrelExport.h"

namespace UW {

// The title cell at the left of a totals row ("合计").
class VANTREL_EXPORT CBaseTableStatTitleWidget : public CVantrel
{
    Q_OBJECT

public:
    explicit CBaseTableStatTitleWidget(QWidget* parent = nullptr);
    ~CBaseTableStatTitleWidget() override;

    // The key is kept as a pointer: the caller keeps the text alive.
    void setStatBackgroundColorKey(const char* key);
    void setStatText(const QString& text);
    QString statText() const { return m_statText.getText(); }
    void setStatTextInfo(QString colorKey, QString fontKey);
    QString textColorKey() const { return m_qsTextColorKey; }

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

    const char* m_szBackgroundColorKey;
    CSimpleText m_statText;
    QString m_qsTextColorKey;
};

} // namespace UW
