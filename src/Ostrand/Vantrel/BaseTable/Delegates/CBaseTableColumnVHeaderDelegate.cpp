/*
 * Paints and hit-tests the tree-name cells from statuses pushed in per row key, and supplies the
 * sort list that places each row. setStatus fills two stores, the statuses and the row-to-parent
 * map; painting copies a row's status out, then climbs the parent map to decide which ancestor
 * lines cross the cell. One root is remembered in m_qsLastKey, and setStatus and resetLastKey move
 * that key together with the m_bLast mark. Presses and moves change no state here: they send
 * events, and the receiver calls back if a mark has to change.
 */
#include "CBaseTableColumnVHeaderDelegate.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include "CHpfTableModelCompareTraits.h"
#include "CLumaret.h"
#include "CSimpleText.h"
#include "EventTypes.h"
#include "TableLines_p.h"

namespace UW {

namespace {

constexpr int kLevelIndent = 18;  // per tree level
constexpr int kNameIndent = 26;   // from the level's left to the name
constexpr int kBoxCentre = 13;    // from the level's left to the box centre
constexpr int kBoxHalf = 4;       // the box is 8 x 8
constexpr int kMinimumWidth = 100;

int levelLeft(int level) { return level * kLevelIndent; }
int nameIndent(int level) { return levelLeft(level) + kNameIndent; }

QPen treePen(const QColor& colour)
{
    return QPen(QBrush(colour), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

// The body runs after m_qsFontKey is set, which the metrics need. The sort order starts as
// descending (1).
CBaseTableColumnVHeaderDelegate::CBaseTableColumnVHeaderDelegate(CEventDeliverer* parent)
    : CBaseTableColumnWidgetDelegate(0, parent)
    , m_nSortOrder(1)
    , m_qsFontKey(QStringLiteral("fnt_default_normal"))
{
    rebuildFontMetrics();
}

CBaseTableColumnVHeaderDelegate::~CBaseTableColumnVHeaderDelegate() = default;

// With order text "1" and key path 3, 12 the sort list becomes 1, 3, 12.
CBaseTableColumnVHeaderDelegate::CRow::CRow(const VHeaderStatus& status, const QString& orderText)
    : VHeaderStatus(status)
    , sortList(QStringList{orderText} + status.m_qsKeyPath)
{
}

void CBaseTableColumnVHeaderDelegate::rebuildFontMetrics()
{
    // QFontMetrics keeps the font it was built from, so a later change of m_qsFontKey has no
    // effect on it until this runs again.
    m_pFontMetrics.reset(new QFontMetrics(*lumaret()->getFont(m_qsFontKey)));
}

// Without a row this returns false and leaves out as it was, so callers must test the result
// before they use the record.
bool CBaseTableColumnVHeaderDelegate::status(const QString& key, VHeaderStatus* out) const
{
    return m_statusMap.read(key, [out](const VHeaderStatus* s) { return s ? (*out = *s, true) : false; });
}

void CBaseTableColumnVHeaderDelegate::setStatus(QString parentKey, QString rowKey, VHeaderStatus status, bool shown)
{
    m_parentMap.insert(rowKey, parentKey);
    const QString orderText = QString::number(m_nSortOrder);
    // The first row takes the last mark whatever its level and even with shown false, so that
    // later roots have a row to be compared with.
    if (m_statusMap.isEmpty()) {
        status.m_bLast = true;
        m_statusMap.setValue(rowKey, CRow(status, orderText));
        m_qsLastKey = rowKey;
    } else {
        m_statusMap.update(
            rowKey,
            [&](CRow& s) {
                s.m_qsText = status.m_qsText;
                s.m_nLevel = status.m_nLevel;
                s.m_bNoChildren = status.m_bNoChildren;
                s.m_qsKeyPath = status.m_qsKeyPath;
                // The sort list is derived from the key path and has to change with it, or the row
                // would go on sorting by its old place.
                s.sortList = QStringList{orderText} + status.m_qsKeyPath;
                // A root's last mark belongs to the last-root rule.
                if (status.m_nLevel >= 1)
                    s.m_bLast = status.m_bLast;
                return true;
            },
            CRow(status, orderText));
    }
    // This comes after the store has the row, because resetLastKey reads the new root's sort list
    // from there.
    if (status.m_nLevel == 0 && rowKey != m_qsLastKey && shown)
        resetLastKey(rowKey);
}

void CBaseTableColumnVHeaderDelegate::resetLastKey(QString key)
{
    // With no last root the key is empty and getStringList gives just the order text. The loop
    // below then has nothing to compare, r stays 0, and the given key takes the mark.
    const QStringList a = getStringList(m_qsLastKey);
    const QStringList b = getStringList(key);
    if (!a.isEmpty() && !b.isEmpty()) {
        const int order = a.first().toInt();
        const int common = std::min(a.size(), b.size());
        int r = 0;
        // Index 0 holds the order text, so the keys are compared from index 1. Example: against a
        // last path of 5, the path 5, 7 gives r = 2 - 3 = -1 when ascending and 3 - 2 = 1 when
        // descending, and takes the mark both times.
        for (int i = 1; i < common && r == 0; ++i) {
            r = compareKeysLengthFirst(a[i], b[i]);
            // Of two paths where one is a prefix of the other, the longer
            // shows after the shorter in either order.
            if (r == 0 && a.size() != b.size() && i == common - 1)
                r = order == 1 ? b.size() - a.size() : a.size() - b.size();
        }
        // An r of 0 counts as taking the mark in both orders. With an order number other than 0 or
        // 1 the mark stays where it is.
        const bool takes = (order == 0 && r <= 0) || (order == 1 && r >= 0);
        if (!takes)
            return;
    }
    // The old mark is cleared before the new one is set. If both keys are the same row, the
    // reverse order would leave it unmarked.
    m_statusMap.modify(m_qsLastKey, [](VHeaderStatus* s) { return s ? (s->m_bLast = false, true) : false; });
    m_statusMap.modify(key, [](VHeaderStatus* s) { return s ? (s->m_bLast = true, true) : false; });
    m_qsLastKey = key;
}

void CBaseTableColumnVHeaderDelegate::removeStatus(const QString& key)
{
    m_parentMap.remove(key);
    // Only the loss of the last root calls for a new choice; other rows leave without touching the
    // mark.
    if (!m_statusMap.remove(key) || key != m_qsLastKey)
        return;
    m_qsLastKey.clear();
    // The keys are copied out first, so that resetLastKey reads and changes the store after
    // readAll has returned. Without any root left, m_qsLastKey stays empty.
    const QStringList roots = m_statusMap.readAll([](const QMap<QString, CRow>& rows) {
        QStringList keys;
        for (auto it = rows.cbegin(); it != rows.cend(); ++it)
            if (it->m_nLevel == 0)
                keys << it.key();
        return keys;
    });
    // From no last root the first one takes the mark, each later one when it sorts after.
    for (const QString& root : roots)
        resetLastKey(root);
}

CBaseTableColumnVHeaderDelegate::StatusMap CBaseTableColumnVHeaderDelegate::getStatusMap() const
{
    return m_statusMap.readAll([](const QMap<QString, CRow>& rows) {
        StatusMap map;
        // Inserting a row as a plain VHeaderStatus drops its sort list; setStatusMap builds the
        // lists anew from the key paths.
        for (auto it = rows.cbegin(); it != rows.cend(); ++it)
            map.insert(it.key(), *it);
        return map;
    });
}

void CBaseTableColumnVHeaderDelegate::setStatusMap(const StatusMap& map)
{
    const QString orderText = QString::number(m_nSortOrder);
    QMap<QString, CRow> rows;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        rows.insert(it.key(), CRow(*it, orderText));
    m_statusMap.setValues(std::move(rows));
}

bool CBaseTableColumnVHeaderDelegate::itemVisible(const QString& key) const
{
    return m_statusMap.read(key, [](const VHeaderStatus* s) { return s && s->m_bVisible; });
}

bool CBaseTableColumnVHeaderDelegate::itemExpand(const QString& key) const
{
    return m_statusMap.read(key, [](const VHeaderStatus* s) { return s && s->m_bExpand; });
}

bool CBaseTableColumnVHeaderDelegate::itemEnabled(const QString& key) const
{
    return m_statusMap.read(key, [](const VHeaderStatus* s) { return s && s->m_bEnabled; });
}

void CBaseTableColumnVHeaderDelegate::setItemVisible(QString& key, bool visible)
{
    m_statusMap.modify(key, [=](VHeaderStatus* s) { return s ? (s->m_bVisible = visible, true) : false; });
}

void CBaseTableColumnVHeaderDelegate::setItemExpand(const QString& key, bool expand)
{
    m_statusMap.modify(key, [=](VHeaderStatus* s) { return s ? (s->m_bExpand = expand, true) : false; });
}

void CBaseTableColumnVHeaderDelegate::setItemEnabled(const QString& key, bool enabled)
{
    m_statusMap.modify(key, [=](VHeaderStatus* s) { return s ? (s->m_bEnabled = enabled, true) : false; });
}

bool CBaseTableColumnVHeaderDelegate::isLast(QString key)
{
    // A missing row counts as last, the same as the default of m_bLast.
    return m_statusMap.read(key, [](const VHeaderStatus* s) { return !s || s->m_bLast; });
}

void CBaseTableColumnVHeaderDelegate::setSortOrder(int order)
{
    m_nSortOrder = order;
    const QString orderText = QString::number(order);
    m_statusMap.modifyAll([&](QMap<QString, CRow>& rows) {
        // Only the leading order text is replaced, the key path behind it stays. A default-made
        // row has an empty list, on which first() must not be called.
        for (CRow& row : rows)
            if (!row.sortList.isEmpty())
                row.sortList.first() = orderText;
        return true;
    });
}

void CBaseTableColumnVHeaderDelegate::setFontKey(QString fontKey)
{
    m_qsFontKey = std::move(fontKey);
    // The tip test must measure in the font the names are painted in.
    rebuildFontMetrics();
}

void CBaseTableColumnVHeaderDelegate::clear()
{
    m_statusMap.clear();
    m_parentMap.clear();
    m_qsLastKey.clear();
}

int CBaseTableColumnVHeaderDelegate::getAdjustedWidth() const
{
    const QString fontKey = m_qsFontKey;
    return m_statusMap.readAll([&](const QMap<QString, CRow>& rows) {
        // A name 80 wide at level 2 needs 80 + 2 * 18 + 26 = 142; a table of short names stays at
        // the minimum.
        int widest = kMinimumWidth;
        for (const VHeaderStatus& s : rows)
            widest = std::max(widest, CSimpleText::getSize(s.m_qsText, fontKey).width() + nameIndent(s.m_nLevel));
        return widest;
    });
}

QString CBaseTableColumnVHeaderDelegate::getText(const QString& key)
{
    return m_statusMap.read(key, [](const VHeaderStatus* s) { return s ? s->m_qsText : QString(); });
}

QStringList CBaseTableColumnVHeaderDelegate::getStringList(const QString& key)
{
    // A shared copy of the list kept with the status: no allocation.
    QStringList list = m_statusMap.read(key, [](const CRow* row) { return row ? row->sortList : QStringList(); });
    // The result thus has at least one entry, and resetLastKey can read the order from first()
    // even for an unknown key.
    if (list.isEmpty())
        list.append(QString::number(m_nSortOrder));
    return list;
}

bool CBaseTableColumnVHeaderDelegate::isParentLast(int depth, QString key)
{
    // Each step replaces the key by its parent's. The climb ends early at an empty key or one
    // without a parent entry, and the answer is then given for the key reached.
    for (int i = 0; i < depth; ++i) {
        if (key.isEmpty())
            break;
        const auto it = m_parentMap.constFind(key);
        if (it == m_parentMap.constEnd())
            break;
        key = it.value();
    }
    return m_statusMap.read(key, [](const VHeaderStatus* s) { return !s || !s->m_bLast; });
}

void CBaseTableColumnVHeaderDelegate::handlePaint(const QString& key, QRect cell, QPainter* painter, bool selected)
{
    VHeaderStatus s;
    if (!painter || !status(key, &s))
        return;
    CLumaret* theme = lumaret();
    painter->fillRect(cell, *theme->getColor(selected ? QStringLiteral("clr_tree_table_lock_column_background_selected")
                                                      : QStringLiteral("clr_table_lock_column_background")));
    painter->setFont(*theme->getFont(m_qsFontKey));

    const int level = s.m_nLevel;
    const int left = cell.left();
    // For level 2 in a cell starting at 0, xc is 36 + 13 = 49, the ancestor lines fall at 31 and
    // 13, and the name starts at 62.
    const int xc = left + levelLeft(level) + kBoxCentre;
    const int top = cell.top();
    // One more than QRect::bottom() gives, which is the top of a row directly below, so vertical
    // lines meet across rows.
    const int bottom = cell.top() + cell.height();
    const int mid = top + cell.height() / 2;

    // The 1-px lines are filled over the pixels their pens cover; the pens
    // are still set, as the column paints on with the last one.
    const QColor line(Qt::lightGray);
    painter->setPen(treePen(line));
    const auto parent = m_parentMap.constFind(key);
    if (parent != m_parentMap.constEnd() && !parent.value().isEmpty())
        for (int i = 1; i <= level; ++i)
            if (isParentLast(i, key))
                TableLines::line(*painter, xc - kLevelIndent * i, top, xc - kLevelIndent * i, bottom, line);
    // With an expand box the row's own lines stop at its edges, so that only
    // the box's strokes tell an open node from a folded one.
    const int gap = s.m_bNoChildren ? 0 : kBoxHalf;
    // The upper half is drawn for every row, the lower half only when the row is not last, which
    // turns the branch into a corner.
    TableLines::line(*painter, xc, top, xc, mid - gap, line);
    if (!s.m_bLast)
        TableLines::line(*painter, xc, mid + gap, xc, bottom, line);
    TableLines::line(*painter, xc + gap, mid, left + levelLeft(level) + 22, mid, line);

    if (!s.m_bNoChildren) {
        const QColor box(Qt::darkGray);
        painter->setPen(QPen(QBrush(box), 1, Qt::SolidLine));
        if (painter->brush().style() != Qt::NoBrush)
            painter->fillRect(QRect(xc - kBoxHalf, mid - kBoxHalf, 2 * kBoxHalf, 2 * kBoxHalf), painter->brush());
        // The odd size of 9 puts the edges at xc - 4 and xc + 4, evenly around the strokes through
        // the centre.
        TableLines::frame(*painter, QRect(xc - kBoxHalf, mid - kBoxHalf, 2 * kBoxHalf + 1, 2 * kBoxHalf + 1), box);
        TableLines::line(*painter, xc - kBoxHalf, mid, xc + kBoxHalf, mid, box);
        if (!s.m_bExpand)
            TableLines::line(*painter, xc, mid - kBoxHalf, xc, mid + kBoxHalf, box);
    }

    // Text is drawn in the pen's colour, and the pen still has that of the tree lines or the box.
    painter->setPen(*theme->getColor(QStringLiteral("clr_table_text_default")));
    painter->drawText(QRect(left + nameIndent(level), top, cell.width(), cell.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, s.m_qsText);

    // The column draws its selection line with the pen it is left with.
    if (selected)
        painter->setPen(treePen(*theme->getColor(QStringLiteral("clr_table_background_selected_line"))));
}

void CBaseTableColumnVHeaderDelegate::handleMouseMove(const QString& key, QRect cell, QMouseEvent*)
{
    VHeaderStatus s;
    if (status(key, &s) && m_pFontMetrics) {
        const int indent = nameIndent(s.m_nLevel);
        QRect tip(cell.left() + indent + kLevelIndent, cell.top() + cell.height(), cell.width(), cell.height());
        if (s.m_qsText.isEmpty())
            return;
        const int margin = lumaret()->getSize(QStringLiteral("siz_table_column_x_min_margin"));
        // At level 1 the indent is 44, so with a cell width of 150 and a margin of 5 a name wider
        // than 150 - 10 - 44 = 96 counts as cut off.
        const bool cutOff = m_pFontMetrics->horizontalAdvance(s.m_qsText) > cell.width() - 2 * margin - indent;
        // The rectangle is a local, so the receiver must use it during the call and not keep the
        // pointer.
        deliverEvent(EVT_VHEADER_TIP, cutOff ? 1 : 0, indent, s.m_qsText, &tip);
        return;
    }
    // No row here: the receiver hides its tip.
    QRect tip(cell.left(), cell.top() + cell.height(), cell.width(), cell.height());
    deliverEvent(EVT_VHEADER_TIP, 0, 0, QString(), &tip);
}

void CBaseTableColumnVHeaderDelegate::handlePress(const QString& key, QRect cell, QMouseEvent* event)
{
    VHeaderStatus s;
    if (!event || !status(key, &s) || s.m_bNoChildren)
        return;
    // Both edges count as hits. At level 1, in a cell at 0, 0 with height 24, the box takes x from
    // 27 to 35 and y from 8 to 16.
    const int boxLeft = cell.left() + levelLeft(s.m_nLevel) + kBoxCentre - kBoxHalf;
    const int mid = cell.top() + cell.height() / 2;
    const QPoint pos = event->pos();
    if (pos.x() < boxLeft || pos.x() > boxLeft + 2 * kBoxHalf || pos.y() < mid - kBoxHalf || pos.y() > mid + kBoxHalf)
        return;
    // The table decides; the mark changes when it calls setItemExpand.
    deliverEvent(EVT_VHEADER_EXPAND_CLICKED, s.m_bExpand ? 1 : 0, 0, key, nullptr);
}

void CBaseTableColumnVHeaderDelegate::handleLeaveEvent(QEvent*)
{
    deliverEvent(EVT_VHEADER_LEAVE, 0, 0, QString(), nullptr);
}

} // namespace UW
