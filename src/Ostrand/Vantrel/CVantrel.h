#pragma once

#include <QString>

#include "CEventWidgetT.h"
#include "CLumaretChangeHandler.h"
#include "EMouseEventRule.h"
#include "VantrelExport.h"

namespace UW {

class CMaskingWidget;
class IHelpWidget;

// The base widget: a QWidget in the event chain and a theme handler, with a
// rule for its own mouse input and an active flag handed down to the base
// widgets below it.
class VANTREL_EXPORT CVantrel : public CEventWidgetT<QWidget>, public CLumaretChangeHandler
{
    Q_OBJECT

public:
    explicit CVantrel(QString objectName = QStringLiteral("vomb_telmora_vantrel"), bool opaquePaint = false,
                      QWidget* parent = nullptr);
    ~CVantrel() override;

    void setMouseEventRule(EMouseEventRule rule) { m_eMouseEventRule = rule; }
    EMouseEventRule mouseEventRule() const { return m_eMouseEventRule; }
    void setOriginalCursor(Qt::CursorShape shape) { m_originalCursor = shape; }

    bool isActive() const { return m_bActive; }
    // Sets the flag on this widget and every base widget below it (children
    // first); returns whether this widget's flag changed.
    virtual bool setActive(bool active, bool force);
    virtual void onActive();
    virtual QRect getMaskRect();
    virtual void paintBackgroud(const QColor& color);

    // Help mode. The first call makes the overlay from its arguments; later
    // calls keep it. Every call sizes it to the widget and hides it.
    void setMasking(bool imageFlag, QString image, int left, int top, int right, int bottom, int id,
                    QString showColor);
    void showMasking();
    void hideMasking();
    bool isMaskingShow();
    CMaskingWidget* maskingWidget() const { return m_pMaskingWidget; }

signals:
    void sig_activeChanged(bool active);

protected:
    bool procMouseEvent() const { return m_bProcMouseEvent; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool handleEvent(int type, int id, int value, QString text, void* data) override;
    void themeChanged() override;

    EMouseEventRule m_eMouseEventRule;
    Qt::CursorShape m_originalCursor;
    CMaskingWidget* m_pMaskingWidget;
    bool m_bActive;
    bool m_bProcMouseEvent;

private:
    void handleMouse(QMouseEvent* event, int eventType);
    void fitMasking();
    // The first help-carrying widget at or above the child under the overlay
    // at point, below this widget; null when there is no such child.
    QWidget* childUnderMasking(const QPoint& point, IHelpWidget** help);
};

} // namespace UW
