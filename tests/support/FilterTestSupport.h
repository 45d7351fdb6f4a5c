#pragma once

#include <QList>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QtTest>

#include <boost/shared_ptr.hpp>

#include "CBaseHpfColumnDrawListWidget.h"
#include "CCheckBox.h"
#include "CLineEdit.h"
#include "CLumaret.h"
#include "CRangeFilterData.h"
#include "CRecordingDeliverer.h"
#include "CSmallNormalButton.h"
#include "ClockMSec.h"
#include "WidgetInput.h"

namespace FilterTest {

// One call of a filter pop-up's callback.
struct Applied
{
    int column;
    int type;
    QSet<QString> values;
    boost::shared_ptr<UW::CRangeFilterData> range;
};

// The child of the given type whose id matches (check boxes, buttons,
// edits). Check boxes and small buttons have no meta-object of their own,
// so findChildren<T*> would also hand back other widgets of their Qt base
// (the value page is a base widget too): the C++ type is tested instead.
template <typename T, typename Id>
T* childById(QWidget* root, Id id)
{
    for (QWidget* widget : root->findChildren<QWidget*>())
        if (T* child = dynamic_cast<T*>(widget))
            if (child->getID() == id)
                return child;
    return nullptr;
}

inline UW::CCheckBox* checkBoxById(QWidget* root, int id)
{
    for (QWidget* widget : root->findChildren<QWidget*>())
        if (auto* box = dynamic_cast<UW::CCheckBox*>(widget))
            if (box->id() == id)
                return box;
    return nullptr;
}

// Mouse release toggles a check box; it then reports like a user click.
inline void clickCheckBox(UW::CCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
}

// A check image in the theme: the list's clickable square comes from it.
inline void putCheckPixmap()
{
    QPixmap check(13, 13);
    check.fill(Qt::white);
    UW::lumaret()->setPixmap(QStringLiteral("img_chk_uncheck"), check);
}

using VantrelTest::typeText;

// What both pop-up tests stand on: the pop-up under a recording host, a
// clock the tests move on between clicks (the buttons take a click only
// some time after the last), and the calls its callback received. The test
// class derives from it and calls the four steps from its own slots.
template <typename Popup>
class PopupFixture
{
protected:
    void startClock()
    {
        tavvik::setClockMSecSource([this] { return m_now; });
        putCheckPixmap();
    }
    void stopClock() { tavvik::setClockMSecSource({}); }
    void createPopup()
    {
        m_host = new VantrelTest::CRecordingWidget;
        m_popup = new Popup(m_host);
        m_applied.clear();
    }
    void destroyPopup()
    {
        delete m_host;
        m_host = nullptr;
        m_popup = nullptr;
    }

    UW::CBaseHpfColumnDrawListWidget* list() const { return m_popup->getBaseHpfColumnDrawListWidget(); }
    UW::CSmallNormalButton* button(int id) const { return childById<UW::CSmallNormalButton>(m_popup, id); }
    UW::CLineEdit* edit(int id) const { return childById<UW::CLineEdit>(m_popup, id); }

    void clickButton(int id)
    {
        m_now += 1000.0;
        UW::CSmallNormalButton* b = button(id);
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
    }

    double m_now = 1.0e6;
    VantrelTest::CRecordingWidget* m_host = nullptr;
    Popup* m_popup = nullptr;
    QList<Applied> m_applied;
};

} // namespace FilterTest
