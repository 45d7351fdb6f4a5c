#pragma once

#include <QFont>
#include <QString>

#include <memory>

#include "CVantrel.h"
#include "VantrelExport.h"

class QGraphicsOpacityEffect;

namespace UW {

class CJiuGongImage;

// The floating tip over a table cell whose text is cut off. A translucent
// tool window that never takes activation: keys and presses it receives go
// on to its parent, so the column below acts as if the tip were not there.
class VANTREL_EXPORT CBaseTableTipWidget : public CVantrel
{
    Q_OBJECT

public:
    explicit CBaseTableTipWidget(QWidget* parent = nullptr);
    ~CBaseTableTipWidget() override;

    void setText(QString text);
    QString text() const { return m_qsText; }
    // Keeps the width: it follows the text at the next setText.
    void setFont(QFont font);
    QFont font() const { return m_font; }

protected:
    void relayout();

    void paintEvent(QPaintEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    QGraphicsOpacityEffect* m_pOpacityEffect;
    std::unique_ptr<CJiuGongImage> m_pTipImage;
    QString m_qsText;
    QFont m_font;

private:
    void focusParent();
    void forwardKey(QKeyEvent* event);
    void forwardMouse(QMouseEvent* event);
};

} // namespace UW
