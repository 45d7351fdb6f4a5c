#pragma once

#include <QFlags>
#include <QString>

#include <memory>

#include "CVantrel.h"
#include "EAlign.h"
#include "VantrelExport.h"

class QTimer;

namespace UW {

class CJiuGongImage;
class CSimpleTextWidget;

// A small frameless tip window beside a widget, with a themed nine-grid
// background and a wrapped text; it closes and deletes itself after its
// count-down. It never takes focus or activation from the widget that raised
// it. Normally made by the static functions, which return the tip shown (or
// null when the anchor is null or hidden); the tip is a child of its anchor.
class VANTREL_EXPORT CMessageTip : public CVantrel
{
    Q_OBJECT

public:
    // seconds -1 (or below 1): the tip stays until closed or its anchor dies.
    explicit CMessageTip(QWidget* parent = nullptr, int seconds = -1, int maxWidth = 300);
    ~CMessageTip() override;

    // Top-left corner at the global position (x, y).
    static CMessageTip* showTip(QWidget* anchor, int x, int y, QString text, int seconds, int maxWidth);
    // Top-left corner at the point of the anchor that align names.
    static CMessageTip* showTip(QWidget* anchor, QFlags<EAlign> align, QString text, int seconds, int maxWidth);
    // As the aligned showTip, in black on the login background.
    static CMessageTip* showLoginTip(QWidget* anchor, QFlags<EAlign> align, QString text, int seconds, int maxWidth);

    int secondsLeft() const { return m_nSeconds; }
    QWidget* anchor() const { return m_pAnchor; }
    CSimpleTextWidget* content() const { return m_pContent; }
    bool isCountingDown() const;

    static QPoint getPoint(const QWidget* anchor, QFlags<EAlign> align);

protected slots:
    void slotTimeout();

protected:
    void setContent(QString text);
    void resetSize();
    void setWidget(QWidget* anchor);
    void startTimer();
    void paintEvent(QPaintEvent* event) override;

private:
    static CMessageTip* create(QWidget* anchor, int seconds, int maxWidth, bool login, const QString& text);
    void present(const QPoint& topLeft);

    CSimpleTextWidget* m_pContent;
    QTimer* m_pTimer;
    std::unique_ptr<CJiuGongImage> m_pBackground;
    QWidget* m_pAnchor;
    int m_nSeconds;
    int m_nMaxWidth;
};

} // namespace UW
