#pragma once

#include <QList>
#include <QObject>

#include <boost/shared_ptr.hpp>

#include "VantrelExport.h"

namespace UW {

class IBaseHpfTableData;
class IBaseHpfTableModel;

// The records one repaint of a panel reads. The first column to paint in a
// pass fetches its visible rows under one model lock; the other columns of
// the pass reuse them, so every cell of a row shows the same record even
// while feeders insert rows between two columns' paints. The slice is
// dropped once control is back in the event loop. GUI thread only.
class VANTREL_EXPORT CHpfPaintSlice
{
public:
    typedef boost::shared_ptr<IBaseHpfTableData> DataPtr;

    CHpfPaintSlice();
    ~CHpfPaintSlice();
    CHpfPaintSlice(const CHpfPaintSlice&) = delete;
    CHpfPaintSlice& operator=(const CHpfPaintSlice&) = delete;

    // Makes rows first .. first + count - 1 of the model available; reuses
    // what this pass already fetched when it covers them.
    void fetch(IBaseHpfTableModel* model, int first, int count);
    // The record of a visible row; empty outside the slice or past the
    // model's rows.
    DataPtr record(int row) const;
    // Whether the slice holds what the model had at that row when fetched.
    bool covers(const IBaseHpfTableModel* model, int row) const
    {
        return m_bHeld && model == m_pModel && row >= m_nFirst && row - m_nFirst < m_nCount;
    }
    int first() const { return m_nFirst; }
    const QList<DataPtr>& rows() const { return m_rows; }
    bool isHeld() const { return m_bHeld; }
    // Forgets the records now (a model change, the end of the pass).
    void drop();
    // How often the model was asked since construction.
    int fetchCount() const { return m_nFetches; }

    // The records the table's last look found at rows first .. of model (the
    // look repaints the rows whose records differ). A fetch that reads
    // another record for one of these rows forgets it there: a paint between
    // two looks (an expose, a scroll, a grab) may have shown that record, so
    // the next look repaints the row whatever it then finds.
    void noteShown(const IBaseHpfTableModel* model, int first, QList<DataPtr> rows);
    bool shows(const IBaseHpfTableModel* model, int first, int count) const
    {
        return model && model == m_pShownModel && first == m_nShownFirst && count == m_shownRows.size();
    }
    const QList<DataPtr>& shownRows() const { return m_shownRows; }

private:
    QObject m_dropContext;   // receives the queued drop; gone with the slice
    IBaseHpfTableModel* m_pModel;
    int m_nFirst;
    int m_nCount;            // rows asked for; the model may have had fewer
    QList<DataPtr> m_rows;   // row m_nFirst + i -> its record
    bool m_bHeld;
    bool m_bDropQueued;
    int m_nFetches;
    const IBaseHpfTableModel* m_pShownModel = nullptr;
    int m_nShownFirst = 0;
    QList<DataPtr> m_shownRows;  // row m_nShownFirst + i -> its record at the last look
};

} // namespace UW
