#include <QLineEdit>
#include <QSignalSpy>

#include "CDoubleSpinBox.h"
#include "CRecordingDeliverer.h"
#include "CSpinBox.h"
#include "CStyleSheetCenter.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using namespace UW;
using VantrelTest::CRecordingWidget;

namespace {

// The spin box's own line edit (Qt keeps its getter protected).
QLineEdit* innerEdit(QAbstractSpinBox* box)
{
    return box->findChild<QLineEdit*>();
}

} // namespace

// The int and double spin boxes: value events, focus loss by reason, keys.
class tst_CSpinBoxes : public QObject
{
    Q_OBJECT

    CRecordingWidget* m_host = nullptr;
    QLineEdit* m_other = nullptr;

    void leave(QWidget* box, Qt::FocusReason reason)
    {
        m_other->setFocus(reason);
        QVERIFY(!box->hasFocus());
    }

private slots:
    void init()
    {
        m_host = new CRecordingWidget;
        m_host->resize(300, 200);
        m_other = new QLineEdit(m_host);
        m_other->setGeometry(10, 100, 100, 24);
        QVERIFY(VantrelTest::showActive(m_host));
    }
    void cleanup()
    {
        m_host->hide();
        delete m_host;
        m_host = nullptr;
    }

    void valueChangedClimbs()
    {
        CSpinBox box(4, m_host);
        QCOMPARE(box.styleSheet(), CStyleSheetCenter::getStyle(SS_SPIN_BOX, nullptr));
        box.setRange(-10, 10);
        box.setValue(3);
        const auto e = m_host->last(EVT_SPIN_BOX_VALUE_CHANGED);
        QCOMPARE(e.id, 4);
        QCOMPARE(e.value, 3);
        QCOMPARE(e.text, QString());
        QCOMPARE(e.data, nullptr);
    }

    void emptiedAndClickedAwayIsZero()
    {
        auto* box = new CSpinBox(4, m_host);
        box->setRange(-10, 10);
        box->setValue(5);
        box->show();
        box->setFocus();
        innerEdit(box)->clear();
        m_host->clear();
        leave(box, Qt::MouseFocusReason);
        QCOMPARE(box->value(), 0);
        QCOMPARE(m_host->last(EVT_SPIN_BOX_VALUE_CHANGED).value, 0);
        // Above the minimum: Qt clamps the 0.
        box->setRange(2, 10);
        box->setFocus();
        innerEdit(box)->clear();
        leave(box, Qt::MouseFocusReason);
        QCOMPARE(box->value(), 2);
    }

    void tabRunsQtsFocusOut()
    {
        auto* box = new CSpinBox(4, m_host);
        box->setRange(0, 100);
        box->show();
        box->setFocus();
        innerEdit(box)->selectAll();
        QTest::keyClicks(box, QStringLiteral("42"));
        QSignalSpy finished(box, &QAbstractSpinBox::editingFinished);
        leave(box, Qt::TabFocusReason);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(box->value(), 42);
    }

    void doubleFocus()
    {
        auto* box = new CDoubleSpinBox(6, m_host);
        box->setRange(0, 100);
        box->setValue(12.5);
        box->show();
        m_host->clear();
        box->setFocus(Qt::TabFocusReason);
        QCOMPARE(innerEdit(box)->selectedText(), box->text());
        QCOMPARE(m_host->last(EVT_WIDGET_ACTIVATED).data, static_cast<void*>(static_cast<QWidget*>(box)));

        // Tab: Qt's handling (editingFinished) but no event 87.
        QSignalSpy finished(box, &QAbstractSpinBox::editingFinished);
        m_host->clear();
        leave(box, Qt::TabFocusReason);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(m_host->count(EVT_DOUBLE_SPIN_BOX_FOCUS_OUT), 0);

        box->setFocus();
        innerEdit(box)->clear();
        leave(box, Qt::MouseFocusReason);
        QCOMPARE(box->value(), 0.0);
        const auto e = m_host->last(EVT_DOUBLE_SPIN_BOX_FOCUS_OUT);
        QCOMPARE(e.id, 6);
        QCOMPARE(e.text, box->text());
        QCOMPARE(e.data, static_cast<void*>(box));
    }

    void doubleKeys()
    {
        auto* box = new CDoubleSpinBox(6, m_host);
        box->setRange(0, 100);
        box->setValue(1.25);
        box->show();
        box->setFocus();
        m_host->clear();
        QTest::keyClick(box, Qt::Key_Escape);
        QCOMPARE(m_host->last(EVT_DOUBLE_SPIN_BOX_ESCAPE).text, QStringLiteral("1.25"));
        QCOMPARE(box->value(), 1.25);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(m_host->count(EVT_DOUBLE_SPIN_BOX_RETURN), 2);
        QCOMPARE(m_host->last(EVT_DOUBLE_SPIN_BOX_RETURN).id, 6);
    }

    void alignment()
    {
        CSpinBox box(0, m_host);
        box.setSpinBoxAlignment(Qt::AlignRight);
        QCOMPARE(innerEdit(&box)->alignment(), Qt::AlignRight);
        CDoubleSpinBox dbox(0, m_host);
        dbox.setSpinBoxAlignment(Qt::AlignCenter);
        QCOMPARE(dbox.alignment(), Qt::AlignCenter);
    }
};

VANTREL_TEST_MAIN(tst_CSpinBoxes)
#include "tst_CSpinBoxes.moc"
