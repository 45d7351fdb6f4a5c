/*
 * Sends mouse, key and focus input to CCheckBox and CColorCheckBox and checks two results: the
 * events that climb to a recording parent, and the colour of the drawn image. The images are
 * registered once, before the first test, as strips with a different flat colour for each image
 * state, so one grabbed pixel tells both the check state and the image state. init builds a new
 * host window for each test and the boxes are made as its children. Tests that set things up
 * through the box clear the host's record first, because the event lists are compared whole.
 */
#include <QMouseEvent>

#include "CCheckBox.h"
#include "CColorCheckBox.h"
#include "CLumaret.h"
#include "CRecordingDeliverer.h"
#include "CSimpleText.h"
#include "EventTypes.h"
#include "PixelBox.h"
#include "VantrelTest.h"
#include "WidgetInput.h"

using namespace UW;
using VantrelTest::CRecordingWidget;

namespace {

// The index is the image state: 0 at rest, 1 focused or under the cursor, 2 pressed, 3 disabled.
// Red means unchecked and green checked, so no two entries of the two lists are equal.
const QVector<QColor> kUncheck{QColor(1, 0, 0), QColor(2, 0, 0), QColor(3, 0, 0), QColor(4, 0, 0)};
const QVector<QColor> kCheck{QColor(0, 1, 0), QColor(0, 2, 0), QColor(0, 3, 0), QColor(0, 4, 0)};


// The check events only (the base widget's mouse events 14 and 15 also climb).
QVector<QPair<int, int>> checkEvents(const CRecordingWidget& host)
{
    QVector<QPair<int, int>> result;
    // The range test works only while the check event numbers stay contiguous: 67 clicked, 68
    // state changed, 69 focus in, 70 focus out. The tests compare against these bare numbers.
    for (const auto& e : host.events())
        if (e.type >= EVT_CHECK_BOX_CLICKED && e.type <= EVT_CHECK_BOX_FOCUS_OUT)
            result.append({e.type, e.value});
    return result;
}

QColor imageColourOf(CCheckBox* box)
{
    // Column 6 is the middle of an image 13 pixels wide (0 to 12), and half the box height hits it
    // even when the text is taller than the image.
    return box->grab().toImage().pixelColor(6, box->height() / 2);
}

} // namespace

class tst_CCheckBox : public QObject
{
    Q_OBJECT

    CRecordingWidget* m_host = nullptr;

private slots:
    void initTestCase()
    {
        // The edge length 13 returns in the expected size of sizeHintCountsImageTextAndGap, so the
        // two must change together.
        lumaret()->setPixmap(QStringLiteral("img_checkbox_uncheck"), VantrelTest::stateStrip(kUncheck, 13));
        lumaret()->setPixmap(QStringLiteral("img_checkbox_check"), VantrelTest::stateStrip(kCheck, 13));
    }
    void init()
    {
        m_host = new CRecordingWidget;
        m_host->resize(300, 100);
        // The focus tests need an active window, since hasFocus() is false in an inactive one. A
        // failure here makes Qt Test skip the test body.
        QVERIFY(VantrelTest::showActive(m_host));
    }
    void cleanup()
    {
        m_host->hide();
        // Deletes the boxes too, as they are children of the host.
        delete m_host;
    }

    void clickSendsClickedThenStateChangedWithTheSid()
    {
        auto* box = new CCheckBox(5, QStringLiteral("600519"), QStringLiteral("贵州茅台"), m_host);
        QCOMPARE(box->objectName(), QStringLiteral("vomb_hollisaberd_checkbox"));
        VantrelTest::click(box, QPoint(3, 3));
        QVERIFY(box->isChecked());
        // The clicked event carries the new flag as 0 or 1, while the state event carries the
        // Qt::CheckState, where Checked is 2. One click on an unchecked box thus gives {67, 1} and
        // then {68, 2}.
        QCOMPARE(checkEvents(*m_host), (QVector<QPair<int, int>>{{67, 1}, {68, 2}}));
        QCOMPARE(m_host->last(EVT_CHECK_BOX_CLICKED).text, QStringLiteral("600519"));
        QCOMPARE(m_host->last(EVT_CHECK_BOX_CLICKED).id, 5);
        QCOMPARE(m_host->last(EVT_CHECK_BOX_STATE_CHANGED).text, QStringLiteral("600519"));
        QVERIFY(m_host->last(EVT_CHECK_BOX_STATE_CHANGED).data == nullptr);
        m_host->clear();
        VantrelTest::click(box, QPoint(3, 3));
        QVERIFY(!box->isChecked());
        QCOMPARE(checkEvents(*m_host), (QVector<QPair<int, int>>{{67, 0}, {68, 0}}));
    }

    void releaseOutsideChangesOnlyTheImageState()
    {
        auto* box = new CCheckBox(1, QStringLiteral("全选"), m_host);
        // A box that gains focus reports image state 1, which would hide the return to 0 checked
        // after the release.
        box->setFocusPolicy(Qt::NoFocus);
        VantrelTest::press(box, QPoint(3, 3));
        QCOMPARE(box->imageState(), 2);
        QCOMPARE(imageColourOf(box), kUncheck[2]);
        VantrelTest::release(box, QPoint(500, 3));
        QCOMPARE(box->imageState(), 0);
        QVERIFY(!box->isChecked());
        QVERIFY(checkEvents(*m_host).isEmpty());

        VantrelTest::release(box, QPoint(3, 3));  // no press before it
        QVERIFY(!box->isChecked());
        QVERIFY(checkEvents(*m_host).isEmpty());
    }

