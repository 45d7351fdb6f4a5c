/*
 * Holds one run of model records between fetch() and drop(), and apart from it the records noted
 * as last shown. A fetch replaces the run, compares it with the noted rows and queues one drop for
 * the event loop; drop() leaves the noted rows alone.
 */
#include "CHpfPaintSlice_p.h"

#include <QMetaObject>

#include <algorithm>

#include "IBaseHighPerformanceTableModel.h"

namespace UW {

CHpfPaintSlice::CHpfPaintSlice()
    : m_pModel(nullptr), m_nFirst(0), m_nCount(0), m_bHeld(false), m_bDropQueued(false), m_nFetches(0)
{
}

CHpfPaintSlice::~CHpfPaintSlice() = default;

void CHpfPaintSlice::fetch(IBaseHpfTableModel* model, int first, int count)
{
    count = std::max(count, 0);
    // Holding rows 10 to 29, a request for 15 rows from 15 ends at 30 and is reused; 16 rows end
    // at 31 and refetch. The sums are long long because first + count could overflow int.
    const bool covered = m_bHeld && model == m_pModel && first >= m_nFirst
                         && static_cast<long long>(first) + count <= static_cast<long long>(m_nFirst) + m_nCount;
    if (covered)
        return;
    m_pModel = model;
    m_nFirst = first;
    m_nCount = count;
    m_rows.clear();
    if (model)
        model->getDatas(first, count, m_rows);
    if (model && model == m_pShownModel) {
        // The overlap of both runs: 20 rows fetched from 10 and 10 noted from 5 give rows 10 to
        // 14.
        const int from = std::max(first, m_nShownFirst);
        const int to = std::min(first + m_rows.size(), m_nShownFirst + m_shownRows.size());
        for (int row = from; row < to; ++row) {
            DataPtr& shown = m_shownRows[row - m_nShownFirst];
            if (shown != m_rows.at(row - first))
                shown.reset();
        }
    }
    m_bHeld = true;
    ++m_nFetches;
    if (!m_bDropQueued) {
        m_bDropQueued = true;
        // Qt discards the pending call when m_dropContext is destroyed, so the lambda cannot run
        // on a deleted slice.
        QMetaObject::invokeMethod(
            &m_dropContext,
            [this] {
                m_bDropQueued = false;
                drop();
            },
            Qt::QueuedConnection);
    }
}

CHpfPaintSlice::DataPtr CHpfPaintSlice::record(int row) const
{
    const int i = row - m_nFirst;
    return m_bHeld && i >= 0 && i < m_rows.size() ? m_rows.at(i) : DataPtr();
}

void CHpfPaintSlice::noteShown(const IBaseHpfTableModel* model, int first, QList<DataPtr> rows)
{
    m_pShownModel = model;
    m_nShownFirst = first;
    m_shownRows = std::move(rows);
}

void CHpfPaintSlice::drop()
{
    m_rows.clear();
    m_pModel = nullptr;
    m_nCount = 0;
    m_bHeld = false;
}

} // namespace UW
