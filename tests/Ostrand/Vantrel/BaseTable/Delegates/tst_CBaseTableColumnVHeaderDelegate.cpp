/*
 * Exercises the delegate behind a tree-shaped row header. Rows enter through setStatus with a
 * level, a name and a key path; the tests then read the marks back, paint a cell into an image and
 * inspect single pixels, or send mouse input and look at the events that reach a recording
 * deliverer. The expected geometry rests on an indent of 18 pixels per level. Colours, fonts and
 * sizes come from the theme behind lumaret(), which the tests share, so initTestCase must set the
 * colours before a cell is painted. Row state does not carry over, since each test builds its own
 * delegates.
 */
#include <QFontMetrics>

#include "CBaseTableColumnVHeaderDelegate.h"
#include "CLumaret.h"
#include "DelegateTestSupport.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using namespace UW;
using namespace DelegateTest;
using VantrelTest::CRecordingDeliverer;
typedef CBaseTableColumnVHeaderDelegate::VHeaderStatus Status;

namespace {

// Cells start at the column's left edge, as the column hands them over.
const QRect kCell(0, 0, 240, 24);
// Half of the 24 pixel cell height. The expand box, its horizontal stroke and the row's own tree
// stroke are all expected on this line.
const int kMid = 12;
// Almost black, yet not black: a cell filled with it still differs from an image that was never
// painted.
const QColor kBackground(3, 4, 5);
// Strongly red, so that isInk can tell the name from the grey box, the grey tree lines and the
// background.
const QColor kText(250, 10, 10);

// The last mark starts as false, and the visible and enabled marks keep the defaults of the type.
// Tests that need other values change the returned copy before handing it to setStatus.
Status status(int level, const QString& name, const QStringList& path, bool noChildren = true, bool expand = true)
{
    Status s;
    s.m_nLevel = level;
    s.m_qsText = name;
    s.m_qsKeyPath = path;
    s.m_bNoChildren = noChildren;
    s.m_bExpand = expand;
    s.m_bLast = false;
    return s;
}

// A root with one child at each level down to `level`; the deepest row is "n<level>".
void chain(CBaseTableColumnVHeaderDelegate& d, int level, bool noChildren, bool expand, const QString& name = "x")
{
    // The path grows by one key per turn, so level 2 ends with n0, n1, n2, while `parent` trails
    // one key behind and is empty for the root.
    QStringList path;
    QString parent;
    for (int l = 0; l <= level; ++l) {
        const QString key = QStringLiteral("n%1").arg(l);
        path << key;
        // Only the deepest row gets the caller's name and marks. The rows above it are expanded,
        // have children and bear the short name "p", which keeps them from deciding a measured
        // width.
        const bool deepest = l == level;
        d.setStatus(parent, key, status(l, deepest ? name : "p", path, deepest ? noChildren : false, deepest ? expand : true),
                    true);
        parent = key;
    }
}

// The limits leave room for antialiased glyph edges: a pixel passes once text makes up roughly 60
// percent of it over kBackground. Light grey has enough red at 192 but fails on green and blue.
bool isInk(const QColor& c)
{
    return c.red() > 150 && c.green() < 80 && c.blue() < 80;
}

// The first x in the image with text ink, -1 when none.
int firstInkX(const QImage& image)
{
    // Columns form the outer loop, so the first hit is the leftmost ink in the whole image and not
    // merely the first ink of the topmost text row.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (isInk(image.pixelColor(x, y)))
                return x;
    return -1;
}

// Uses the advance width, since the tip tests need the exact pixel at which a name stops fitting.
// The font key must be known to the theme because the result is dereferenced.
int nameWidth(const QString& text, const QString& fontKey)
{
    return QFontMetrics(*lumaret()->getFont(fontKey)).horizontalAdvance(text);
}

// Keeps the rectangle event 62 points to, which lives only while it climbs.
struct CTipCatcher : public CEventDeliverer
{
    // The target rectangle belongs to the test and must outlive the catcher.
    explicit CTipCatcher(QRect* out) : CEventDeliverer(nullptr), m_out(out) {}
    bool handleEvent(int type, int, int, QString, void* data) override
    {
        // Copies the rectangle by value during the call; keeping the pointer would leave it
        // dangling once the event has been delivered.
        if (type == EVT_VHEADER_TIP && data)
            *m_out = *static_cast<QRect*>(data);
        // The event is reported as not handled, so catching the rectangle does not claim it.
        return false;
    }
    QRect* m_out;
};

} // namespace

