#pragma once

#include <QList>
#include <QMap>
#include <QPoint>
#include <QSet>
#include <QString>

#include <boost/function.hpp>

#include "CFloatWidget.h"
#include "EFilterType.h"
#include "VantrelExport.h"

namespace UW {

class CBaseHpfColumnDrawListWidget;
class CBaseTableFilterValuePage;
class CCheckBox;
class CImageWidget;
class CLineEdit;
class CSmallNormalButton;
class CWidgetList;

// The value filter pop-up of a column: its distinct values with check marks,
// "全选", a custom rule (contains / equals a free text) and "全消", which
// drops the filters of every column. It applies whenever it hides (and when
// the custom text is finished), handing (column id, filter type, value set)
// to the callback of the current opening; an empty set means no filter.
class VANTREL_EXPORT CBaseTableColumnFilterWidget : public CFloatWidget
{
    Q_OBJECT

public:
    typedef boost::function<void(int, int, QSet<QString>&)> FilterCallback;

    explicit CBaseTableColumnFilterWidget(QWidget* parent = nullptr);
    ~CBaseTableColumnFilterWidget() override;

    void showFilter(QPoint pos, int columnID, bool customRuleOn, QList<QString>& values,
                    QList<QString>& checkedValues, FilterCallback onApply, QList<QString> displayTexts);
    void setCustomFilterType(EFilterType type);
    void initCustomMap(QMap<int, QString>& map);
    CBaseHpfColumnDrawListWidget* getBaseHpfColumnDrawListWidget() const { return m_pDrawList; }

    int columnID() const { return m_nColumnID; }
    EFilterType customFilterType() const { return m_eCustomFilterType; }
    QMap<int, QString> customMap() const { return m_customMap; }

protected:
    EFilterType getFilterType() const;
    void dynamicUi(QList<QString>& values, QList<QString>& checkedValues, QPoint pos, QList<QString> displayTexts);
    virtual void createUi();
    // An older filling step kept for derived pop-ups; the pop-up itself uses dynamicUi.
    void createUi(QList<QString>& values, QList<QString>& checkedValues, QPoint pos);

    bool handleEvent(int type, int id, int value, QString text, void* data) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    FilterCallback m_funcFilterCallback;
    int m_nColumnID;
    // The value page's controls (owned by m_pValuePage) for derived pop-ups.
    CCheckBox* m_pSelectAllCheckBox;
    CCheckBox* m_pCustomCheckBox;
    CLineEdit* m_pCustomLineEdit;
    CSmallNormalButton* m_pClearAllButton;
    CSmallNormalButton* m_pCustomTypeButton;
    CBaseHpfColumnDrawListWidget* m_pDrawList;
    CImageWidget* m_pSeparator;
    CWidgetList* m_pTopRow;
    CWidgetList* m_pCustomRow;
    QMap<int, QString> m_customMap;
    int m_nOffsetX;
    QList<QString> m_values;
    QList<QString> m_checkedValues;
    QList<QString> m_displayTexts;
    QPoint m_showPos;
    bool m_bApplyOnHide;
    EFilterType m_eCustomFilterType;

private:
    void apply();
    void refill();

    CBaseTableFilterValuePage* m_pValuePage;
};

} // namespace UW
