/*
 * Checks that the sheets from CStyleSheetCenter::getStyle() carry the current theme's colours,
 * sizes and images, and that Qt accepts them. Tests put a conspicuous value into lumaret(), fetch
 * a sheet, then look for the value in its text, in a widget's size hint or in grabbed pixels. The
 * sheet is returned as a string, so the theme value has to be set before the call. Parse
 * complaints reach the tests only as log messages, which a handler installed for the whole run
 * collects.
 */
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextEdit>
#include <QTreeWidget>

#include "CLumaret.h"
#include "CStyleSheetCenter.h"
#include "PixelBox.h"
#include "VantrelTest.h"

using UW::CStyleSheetCenter;
using UW::lumaret;
using UW::SS_ControlType;

// Lets the enum travel through QTest::addColumn and QFETCH; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(UW::SS_ControlType)

namespace {

// Collects Qt's complaints about style sheets it cannot parse.
QStringList g_sheetWarnings;
QtMessageHandler g_previousHandler = nullptr;

// Filters by wording, so unrelated messages do not fail a test. Everything is still passed on to
// the earlier handler, which keeps the normal test log complete.
void catchSheetWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("style sheet"), Qt::CaseInsensitive)
        || message.contains(QLatin1String("stylesheet"), Qt::CaseInsensitive))
        g_sheetWarnings << message;
    // Null until qInstallMessageHandler() has returned, so a message arriving in between is
    // collected but not forwarded.
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// The caller owns the widget. Items, text and a progress value are filled in so that the sheet's
// rules for those parts have something to paint. A value outside the listed types gives null.
QWidget* widgetFor(SS_ControlType type)
{
    switch (type) {
    case UW::SS_LINE_EDIT: return new QLineEdit(QStringLiteral("600519"));
    case UW::SS_TEXT_EDIT: return new QTextEdit(QStringLiteral("委托已报"));
    case UW::SS_SPIN_BOX: return new QSpinBox;
    case UW::SS_SCROLL_BAR: return new QScrollBar(Qt::Vertical);
    case UW::SS_LIST_WIDGET: {
        auto* list = new QListWidget;
        list->addItems({QStringLiteral("沪A"), QStringLiteral("深A")});
        return list;
    }
    case UW::SS_TREE_WIDGET: {
        auto* tree = new QTreeWidget;
        auto* root = new QTreeWidgetItem(tree, {QStringLiteral("账户")});
        new QTreeWidgetItem(root, {QStringLiteral("资金")});
        tree->expandAll();
        return tree;
    }
    case UW::SS_MENU: {
        auto* menu = new QMenu;
        menu->addAction(QStringLiteral("买入"));
        return menu;
    }
    case UW::SS_PROGRESS_BAR: {
        auto* bar = new QProgressBar;
        bar->setValue(40);
        return bar;
    }
    }
    return nullptr;
}

// Must match the sheets' spelling exactly, spaces and alpha included: the colour 0x0d, 0xe1, 0x7a
// becomes "rgba(13, 225, 122, 255)".
QString rgba(const QColor& c)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

} // namespace

class TestStyleSheetCenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { g_previousHandler = qInstallMessageHandler(catchSheetWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }
    void cleanup() { lumaret()->resetTheme(); }

    void sheetsFollowTheTheme_data()
    {
        // Each row pairs a control with one theme key that its sheet has to use; line edit, text
        // edit and spin box share a background key.
        QTest::addColumn<SS_ControlType>("type");
        QTest::addColumn<QString>("key");
        QTest::newRow("line edit") << UW::SS_LINE_EDIT << "clr_lineedit_bg";
        QTest::newRow("text edit") << UW::SS_TEXT_EDIT << "clr_lineedit_bg";
        QTest::newRow("spin box") << UW::SS_SPIN_BOX << "clr_lineedit_bg";
        QTest::newRow("scroll bar") << UW::SS_SCROLL_BAR << "clr_scrollbar_slider";
        QTest::newRow("list") << UW::SS_LIST_WIDGET << "clr_list_view_bg_sel";
        QTest::newRow("tree") << UW::SS_TREE_WIDGET << "clr_table_background";
        QTest::newRow("menu") << UW::SS_MENU << "clr_menu_bg";
        QTest::newRow("progress") << UW::SS_PROGRESS_BAR << "clr_task_progress_background";
    }
    void sheetsFollowTheTheme()
    {
        QFETCH(SS_ControlType, type);
        QFETCH(QString, key);
        const QColor hooked(0x0d, 0xe1, 0x7a);
        lumaret()->setColor(key, hooked);
        const QString sheet = CStyleSheetCenter::getStyle(type, nullptr);
        QVERIFY2(sheet.contains(rgba(hooked)), qPrintable(sheet));
        QVERIFY2(!sheet.contains(QLatin1Char('%')), "a placeholder was left unfilled");

        // Qt parses it without complaint and the widget takes it.
        g_sheetWarnings.clear();
        QScopedPointer<QWidget> widget(widgetFor(type));
        widget->setStyleSheet(sheet);
        widget->resize(160, 120);
        // Polishing and grabbing apply the sheet and paint with it without showing a window, so
        // the warnings are checked only after both.
        widget->ensurePolished();
        widget->grab();
        QVERIFY2(g_sheetWarnings.isEmpty(), qPrintable(g_sheetWarnings.join(QLatin1Char('\n'))));
    }

