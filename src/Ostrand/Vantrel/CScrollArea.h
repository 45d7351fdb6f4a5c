#pragma once

#include <QPointer>
#include <QString>

#include "CVantrel.h"
#include "VantrelExport.h"

class QWheelEvent;

namespace UW {

class CStandScrollBar;

// Shows one content widget larger than itself: the content is moved to
// negative coordinates by two library bars that float over its right and
// bottom edges and appear only when needed. There is no viewport widget.
class VANTREL_EXPORT CScrollArea : public CVantrel
{
    Q_OBJECT

public:
    explicit CScrollArea(QWidget* parent = nullptr);
    ~CScrollArea() override;

    // Reparents the widget and follows its size; null is ignored. An earlier
    // content widget stays a child but is no longer followed.
    void setWidget(QWidget* widget);
    QWidget* widget() const { return m_pWidget; }
    CStandScrollBar* horizontalScrollBar() const { return m_pHScrollBar; }
    CStandScrollBar* verticalScrollBar() const { return m_pVScrollBar; }
    int getScrollBarWidth() const;
    void setBackgroundColorKey(QString key);
    // Lets a child pass its wheel turns on to the area.
    void handleWheel(QWheelEvent* event);

protected:
    void adjustLayout(QSize view, QSize content);
    void onHorizontalScrollValue(int value);
    void onVerticalScrollValue(int value);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool handleEvent(int type, int id, int value, QString text, void* data) override;

private:
    QPointer<QWidget> m_pWidget;  // the host may delete its content at any time
    QString m_qsBackgroundColorKey;
    CStandScrollBar* m_pHScrollBar;
    CStandScrollBar* m_pVScrollBar;
};

} // namespace UW
