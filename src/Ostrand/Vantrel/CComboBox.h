#pragma once

#include <QComboBox>
#include <QString>

#include <boost/function.hpp>

#include "CEventWidgetT.h"
#include "CLumaretChangeHandler.h"
#include "VantrelExport.h"

// Built once, in the library (CEventWidgetT.cpp).
extern template class VANTREL_EXPORT UW::CEventWidgetT<QComboBox>;

class QListView;

namespace UW {

// The themed drop-down list: box and pop-up list styled from theme keys,
// the pop-up scrolling with the library's scroll bars. Index changes,
// activations, edits, Return, focus loss and the pop-up closing climb as
// events 71 to 78, most of them carrying the parameter set by setParam
// (-1 until then). An activation by index also calls the change-index
// callback. The box consumes no event.
class VANTREL_EXPORT CComboBox : public CEventWidgetT<QComboBox>, public CLumaretChangeHandler
{
    Q_OBJECT

public:
    CComboBox(int id, QWidget* parent = nullptr);
    ~CComboBox() override;

    int getID() const { return m_nID; }
    void setParam(int param) { m_nParam = param; }
    int param() const { return m_nParam; }
    void setFontKey(const QString& key);
    QString fontKey() const { return m_qsFontKey; }
    void setViewWidth(int width);
    // Hides QComboBox::setEditable: Return in the line edit climbs as 78.
    void setEditable(bool editable);
    void setChangeIndexCallbackFunc(const boost::function<void(int, QString)>& callback);
    // A plain Qt list replaces the themed pop-up list; the view work is
    // skipped from then on.
    void removeView();
    QListView* popupView() const { return m_pView; }

    void hidePopup() override;
    void setFixFont() override;

protected slots:
    void slotIndexChanged(int index);
    void slotIndexChanged(const QString& text);
    void slotItemActivated(int index);
    void slotItemActivated(const QString& text);
    void slotEditTextChanged(const QString& text);
    void slotReturnPressed();

protected:
    void resetStyleSheet();
    void focusOutEvent(QFocusEvent* event) override;
    void themeChanged() override;
    void scaleChanged() override;

    QListView* m_pView;
    int m_nID;
    int m_nParam;
    QString m_qsFontKey;
    boost::function<void(int, QString)> m_changeIndexCallback;
};

} // namespace UW
