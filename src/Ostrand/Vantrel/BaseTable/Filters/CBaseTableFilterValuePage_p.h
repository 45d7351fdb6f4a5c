#pragma once

#include <QList>
#include <QPoint>
#include <QSet>
#include <QSize>
#include <QString>

#include "CVantrel.h"
#include "EFilterType.h"
#include "VantrelExport.h"

namespace UW {

class CBaseHpfColumnDrawListWidget;
class CCheckBox;
class CImageWidget;
class CLineEdit;
class CSmallNormalButton;
class CWidgetList;

// The value page of the filter pop-ups: "全选" in a top row, the custom rule
// (check box, text, match type), a separator and the check list of a
// column's distinct values. It keeps "全选", the custom box and the checks
// excluding each other itself; the pop-up that owns it stores the custom
// texts and the match type, sizes itself around it and applies it.
class VANTREL_EXPORT CBaseTableFilterValuePage : public CVantrel
{
    Q_OBJECT

public:
    // Control ids, the same in both pop-ups.
    enum ControlId
    {
        ID_SELECT_ALL = 11,
        ID_CUSTOM = 12,
        ID_CUSTOM_TYPE = 16,
    };

    // margin: around the page's rows on every side. customEditWidth < 0
    // leaves the custom text's width to its row.
    CBaseTableFilterValuePage(int margin, int customEditWidth, QWidget* parent = nullptr);
    ~CBaseTableFilterValuePage() override;

    CCheckBox* selectAllCheckBox() const { return m_pSelectAllCheckBox; }
    CCheckBox* customCheckBox() const { return m_pCustomCheckBox; }
    CLineEdit* customLineEdit() const { return m_pCustomLineEdit; }
    CSmallNormalButton* customTypeButton() const { return m_pCustomTypeButton; }
    CBaseHpfColumnDrawListWidget* drawList() const { return m_pDrawList; }
    CImageWidget* separator() const { return m_pSeparator; }
    // The row of "全选"; a pop-up may add its own controls behind it.
    CWidgetList* topRow() const { return m_pTopRow; }
    CWidgetList* customRow() const { return m_pCustomRow; }

    // A new opening: the widest value text is measured again on the next fill.
    void forgetWidth() { m_nWidestText = -1; }
    // Shows customText and the values the custom rule lets through, checks
    // the stored selection, and sizes the check list: returns its width.
    // widthPadding is the room added beside the widest text.
    int fill(const QString& customText, const QList<QString>& values, const QList<QString>& checkedValues,
             const QList<QString>& displayTexts, int widthPadding);
    // The pop-up's size around a filled page of listWidth, at most 400 high
    // and never past the screen's bottom below pos.
    QSize popupSize(int listWidth, int valueCount, int minWidth, int extraHeight, int margin,
                    const QPoint& pos) const;

    void setCustomControlsEnabled(bool enabled);
    void showCustomType(EFilterType type);
    // The value set to apply: the checks, nothing when all are checked, or
    // the custom text alone while the custom rule is on.
    QSet<QString> appliedSet() const;

protected:
    // "全选", the custom box and check-list changes; the rest climbs on.
    bool handleEvent(int type, int id, int value, QString text, void* data) override;

private:
    void onCheckBoxClicked(int id);
    void onCheckListChanged();

    CCheckBox* m_pSelectAllCheckBox;
    CCheckBox* m_pCustomCheckBox;
    CLineEdit* m_pCustomLineEdit;
    CSmallNormalButton* m_pCustomTypeButton;
    CBaseHpfColumnDrawListWidget* m_pDrawList;
    CImageWidget* m_pSeparator;
    CWidgetList* m_pTopRow;
    CWidgetList* m_pCustomRow;
    int m_nWidestText;  // widest value text of the opening; -1 until measured
};

} // namespace UW
