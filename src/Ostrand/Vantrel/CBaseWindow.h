#pragma once

#include <QMainWindow>
#include <QRect>
#include <QString>
#include <QVector>

#include "CEventWidgetT.h"
#include "CLumaretChangeHandler.h"
#include "VantrelExport.h"

// Built once, in the library (CEventWidgetT.cpp).
extern template class VANTREL_EXPORT UW::CEventWidgetT<QMainWindow>;

namespace UW {

// The base of the host's main windows: a QMainWindow in the event chain and a
// theme handler that knows its name, remembers (and logs) whether it is
// shown, places itself on one of several screens, and answers the window
// questions that widgets inside it ask through the chain (events 130, 131,
// 151, 157). Mouse events 13 to 15 of the base widgets inside end here.
class VANTREL_EXPORT CBaseWindow : public CEventWidgetT<QMainWindow>, public CLumaretChangeHandler
{
    Q_OBJECT

public:
    CBaseWindow(QString title, QString name, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CBaseWindow() override;

    bool shown() const { return m_bShown; }
    QString name() const { return m_qsName; }
    // The number of the screen the window is on.
    int currentScreen() const;

    virtual void showInScreen(int screen);
    virtual void showInRect(QRect rect);
    virtual bool maximized() const;

    // The choice behind confirmRectInScreen, on given available geometries:
    // screens[0] is the default screen (-1), then screens 0 .. n-1. A rect
    // that one of them contains comes back unchanged; otherwise it is shrunk
    // to and centred in the screen with the largest intersection (the
    // default screen on ties). Without screens the rect comes back unchanged.
    static QRect fitRectToScreens(const QRect& rect, const QVector<QRect>& screens);

protected:
    QRect confirmRectInScreen(const QRect& rect) const;

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool handleEvent(int type, int id, int value, QString text, void* data) override;
    void themeChanged() override;
    void scaleChanged() override;

    bool m_bShown;
    QString m_qsName;
};

} // namespace UW
