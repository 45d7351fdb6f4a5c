#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include "CVScrollDrawList.h"
#include "VantrelExport.h"

namespace UW {

class CNStateImage;

// The check list of the filter pop-ups: one drawn line per distinct column
// value (optionally followed by a display text), each with a check mark. A
// click on a line's check area toggles its value, a Shift-click checks the
// run from the last plainly clicked line; either sends
// EVT_DRAW_LIST_CHECK_CHANGED. Lines are virtual, so any length is cheap.
class VANTREL_EXPORT CBaseHpfColumnDrawListWidget : public CVScrollDrawList
{
    Q_OBJECT

public:
    explicit CBaseHpfColumnDrawListWidget(QWidget* parent = nullptr);
    ~CBaseHpfColumnDrawListWidget() override;

    // displayTexts is empty or holds one text per value, in the same order.
    void setFilterAllList(QList<QString>& values, QList<QString> displayTexts);
    void setFilterAllList(QSet<QString>& values);
    // A list replaces the checks and forgets the Shift anchor; a set keeps it.
    void setCheckList(QList<QString>& values);
    void setCheckList(QSet<QString>& values);
    void checkAll();
    void clearCheckList();

    QSet<QString> getCheckList() const { return m_checkList; }
    QSet<QString> allData() const;
    // The number of distinct values (allData().size() without building the set).
    int distinctCount() const { return m_nDistinctCount; }
    bool isAllChecked() const;
    QList<QString> values() const { return m_values; }
    // One text per value drawn beside it, or empty.
    QList<QString> displayTexts() const { return m_displayTexts; }
    int shiftAnchor() const { return m_nShiftAnchor; }

    int getPerLineHeight() const { return getLineHeightWithSplitter(); }
    // Width of the clickable text area right of the check image.
    void setMaxWidth(int width) { m_nMaxWidth = width; }
    int maxWidth() const { return m_nMaxWidth; }

    // The text drawn for a line: the value, or the value, a space and its
    // display text; line feeds dropped.
    QString lineText(int index) const;

protected:
    void paintBackground(QPainter* painter) override;
    void paintLine(QPainter* painter, int index, const QRect* rect) override;
    void paintSplitter(QPainter* painter, const QRect* rect) const override;

    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    QList<QString> m_values;
    QSet<QString> m_checkList;
    QList<QString> m_displayTexts;
    CNStateImage* m_pCheckImage;
    CNStateImage* m_pUncheckImage;
    int m_nShiftAnchor;
    int m_nMaxWidth;

private:
    void setValues(QList<QString> values);

    int m_nDistinctCount;

    // Applies a click on line index; true when the checks changed.
    bool toggleAt(int index, bool shift);
};

} // namespace UW
