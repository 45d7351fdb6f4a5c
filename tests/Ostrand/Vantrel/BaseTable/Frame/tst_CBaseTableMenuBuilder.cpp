#include <QAction>

#include "CBaseTableMenuBuilder_p.h"
#include "CMenu.h"
#include "CParameterAction.h"
#include "VantrelTest.h"

using namespace UW;

namespace {

// Every entry of the menu in order, a separator as "-", joined by "|".
QString entries(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts.join(QLatin1Char('|'));
}

} // namespace

class TestBaseTableMenuBuilder : public QObject
{
    Q_OBJECT

private slots:
    void build_data()
    {
        QTest::addColumn<int>("menuFlags");
        QTest::addColumn<QString>("menu");
        QTest::newRow("all") << 0x1FF
                             << "锁定布局|解锁布局|默认布局|-|-|调整列宽|-|定制列|-|导出数据|复制数据|"
                                "粘贴数据|删除选中|删除所有";
        QTest::newRow("none") << 0x0 << "-|-|-|粘贴数据|删除选中|删除所有";
        QTest::newRow("width only") << 0x4 << "-|调整列宽|-|-|粘贴数据|删除选中|删除所有";
        QTest::newRow("lock only") << 0x1 << "锁定布局|-|-|-|-|粘贴数据|删除选中|删除所有";
        QTest::newRow("unlock only") << 0x2 << "解锁布局|-|-|-|-|粘贴数据|删除选中|删除所有";
        // Without a lock entry there is no separator after the layout entries.
        QTest::newRow("default layout only") << 0x100 << "默认布局|-|-|-|粘贴数据|删除选中|删除所有";
        QTest::newRow("export and copy") << 0x60 << "-|-|-|导出数据|复制数据|粘贴数据|删除选中|删除所有";
        QTest::newRow("columns") << 0x10 << "-|-|定制列|-|粘贴数据|删除选中|删除所有";
    }

    void build()
    {
        QFETCH(int, menuFlags);
        QFETCH(QString, menu);
        QObject owner;
        CMenu widget;
        CBaseTableMenuBuilder builder;
        builder.build(&widget, &owner, EBaseTableMenuFlags(menuFlags));
        QCOMPARE(entries(widget), menu);
        QCOMPARE(builder.menu(), &widget);
        const CBaseTableMenuBuilder::CActions& a = builder.actions();
        QCOMPARE(a.lock != nullptr, bool(menuFlags & 0x1));
        QCOMPARE(a.unlock != nullptr, bool(menuFlags & 0x2));
        QCOMPARE(a.lockSeparator != nullptr, bool(menuFlags & 0x3));
        QCOMPARE(a.defaultLayout != nullptr, bool(menuFlags & 0x100));
        QCOMPARE(a.adjustColumnWidth != nullptr, bool(menuFlags & 0x4));
        QCOMPARE(a.customizeColumns != nullptr, bool(menuFlags & 0x10));
        QCOMPARE(a.exportData != nullptr, bool(menuFlags & 0x20));
        QCOMPARE(a.copyData != nullptr, bool(menuFlags & 0x40));
        QVERIFY(a.pasteData && a.delSelection && a.delAll);
        QVERIFY(!a.popTradeLayout);
        for (QAction* action : widget.actions()) {
            if (!action->isSeparator())
                QCOMPARE(action->parent(), &owner);
        }
    }

    void lockEntriesStartChecked()
    {
        QObject owner;
        CMenu widget;
        CBaseTableMenuBuilder builder;
        builder.build(&widget, &owner, BTMF_ALL);
        QVERIFY(builder.actions().lock->isCheckable());
        QVERIFY(builder.actions().lock->isChecked());
        QVERIFY(builder.actions().unlock->isCheckable());
        QVERIFY(!builder.actions().unlock->isChecked());
        QVERIFY(!builder.actions().defaultLayout->isCheckable());
    }

    void arrange_data()
    {
        QTest::addColumn<int>("menuFlags");
        QTest::addColumn<int>("tableFlags");
        QTest::addColumn<QString>("menu");
        QTest::newRow("all, nothing optional") << 0x1FF << 0x0 << "-|调整列宽|-|定制列|-|导出数据|复制数据";
        QTest::newRow("all, lock menu") << 0x1FF << 0x1000
                                        << "-|锁定布局|解锁布局|默认布局|-|调整列宽|-|定制列|-|导出数据|复制数据";
        QTest::newRow("all, everything optional")
            << 0x1FF << 0x10039000
            << "-|锁定布局|解锁布局|默认布局|-|调整列宽|-|定制列|-|导出数据|复制数据|粘贴数据|删除选中|删除所有|"
               "独立交易面板";
        QTest::newRow("fresh table word") << 0x1FF << 0x20185FFB
                                          << "-|锁定布局|解锁布局|默认布局|-|调整列宽|-|定制列|-|导出数据|复制数据";
        QTest::newRow("paste only") << 0x1FF << 0x8000 << "-|调整列宽|-|定制列|-|导出数据|复制数据|粘贴数据";
        QTest::newRow("delete entries") << 0x1FF << 0x30000
                                        << "-|调整列宽|-|定制列|-|导出数据|复制数据|删除选中|删除所有";
        QTest::newRow("trading panel") << 0x0 << 0x10000000 << "-|-|-|独立交易面板";
        QTest::newRow("no own entries, lock menu") << 0x0 << 0x1000 << "-|-|-";
    }

