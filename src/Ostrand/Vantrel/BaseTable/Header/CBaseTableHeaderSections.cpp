/*
 * Holds the header's columns in several maps that must agree: a change to m_order is followed by a
 * matching change to m_indexOf, and a lock or unlock moves the column so that the locked ones stay
 * in front. Freed ids go to a pool that add() draws from before it counts on. columnPart() writes
 * the state as text and readColumnPart() replays such text onto the columns that exist, then
 * repairs the locked block. checkConsistency() tests the rules the other methods rely on.
 */
#include "CBaseTableHeaderSections_p.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

#include "ConfigStringNumber_p.h"

namespace UW {

// With an empty pool the ids in use are exactly 0 to count - 1, so the count is unused. Having 0,
// 1 and 2 and removing 1, the next two calls of add() give 1 and then 3.
int CBaseTableHeaderSections::nextId() const
{
    return m_freeIds.empty() ? m_order.size() : *m_freeIds.begin();
}

int CBaseTableHeaderSections::add()
{
    const int id = nextId();
    // Erasing does nothing when the id came from the count rather than the pool.
    m_freeIds.erase(id);
    Section section;
    section.visible = true;
    m_sections.insert(id, section);
    m_indexOf.insert(id, m_order.size());
    m_order.append(id);
    return id;
}

bool CBaseTableHeaderSections::remove(int id)
{
    const int at = m_order.indexOf(id);
    if (at < 0)
        return false;
    // The lock is read before the state is removed below, since an erased id would read as
    // unlocked and the count would stay one too high.
    if (m_sections.value(id).locked && m_lockedCount > 0)
        --m_lockedCount;
    m_order.removeAt(at);
    m_sections.remove(id);
    m_left.remove(id);
    m_width.remove(id);
    m_freeIds.insert(id);
    rebuildIndex();
    return true;
}

void CBaseTableHeaderSections::clear()
{
    // The pool must take every id in use. With 0 and 2 in use and 1 free, a pool left at 1 would
    // hand out 1 and then, from the count, 1 again.
    for (int id : qAsConst(m_order))
        m_freeIds.insert(id);
    m_order.clear();
    m_indexOf.clear();
    m_sections.clear();
    m_lockedCount = 0;
    clearGeometry();
}

bool CBaseTableHeaderSections::move(int from, int to)
{
    const int n = m_order.size();
    if (from == to || from < 0 || from >= n || to < 0 || to >= n)
        return false;
    m_order.move(from, to);
    rebuildIndex();
    return true;
}

// Written anew in full because a move or removal shifts the columns in between too; this also
// discards entries set by overrideIndex().
void CBaseTableHeaderSections::rebuildIndex()
{
    m_indexOf.clear();
    for (int i = 0; i < m_order.size(); ++i)
        m_indexOf.insert(m_order.at(i), i);
}

void CBaseTableHeaderSections::setVisible(int id, bool visible)
{
    auto it = m_sections.find(id);
    if (it != m_sections.end())
        it->visible = visible;
}

bool CBaseTableHeaderSections::setLocked(int id, bool locked)
{
    auto it = m_sections.find(id);
    if (it == m_sections.end() || it->locked == locked)
        return false;
    const int at = index(id);
    // The target index is worked out from the count before it changes. With order 5, 6, 7, 8 and
    // two locked, locking 8 gives 5, 6, 8, 7 and count 3; unlocking 5 then gives 6, 8, 5, 7 and
    // count 2.
    if (locked) {
        move(at, m_lockedCount);
        ++m_lockedCount;
    } else {
        move(at, m_lockedCount - 1);
        m_lockedCount = std::max(0, m_lockedCount - 1);
    }
    it->locked = locked;
    return true;
}

void CBaseTableHeaderSections::clearGeometry()
{
    m_left.clear();
    m_width.clear();
}

void CBaseTableHeaderSections::setGeometry(int id, int left, int width)
{
    m_left.insert(id, left);
    m_width.insert(id, width);
}

QString CBaseTableHeaderSections::columnPart(const std::function<int(int id)>& widthOf) const
{
    QStringList items;
    items.reserve(m_order.size());
    for (int id : m_order) {
        const Section section = m_sections.value(id);
        // Bit 0 is visible and bit 1 is locked, so column 4, shown and locked at width 80, is
        // written as 4-3-80.
        const int flags = (section.visible ? 1 : 0) | (section.locked ? 2 : 0);
        items << QStringLiteral("%1-%2-%3").arg(id).arg(flags).arg(widthOf(id));
    }
    return items.join(QLatin1Char(','));
}

QVector<CBaseTableHeaderSections::AppliedItem>
CBaseTableHeaderSections::readColumnPart(const QString& text, const std::function<bool(int id)>& listed)
{
    QVector<AppliedItem> applied;
    // The lock flags of the columns keep their old values here, so count and flags disagree until
    // unlockBehindPrefix() runs at the end.
    m_lockedCount = 0;
    int position = 0;
    bool unlockedSeen = false;
    QSet<int> named;
    const QStringList items = text.split(QLatin1Char(','), Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (const QString& item : items) {
        // A minus sign is a separator too, so an item with a negative number splits into more than
        // three fields and is skipped.
        const QStringList fields = item.split(QLatin1Char('-'), Qt::KeepEmptyParts, Qt::CaseSensitive);
        int id = 0, flags = 0, width = 0;
        if (fields.size() != 3 || !readConfigInt(fields[0], id) || !readConfigInt(fields[1], flags)
            || !readConfigInt(fields[2], width))
            continue;
        // An id named twice would take two positions and count its lock twice.
        if (width < 1 || !m_sections.contains(id) || named.contains(id))
            continue;
        named.insert(id);
        // Columns already placed fill the indexes below position, so this one comes from position
        // or further back. If it is there already, move() does nothing and position still
        // advances.
        move(index(id), position);
        ++position;
        // A column that is not listed takes its place in the order but keeps its own visibility
        // and lock.
        if (!listed(id))
            continue;
        Section& section = m_sections[id];
        section.visible = flags & 1;
        section.locked = (flags & 2) && !unlockedSeen;
        if (section.locked)
            ++m_lockedCount;
        else
            unlockedSeen = true;
        // The width is only handed back to the caller; m_width is left as it was.
        applied.append(AppliedItem{id, section.visible, section.locked, width});
    }
    unlockBehindPrefix();
    return applied;
}

void CBaseTableHeaderSections::unlockBehindPrefix()
{
    // Columns the string left alone (unnamed ones, or those kept out of the
    // column chooser) may still be locked behind an unlocked one; the locked
    // block must stay the first columns and match the count.
    int prefix = 0;
    while (prefix < m_order.size() && m_sections.value(m_order.at(prefix)).locked)
        ++prefix;
    for (int i = prefix; i < m_order.size(); ++i)
        m_sections[m_order.at(i)].locked = false;
    m_lockedCount = prefix;
}

// The sizes are compared first. With equal sizes, an id standing twice in m_order is caught by the
// index test, as the map can hold just one of its two indexes.
QString CBaseTableHeaderSections::checkConsistency() const
{
    if (m_indexOf.size() != m_order.size())
        return QStringLiteral("index map holds %1 ids for %2 columns").arg(m_indexOf.size()).arg(m_order.size());
    if (m_sections.size() != m_order.size())
        return QStringLiteral("%1 column states for %2 columns").arg(m_sections.size()).arg(m_order.size());
    for (int i = 0; i < m_order.size(); ++i) {
        const int id = m_order.at(i);
        if (id < 0)
            return QStringLiteral("negative id %1 at index %2").arg(id).arg(i);
        if (m_indexOf.value(id, -1) != i)
            return QStringLiteral("id %1 at index %2 maps to index %3").arg(id).arg(i).arg(m_indexOf.value(id, -1));
        if (!m_sections.contains(id))
            return QStringLiteral("id %1 has no state").arg(id);
        if (m_freeIds.count(id))
            return QStringLiteral("id %1 is both in use and free").arg(id);
        if (m_sections.value(id).locked != (i < m_lockedCount))
            return QStringLiteral("id %1 at index %2 breaks the locked prefix of %3").arg(id).arg(i).arg(m_lockedCount);
    }
    if (m_lockedCount < 0 || m_lockedCount > m_order.size())
        return QStringLiteral("locked count %1 for %2 columns").arg(m_lockedCount).arg(m_order.size());
    // Ids in use and free ids together are 0 .. n-1: add() never hands out
    // an id twice and never skips one.
    const int n = m_order.size() + int(m_freeIds.size());
    for (int id : m_freeIds) {
        if (id < 0 || id >= n)
            return QStringLiteral("free id %1 outside 0..%2").arg(id).arg(n - 1);
    }
    for (int id : m_order) {
        if (id >= n)
            return QStringLiteral("id %1 outside 0..%2").arg(id).arg(n - 1);
    }
    // Every left edge needs a width here, so the equal sizes tested afterwards prove that both
    // maps have the same ids.
    for (auto it = m_left.constBegin(); it != m_left.constEnd(); ++it) {
        if (!m_sections.contains(it.key()) || !m_width.contains(it.key()))
            return QStringLiteral("geometry of id %1 that is not a column").arg(it.key());
    }
    if (m_width.size() != m_left.size())
        return QStringLiteral("%1 widths for %2 left edges").arg(m_width.size()).arg(m_left.size());
    return QString();
}

} // namespace UW
