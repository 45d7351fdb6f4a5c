#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

#include <functional>
#include <set>

#include "VantrelExport.h"

namespace UW {

// The columns of a table header as plain data, without widgets: column ids,
// the pool of free ids, the display order, the locked prefix, visibility, and
// each column's left edge and widget width as of the last layout; it also
// writes and reads the column part of the configuration string
// ("id-flags-width,..."). The header mirrors this state onto its cells.
class VANTREL_EXPORT CBaseTableHeaderSections
{
public:
    // One item of the column part that the reader applied in full.
    struct AppliedItem
    {
        int id;
        bool visible;
        bool locked;
        int width;  // widget width as stored
    };

    // --- ids and order ---
    int count() const { return m_order.size(); }
    // The id add() hands out: the lowest free id, else count().
    int nextId() const;
    // Appends a visible, unlocked column under nextId() and returns the id.
    int add();
    // Drops the column; its id joins the free pool. False for an unknown id.
    bool remove(int id);
    // Frees every id.
    void clear();
    // Moves the column at display index from to index to. False (nothing
    // changes) when from equals to or either is not a display index.
    bool move(int from, int to);
    // Overwrites the index entry of one id without moving anything, as
    // CBaseTableHeader::setColumnIndex asks; the order no longer matches.
    void overrideIndex(int id, int index) { m_indexOf[id] = index; }

    int id(int index) const { return index >= 0 && index < m_order.size() ? m_order.at(index) : -1; }
    int index(int id) const { return m_indexOf.value(id, -1); }
    bool contains(int id) const { return m_sections.contains(id); }
    const QList<int>& order() const { return m_order; }
    const std::set<int>& freeIds() const { return m_freeIds; }

    // --- state ---
    bool visible(int id) const { return m_sections.value(id).visible; }
    void setVisible(int id, bool visible);
    bool locked(int id) const { return m_sections.value(id).locked; }
    // Locking moves the column to the end of the locked block, unlocking to
    // the first place after it. False for an unknown id or an unchanged state.
    bool setLocked(int id, bool locked);
    int lockedCount() const { return m_lockedCount; }

    // --- geometry as of the last layout ---
    int left(int id) const { return m_left.value(id, 0); }
    int width(int id) const { return m_width.value(id, 0); }
    void clearGeometry();
    void setGeometry(int id, int left, int width);

    // --- column part of the configuration string ---
    // One "id-flags-width" item per column in display order, widths from
    // widthOf (the widget width of the column's cell).
    QString columnPart(const std::function<int(int id)>& widthOf) const;
    // Applies a column part: each well-formed item (three plain integer
    // fields, a known id named for the first time, width at least 1) moves
    // its column to the next position; columns for which listed is true also
    // take visibility and lock from it, locks only while no unlocked column
    // came before, so that the locked columns stay a prefix. Returns those
    // fully applied items in order.
    QVector<AppliedItem> readColumnPart(const QString& text, const std::function<bool(int id)>& listed);

    // Every mapping checked against the others; empty when they agree, else
    // the first disagreement found.
    QString checkConsistency() const;

private:
    struct Section
    {
        bool visible = false;
        bool locked = false;
    };

    void rebuildIndex();
    void unlockBehindPrefix();

    QList<int> m_order;                // display index -> column id
    QMap<int, int> m_indexOf;          // column id -> display index: m_order.indexOf(id)
    QMap<int, Section> m_sections;     // column id -> its state; exactly the ids of m_order
    std::set<int> m_freeIds;           // ids freed by remove(), handed out again lowest first
    int m_lockedCount = 0;             // m_order[0 .. m_lockedCount) are exactly the locked ids
    QMap<int, int> m_left;             // column id -> left edge in header coordinates, after scrolling
    QMap<int, int> m_width;            // column id -> widget width
};

} // namespace UW