    void setCheckedSendsOnlyOnChange()
    {
        auto* box = new CCheckBox(2, QStringLiteral("a"), m_host);
        box->setChecked(false);
        QVERIFY(checkEvents(*m_host).isEmpty());
        // The box has two states only: PartiallyChecked (1) is taken as Checked (2). The
        // setChecked(true) that follows is then no change, so a single {68, 2} is recorded for the
        // three calls.
        box->setCheckState(Qt::PartiallyChecked);
        QVERIFY(box->isChecked());
        QCOMPARE(box->checkState(), Qt::Checked);
        box->setChecked(true);
        QCOMPARE(checkEvents(*m_host), (QVector<QPair<int, int>>{{68, 2}}));
        QCOMPARE(imageColourOf(box), kCheck[0]);
    }

    void spaceSendsStateChangedOnly()
    {
        auto* box = new CCheckBox(3, QStringLiteral("b"), m_host);
        // A child created after its parent was shown stays hidden until shown itself, and a hidden
        // widget cannot take the focus.
        box->show();
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        // Drops the events that setFocus caused, so that only those of the key remain.
        m_host->clear();
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(box->isChecked());
        // No 67 here: a listener that must notice keyboard toggles has to handle the state event.
        QCOMPARE(checkEvents(*m_host), (QVector<QPair<int, int>>{{68, 2}}));
    }

    void focusEvents()
    {
        auto* box = new CCheckBox(4, QStringLiteral("c"), m_host);
        auto* other = new CCheckBox(9, QStringLiteral("d"), m_host);
        other->move(0, 40);
        box->show();
        other->show();
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        QCOMPARE(m_host->events().first().type, int(EVT_WIDGET_ACTIVATED));
        // The pointer is turned into a QWidget* before it becomes void*, so a receiver must cast
        // it back to QWidget* first.
        QCOMPARE(m_host->events().first().data, static_cast<void*>(static_cast<QWidget*>(box)));
        QCOMPARE(m_host->last(EVT_CHECK_BOX_FOCUS_IN).id, 4);
        QCOMPARE(box->imageState(), 1);
        m_host->clear();
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        // The old box reports its loss (70) before the new one reports its gain (69).
        QCOMPARE(checkEvents(*m_host), (QVector<QPair<int, int>>{{70, 0}, {69, 0}}));
        QCOMPARE(box->imageState(), 0);
    }

    void disabledBoxIgnoresClicksButNotCode()
    {
        auto* box = new CCheckBox(6, QStringLiteral("e"), m_host);
        // setCheckable(false) disables the whole widget here, which is why the image state becomes
        // 3.
        box->setCheckable(false);
        QVERIFY(!box->isEnabled());
        QCOMPARE(box->imageState(), 3);
        QCOMPARE(imageColourOf(box), kUncheck[3]);
        VantrelTest::click(box, QPoint(3, 3));
        QVERIFY(!box->isChecked());
        box->setChecked(true);
        QCOMPARE(checkEvents(*m_host), (QVector<QPair<int, int>>{{68, 2}}));
        // Re-enabling picks the image state from the cursor position, so the cursor is placed
        // first: away from the box gives 0, over it gives 1.
        QCursor::setPos(m_host->mapToGlobal(QPoint(250, 90)));
        box->setCheckable(true);
        QCOMPARE(box->imageState(), 0);  // the cursor is elsewhere
        box->setCheckable(false);
        QCursor::setPos(box->mapToGlobal(QPoint(2, 2)));
        box->setCheckable(true);
        QCOMPARE(box->imageState(), 1);
    }

    void sizeHintCountsImageTextAndGap()
    {
        auto* box = new CCheckBox(7, QStringLiteral("显示在列中的数据"), m_host);
        const QSize text = CSimpleText::getSize(box->text(), QStringLiteral("fnt_default_normal_fix"));
        // Width is image 13, plus text, plus a gap of 5; height is the larger of image and text.
        const QSize expected(13 + text.width() + 5, std::max(13, text.height()));
        QCOMPARE(box->sizeHint(), expected);
        QCOMPARE(box->minimumSizeHint(), expected);
        QCOMPARE(box->size(), expected);
        box->setImage(QStringLiteral("img_test_none"), QStringLiteral("img_test_none"));
        // Under a key with no image the 13 falls away, but the gap of 5 stays.
        QCOMPARE(box->sizeHint(), QSize(text.width() + 5, text.height()));
        box->setText(QStringLiteral("x"));
        QCOMPARE(box->size(), QSize(CSimpleText::getSize(QStringLiteral("x"), QStringLiteral("fnt_default_normal_fix")).width() + 5,
                                    text.height()));
    }

    void colourCheckBoxShowsItsSwatchWhileChecked()
    {
        // Unchecked, the box draws the ordinary strip image; checked, it draws its own colour in
        // the same place.
        auto* box = new CColorCheckBox(8, QStringLiteral("ma5"), QColor(250, 200, 0), QStringLiteral("MA5"), m_host);
        QCOMPARE(box->getColor(), QColor(250, 200, 0));
        QCOMPARE(imageColourOf(box), kUncheck[0]);
        box->setChecked(true);
        QCOMPARE(imageColourOf(box), QColor(250, 200, 0));
        QVERIFY(!CColorCheckBox::genRandomColor().isValid());
    }
};

VANTREL_TEST_MAIN(tst_CCheckBox)
#include "tst_CCheckBox.moc"
