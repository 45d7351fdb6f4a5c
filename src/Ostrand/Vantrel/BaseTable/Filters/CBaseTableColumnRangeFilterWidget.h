#pragma once

#include <QList>
#include <QMap>
#include <QPoint>
#include <QSet>
#include <QString>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "CFloatWidget.h"
#include "CRangeFilterData.h"
#include "EFilterType.h"
#include "VantrelExport.h"

class QButtonGroup;
class QDoubleValidator;

namespace UW {

class CBaseHpfColumnDrawListWidget;
class CBaseTableFilterValuePage;
class CCheckBox;
class CComboBox;
class CImageWidget;
class CLineEdit;
class CRadioButton;
class CSmallNormalButton;
class CWidgetList;

// The filter pop-up of a range column, with two pages: the value page (the
// check list and custom rule of the value filter) applies when the pop-up
// hides; the range page edits the column's shared range record (two
// conditions and their join) and applies only on "筛选" and "清除筛选",
// staying open. Both report (column id, filter type, record, value set).
class VANTREL_EXPORT CBaseTableColumnRangeFilterWidget : public CFloatWidget
{
    Q_OBJECT

public:
    typedef boost::function<void(int, int, boost::shared_ptr<CRangeFilterData>, QSet<QString>&)> RangeCallback;

    explicit CBaseTableColumnRangeFilterWidget(QWidget* parent = nullptr);
    ~CBaseTableColumnRangeFilterWidget() override;

    // An empty range holder gets a fresh default record, shared from then on.
    void showFilter(QPoint pos, int columnID, bool customRuleOn, QList<QString>& values,
                    QList<QString>& checkedValues, boost::shared_ptr<CRangeFilterData>& range, RangeCallback onApply,
                    QList<QString> displayTexts);
    void setCustomFilterType(EFilterType type);

    int columnID() const { return m_nColumnID; }
    bool isRangeMode() const { return m_bRangeMode; }
    EFilterType customFilterType() const { return m_eCustomFilterType; }
    boost::shared_ptr<CRangeFilterData> rangeFilter() const { return m_pRangeFilter; }
    CBaseHpfColumnDrawListWidget* getBaseHpfColumnDrawListWidget() const { return m_pDrawList; }

protected:
    EFilterType getFilterType() const;
    void createUi();
    void dynamicXTUi(QList<QString>& values, QList<QString>& checkedValues, QPoint pos, QList<QString> displayTexts);
    void dynamicRangeUi();
    void saveRangeFilter();
    void clearRangeFilter();

    bool handleEvent(int type, int id, int value, QString text, void* data) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    CWidgetList* m_pRadioRow;
    bool m_bRangeMode;
    QButtonGroup* m_pRadioGroup;
    CWidgetList* m_pMainList;
    CRadioButton* m_pByValueRadio;
    CRadioButton* m_pByRangeRadio;
    RangeCallback m_funcFilterCallback;
    int m_nColumnID;
    bool m_bCaseSensitive1;
    bool m_bCaseSensitive2;
    boost::shared_ptr<CRangeFilterData> m_pRangeFilter;
    CCheckBox* m_pSelectAllRangeCheckBox;
    CComboBox* m_pDirCombo1;
    CComboBox* m_pDirCombo2;
    CComboBox* m_pAndOrCombo;
    CLineEdit* m_pConditionEdit1;
    CLineEdit* m_pConditionEdit2;
    CSmallNormalButton* m_pCaseButton1;
    CSmallNormalButton* m_pCaseButton2;
    CSmallNormalButton* m_pFilterButton;
    CSmallNormalButton* m_pClearButton;
    QPoint m_showPos;
    CWidgetList* m_pRangePanel;
    CWidgetList* m_pConditionRow1;
    CWidgetList* m_pConditionRow2;
    QDoubleValidator* m_pDoubleValidator;
    // The value page's controls (owned by m_pValuePanel) for derived pop-ups.
    CCheckBox* m_pSelectAllCheckBox;
    CCheckBox* m_pCustomCheckBox;
    CLineEdit* m_pCustomLineEdit;
    CSmallNormalButton* m_pCustomTypeButton;
    CBaseHpfColumnDrawListWidget* m_pDrawList;
    CImageWidget* m_pSeparator;
    CWidgetList* m_pTopRow;
    CWidgetList* m_pCustomRow;
    QMap<int, QString> m_customMap;
    QList<QString> m_values;
    QList<QString> m_checkedValues;
    QList<QString> m_displayTexts;
    CBaseTableFilterValuePage* m_pValuePanel;
    EFilterType m_eCustomFilterType;

private:
    void showPage(bool rangeMode);
    void applyValuePage(bool resetRecord);
    void applyRange();
    void refillValuePage();
    CComboBox* makeDirectionCombo(int id, QWidget* parent);
    CWidgetList* makeConditionRow(int editId, int buttonId, CLineEdit** edit, CSmallNormalButton** button,
                                  QWidget* parent);
};

} // namespace UW