    void hookedSizeReachesTheSheet()
    {
        lumaret()->setSize(QStringLiteral("siz_scroll_bar_width"), 17);
        QScrollBar bar(Qt::Vertical);
        bar.setStyleSheet(CStyleSheetCenter::getStyle(UW::SS_SCROLL_BAR, nullptr));
        bar.ensurePolished();
        QCOMPARE(bar.sizeHint().width(), 17);
    }

    void lineEditOptions_data()
    {
        // Dropping the border drops the focus border too, so the "no border" and "both" rows
        // expect the same result.
        QTest::addColumn<int>("options");
        QTest::addColumn<bool>("border");
        QTest::addColumn<bool>("focusBorder");
        QTest::newRow("none") << 0 << true << true;
        QTest::newRow("no border") << int(UW::SSO_NO_BORDER) << false << false;
        QTest::newRow("no focus border") << int(UW::SSO_NO_FOCUS_BORDER) << true << false;
        QTest::newRow("both") << int(UW::SSO_NO_BORDER | UW::SSO_NO_FOCUS_BORDER) << false << false;
    }
    void lineEditOptions()
    {
        QFETCH(int, options);
        QFETCH(bool, border);
        QFETCH(bool, focusBorder);
        // The two colours differ in every channel, so finding one in the sheet cannot be mistaken
        // for the other.
        const QColor normal(0x01, 0x02, 0xf3);
        const QColor focus(0xf4, 0x05, 0x06);
        lumaret()->setColor(QStringLiteral("clr_lineedit_border"), normal);
        lumaret()->setColor(QStringLiteral("clr_lineedit_border_focus"), focus);
        for (SS_ControlType type : {UW::SS_LINE_EDIT, UW::SS_TEXT_EDIT}) {
            // Options go in by address, and null is allowed. The final comparison overwrites this
            // variable with 0, so it has to come after the loop.
            const QString sheet = CStyleSheetCenter::getStyle(type, &options);
            QCOMPARE(sheet.contains(rgba(normal)), border);
            QCOMPARE(sheet.contains(rgba(focus)), focusBorder);
        }
        // Null options mean none.
        QCOMPARE(CStyleSheetCenter::getStyle(UW::SS_LINE_EDIT, nullptr),
                 CStyleSheetCenter::getStyle(UW::SS_LINE_EDIT, &(options = 0)));
    }

    void lineEditPaintsTheHookedBackground()
    {
        const QColor hooked(0x33, 0x99, 0x11);
        lumaret()->setColor(QStringLiteral("clr_lineedit_bg"), hooked);
        QLineEdit edit;
        edit.resize(120, 24);
        edit.setStyleSheet(CStyleSheetCenter::getStyle(UW::SS_LINE_EDIT, nullptr));
        // The middle of a 120 x 24 edit, clear of the border; the edit is empty, so no text covers
        // the background.
        QCOMPARE(edit.grab().toImage().pixelColor(60, 12), hooked);
    }

    void menuShowsTheThemeCheckImage()
    {
        const QColor mark(0xff, 0x10, 0xd0);
        QPixmap check(16, 16);
        check.fill(mark);
        lumaret()->setPixmap(QStringLiteral("img_menu_check"), check);
        QMenu menu;
        QAction* action = menu.addAction(QStringLiteral("自动刷新"));
        action->setCheckable(true);
        action->setChecked(true);
        menu.setStyleSheet(CStyleSheetCenter::getStyle(UW::SS_MENU, nullptr));
        menu.ensurePolished();
        // The menu is never popped up, so it needs its size set before it can be grabbed.
        menu.adjustSize();
        QVERIFY(VantrelTest::containsColour(menu.grab().toImage(), mark));
        // Unchecking has to make the colour vanish, which shows that the first hit came from the
        // check image and not from another part of the menu.
        action->setChecked(false);
        QVERIFY(!VantrelTest::containsColour(menu.grab().toImage(), mark));
    }

    void unknownTypeGivesNothing()
    {
        // A null and an empty QString compare equal, so either one passes.
        QCOMPARE(CStyleSheetCenter::getStyle(static_cast<SS_ControlType>(3), nullptr), QString());
    }
};

VANTREL_TEST_MAIN(TestStyleSheetCenter)
#include "tst_CStyleSheetCenter.moc"