    void arrange()
    {
        QFETCH(int, menuFlags);
        QFETCH(int, tableFlags);
        QFETCH(QString, menu);
        QObject owner;
        CMenu widget;
        CBaseTableMenuBuilder builder;
        builder.build(&widget, &owner, EBaseTableMenuFlags(menuFlags));
        builder.arrange(EBaseTableFlags(tableFlags));
        QCOMPARE(entries(widget), menu);
        // Arranging again by the same word changes nothing.
        QAction* popTrade = builder.actions().popTradeLayout;
        builder.arrange(EBaseTableFlags(tableFlags));
        QCOMPARE(entries(widget), menu);
        QCOMPARE(builder.actions().popTradeLayout, popTrade);
    }

    void tradingPanelEntryIsBuiltOnce()
    {
        QObject owner;
        CMenu widget;
        CBaseTableMenuBuilder builder;
        builder.build(&widget, &owner, EBaseTableMenuFlags());
        builder.arrange(EBaseTableFlags(0x8000));
        QVERIFY(!builder.actions().popTradeLayout);
        builder.arrange(EBaseTableFlags(0x10000000));
        QAction* popTrade = builder.actions().popTradeLayout;
        QVERIFY(popTrade);
        QCOMPARE(popTrade->parent(), &owner);
        builder.arrange(EBaseTableFlags(0x8000));
        QCOMPARE(entries(widget), QStringLiteral("-|-|-|粘贴数据"));
        builder.arrange(EBaseTableFlags(0x10000000));
        QCOMPARE(builder.actions().popTradeLayout, popTrade);
        QCOMPARE(entries(widget), QStringLiteral("-|-|-|独立交易面板"));
    }

    void hostEntriesStayWhereTheyWereAppended()
    {
        QObject owner;
        CMenu widget;
        CBaseTableMenuBuilder builder;
        builder.build(&widget, &owner, BTMF_ADJUST_COLUMN_WIDTH);
        builder.arrange(EBaseTableFlags(0x8000));
        QAction* own = builder.addAction(QStringLiteral("刷新"));
        QCOMPARE(own->parent(), &owner);
        QAction* separator = builder.addSeparator();
        QVERIFY(separator && separator->isSeparator());
        CParameterAction* parameter = builder.addAction(QStringLiteral("买入"), 7, QStringLiteral("600000"));
        QCOMPARE(parameter->getID(), 7);
        QCOMPARE(parameter->getParameter(), QStringLiteral("600000"));
        QCOMPARE(parameter->parent(), &owner);
        CMenu sub(QStringLiteral("更多"));
        builder.addMenu(&sub);
        builder.addMenu(nullptr);
        QCOMPARE(entries(widget), QStringLiteral("-|调整列宽|-|-|粘贴数据|刷新|-|买入|更多"));
        // The optional entries go back behind the host's.
        builder.arrange(EBaseTableFlags(0x28000));
        QCOMPARE(entries(widget), QStringLiteral("-|调整列宽|-|-|刷新|-|买入|更多|粘贴数据|删除所有"));
        builder.removeAction(own);
        builder.removeAction(nullptr);
        QCOMPARE(entries(widget), QStringLiteral("-|调整列宽|-|-|-|买入|更多|粘贴数据|删除所有"));
    }

    void nothingBeforeBuild()
    {
        CBaseTableMenuBuilder builder;
        builder.arrange(EBaseTableFlags(0x10039000));
        QVERIFY(!builder.addAction(QStringLiteral("x")));
        QVERIFY(!builder.addAction(QStringLiteral("x"), 1, QString()));
        QVERIFY(!builder.addSeparator());
        QVERIFY(!builder.menu());
        QVERIFY(!builder.actions().popTradeLayout);
        CMenu sub;
        builder.addMenu(&sub);
        builder.removeAction(nullptr);
    }

    void buildWithoutMenuBuildsNothing()
    {
        QObject owner;
        CBaseTableMenuBuilder builder;
        builder.build(nullptr, &owner, BTMF_ALL);
        QVERIFY(!builder.actions().lock);
        QVERIFY(!builder.actions().pasteData);
        QVERIFY(owner.children().isEmpty());
    }
};

VANTREL_TEST_MAIN(TestBaseTableMenuBuilder)
#include "tst_CBaseTableMenuBuilder.moc"
