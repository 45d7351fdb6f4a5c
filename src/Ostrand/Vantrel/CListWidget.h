#pragma once

#include <QListWidget>
#include <QString>

#include "CEventWidgetT.h"
#include "CLumaretChangeHandler.h"
#include "VantrelExport.h"

// Built once, in the library (CEventWidgetT.cpp).
extern template class VANTREL_EXPORT UW::CEventWidgetT<QListWidget>;

namespace UW {

// Qt's list widget in the theme, with the library's scroll bars; item
// clicks, double-clicks and changes climb as events with the item as data.
class VANTREL_EXPORT CListWidget : public CEventWidgetT<QListWidget>, public CLumaretChangeHandler
{
    Q_OBJECT

public:
    CListWidget(int id, QWidget* parent);
    ~CListWidget() override;

    int id() const { return m_nId; }
    QString sid() const { return m_qsId; }

protected slots:
    void slotItemClicked(QListWidgetItem* item);
    void slotItemDoubleClicked(QListWidgetItem* item);
    void slotItemChanged(QListWidgetItem* item);

protected:
    void themeChanged() override;

private:
    void resetStyleSheet();

    int m_nId;
    QString m_qsId;
};

} // namespace UW
