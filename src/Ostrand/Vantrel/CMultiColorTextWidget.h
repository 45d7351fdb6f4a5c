#pragma once

#include <QString>
#include <QVector>

#include "CVantrel.h"

namespace UW {

// One run of text made of segments in different theme colours, wrapped
// character by character into rows of one font; a line break in a segment
// starts a new row. Sends no events.
class VANTREL_EXPORT CMultiColorTextWidget : public CVantrel
{
    Q_OBJECT

public:
    explicit CMultiColorTextWidget(int id = -1, QString fontKey = QStringLiteral("fnt_default_normal"),
                                   int textFlag = 0, int lineSpace = 0, QWidget* parent = nullptr);
    ~CMultiColorTextWidget() override;

    void appendText(QString text, QString colorKey);
    void clearText();
    QString getText() const;
    int getID() const { return m_nId; }

    void setFontKey(QString fontKey);
    void setLineSpace(int lineSpace);
    void setTextFlag(int textFlag);

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void drawText(QPainter* painter, QRect rect);

private:
    struct Segment
    {
        QString m_qsText;
        QString m_qsColorKey;
    };
    using Paragraph = QVector<Segment>;

    QVector<Paragraph> paragraphs() const;
    // Rows never stand still, whatever the line space.
    int rowAdvance(int lineHeight) const { return qMax(1, lineHeight + m_nLineSpace); }

    int m_nId;
    QString m_qsFontKey;
    int m_nTextFlag;
    int m_nLineSpace;
    QVector<Segment> m_segments;
};

} // namespace UW
