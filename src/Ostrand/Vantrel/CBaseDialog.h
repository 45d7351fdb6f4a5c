#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include "CEventWidgetT.h"
#include "CLumaretChangeHandler.h"
#include "VantrelExport.h"

// Built once, in the library (CEventWidgetT.cpp).
extern template class VANTREL_EXPORT UW::CEventWidgetT<QDialog>;

namespace UW {

// Ids of the standard dialog buttons (the id a push button sends with
// EVT_PUSH_BUTTON_CLICKED).
enum EDialogButton : int
{
    DLG_BTN_CLOSE  = 101,  // done(101)
    DLG_BTN_OK     = 102,  // when checkOK(): onOK(), done(102)
    DLG_BTN_CANCEL = 103,  // done(103)
    DLG_BTN_APPLY  = 104,  // when checkOK(): onOK(); the dialog stays open
};

// The themed dialog base: in the event chain and the dialog registry,
// activates itself and focuses its default widget when shown, and turns the
// standard button ids into closing, confirming and applying.
class VANTREL_EXPORT CBaseDialog : public CEventWidgetT<QDialog>, public CLumaretChangeHandler
{
    Q_OBJECT

public:
    // Flags without a window type keep the dialog a dialog (Qt::Dialog).
    CBaseDialog(QString title, QString iconKey, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CBaseDialog() override;

    void setDefaultWidget(QWidget* widget) { m_pDefaultWidget = widget; }
    QWidget* defaultWidget() const { return m_pDefaultWidget; }
    void setAutoActivate(bool on) { m_bAutoActivate = on; }

    virtual QRect getMaskRect();

protected:
    virtual bool checkOK();
    virtual void onOK();

    // True for the four standard ids (also when checkOK() refused).
    bool processDialogButtonClicked(int buttonId);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool handleEvent(int type, int id, int value, QString text, void* data) override;
    void themeChanged() override;
    void scaleChanged() override;

    QString m_qsIconKey;
    QPointer<QWidget> m_pDefaultWidget;  // not owned: it may die before the dialog
    bool m_bActivatePending;
    bool m_bAutoActivate;
};

} // namespace UW
