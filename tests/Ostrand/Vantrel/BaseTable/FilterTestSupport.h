#pragma once

#include <QList>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QtTest>

#include <boost/shared_ptr.hpp>

#include "CCheckBox.h"
#include "CLumaret.h"
#include "CRangeFilterData.h"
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

// The child of the given type whose id matches (check boxes, buttons, edits).
template <typename T, typename Id>
T* childById(QWidget* root, Id id)
{
    for (T* child : root->findChildren<T*>())
        if (child->getID() == id)
            return child;
    return nullptr;
}

inline UW::CCheckBox* checkBoxById(QWidget* root, int id)
{
    for (UW::CCheckBox* child : root->findChildren<UW::CCheckBox*>())
        if (child->id() == id)
            return child;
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

} // namespace FilterTest
