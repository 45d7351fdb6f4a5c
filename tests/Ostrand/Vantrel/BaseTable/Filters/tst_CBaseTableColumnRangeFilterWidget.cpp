#include <QRadioButton>
#include <QValidator>

#include "CBaseHpfColumnDrawListWidget.h"
#include "CBaseTableColumnRangeFilterWidget.h"
#include "CComboBox.h"
#include "CLineEdit.h"
#include "CRadioButton.h"
#include "CRecordingDeliverer.h"
#include "CSmallNormalButton.h"
#include "ClockMSec.h"
#include "EventTypes.h"
#include "FilterTestSupport.h"
#include "VantrelTest.h"

using namespace UW;
using namespace FilterTest;
using VantrelTest::CRecordingWidget;

namespace {

const int kColumn = 4;
typedef boost::shared_ptr<CRangeFilterData> RangePtr;

QList<QString> prices() { return {QStringLiteral("10.5"), QStringLiteral("8.2"), QStringLiteral("12")}; }

bool hasWarningLook(const CSmallNormalButton* button)
{
    return button->buttonColor().m_qsNormal.contains(QStringLiteral("warning"));
}

} // namespace

class TestBaseTableColumnRangeFilterWidget : public QObject,
                                             public PopupFixture<CBaseTableColumnRangeFilterWidget>
{
    Q_OBJECT

    CComboBox* combo(int id) const { return childById<CComboBox>(m_popup, id); }
    CRadioButton* radio(int id) const { return childById<CRadioButton>(m_popup, id); }

    void open(RangePtr& range, QList<QString> values = prices(), QList<QString> checked = {}, bool customOn = false)
    {
        m_popup->showFilter(QPoint(60, 40), kColumn, customOn, values, checked, range,
                            [this](int col, int type, RangePtr record, QSet<QString>& set) {
                                m_applied.append({col, type, set, record});
                            },
                            {});
    }

    static RangePtr record(int kind, QString condition1 = QString())
    {
        RangePtr range(new CRangeFilterData);
        range->m_filterType = kind;
        range->m_qsCondition1 = std::move(condition1);
        return range;
    }

private slots:
    void initTestCase() { startClock(); }
    void cleanupTestCase() { stopClock(); }
    void init() { createPopup(); }
    void cleanup() { destroyPopup(); }

    void pageFollowsTheRecord_data()
    {
        QTest::addColumn<bool>("selectedAll");
        QTest::addColumn<QString>("condition1");
        QTest::addColumn<QString>("condition2");
        QTest::addColumn<bool>("rangePage");
        QTest::newRow("default record") << false << QString() << QString() << false;
        QTest::newRow("first operand") << false << QStringLiteral("10") << QString() << true;
        QTest::newRow("second operand") << false << QString() << QStringLiteral("3") << true;
        QTest::newRow("pass-all alone") << true << QString() << QString() << true;
    }
    void pageFollowsTheRecord()
    {
        QFETCH(bool, selectedAll);
        QFETCH(QString, condition1);
        QFETCH(QString, condition2);
        QFETCH(bool, rangePage);
        RangePtr range(new CRangeFilterData);
        range->m_bSelectedAll = selectedAll;
        range->m_qsCondition1 = condition1;
        range->m_qsCondition2 = condition2;
        open(range);
        QCOMPARE(m_popup->isRangeMode(), rangePage);
        QCOMPARE(radio(14)->isChecked(), rangePage);
        QCOMPARE(radio(13)->isChecked(), !rangePage);
        QCOMPARE(edit(4)->isVisibleTo(m_popup), rangePage);
        QCOMPARE(list()->isVisibleTo(m_popup), !rangePage);
        if (rangePage) {
            QCOMPARE(edit(4)->text(), condition1);
            QCOMPARE(m_popup->size(), QSize(210, 270));
        }
    }

    void filterSavesIntoSharedRecordWithoutClosing()
    {
        RangePtr table = record(RFT_NUMBER, QStringLiteral("10"));
        open(table);
        combo(1)->setCurrentIndex(combo(1)->findData(int(DT_GREATER_EQUAL)));
        edit(4)->setText(QStringLiteral(" 12.5 "));
        combo(3)->setCurrentIndex(1);
        combo(2)->setCurrentIndex(combo(2)->findData(int(DT_LESS)));
        edit(5)->setText(QStringLiteral("20"));
        clickButton(8);
        QVERIFY(m_popup->isVisible());
        // The table's own holder sees the values before and without any copy.
        QCOMPARE(table->m_dir1, DT_GREATER_EQUAL);
        QCOMPARE(table->m_qsCondition1, QStringLiteral("12.5"));
        QVERIFY(table->m_bAnd);
        QCOMPARE(table->m_dir2, DT_LESS);
        QCOMPARE(table->m_qsCondition2, QStringLiteral("20"));
        QCOMPARE(m_applied.size(), 1);
        QCOMPARE(m_applied[0].column, kColumn);
        QCOMPARE(m_applied[0].type, 0);
        QVERIFY(m_applied[0].values.isEmpty());
        QCOMPARE(m_applied[0].range.get(), table.get());

        m_popup->hide();
        QCOMPARE(m_applied.size(), 1);
        QCOMPARE(table->m_qsCondition1, QStringLiteral("12.5"));
    }

    void unsavedRangeEditsAreLost()
    {
        RangePtr table = record(RFT_NUMBER, QStringLiteral("10"));
        open(table);
        edit(4)->setText(QStringLiteral("99"));
        m_popup->hide();
        QVERIFY(m_applied.isEmpty());
        QCOMPARE(table->m_qsCondition1, QStringLiteral("10"));
        open(table);
        QCOMPARE(edit(4)->text(), QStringLiteral("10"));
    }

    void clearResetsRefillsAndApplies()
    {
        RangePtr table = record(RFT_TEXT, QStringLiteral("ST"));
        table->m_bSelectedAll = true;
        table->m_bAnd = true;
        table->m_dir1 = DT_NOT_EQUAL;
        table->m_bUpperLower1 = false;
        table->m_qsCondition2 = QStringLiteral("x");
        open(table);
        clickButton(9);
        QVERIFY(m_popup->isVisible());
        QVERIFY(!table->isActive());
        QCOMPARE(table->m_filterType, int(RFT_TEXT));
        QVERIFY(table->m_bUpperLower1 && table->m_bUpperLower2);
        QVERIFY(edit(4)->text().isEmpty() && edit(5)->text().isEmpty());
        QCOMPARE(combo(1)->currentText(), QStringLiteral("等于"));
        QCOMPARE(combo(3)->currentText(), QStringLiteral("或者"));
        QVERIFY(!checkBoxById(m_popup, 0)->isChecked());
        QVERIFY(hasWarningLook(button(6)) && hasWarningLook(button(7)));
        QCOMPARE(m_applied.size(), 1);
        QCOMPARE(m_applied[0].type, 0);
        QVERIFY(m_applied[0].values.isEmpty());

        clickButton(8);
        QVERIFY(table->m_bUpperLower1 && table->m_bUpperLower2);
    }

    void caseButtonsOfATextRecord()
    {
        RangePtr table = record(RFT_TEXT, QStringLiteral("ab"));
        table->m_bUpperLower2 = false;
        open(table);
        QVERIFY(button(6)->isVisibleTo(m_popup));
        QVERIFY(button(7)->isVisibleTo(m_popup));
        QCOMPARE(edit(4)->width(), 132);
        QVERIFY(!edit(4)->validator());
        QVERIFY(hasWarningLook(button(6)));
        QVERIFY(!hasWarningLook(button(7)));
        clickButton(6);
        QVERIFY(!hasWarningLook(button(6)));
        clickButton(7);
        QVERIFY(hasWarningLook(button(7)));
        clickButton(8);
        QVERIFY(!table->m_bUpperLower1);
        QVERIFY(table->m_bUpperLower2);
    }

    // Rises and falls: a numeric range can say "below 0" and "equal to 0";
    // more than 2 decimals are refused.
    void numericRecordHidesCaseButtonsAndTakesNumbersOnly_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("state");
        QTest::newRow("negative") << "-5" << int(QValidator::Acceptable);
        QTest::newRow("zero") << "0" << int(QValidator::Acceptable);
        QTest::newRow("negative fraction") << "-0.25" << int(QValidator::Acceptable);
        QTest::newRow("lone minus") << "-" << int(QValidator::Intermediate);
        QTest::newRow("two decimals") << "12.34" << int(QValidator::Acceptable);
        QTest::newRow("three decimals") << "1.234" << int(QValidator::Invalid);
        QTest::newRow("negative, three decimals") << "-1.234" << int(QValidator::Invalid);
        QTest::newRow("letters") << "1a" << int(QValidator::Invalid);
    }
    void numericRecordHidesCaseButtonsAndTakesNumbersOnly()
    {
        QFETCH(QString, input);
        QFETCH(int, state);
        RangePtr table = record(RFT_NUMBER, QStringLiteral("1"));
        open(table);
        QVERIFY(!button(6)->isVisibleTo(m_popup));
        QVERIFY(!button(7)->isVisibleTo(m_popup));
        QCOMPARE(edit(4)->width(), 160);
        const QValidator* validator = edit(4)->validator();
        QVERIFY(validator);
        int pos = 0;
        QCOMPARE(int(validator->validate(input, pos)), state);
    }

    void numericOperandTypedBelowZero()
    {
        RangePtr table = record(RFT_NUMBER, QStringLiteral("1"));
        open(table);
        CLineEdit* operand = edit(4);
        operand->clear();
        operand->setFocus();
        typeText(operand, QStringLiteral("-0.5"));
        QCOMPARE(operand->text(), QStringLiteral("-0.5"));
        clickButton(8);
        QCOMPARE(table->m_qsCondition1, QStringLiteral("-0.5"));
    }

    void switchingPagesByRadio()
    {
        RangePtr table = record(RFT_NUMBER);
        open(table);
        QVERIFY(!m_popup->isRangeMode());
        QTest::mouseClick(radio(14), Qt::LeftButton, Qt::NoModifier, QPoint(5, radio(14)->height() / 2));
        QVERIFY(m_popup->isRangeMode());
        QVERIFY(edit(4)->isVisibleTo(m_popup));
        QTest::mouseClick(radio(13), Qt::LeftButton, Qt::NoModifier, QPoint(5, radio(13)->height() / 2));
        QVERIFY(!m_popup->isRangeMode());
        QCOMPARE(list()->getLineCount(), 3);

        // "全选" left checked by an earlier opening follows the refilled list.
        clickCheckBox(checkBoxById(m_popup, 11));
        QVERIFY(checkBoxById(m_popup, 11)->isChecked());
        m_popup->hide();
        RangePtr active = record(RFT_NUMBER, QStringLiteral("3"));
        open(active, prices(), {QStringLiteral("8.2")});
        QTest::mouseClick(radio(13), Qt::LeftButton, Qt::NoModifier, QPoint(5, radio(13)->height() / 2));
        QVERIFY(!checkBoxById(m_popup, 11)->isChecked());
        QCOMPARE(list()->getCheckList(), QSet<QString>{QStringLiteral("8.2")});
    }

    void closingOnValuePageResetsRecordAndApplies()
    {
        RangePtr table = record(RFT_TEXT, QStringLiteral("10"));
        open(table);
        QTest::mouseClick(radio(13), Qt::LeftButton, Qt::NoModifier, QPoint(5, radio(13)->height() / 2));
        QTest::mouseClick(list(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 9));
        m_popup->hide();
        QCOMPARE(m_applied.size(), 1);
        QCOMPARE(m_applied[0].type, int(FT_EQUAL));
        QCOMPARE(m_applied[0].values, QSet<QString>{QStringLiteral("10.5")});
        QVERIFY(!table->isActive());
        QCOMPARE(table->m_filterType, int(RFT_TEXT));
        QCOMPARE(m_applied[0].range.get(), table.get());
    }

    // A column repeats values; every distinct value checked is no filter at
    // all, not a set that would hide rows whose values arrive later.
    void repeatedValuesAllCheckedMeanNoFilter()
    {
        RangePtr table = record(RFT_NUMBER);
        open(table, {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2")});
        QTest::mouseClick(radio(13), Qt::LeftButton, Qt::NoModifier, QPoint(5, radio(13)->height() / 2));
        CCheckBox* all = checkBoxById(m_popup, 11);
        QTest::mouseClick(all, Qt::LeftButton, Qt::NoModifier, QPoint(5, all->height() / 2));
        QVERIFY(list()->isAllChecked());
        QVERIFY(all->isChecked());
        m_popup->hide();
        QCOMPARE(m_applied.size(), 1);
        QVERIFY(m_applied[0].values.isEmpty());
    }

    void valuePageCustomRule()
    {
        RangePtr table = record(RFT_NUMBER);
        open(table, prices(), {}, true);
        CLineEdit* custom = edit(12);
        custom->setFocus();
        typeText(custom, QStringLiteral("1"));
        QCOMPARE(list()->values(), (QList<QString>{QStringLiteral("10.5"), QStringLiteral("12")}));
        emit custom->editingFinished();
        QCOMPARE(m_applied.size(), 1);
        QCOMPARE(m_applied[0].type, int(FT_CONTAIN));
        QCOMPARE(m_applied[0].values, QSet<QString>{QStringLiteral("1")});
        QTest::keyClick(custom, Qt::Key_Return);
        QVERIFY(!m_popup->isVisible());
        QCOMPARE(m_applied.size(), 2);
    }

    // Closing untouched keeps a stored selection even when the column's
    // values changed to as many as the selection holds.
    void valuePageKeepsStoredSelectionByMembership()
    {
        RangePtr table = record(RFT_NUMBER);
        open(table, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")},
             {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        QCOMPARE(list()->getCheckList(), (QSet<QString>{QStringLiteral("1"), QStringLiteral("2")}));
        m_popup->hide();
        QCOMPARE(m_applied[0].values, (QSet<QString>{QStringLiteral("1"), QStringLiteral("2")}));
    }

    void emptyRangeHolderGetsAFreshRecord()
    {
        RangePtr none;
        open(none);
        QVERIFY(none);
        QVERIFY(!m_popup->isRangeMode());
        QCOMPARE(none->m_filterType, int(RFT_NUMBER));
        QCOMPARE(m_popup->rangeFilter().get(), none.get());
        m_popup->hide();
        QCOMPARE(m_applied.size(), 1);
        QCOMPARE(m_applied[0].range.get(), none.get());
    }

    void emptyCallbackIsNeverCalled()
    {
        m_popup->show();
        m_popup->hide();
        RangePtr table = record(RFT_NUMBER, QStringLiteral("5"));
        QList<QString> values = prices();
        QList<QString> checked;
        m_popup->showFilter(QPoint(0, 0), 1, false, values, checked, table,
                            CBaseTableColumnRangeFilterWidget::RangeCallback(), {});
        clickButton(8);
        clickButton(9);
        QTest::mouseClick(radio(13), Qt::LeftButton, Qt::NoModifier, QPoint(5, radio(13)->height() / 2));
        m_popup->hide();
        QVERIFY(!table->isActive());
    }

    void consumesEverythingItsChildrenSend()
    {
        RangePtr table = record(RFT_NUMBER);
        open(table);
        m_host->clear();
        QTest::mouseClick(list(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 9));
        typeText(edit(12), QStringLiteral("8"));
        QVERIFY(m_host->events().isEmpty());
    }
};

VANTREL_TEST_MAIN(TestBaseTableColumnRangeFilterWidget)
#include "tst_CBaseTableColumnRangeFilterWidget.moc"
