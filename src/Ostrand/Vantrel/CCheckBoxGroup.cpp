/*
 * Keeps a list of check boxes and speaks for them through one signal. The boxes are not stored a
 * second time: boxes() picks them out of the base class's widget list on each call. A click climbs
 * from a box into handleEvent, which sets the boxes of that id and emits sig_statusChange, while
 * selectAll and reverseAll emit it per box.
 */
#include "CCheckBoxGroup.h"

#include "CCheckBox.h"
#include "CLumaret.h"
#include "EventTypes.h"

namespace UW {

CCheckBoxGroup::CCheckBoxGroup(Qt::Orientation orientation, int spacing, QWidget* parent)
    : CWidgetList(orientation, parent)
    , m_nTotalWidth(0)
    , m_nTotalHeight(0)
{
    setMargin(0, 0, 0, 0);
    setSpacing(spacing);
}

// The cast drops list entries that are not check boxes, so callers need no null test. The
// const_cast is there because widgetAt is called on a non-const group.
QVector<CCheckBox*> CCheckBoxGroup::boxes() const
{
    QVector<CCheckBox*> result;
    for (int i = 0; i < count(); ++i) {
        if (auto* box = dynamic_cast<CCheckBox*>(const_cast<CCheckBoxGroup*>(this)->widgetAt(i)))
            result.append(box);
    }
    return result;
}

CCheckBox* CCheckBoxGroup::addCheckBox(QString text, int id, bool checked, int anchor)
{
    // Read before the new box joins the list; afterwards boxes() would never be empty and the
    // first box would be charged a spacing.
    const bool first = boxes().isEmpty();
    auto* box = new CCheckBox(id, text, this);
    box->setVisible(true);
    box->setChecked(checked);
    addFixedWidget(box, EWidgetAnchor(anchor), false);

    if (orientation() == Qt::Horizontal) {
        // With spacing 10, boxes 50 and 60 wide give 50 and then 50 + 60 + 10 = 120.
        m_nTotalWidth += box->width() + (first ? 0 : getSpacing());
        setFixedSize(m_nTotalWidth, lumaret()->getSize(QStringLiteral("zv_siz_querypanel_toolbar_item_height")));
    } else {
        // A column is as wide as its widest box and as tall as its boxes.
        m_nTotalHeight += box->height() + (first ? 0 : getSpacing());
        int widest = 0;
        for (const CCheckBox* each : boxes())
            widest = std::max(widest, each->width());
        setFixedSize(widest, m_nTotalHeight);
    }
    return box;
}

// Being a set, the result holds one entry for checked boxes that share a text.
QSet<QString> CCheckBoxGroup::getCheckedText() const
{
    QSet<QString> result;
    for (const CCheckBox* box : boxes()) {
        if (box->isChecked())
            result.insert(box->text());
    }
    return result;
}

void CCheckBoxGroup::selectAll(bool check)
{
    // The signal goes out for each box, also for one that already had the wanted state.
    for (CCheckBox* box : boxes()) {
        box->setChecked(check);
        emit sig_statusChange(box->text(), check);
    }
}

void CCheckBoxGroup::reverseAll()
{
    for (CCheckBox* box : boxes()) {
        // Taken before setChecked, so that the box and the signal get the same new state.
        const bool check = !box->isChecked();
        box->setChecked(check);
        emit sig_statusChange(box->text(), check);
    }
}

void CCheckBoxGroup::slot_statusChange(QString qsRootKey, bool bCheck)
{
    for (CCheckBox* box : boxes()) {
        if (box->sid() == qsRootKey)
            box->setChecked(bCheck);
    }
}

bool CCheckBoxGroup::handleEvent(int type, int id, int value, QString text, void* data)
{
    if (type != EVT_CHECK_BOX_CLICKED)
        return CWidgetList::handleEvent(type, id, value, text, data);
    // No break after a match: several boxes may share the id, and the clicked one is among them.
    for (CCheckBox* box : boxes()) {
        if (box->id() == id)
            box->setChecked(value != 0);
    }
    emit sig_statusChange(text, value != 0);
    return true;
}

} // namespace UW