// Qt Test runs the private slots as tests, in order of declaration. A slot ending in _data runs
// before its namesake and fills the table whose rows QFETCH reads; initTestCase and
// cleanupTestCase run once, around all the others.
class tst_CBaseTableColumnVHeaderDelegate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        lumaret()->setColor(QStringLiteral("clr_table_lock_column_background"), kBackground);
        lumaret()->setColor(QStringLiteral("clr_table_text_default"), kText);
    }
    void cleanupTestCase() { lumaret()->resetTheme(); }

    // A row without status: nothing painted, false marks, last, no text.
    void rowWithoutStatus()
    {
        CRecordingDeliverer column;
        CBaseTableColumnVHeaderDelegate d(&column);
        // A known root stands beside the unknown key, so the answers below come from the missing
        // row and not from an empty map. That root also holds the last mark, yet the unknown key
        // reads as last too.
        d.setStatus(QString(), QStringLiteral("r"), status(0, "root", {"r"}, false), true);
        const QString key = QStringLiteral("unknown");
        const QImage image = paintCell(d, key, kCell, kCell.size());
        QImage black(kCell.size(), QImage::Format_ARGB32);
        black.fill(Qt::black);
        // Compares the whole image, so even a plain background fill would fail, as kBackground is
        // (3, 4, 5) and not black.
        QCOMPARE(image, black);
        QVERIFY(!d.itemVisible(key));
        QVERIFY(!d.itemExpand(key));
        QVERIFY(!d.itemEnabled(key));
        QVERIFY(d.isLast(key));
        QCOMPARE(d.getText(key), QString());
        // The sort list opens with the order, "1" until setSortOrder(0) turns it into "0". A known
        // row appends its key path after that; an unknown one has nothing to append.
        QCOMPARE(d.getStringList(key), QStringList{"1"});
        d.setSortOrder(0);
        QCOMPARE(d.getStringList(key), QStringList{"0"});
        QCOMPARE(d.getStringList(QStringLiteral("r")), (QStringList{"0", "r"}));
        // Setters ignore keys without status.
        d.setItemExpand(key, true);
        d.setItemEnabled(key, true);
        QVERIFY(!d.itemExpand(key));
        QVERIFY(!d.itemEnabled(key));
        // This is the centre of a level 0 expand box, where a known root with children would send
        // the event.
        DelegateTest::press(d, key, QPoint(13, kMid), kCell);
        QCOMPARE(column.count(EVT_VHEADER_EXPAND_CLICKED), 0);
    }

    // The expand box spans x = L*18+9 .. L*18+17 on the middle line.
    void pressOnExpandBox_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("dx");  // from L * 18
        QTest::addColumn<int>("dy");  // from the middle line
        QTest::addColumn<bool>("noChildren");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<int>("sentId");  // -1: nothing sent
        for (int level : {0, 1, 3}) {
            const QByteArray l = QByteArray::number(level);
            // Both edges count as hits: at level 3 the box takes x from 63 to 71, while 62 and 72
            // fall just outside. The cell starts at 0, so these are image coordinates as well.
            QTest::newRow("left edge L" + l) << level << 9 << 0 << false << true << 1;
            QTest::newRow("right edge L" + l) << level << 17 << 0 << false << true << 1;
            QTest::newRow("left of box L" + l) << level << 8 << 0 << false << true << -1;
            QTest::newRow("right of box L" + l) << level << 18 << 0 << false << true << -1;
        }
        // Vertically the box also includes both edges, 12 - 4 = 8 and 12 + 4 = 16. The horizontal
        // offset stays at the centre, so only the height decides.
        QTest::newRow("top edge") << 1 << 13 << -4 << false << true << 1;
        QTest::newRow("bottom edge") << 1 << 13 << 4 << false << true << 1;
        QTest::newRow("above box") << 1 << 13 << -5 << false << true << -1;
        QTest::newRow("below box") << 1 << 13 << 5 << false << true << -1;
        // The id carries the state before the click: 1 for an expanded row, 0 for a collapsed one.
        QTest::newRow("collapsed row sends 0") << 2 << 13 << 0 << false << false << 0;
        // The press lands on the centre of where the box would be, so only the missing children
        // keep the event from being sent.
        QTest::newRow("row without children") << 2 << 13 << 0 << true << true << -1;
    }
    void pressOnExpandBox()
    {
        QFETCH(int, level);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(bool, noChildren);
        QFETCH(bool, expanded);
        QFETCH(int, sentId);
        CRecordingDeliverer column;
        CBaseTableColumnVHeaderDelegate d(&column);
        chain(d, level, noChildren, expanded);
        const QString key = QStringLiteral("n%1").arg(level);
        // For level 2 with dx 13 and dy 0 the press lands at x = 2 * 18 + 13 = 49 and y = 12.
        DelegateTest::press(d, key, QPoint(level * 18 + dx, kMid + dy), kCell);
        if (sentId < 0) {
            QCOMPARE(column.count(EVT_VHEADER_EXPAND_CLICKED), 0);
            return;
        }
        QCOMPARE(column.count(EVT_VHEADER_EXPAND_CLICKED), 1);
        const auto e = column.last(EVT_VHEADER_EXPAND_CLICKED);
        QCOMPARE(e.id, sentId);
        QCOMPARE(e.value, 0);
        QCOMPARE(e.text, key);
        // The table decides; the mark stays until it says so.
        QCOMPARE(d.itemExpand(key), expanded);
    }

    // The 8 x 8 box centred at L*18+13 on the middle line, a plus when
    // collapsed, and the name at L*18+26.
    void paintsBoxAndIndentedName_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("expanded");
        QTest::newRow("root expanded") << 0 << true;
        QTest::newRow("root collapsed") << 0 << false;
        QTest::newRow("level 2 collapsed") << 2 << false;
        QTest::newRow("level 4 expanded") << 4 << true;
    }
    void paintsBoxAndIndentedName()
    {
        QFETCH(int, level);
        QFETCH(bool, expanded);
        CBaseTableColumnVHeaderDelegate d;
        chain(d, level, false, expanded, QStringLiteral("WWW"));
        const QImage image = paintCell(d, QStringLiteral("n%1").arg(level), kCell, kCell.size());
        // At level 2 the centre is 49, so the box strokes are expected from 45 to 53.
        const int xc = level * 18 + 13;
        const QColor box(Qt::darkGray);
        QCOMPARE(span(image, kMid - 4, box), qMakePair(xc - 4, xc + 4));
        QCOMPARE(span(image, kMid + 4, box), qMakePair(xc - 4, xc + 4));
        QCOMPARE(span(image, kMid, box), qMakePair(xc - 4, xc + 4));
        // Two pixels above the centre lies only the vertical stroke, which is there for a
        // collapsed row and absent for an expanded one.
        QCOMPARE(image.pixelColor(xc, kMid - 2) == box, !expanded);
        // A point left of the first tree line at x = 13 and above the text, where nothing but the
        // background is drawn.
        QCOMPARE(image.pixelColor(2, 1), kBackground);
        const int ink = firstInkX(image);
        // A glyph may start a little right of its origin, hence the 4 pixels of tolerance: at
        // level 2 the ink has to start between 62 and 66.
        QVERIFY2(ink >= level * 18 + 26 && ink <= level * 18 + 30, qPrintable(QString::number(ink)));
    }

    // The tree line stops at the box's edges: inside it only the box's own
    // strokes show, a minus when open and a plus when folded.
    void boxShowsItsState_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("last");
        QTest::addColumn<bool>("expanded");
        QTest::newRow("root, open") << 0 << false << true;
        QTest::newRow("root, folded") << 0 << false << false;
        QTest::newRow("last root, open") << 0 << true << true;
        QTest::newRow("last root, folded") << 0 << true << false;
        QTest::newRow("child, open") << 1 << false << true;
        QTest::newRow("last child, folded") << 1 << true << false;
    }
    void boxShowsItsState()
    {
        QFETCH(int, level);
        QFETCH(bool, last);
        QFETCH(bool, expanded);
        CBaseTableColumnVHeaderDelegate d;
        // With order 0 the root "b" shows after "a" and takes the last mark, so a test row picks a
        // last or a not-last root just by choosing the key.
        d.setSortOrder(0);
        // When the child is under test its parent is kept expanded, whatever state the child
        // itself has.
        d.setStatus(QString(), QStringLiteral("a"), status(0, "a", {"a"}, false, level > 0 || expanded), true);
        d.setStatus(QString(), QStringLiteral("b"), status(0, "b", {"b"}, false, expanded), true);
        QString key = last ? QStringLiteral("b") : QStringLiteral("a");
        if (level == 1) {
            Status child = status(1, "c", {"a", "c"}, false, expanded);
            // Below the roots the last mark is taken from the status, whereas among roots the
            // delegate works it out from the order.
            child.m_bLast = last;
            d.setStatus(QStringLiteral("a"), QStringLiteral("c"), child, true);
            key = QStringLiteral("c");
        }
        const QImage image = paintCell(d, key, kCell, kCell.size());
        const int xc = level * 18 + 13;
        const QColor box(Qt::darkGray);
        const QColor line(Qt::lightGray);
        // The vertical stroke inside the box: all box colour when folded,
        // all background when open (no tree line running through it).
        for (int y = kMid - 3; y <= kMid + 3; ++y) {
            // The middle line belongs to the horizontal stroke, which has the box colour in both
            // states.
            if (y == kMid)
                continue;
            QCOMPARE(image.pixelColor(xc, y), expanded ? kBackground : box);
        }
        // The minus, and nothing else inside the box beside its strokes.
        for (int x = xc - 3; x <= xc + 3; ++x) {
            QCOMPARE(image.pixelColor(x, kMid), box);
            // Along the line two above the middle, only the pixel at the centre may differ from
            // the background, and only while the row is folded.
            QCOMPARE(image.pixelColor(x, kMid - 2), x == xc && !expanded ? box : kBackground);
        }
        // Outside the box the tree lines go on: up always, down unless last,
        // and right from the box's edge to the name.
        QCOMPARE(image.pixelColor(xc, 1), line);
        // The box ends 4 pixels from its centre, so an offset of 5 is the first pixel outside. A
        // gap between box and tree line would show here, as would a line that is cut too early.
        QCOMPARE(image.pixelColor(xc, kMid - 5), line);
        QCOMPARE(image.pixelColor(xc, kMid + 5) == line, !last);
        QCOMPARE(image.pixelColor(xc + 5, kMid), line);
    }

    // A selected row has its own background and leaves the painter with the
    // selection-line pen for the column's drawing that follows.
    void selectedRow()
    {
        // Both colours are used nowhere else in these tests, so a match cannot come from the
        // normal background or from the tree lines.
        const QColor selectedBackground(7, 8, 9);
        const QColor selectionLine(11, 12, 13);
        lumaret()->setColor(QStringLiteral("clr_tree_table_lock_column_background_selected"), selectedBackground);
        lumaret()->setColor(QStringLiteral("clr_table_background_selected_line"), selectionLine);
        CBaseTableColumnVHeaderDelegate d;
        chain(d, 1, true, true);
        QImage image(kCell.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        // The test owns the painter here, as the pen left behind by handlePaint has to be read
        // while the painter is still active, before end().
        d.handlePaint(QStringLiteral("n1"), kCell, &painter, true);
        QCOMPARE(painter.pen().color(), selectionLine);
        QCOMPARE(painter.pen().width(), 1);
        painter.end();
        QCOMPARE(image.pixelColor(2, 1), selectedBackground);
        // Together with the point near the top left, this one near the opposite corner shows that
        // the selected background spans the cell.
        QCOMPARE(image.pixelColor(kCell.width() - 2, kCell.height() - 2), selectedBackground);
    }

    // Ancestor lines go on below a row while the ancestor is not the last;
    // a last row's own line stops at the middle.
    void treeLines_data()
    {
        QTest::addColumn<bool>("rootIsLast");
        QTest::addColumn<bool>("childIsLast");
        QTest::newRow("root last, child last") << true << true;
        QTest::newRow("root not last, child not last") << false << false;
    }
    void treeLines()
    {
        QFETCH(bool, rootIsLast);
        QFETCH(bool, childIsLast);
        CBaseTableColumnVHeaderDelegate d;
        d.setSortOrder(0);
        d.setStatus(QString(), QStringLiteral("a"), status(0, "a", {"a"}, false), true);
        // Alone, "a" is the last root. A second root "b" sorts after it in order 0 and takes the
        // mark away, so the line of "a" must go on downwards.
        if (!rootIsLast)
            d.setStatus(QString(), QStringLiteral("b"), status(0, "b", {"b"}, false), true);
        QCOMPARE(d.isLast(QStringLiteral("a")), rootIsLast);
        Status child = status(1, "c", {"a", "c"});
        child.m_bLast = childIsLast;
        d.setStatus(QStringLiteral("a"), QStringLiteral("c"), child, true);
        const QImage image = paintCell(d, QStringLiteral("c"), kCell, kCell.size());
        const QColor line(Qt::lightGray);
        // The root's line at 0 * 18 + 13, the child's own at 1 * 18 + 13.
        QCOMPARE(image.pixelColor(13, kCell.height() - 2) == line, !rootIsLast);
        // The child's own line always comes down from the top at x = 31; only its lower half
        // depends on the last mark.
        QCOMPARE(image.pixelColor(31, 1), line);
        QCOMPARE(image.pixelColor(31, kCell.height() - 2) == line, !childIsLast);
        // The row's own stroke from the centre to 1 * 18 + 22.
        QVERIFY(image.pixelColor(26, kMid) != line);
        QCOMPARE(image.pixelColor(32, kMid), line);
        QCOMPARE(image.pixelColor(40, kMid), line);
        QVERIFY(image.pixelColor(41, kMid) != line);
    }

    // Event 62 says whether the name is wider than cell width - 2 x margin - indent.
    void nameTip_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("spare");  // cell width - 2 x margin - indent - name width
        QTest::addColumn<int>("id");
        // A spare of 0 still fits and -1 does not, so the name has to be strictly wider than the
        // room for the id to become 1.
        QTest::newRow("fits with room") << 0 << "short" << 40 << 0;
        QTest::newRow("exactly fits") << 2 << "exact name" << 0 << 0;
        QTest::newRow("one pixel too wide") << 2 << "exact name" << -1 << 1;
        QTest::newRow("far too wide deep") << 5 << "a long account name" << -60 << 1;
    }
    void nameTip()
    {
        QFETCH(int, level);
        QFETCH(QString, name);
        QFETCH(int, spare);
        QFETCH(int, id);
        QRect sentRect;
        CTipCatcher catcher(&sentRect);
        // The recorder passes what it does not take on to its parent, so one event is both
        // recorded here and seen by the catcher above it.
        CRecordingDeliverer column(&catcher);
        CBaseTableColumnVHeaderDelegate d(&column);
        chain(d, level, true, true, name);
        const int indent = level * 18 + 26;
        const int margin = lumaret()->getSize(QStringLiteral("siz_table_column_x_min_margin"));
        // The width is built backwards from the measured name, so that exactly `spare` pixels are
        // left over in whatever font the theme supplies.
        const int width = nameWidth(name, QStringLiteral("fnt_default_normal")) + 2 * margin + indent + spare;
        const QRect cell(5, 48, width, 24);
        // The pointer is at the cell's left edge, before the name begins, and the event is still
        // expected: the row under the pointer matters, not the text.
        DelegateTest::move(d, QStringLiteral("n%1").arg(level), QPoint(5, 60), cell);
        QCOMPARE(column.count(EVT_VHEADER_TIP), 1);
        const auto e = column.last(EVT_VHEADER_TIP);
        QCOMPARE(e.id, id);
        QCOMPARE(e.value, indent);
        QCOMPARE(e.text, name);
        // The rectangle keeps the cell's size but starts at its bottom, 48 + 24 = 72, and is moved
        // right by the indent and 18 more. At level 2 that makes x = 5 + 62 + 18 = 85.
        QCOMPARE(sentRect, QRect(5 + indent + 18, 72, width, 24));
    }

    void tipOverRowWithoutNameOrStatus()
    {
        QRect sentRect;
        CTipCatcher catcher(&sentRect);
        CRecordingDeliverer column(&catcher);
        CBaseTableColumnVHeaderDelegate d(&column);
        chain(d, 1, true, true, QString());
        DelegateTest::move(d, QStringLiteral("n1"), QPoint(5, 5), kCell);
        // A row that has a status but an empty name sends nothing at all, unlike the row without a
        // status that follows.
        QCOMPARE(column.count(EVT_VHEADER_TIP), 0);
        DelegateTest::move(d, QStringLiteral("none"), QPoint(5, 5), QRect(7, 24, 100, 24));
        QCOMPARE(column.count(EVT_VHEADER_TIP), 1);
        const auto e = column.last(EVT_VHEADER_TIP);
        QCOMPARE(e.id, 0);
        QCOMPARE(e.value, 0);
        QCOMPARE(e.text, QString());
        // The receiver hides its tip.
        QCOMPARE(sentRect, QRect(7, 48, 100, 24));
        QEvent leave(QEvent::Leave);
        d.handleLeaveEvent(&leave);
        // Leaving sends its own event after the tip event, and the row with the empty name has
        // left no trace in the list.
        QCOMPARE(types(column), (QVector<int>{EVT_VHEADER_TIP, EVT_VHEADER_LEAVE}));
    }

    // The tip test measures in the font the names are painted in.
    void fontKeyChangesTipMeasure()
    {
        const QString big = QStringLiteral("fnt_test_vheader_big");
        QFont font = *lumaret()->getFont(QStringLiteral("fnt_default_normal"));
        font.setPixelSize(40);
        // The enlarged font is a copy stored under its own key, so the default font that `small`
        // was measured with stays as it is.
        lumaret()->setFont(big, font);
        const QString name = QStringLiteral("Account");
        const int small = nameWidth(name, QStringLiteral("fnt_default_normal"));
        const int large = nameWidth(name, big);
        // The two widths must lie clearly apart, or the cell built halfway between them would not
        // separate the fonts.
        QVERIFY(large > small + 10);
        const int margin = lumaret()->getSize(QStringLiteral("siz_table_column_x_min_margin"));
        // Level 0 has an indent of 26. If the name took 50 pixels in the small font and 130 in the
        // big one, the room for it would be 90: enough for the first, too little for the second.
        const QRect cell(0, 0, 26 + 2 * margin + (small + large) / 2, 24);

        CRecordingDeliverer column;
        CBaseTableColumnVHeaderDelegate d(&column);
        chain(d, 0, true, true, name);
        DelegateTest::move(d, QStringLiteral("n0"), QPoint(5, 5), cell);
        QCOMPARE(column.last(EVT_VHEADER_TIP).id, 0);
        d.setFontKey(big);
        DelegateTest::move(d, QStringLiteral("n0"), QPoint(5, 5), cell);
        QCOMPARE(column.last(EVT_VHEADER_TIP).id, 1);
        QCOMPARE(d.fontKey(), big);
    }

    // One root holds the last mark: the one that shows last in the order.
    void lastRoot_data()
    {
        // Order 0 is ascending and 1 descending. A level of 0 marks a root, and `shown` is passed
        // as the last argument of setStatus.
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("keys");      // set in this order
        QTest::addColumn<QStringList>("paths");     // key paths, "/"-joined
        QTest::addColumn<QVector<int>>("levels");
        QTest::addColumn<QVector<bool>>("shown");
        QTest::addColumn<QString>("last");

        const QVector<bool> all2{true, true};
        QTest::newRow("first status takes it at any level")
            << 0 << QStringList{"c"} << QStringList{"r/c"} << QVector<int>{1} << QVector<bool>{true} << "c";
        QTest::newRow("first status takes it while not shown")
            << 0 << QStringList{"r"} << QStringList{"r"} << QVector<int>{0} << QVector<bool>{false} << "r";
        QTest::newRow("ascending: after takes it")
            << 0 << QStringList{"b", "c"} << QStringList{"b", "c"} << QVector<int>{0, 0} << all2 << "c";
        QTest::newRow("ascending: before does not")
            << 0 << QStringList{"b", "a"} << QStringList{"b", "a"} << QVector<int>{0, 0} << all2 << "b";
        // Length counts before letters: "z" is shorter than "aa" and so sorts before it, although
        // it comes later in the alphabet.
        QTest::newRow("ascending: shorter key sorts before")
            << 0 << QStringList{"aa", "z"} << QStringList{"aa", "z"} << QVector<int>{0, 0} << all2 << "aa";
        // On a tie the root that was set later wins, in both orders.
        QTest::newRow("ascending: equal path takes it")
            << 0 << QStringList{"k1", "k2"} << QStringList{"p", "p"} << QVector<int>{0, 0} << all2 << "k2";
        QTest::newRow("descending: before takes it")
            << 1 << QStringList{"b", "a"} << QStringList{"b", "a"} << QVector<int>{0, 0} << all2 << "a";
        QTest::newRow("descending: after does not")
            << 1 << QStringList{"b", "c"} << QStringList{"b", "c"} << QVector<int>{0, 0} << all2 << "b";
        QTest::newRow("descending: equal path takes it")
            << 1 << QStringList{"k1", "k2"} << QStringList{"p", "p"} << QVector<int>{0, 0} << all2 << "k2";
        QTest::newRow("ascending: longer of prefix paths takes it")
            << 0 << QStringList{"k1", "k2"} << QStringList{"a", "a/x"} << QVector<int>{0, 0} << all2 << "k2";
        QTest::newRow("ascending: shorter of prefix paths does not")
            << 0 << QStringList{"k1", "k2"} << QStringList{"a/x", "a"} << QVector<int>{0, 0} << all2 << "k1";
        // Descending is not the plain reverse of ascending here: where one path is the start of
        // the other, the longer one shows last in both orders.
        QTest::newRow("descending: longer of prefix paths takes it")
            << 1 << QStringList{"k1", "k2"} << QStringList{"a", "a/x"} << QVector<int>{0, 0} << all2 << "k2";
        QTest::newRow("descending: shorter of prefix paths does not")
            << 1 << QStringList{"k1", "k2"} << QStringList{"a/x", "a"} << QVector<int>{0, 0} << all2 << "k1";
        QTest::newRow("not shown never takes it")
            << 0 << QStringList{"b", "c"} << QStringList{"b", "c"} << QVector<int>{0, 0}
            << QVector<bool>{true, false} << "b";
        QTest::newRow("children do not take it")
            << 0 << QStringList{"b", "z"} << QStringList{"b", "b/z"} << QVector<int>{0, 1} << all2 << "b";
        QTest::newRow("three roots ascending")
            << 0 << QStringList{"b", "d", "c"} << QStringList{"b", "d", "c"} << QVector<int>{0, 0, 0}
            << QVector<bool>{true, true, true} << "d";
    }
    void lastRoot()
    {
        QFETCH(int, order);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, paths);
        QFETCH(QVector<int>, levels);
        QFETCH(QVector<bool>, shown);
        QFETCH(QString, last);
        CBaseTableColumnVHeaderDelegate d;
        d.setSortOrder(order);
        // The child rows name "b" as their parent. In the first case no such row has been set, and
        // the lone child still becomes the last key.
        for (int i = 0; i < keys.size(); ++i)
            d.setStatus(levels[i] == 0 ? QString() : QStringLiteral("b"), keys[i],
                        status(levels[i], keys[i], paths[i].split('/')), shown[i]);
        QCOMPARE(d.lastKey(), last);
        // Rows below level 0 are skipped, as their last mark comes from their own status and need
        // not agree with lastKey().
        for (const QString& key : keys)
            if (levels[keys.indexOf(key)] == 0)
                QCOMPARE(d.isLast(key), key == last);
    }

    // A removed row is as one never set; a removed last root hands its mark
    // to the root that now shows last.
    void removeStatus_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("last");
        // Roots b, c, d, each with one child b/x, c/x, d/x.
        QTest::newRow("ascending: the last root") << 0 << "d" << "c";
        QTest::newRow("ascending: another root") << 0 << "b" << "d";
        QTest::newRow("ascending: a child") << 0 << "dx" << "d";
        QTest::newRow("descending: the last root") << 1 << "b" << "c";
        QTest::newRow("descending: another root") << 1 << "d" << "b";
        QTest::newRow("unknown key") << 0 << "zz" << "d";
    }
    void removeStatus()
    {
        QFETCH(int, order);
        QFETCH(QString, removed);
        QFETCH(QString, last);
        CBaseTableColumnVHeaderDelegate d;
        d.setSortOrder(order);
        // The roots are set in ascending order, so the mark moves from b to c to d in order 0 but
        // stays on b in order 1.
        for (const QString& root : {QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}) {
            d.setStatus(QString(), root, status(0, root, {root}, false), true);
            d.setStatus(root, root + "x", status(1, root + "x", {root, root + "x"}), true);
        }
        const int before = d.getStatusMap().size();
        d.removeStatus(removed);
        // Six rows are stored at first. Removing a root takes away just that one row, so five
        // remain and its child is still among them.
        QCOMPARE(d.getStatusMap().size(), removed == "zz" ? before : before - 1);
        QVERIFY(!d.getStatusMap().contains(removed));
        QCOMPARE(d.getText(removed), QString());
        // A removed key reads as last, just like a key that was never set, which is why the loop
        // below leaves it out.
        QVERIFY(d.isLast(removed));
        QCOMPARE(d.lastKey(), last);
        for (const QString& root : {QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")})
            if (root != removed)
                QCOMPARE(d.isLast(root), root == last);
    }

    void removingEveryStatusStartsAfresh()
    {
        CBaseTableColumnVHeaderDelegate d;
        d.setStatus(QString(), QStringLiteral("r"), status(0, "r", {"r"}), true);
        d.removeStatus(QStringLiteral("r"));
        QVERIFY(d.getStatusMap().isEmpty());
        // The mark has to go together with its holder; otherwise the next root, which is set as
        // not shown, could not take it.
        QCOMPARE(d.lastKey(), QString());
        // The first status again takes the mark, shown or not.
        d.setStatus(QString(), QStringLiteral("s"), status(0, "s", {"s"}), false);
        QCOMPARE(d.lastKey(), QStringLiteral("s"));
        QVERIFY(d.isLast(QStringLiteral("s")));
    }

    // A known row keeps its marks; its texts and, below the roots, its last mark change.
    void setStatusOfKnownRow()
    {
        CBaseTableColumnVHeaderDelegate d;
        d.setStatus(QString(), QStringLiteral("r"), status(0, "root", {"r"}, false), true);
        Status child = status(1, "child", {"r", "c"});
        child.m_bLast = true;
        d.setStatus(QStringLiteral("r"), QStringLiteral("c"), child, true);
        QString key = QStringLiteral("c");
        d.setItemVisible(key, true);
        d.setItemExpand(key, false);
        d.setItemEnabled(key, false);
        // The new status contradicts the row in each of its marks, so copying the whole status
        // over the stored one would show up below.
        Status changed = status(1, "renamed", {"r", "c"}, false, true);
        changed.m_bVisible = false;
        changed.m_bEnabled = true;
        changed.m_bLast = false;
        d.setStatus(QStringLiteral("r"), key, changed, true);
        QVERIFY(d.itemVisible(key));
        QVERIFY(!d.itemExpand(key));
        QVERIFY(!d.itemEnabled(key));
        QVERIFY(!d.isLast(key));
        QCOMPARE(d.getText(key), QStringLiteral("renamed"));
        // A root keeps the last mark when set again with false.
        d.setStatus(QString(), QStringLiteral("r"), status(0, "root", {"r"}, true), true);
        QVERIFY(d.isLast(QStringLiteral("r")));
    }

    // The sort list follows every change of the key path or the order.
    void sortListFollowsPathAndOrder()
    {
        CBaseTableColumnVHeaderDelegate d;
        d.setStatus(QString(), QStringLiteral("r"), status(0, "r", {"r"}), true);
        d.setStatus(QStringLiteral("r"), QStringLiteral("c"), status(1, "c", {"r", "c"}), true);
        QCOMPARE(d.getStringList(QStringLiteral("c")), (QStringList{"1", "r", "c"}));
        // The parent argument is still "r" while the path now starts with "s": the sort list
        // follows the key path, not the parent.
        d.setStatus(QStringLiteral("r"), QStringLiteral("c"), status(1, "c", {"s", "c"}), true);
        QCOMPARE(d.getStringList(QStringLiteral("c")), (QStringList{"1", "s", "c"}));
        d.setSortOrder(0);
        QCOMPARE(d.getStringList(QStringLiteral("c")), (QStringList{"0", "s", "c"}));
        // A copy is edited, so the delegate sees the changes only through setStatusMap, which must
        // also rebuild the sort lists, with the current order "0" in front.
        CBaseTableColumnVHeaderDelegate::StatusMap map = d.getStatusMap();
        map[QStringLiteral("c")].m_qsKeyPath = QStringList{"t", "c"};
        map.insert(QStringLiteral("n"), status(0, "n", {"n"}));
        d.setStatusMap(map);
        QCOMPARE(d.getStringList(QStringLiteral("c")), (QStringList{"0", "t", "c"}));
        QCOMPARE(d.getStringList(QStringLiteral("n")), (QStringList{"0", "n"}));
        QCOMPARE(d.getStatusMap().value(QStringLiteral("c")).m_qsKeyPath, (QStringList{"t", "c"}));
        d.removeStatus(QStringLiteral("c"));
        QCOMPARE(d.getStringList(QStringLiteral("c")), QStringList{"0"});
    }

    void adjustedWidth()
    {
        CBaseTableColumnVHeaderDelegate empty;
        // 100 is the least width, returned for an empty delegate and also for names that need
        // less.
        QCOMPARE(empty.getAdjustedWidth(), 100);
        const QString name = QStringLiteral("A rather long name of an account");
        CBaseTableColumnVHeaderDelegate shallow;
        chain(shallow, 0, true, true, name);
        CBaseTableColumnVHeaderDelegate deep;
        chain(deep, 3, true, true, name);
        // This must hold for the next check to mean something: if both widths were held at the
        // minimum, their difference would be 0 and not 54.
        QVERIFY(shallow.getAdjustedWidth() > 100);
        QCOMPARE(deep.getAdjustedWidth() - shallow.getAdjustedWidth(), 3 * 18);
        CBaseTableColumnVHeaderDelegate shortName;
        chain(shortName, 1, true, true, QStringLiteral("ab"));
        QCOMPARE(shortName.getAdjustedWidth(), 100);
    }

    void clearKeepsOrderAndFont()
    {
        CBaseTableColumnVHeaderDelegate d;
        d.setSortOrder(0);
        d.setFontKey(QStringLiteral("fnt_table_text_default"));
        chain(d, 2, false, true);
        d.clear();
        QVERIFY(d.getStatusMap().isEmpty());
        QCOMPARE(d.lastKey(), QString());
        // The "0" shows that the order survived the clear, and the missing "n0" after it shows
        // that the row's path did not.
        QCOMPARE(d.getStringList(QStringLiteral("n0")), QStringList{"0"});
        QCOMPARE(d.fontKey(), QStringLiteral("fnt_table_text_default"));
        // The first status after a clear takes the last mark again.
        d.setStatus(QString(), QStringLiteral("z"), status(0, "z", {"z"}), false);
        QCOMPARE(d.lastKey(), QStringLiteral("z"));
    }
};

// The .moc file holds the meta-object code that Q_OBJECT needs for a class defined in a source
// file, so it is included after the class and named after this source.
VANTREL_TEST_MAIN(tst_CBaseTableColumnVHeaderDelegate)
#include "tst_CBaseTableColumnVHeaderDelegate.moc"
