#pragma once

#include <QSet>
#include <QString>

#include "CWidgetList.h"

namespace UW {

class CCheckBox;

// Check boxes in a row or column. Boxes of one id are kept in step: a click
// on one sets the others of its id and is announced once through
// sig_statusChange.
class VANTREL_EXPORT CCheckBoxGroup : public CWidgetList
{
    Q_OBJECT

public:
    CCheckBoxGroup(Qt::Orientation orientation, int spacing, QWidget* parent = nullptr);

    CCheckBox* addCheckBox(QString text, int id, bool checked, int anchor);
    QSet<QString> getCheckedText() const;
    void selectAll(bool check);
    void reverseAll();
    int totalWidth() const { return m_nTotalWidth; }
    int totalHeight() const { return m_nTotalHeight; }

signals:
    void sig_statusChange(QString qsRootKey, bool bCheck);

protected slots:
    void slot_statusChange(QString qsRootKey, bool bCheck);

protected:
    bool handleEvent(int type, int id, int value, QString text, void* data) override;

private:
    QVector<CCheckBox*> boxes() const;

    int m_nTotalWidth;
    int m_nTotalHeight;
};

} // namespace UW
