/*
 * Shows one column of a table whose cells come from a borrowed row model, asked by row index and
 * column id. A paint fetches the shown rows' records into a slice that columns can share, then
 * draws cells, split lines, selection and the row drag line in that order. The selection is an
 * anchor with its current range, plus the rows kept from earlier ranges. Mouse events reach the
 * widget delegate, if one is set, before the base column, and the delegate knows a cell by its
 * record's key rather than its row. Without a model the value getters return sentinels.
 */
#include "CBaseHpfTablePanelColumn.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStaticText>
#include <QToolTip>

#include <algorithm>
#include <cfloat>
#include <climits>

#include "BaseTableDebugLog_p.h"
#include "CBaseTableColumnDoubleSpinBoxDelegate.h"
#include "CBaseTableColumnLineeditDelegate.h"
#include "CBaseTableColumnWidgetDelegate.h"
#include "CBaseTableHeader.h"
#include "CDoubleSpinBox.h"
#include "CHpfPaintSlice_p.h"
#include "CLineEdit.h"
#include "CLumaret.h"
#include "CLumaretGlyphTable.h"
#include "CTableManager.h"
#include "ClockMSec.h"
#include "EventTypes.h"
#include "IBaseHighPerformanceTableModel.h"
#include "LimitWidth.h"
#include "TableLines_p.h"

namespace UW {

namespace {

const int kPaintLogSwitch = 56;  // LSW_HPF_PAINT
// Pixels between the end of the text and the icon. getItemMinSize, drawText and iconRect all use
// it, so the measured width and the tip area stay in step with the drawn icon.
const int kIconSpacing = 5;

// Most callers dereference the result at once, so a key given here has to be one the theme knows.
const QColor* colorOf(const char* key)
{
    return lumaret()->getColor(QLatin1String(key));
}

// Lets the model answer its flash test from the slice's records while one
// column paints, and forgets them after, whatever happens in between.
class CPaintSliceScope
{
public:
    CPaintSliceScope(IBaseHpfTableModel* model, const CHpfPaintSlice* slice) : m_pModel(model)
    {
        // A null model turns the whole scope into a no-op; paintEvent relies on this when its
        // slice holds nothing.
        if (m_pModel && slice)
            m_pModel->setPaintSlice(slice->first(), &slice->rows());
    }
    ~CPaintSliceScope()
    {
        if (m_pModel)
            m_pModel->setPaintSlice(0, nullptr);
    }
    // A copy would run the destructor a second time and take the slice from the model in the
    // middle of a paint.
    CPaintSliceScope(const CPaintSliceScope&) = delete;
    CPaintSliceScope& operator=(const CPaintSliceScope&) = delete;

private:
    IBaseHpfTableModel* m_pModel;
};

// Top-left corner of a glyph run of the given size in r. Bit 0x20 puts the
// text at the bottom and 0x40 is not looked at: stored layouts rely on it.
QPoint textOrigin(const QRect& r, QSize size, EAligns align)
{
    // With left 10, width 100 and a run 40 wide, right alignment starts at 70, centring at 40 and
    // anything else at 10.
    int x = r.left();
    if (align.testFlag(AL_RIGHT))
        x = r.left() + r.width() - size.width();
    else if (align.testFlag(AL_HCENTER))
        x = r.left() + (r.width() - size.width()) / 2;
    int y = r.top();
    // In a rectangle 20 high with glyphs 14 high, the first branch gives top + 6, the centred one
    // top + 3, and neither flag leaves the text at top.
    if (align.testFlag(AL_TOP))
        y = r.top() + r.height() - size.height();
    else if (align.testFlag(AL_VCENTER))
        y = r.top() + (r.height() - size.height()) / 2;
    return QPoint(x, y);
}

} // namespace

// What stays the same for all cells of one paint. makePaintPass looks it up once, so the per-cell
// code need not ask the theme for fonts, margin and these colours again.
struct CBaseHpfTablePanelColumn::CPaintPass
{
    // Taken off the left and the right of a cell before text is laid out.
    int margin = 0;
    const QFont* font = nullptr;             // the data text font of this paint
    CLumaretGlyphTable* glyphs = nullptr;    // of font
    const QVector<const QStaticText*>* postFix = nullptr;
    // Lets recordOf read from the shared slice. It is false for drawing and measuring outside
    // paintEvent, where the slice may hold other rows than the ones asked for.
    bool fromSlice = false;
    // Theme colours, looked up once a paint.
    const QColor* defaultText = nullptr;
    const QColor* flashText = nullptr;
    const QColor* flashBorder = nullptr;
};

// A data cell's glyphs, cut to the width, and where each is drawn.
struct CBaseHpfTablePanelColumn::CTextRun
{
    // Entries may be null; such a glyph takes no width and is skipped when drawing.
    QVector<const QStaticText*> glyphs;
    QVector<int> glyphX;  // glyph i -> its x
    int y = 0;
    int endX = 0;         // x after the last glyph
};

// Cuts the text to the width of r and places it. Both drawText and iconRect come through here, so
// the icon is looked for exactly where it was drawn.
CBaseHpfTablePanelColumn::CTextRun CBaseHpfTablePanelColumn::layoutText(const QRect& r, const QString& text,
                                                                        const CPaintPass& pass, EAligns align)
{
    CTextRun run;
    pass.glyphs->appendGlyphs(text, run.glyphs);
    // This comes before textOrigin because right and centre alignment need the size of the run
    // after cutting, not of the full text.
    const QSize size = limitWidth(run.glyphs, r.width(), *pass.postFix);
    const QPoint origin = textOrigin(r, size, align);
    run.y = origin.y();
    int x = origin.x();
    run.glyphX.reserve(run.glyphs.size());
    for (const QStaticText* glyph : qAsConst(run.glyphs)) {
        // Null glyphs get an x as well, which keeps index i the same in both vectors.
        run.glyphX.append(x);
        // The position drops to a whole pixel after each glyph: from x = 10, two glyphs 7.6 wide
        // put the next positions at 17 and 24, not 25.
        if (glyph)
            x = int(x + glyph->size().width());
    }
    run.endX = x;
    return run;
}

// The column starts with a slice of its own, so it can paint before setPaintSlice hands it a
// shared one. An anchor of -1 means that no range is selected.
CBaseHpfTablePanelColumn::CBaseHpfTablePanelColumn(int tableID, int columnID, const CBaseTableHeader* header,
                                                   QWidget* parent)
    : IBaseTablePanelColumn(tableID, columnID, header, parent)
    , m_pHpfData(nullptr)
    , m_nRowCount(0)
    , m_nAnchorRow(-1)
    , m_bMoving(false)
    , m_nMoveRow(-1)
    , m_pSlice(std::make_shared<CHpfPaintSlice>())
{
    rebuildFontMetrics();
    setColumnVisible(true);
}

CBaseHpfTablePanelColumn::~CBaseHpfTablePanelColumn() = default;

// The metrics are made from the font as it is now and do not follow later changes. Each setter
// that changes the item font has to call this, or tryShowTip would measure with the old font.
void CBaseHpfTablePanelColumn::rebuildFontMetrics()
{
    m_pFontMetrics.reset(new QFontMetrics(*textFont()));
}

// --- model and rows ---

void CBaseHpfTablePanelColumn::setHpfData(IBaseHpfTableModel* model)
{
    // Just the pointer is stored: the model must outlive its use here or be replaced by null
    // first. The row count does not come along and has to be set through setRowCount.
    m_pHpfData = model;
    update();
}

void CBaseHpfTablePanelColumn::setPaintSlice(std::shared_ptr<CHpfPaintSlice> slice)
{
    // Null is replaced by a fresh slice, so m_pSlice always points to one; recordOf and paintEvent
    // use it without a check.
    m_pSlice = slice ? std::move(slice) : std::make_shared<CHpfPaintSlice>();
}

void CBaseHpfTablePanelColumn::setRowCount(int count)
{
    m_nRowCount = count;
    update();
}

void CBaseHpfTablePanelColumn::sortByColumnID(int columnID, int order)
{
    if (m_pHpfData)
        m_pHpfData->sortByColumnID(columnID, order);
}

void CBaseHpfTablePanelColumn::updateContent()
{
    update();
}

void CBaseHpfTablePanelColumn::updateRows(int first, int last)
{
    // The strip is taller than the cells because split lines, borders and the selection frame are
    // drawn outside them. With s = 1 and a cell from y 20 to 39 it runs from 18 to 42. The first
    // row must not lie below the last.
    const int s = m_nSplitLineWidth;
    const int top = cellRect(first).top() - s - 1;
    const int bottom = cellRect(last).bottom() + 2 * s + 1;
    update(QRect(0, top, width(), bottom - top + 1));
}

void CBaseHpfTablePanelColumn::clear()
{
    m_rangeRows.clear();
    m_keptRows.clear();
    setRowCount(0);
    // The delegate stays attached; just its contents are cleared.
    if (m_pWidgetDelegate)
        m_pWidgetDelegate->clear();
}

// --- item values ---

int CBaseHpfTablePanelColumn::itemInt(int row) const
{
    // INT_MAX here, and LLONG_MAX and DBL_MAX in the next two getters, stand for a missing model,
    // so callers must not calculate with them.
    return m_pHpfData ? m_pHpfData->getInt(row, m_nColumnID) : INT_MAX;
}

long long CBaseHpfTablePanelColumn::itemLonglong(int row) const
{
    return m_pHpfData ? m_pHpfData->getLongLong(row, m_nColumnID) : LLONG_MAX;
}

double CBaseHpfTablePanelColumn::itemDouble(int row) const
{
    return m_pHpfData ? m_pHpfData->getDouble(row, m_nColumnID) : DBL_MAX;
}

QString CBaseHpfTablePanelColumn::itemText(int row)
{
    if (!m_pHpfData)
        return QString();
    // A delegate's text is found by record key, so this path needs the record and not just the
    // row.
    if (m_pWidgetDelegate)
        return recordText(m_pHpfData->getData(row));
    return m_pHpfData->getDisplayQString(row, m_nColumnID);
}

// The delegate's text wins as long as it shows an item for this record's key; otherwise the
// record's own display text is used. A null record gives an empty string.
QString CBaseHpfTablePanelColumn::recordText(const boost::shared_ptr<IBaseHpfTableData>& record)
{
    if (!record)
        return QString();
    if (m_pWidgetDelegate) {
        const QString key = record->getKey();
        if (m_pWidgetDelegate->itemVisible(key))
            return m_pWidgetDelegate->getText(key);
    }
    return record->getDisplayQString(m_nColumnID);
}

// The row is ignored here and in itemFlag, since type and format belong to the whole column.
QVariant::Type CBaseHpfTablePanelColumn::itemType(int)
{
    return m_pHpfData ? m_pHpfData->getColumnDataType(m_nColumnID) : QVariant::Invalid;
}

tavvik::CFlags<tavvik::EFormatNumberFlag> CBaseHpfTablePanelColumn::itemFlag(int)
{
    return m_pHpfData ? m_pHpfData->getColumnFormatFlag(m_nColumnID) : tavvik::CFlags<tavvik::EFormatNumberFlag>();
}

// The column's own bold setting counts only while the table manager also allows bold on digit
// columns. Measuring and painting both ask here, so they pick the same font.
bool CBaseHpfTablePanelColumn::boldDigits() const
{
    return m_bColumnBoldFont && CTableManager::boldOnDigitColumn();
}

QSize CBaseHpfTablePanelColumn::getItemMinSize(int row) const
{
    if (m_pWidgetDelegate) {
        const QSize hint = m_pWidgetDelegate->minimumSizeHint();
        // A hint of zero width means the delegate has no opinion, and the size then comes from the
        // model's text.
        if (hint.width() != 0)
            return QSize(hint.width(), height());
    }
    if (!m_pHpfData)
        return QSize(0, 0);
    const QString text = m_pHpfData->getDisplayQString(row, m_nColumnID);
    const QString iconKey = m_pHpfData->getItemIconKey(row, m_nColumnID);
    if (boldDigits())
        return QFontMetrics(*m_itemStyle.numberFont()).size(0, text);
    const QSize textSize = QFontMetrics(*textFont()).size(0, text);
    if (m_bColumnShowIcon && !iconKey.isEmpty()) {
        const QPixmap* pixmap = lumaret()->getPixmap(iconKey);
        // An icon 16 wide beside text 40 wide needs 16 + 5 + 40 = 61 pixels.
        return pixmap ? QSize(pixmap->width() + kIconSpacing + textSize.width(), textSize.height()) : QSize(0, 0);
    }
    return textSize;
}

// --- style ---

void CBaseHpfTablePanelColumn::setColumnTableFlag(EBaseTableCellFlags flag)
{
    // Flags add up; this call cannot take one away.
    m_itemStyle.m_cellFlag |= flag;
}

void CBaseHpfTablePanelColumn::setBackgroundColorKey(const char* key)
{
    IBaseTablePanelColumn::setBackgroundColorKey(key);
    // This colour is the last choice in drawCell. A null key leaves cells without a row, record or
    // key colour unfilled.
    m_itemStyle.m_pBackgroundColor = key ? colorOf(key) : nullptr;
}

void CBaseHpfTablePanelColumn::setColumnLockColorKey(const char* key, bool update)
{
    m_itemStyle.m_pLockBackgroundColor = key ? colorOf(key) : nullptr;
    // The parameter hides QWidget::update(), hence the explicit this. Passing false lets a caller
    // make several style changes and repaint once.
    if (update)
        this->update();
}

void CBaseHpfTablePanelColumn::setItemTextAlignment(int, EAligns align, bool update)
{
    m_itemStyle.m_align = align;
    if (update)
        this->update();
}

void CBaseHpfTablePanelColumn::setItemTextFont(int, const QFont& font, bool update)
{
    m_itemStyle.m_pFont = lumaret()->registerCustomFont(font, true);
    rebuildFontMetrics();
    if (update)
        this->update();
}

void CBaseHpfTablePanelColumn::setItemTextFontKey(int, const char* key, bool update)
{
    // A null key drops the column's own font.
    m_itemStyle.m_pFont = key ? lumaret()->getFont(QLatin1String(key)) : nullptr;
    rebuildFontMetrics();
    if (update)
        this->update();
}

void CBaseHpfTablePanelColumn::setVerticalPosition(int verticalPosition)
{
    IBaseTablePanelColumn::setVerticalPosition(verticalPosition);
    update();
}

// --- selection ---

void CBaseHpfTablePanelColumn::setSelectedRow(int row)
{
    // Starts a plain single selection and forgets all earlier ranges. A negative row selects
    // nothing: it is stored in m_rangeRows, but the readers skip that set while the anchor is
    // negative.
    m_keptRows.clear();
    m_nAnchorRow = row;
    m_rangeRows.clear();
    m_rangeRows.insert(row);
    IBaseTablePanelColumn::setSelectedRow(row);
}

// The current range is moved to the kept rows first, so a row inside it can be found there and
// taken out. With row 3 selected, Ctrl on 7 gives 3 and 7; Ctrl on 3 then leaves 7, with 3 as
// anchor of an empty range. A Shift click on 5 after that selects 3 to 5 and still 7.
void CBaseHpfTablePanelColumn::toggleRowSelectedByCtrl(int row)
{
    if (m_nAnchorRow >= 0 && !m_rangeRows.isEmpty())
        m_keptRows.insert(m_rangeRows);
    m_nAnchorRow = row;
    m_rangeRows.clear();
    if (m_keptRows.contains(row))
        m_keptRows.remove(row);  // deselected; it anchors an empty range
    else
        m_rangeRows.insert(row);
    IBaseTablePanelColumn::toggleRowSelectedByCtrl(row);
}

void CBaseHpfTablePanelColumn::shiftSelectRowsByShiftEnd(int row)
{
    // Replaces just the current range and leaves anchor and kept rows alone, so repeated Shift
    // clicks turn around the same row: with anchor 4, a click on 8 gives 4 to 8 and one on 6 then
    // gives 4 to 6. Without an anchor the two sets do not change.
    if (m_nAnchorRow >= 0) {
        m_rangeRows.clear();
        m_rangeRows.insertRange(m_nAnchorRow, row);
    }
    IBaseTablePanelColumn::shiftSelectRowsByShiftEnd(row);
}

CRowIntervalSet CBaseHpfTablePanelColumn::selectedIntervals() const
{
    // Works on a copy, so joining the two sets does not merge the current range into the kept rows
    // for good.
    CRowIntervalSet rows = m_keptRows;
    if (m_nAnchorRow >= 0)
        rows.insert(m_rangeRows);
    return rows;
}

std::set<int> CBaseHpfTablePanelColumn::selectedRows()
{
    return selectedIntervals().toSet();
}

int CBaseHpfTablePanelColumn::selectedRow() const
{
    return selectedIntervals().first();
}

bool CBaseHpfTablePanelColumn::isRowSelected(int row) const
{
    // The same rule as selectedIntervals, but without building the union, because paintEvent asks
    // for each row it draws. The two have to change together.
    return m_keptRows.contains(row) || (m_nAnchorRow >= 0 && m_rangeRows.contains(row));
}

// --- row drag line ---

void CBaseHpfTablePanelColumn::beginMove(bool moving, int row)
{
    // While moving is true, paintEvent draws a dashed line along the bottom of this row; a call
    // with false takes it away.
    m_bMoving = moving;
    m_nMoveRow = row;
    update();
}

// --- painting ---

CBaseHpfTablePanelColumn::CPaintPass CBaseHpfTablePanelColumn::makePaintPass(bool fromSlice) const
{
    CPaintPass pass;
    pass.margin = lumaret()->getSize(QStringLiteral("siz_table_column_x_min_margin"));
    pass.font = boldDigits() ? m_itemStyle.numberFont() : textFont();
    // The glyphs have to come from the table of pass.font, because drawText sets that same font on
    // the painter before drawing them.
    pass.glyphs = lumaret()->getGlyphTable(*pass.font);
    pass.postFix = &lumaret()->getPostFix();
    pass.fromSlice = fromSlice;
    pass.defaultText = colorOf("clr_text_default");
    pass.flashText = colorOf("clr_table_falsh_text");
    pass.flashBorder = colorOf("clr_table_highlight_border");
    return pass;
}

// The slice is shared and may have been filled for another model or range, so it is used only if
// it covers this model and row; otherwise the model is asked. The result can be null and callers
// have to check it.
boost::shared_ptr<IBaseHpfTableData> CBaseHpfTablePanelColumn::recordOf(int row, const CPaintPass& pass) const
{
    if (!m_pHpfData)
        return boost::shared_ptr<IBaseHpfTableData>();
    return pass.fromSlice && m_pSlice->covers(m_pHpfData, row) ? m_pSlice->record(row) : m_pHpfData->getData(row);
}

// For drawing a single cell outside paintEvent: it makes a pass of its own and reads the record
// from the model. In a loop this would repeat the theme lookups for each cell, which the overload
// taking a pass avoids.
void CBaseHpfTablePanelColumn::drawCell(QPainter* painter, const QRect* cell, int row, const char* textColorKey,
                                        const char* backgroundColorKey, bool topLine,
                                        const char* topLineColorKey) const
{
    drawCell(painter, cell, row, textColorKey, backgroundColorKey, topLine, topLineColorKey, makePaintPass(false));
}

void CBaseHpfTablePanelColumn::drawText(QPainter* painter, const QRect* cell, int row,
                                        const char* textColorKey) const
{
    drawText(painter, cell, row, textColorKey, makePaintPass(false));
}

void CBaseHpfTablePanelColumn::drawCell(QPainter* painter, const QRect* cell, int row, const char* textColorKey,
                                        const char* backgroundColorKey, bool topLine, const char* topLineColorKey,
                                        const CPaintPass& pass) const
{
    if (!painter || !cell)
        return;
    // A row-number column has no data record; it shows the row index alone.
    const bool dataKind = !m_itemStyle.m_cellFlag.testFlag(BTCF_NUMBER);
    const boost::shared_ptr<IBaseHpfTableData> record = dataKind ? recordOf(row, pass)
                                                                 : boost::shared_ptr<IBaseHpfTableData>();
    if (backgroundColorKey) {
        painter->fillRect(*cell, *colorOf(backgroundColorKey));
    } else {
        // The first colour found wins: the key from the caller, then the model's row colour, the
        // record's cell colour and the column's own. If none is set, what was painted below stays
        // visible.
        const QColor* background = m_pHpfData ? m_pHpfData->getRowBackgroundColor(row) : nullptr;
        if (!background && record)
            background = record->getBackgroundColor(m_nColumnID);
        if (!background)
            background = m_itemStyle.m_pBackgroundColor;
        if (background)
            painter->fillRect(*cell, *background);
    }
    // The lock colour goes over the cell background but under the text.
    if (m_bColumnLocked)
        painter->fillRect(*cell, *m_itemStyle.lockBackgroundColor());
    // Backgrounds are painted for all rows passed in, but text and edge stop at the end row. With
    // an end index of -1 the max still lets row 0 through.
    if (row <= std::max(getEndRowIndex(), 0)) {
        drawText(painter, cell, row, textColorKey, pass);
        if (m_bDrawEdge && m_pHpfData) {
            const QString key = record ? record->getKey() : QString();
            // Edge colours are stored by record key, so an edge stays with its record when sorting
            // moves it to another row.
            const auto edge = m_edgeColors.constFind(key);
            if (edge != m_edgeColors.constEnd()) {
                const QPen previous = painter->pen();
                painter->setPen(QPen(edge.value(), 2, Qt::SolidLine));
                painter->drawRect(*cell);
                // The same painter goes on to other cells and lines, so the wide edge pen must not
                // stay set.
                painter->setPen(previous);
            }
        }
    }
    // Comes after text and edge so that the frame lies on top. During paintEvent the model can
    // answer this from the slice that CPaintSliceScope gave it.
    if (m_pHpfData && m_pHpfData->isFlashChange(row, m_nColumnID))
        TableLines::frame(*painter, *cell, *pass.flashBorder);
    if (topLine && topLineColorKey)
        TableLines::line(*painter, cell->left(), cell->top(), cell->right(), cell->top(), *colorOf(topLineColorKey));
}

void CBaseHpfTablePanelColumn::drawText(QPainter* painter, const QRect* cell, int row, const char* textColorKey,
                                        const CPaintPass& pass) const
{
    const QRect r = cell->adjusted(pass.margin, 0, -pass.margin, 0);
    if (m_itemStyle.m_cellFlag.testFlag(BTCF_NUMBER)) {
        // The row + 1 below would overflow for INT_MAX, so that value draws no number.
        if (row == INT_MAX)
            return;
        painter->setPen(textColorKey ? *colorOf(textColorKey) : *m_itemStyle.textColor());
        painter->setFont(*textFont());
        painter->drawText(r, int(m_itemStyle.m_align), QString::number(row + 1));
        return;
    }
    if (!m_pHpfData)
        return;
    const boost::shared_ptr<IBaseHpfTableData> record = recordOf(row, pass);
    const QColor* color = nullptr;
    QString text;
    QString iconKey;
    if (!record) {
        color = pass.defaultText;
    } else {
        // A flashing cell keeps its flash colour even if the caller passes a text colour. After
        // that come the caller's key, the record's colour and the theme default.
        if (record->isFlashChange(m_nColumnID))
            color = pass.flashText;
        else if (textColorKey)
            color = colorOf(textColorKey);
        else
            color = record->getColor(m_nColumnID);
        if (!color)
            color = pass.defaultText;
        iconKey = record->getItemIconKey(m_nColumnID);
        // The unit is part of the drawn text, unlike in itemText. iconRect has to build the same
        // string, or its icon position would be off by the width of the unit.
        text = record->getDisplayQString(m_nColumnID) + record->getDisplayUnit(m_nColumnID);
    }
    painter->setPen(*color);
    const QPixmap* pixmap = m_bColumnShowIcon && !iconKey.isEmpty() ? lumaret()->getPixmap(iconKey) : nullptr;
    // An icon is drawn only beside text, so a cell with an icon key and no text stays blank.
    // iconRect follows the same rule.
    if (text.isEmpty())
        return;
    painter->setFont(*pass.font);
    const CTextRun run = layoutText(r, text, pass, m_itemStyle.m_align);
    for (int i = 0; i < run.glyphs.size(); ++i) {
        if (run.glyphs.at(i))
            painter->drawStaticText(run.glyphX.at(i), run.y, *run.glyphs.at(i));
    }
    if (pixmap)
        painter->drawPixmap(QRect(run.endX + kIconSpacing, run.y, pixmap->width(), pixmap->height()), *pixmap);
}

// Works out again where drawText put the icon, since painting does not store it. Conditions, text,
// margin and alignment must match drawText. A null rectangle means the row shows no icon.
QRect CBaseHpfTablePanelColumn::iconRect(int row) const
{
    if (!m_pHpfData || !m_bColumnShowIcon || m_itemStyle.m_cellFlag.testFlag(BTCF_NUMBER) || row < 0
        || row >= m_nRowCount)
        return QRect();
    const boost::shared_ptr<IBaseHpfTableData> record = m_pHpfData->getData(row);
    if (!record)
        return QRect();
    const QString iconKey = record->getItemIconKey(m_nColumnID);
    const QString text = record->getDisplayQString(m_nColumnID) + record->getDisplayUnit(m_nColumnID);
    const QPixmap* pixmap = iconKey.isEmpty() ? nullptr : lumaret()->getPixmap(iconKey);
    if (!pixmap || text.isEmpty())
        return QRect();
    const CPaintPass pass = makePaintPass(false);
    const QRect r = cellRect(row).adjusted(pass.margin, 0, -pass.margin, 0);
    const CTextRun run = layoutText(r, text, pass, m_itemStyle.m_align);
    return QRect(run.endX + kIconSpacing, run.y, pixmap->width(), pixmap->height());
}

void CBaseHpfTablePanelColumn::paintEvent(QPaintEvent*)
{
    const double t0 = tavvik::clockMSec();
    QPainter painter(this);
    fillStatBackground(&painter);
    const int start = getStartRowIndex();
    const int end = getEndRowIndex();
    const int bound = getEndRowIndexBound();
    const int rows = rowCount();
    // The loop below runs to bound, which may lie past the last record, but only real rows are
    // fetched. With start 10, bound 30 and 25 rows, lastRow is 24 and 15 records are fetched. With
    // no rows at all lastRow is -1, and nothing is fetched from row 0.
    const int lastRow = std::min(bound, rows - 1);
    if (m_pHpfData && lastRow >= start)
        m_pSlice->fetch(m_pHpfData, start, lastRow - start + 1);
    // Must follow the fetch, because it hands the model the slice's first row and records as they
    // are now. It lives to the end of the function and so spans all the drawCell calls.
    const CPaintSliceScope sliceScope(m_pHpfData && m_pSlice->isHeld() ? m_pHpfData : nullptr, m_pSlice.get());
    const CPaintPass pass = makePaintPass(m_pSlice->isHeld());

    const char* sortKey = nullptr;
    // Passed to drawCell as the background key, the sort colour replaces the row and record
    // backgrounds.
    if (m_bSort && m_bDrawFocusEnterBkWhenSorted)
        sortKey = m_bInFocus ? "clr_table_sort_background" : "clr_table_sort_background_noactive";
    const int s = m_nSplitLineWidth;
    const QColor* split = m_splitLineColorKey ? colorOf(m_splitLineColorKey) : nullptr;
    const QColor borderLine = split ? *split : QColor();
    // The middle of the separator at the right edge: for a width of 100 this is 99 with s = 1 and
    // 98 with s = 3.
    const int borderX = width() - s + s / 2;
    // Selections are gathered in the loop and painted after it. Each one reaches beyond its cell,
    // and the next row's background would otherwise cover its lower edge.
    QVector<QRect> selections;
    for (int r = start; r <= bound; ++r) {
        const QRect cell = cellRect(r);
        const bool selected = isRowSelected(r) && end >= 0;
        // This also colours the empty rows below the last record; for real rows drawCell fills the
        // lock colour again over the cell background.
        if (m_bColumnLocked)
            painter.fillRect(cell, *m_itemStyle.lockBackgroundColor());
        // Rows past the last record get no cell, but the split and border lines below still
        // continue through them.
        if (r < rows)
            drawCell(&painter, &cell, r, nullptr, sortKey, false, nullptr, pass);
        if (split) {
            TableLines::line(painter, cell.right() + 1, cell.top(), cell.right() + 1, cell.bottom(), *split);
            // The first shown row has no row above it to be split from.
            if (r != start)
                TableLines::line(painter, cell.left() - 1, cell.top() - 1, cell.width(), cell.top() - 1, *split);
        }
        // Covers the cell and the lines around it: a cell at y 20, 20 high, with s = 1 gives a
        // rectangle at 19, 22 high, whose last line is 40.
        if (selected)
            selections.append(QRect(cell.x(), cell.y() - 1, cell.width(), cell.height() + 2 * s));
        if (m_bDrawBorder)
            TableLines::line(painter, borderX, rowTop(r) - s, borderX, cell.bottom() + 1 + s / 2, borderLine);
        // The delegate paints after drawCell, on top of the cell's own text.
        if (m_pWidgetDelegate && m_pHpfData && r < rows) {
            const boost::shared_ptr<IBaseHpfTableData> record = recordOf(r, pass);
            if (record)
                m_pWidgetDelegate->handlePaint(record->getKey(), cell, &painter, isRowSelected(r));
        }
    }
    if (split) {
        const QRect all = rect();
        // A locked column has its line on the right, any other on the left. The header's last
        // column also gets one on the right, since no further column would draw it.
        const int x = m_bColumnLocked ? all.right() : all.left();
        TableLines::line(painter, x, all.top(), x, all.bottom(), *split);
        if (m_pHeader && columnIndex() == m_pHeader->getEndColumnIndex())
            TableLines::line(painter, all.right(), all.top(), all.right(), all.bottom(), *split);
    }
    if (!selections.isEmpty()) {
        const bool multi = m_flag.testFlag(BTF_MULTI_SELECT);
        // Focus decides first; whether the table allows multiple selection matters just for the
        // unfocused colours.
        const char* borderKey = m_bInFocus ? "clr_table_row_select_border"
                                : multi    ? "clr_table_row_multi_select_border_nofocus"
                                           : "clr_table_row_select_border_nofocus";
        const char* fillKey = m_bInFocus ? "clr_table_row_select_rect"
                              : multi    ? "clr_table_row_multi_select_rect_nofocus"
                                         : "clr_table_row_select_rect_nofocus";
        const QColor textOnly = m_selectedTextColorKey ? *colorOf(m_selectedTextColorKey) : QColor();
        const QColor border = *colorOf(borderKey);
        const QColor fill = *colorOf(fillKey);
        for (const QRect& selection : qAsConst(selections)) {
            // In this mode a selected row gets a single line at its bottom, with no frame or fill.
            if (m_bSelectedTextColorOnly) {
                TableLines::line(painter, selection.left(), selection.bottom(), selection.right(), selection.bottom(),
                                 textOnly);
            } else {
                TableLines::line(painter, selection.left(), selection.bottom(), selection.right() + 1,
                                 selection.bottom(), border);
                TableLines::line(painter, selection.left(), selection.top(), selection.right() + 1, selection.top(),
                                 border);
                painter.fillRect(selection, fill);
            }
        }
    }
    // Comes after cells and selection so that neither covers the line.
    if (m_bMoving) {
        const QRect line = cellRect(m_nMoveRow);
        painter.save();
        painter.setPen(QPen(m_selectedTextColorKey ? *colorOf(m_selectedTextColorKey) : QColor(), 1, Qt::DashLine));
        painter.drawLine(line.left(), line.bottom() - 1, line.right(), line.bottom() - 1);
        painter.restore();
    }
    if (BaseTableDebugLog::fileOn(kPaintLogSwitch)) {
        BaseTableDebugLog::fileLine(kPaintLogSwitch, QStringLiteral("Main thread paint table colume %1, time = %2 msec.")
                                                         .arg(m_nColumnID)
                                                         .arg(tavvik::clockMSec() - t0));
    }
}

// --- tips ---

void CBaseHpfTablePanelColumn::tryShowTip(int row)
{
    const int i = rowIndex(row);
    const QRect outer = cellRectOuter_byIndex(i);
    // Leaves out half a row at the top and the bottom, so a row that barely shows there gets no
    // tip. With rows 20 high in a column 200 high, the area runs from y 10 to 189.
    const QRect area(0, m_nItemHeight / 2, width(), height() - m_nItemHeight);
    if (!outer.intersects(area) || !m_pFontMetrics || !m_flag.testFlag(BTF_CELL_TIP) || !m_pHpfData)
        return;
    if (m_pWidgetDelegate) {
        const boost::shared_ptr<IBaseHpfTableData> record = m_pHpfData->getData(i);
        if (record) {
            QString key = record->getKey();
            // A tip from the delegate replaces the text tip and is shown whether or not the text
            // fits.
            if (m_pWidgetDelegate->isShowTip(key)) {
                showTip(m_pWidgetDelegate->getTipText(key), *textFont(), outer);
                return;
            }
        }
    }
    const QString text = itemText(i);
    const int margin = lumaret()->getSize(QStringLiteral("siz_table_column_x_min_margin"));
    // Uses the same margin as drawText: in a cell 100 wide with margin 4, text wider than 92 gets
    // a tip.
    if (!text.isEmpty() && m_pFontMetrics->horizontalAdvance(text) > cellRect(i).width() - 2 * margin)
        showTip(text, *textFont(), outer);
}

// --- mouse ---

void CBaseHpfTablePanelColumn::mousePressEvent(QMouseEvent* event)
{
    if (m_pWidgetDelegate && m_pHpfData) {
        const int row = yToRowIndex(event->pos().y());
        const boost::shared_ptr<IBaseHpfTableData> record = m_pHpfData->getData(row);
        if (record) {
            // The spin box gets this column as parent before handlePress, so the parent is already
            // right if the press opens the editor.
            if (auto* spinBox = dynamic_cast<CBaseTableColumnDoubleSpinBoxDelegate*>(m_pWidgetDelegate))
                spinBox->setDoubleSpinBoxParent(this);
            m_pWidgetDelegate->handlePress(record->getKey(), cellRect(row), event);
        }
    }
    // The base column gets the press even when no delegate or record took part.
    IBaseTablePanelColumn::mousePressEvent(event);
}

void CBaseHpfTablePanelColumn::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pWidgetDelegate && m_pHpfData) {
        const int row = yToRowIndex(event->pos().y());
        const boost::shared_ptr<IBaseHpfTableData> record = m_pHpfData->getData(row);
        if (record)
            m_pWidgetDelegate->handleRelease(record->getKey(), cellRect(row), event);
    }
    IBaseTablePanelColumn::mouseReleaseEvent(event);
}

void CBaseHpfTablePanelColumn::mouseMoveEvent(QMouseEvent* event)
{
    const int row = yToRowIndex(event->pos().y());
    if (m_pWidgetDelegate && m_pHpfData) {
        const boost::shared_ptr<IBaseHpfTableData> record = m_pHpfData->getData(row);
        // Unlike press and release, a move is passed on without a record too, with an empty key,
        // so the delegate can notice that the pointer has left the records.
        m_pWidgetDelegate->handleMouseMove(record ? record->getKey() : QString(), cellRect(row), event);
    }
    if (m_pHpfData) {
        const QRect icon = iconRect(row);
        // A row without an icon neither shows nor hides a tooltip here.
        if (!icon.isNull()) {
            if (icon.contains(event->pos()))
                QToolTip::showText(mapToGlobal(icon.topLeft()), m_pHpfData->getItemIconTip(row, m_nColumnID), this);
            else
                QToolTip::hideText();
        }
    }
    IBaseTablePanelColumn::mouseMoveEvent(event);
}

void CBaseHpfTablePanelColumn::leaveEvent(QEvent* event)
{
    if (m_pWidgetDelegate)
        m_pWidgetDelegate->handleLeaveEvent(event);
    IBaseTablePanelColumn::leaveEvent(event);
}

// --- events ---

bool CBaseHpfTablePanelColumn::handleEvent(int type, int id, int value, QString text, void* data)
{
    // Editor events end here with true, even if no editor was open, and do not reach the base
    // column.
    switch (type) {
    case EVT_DELEGATE_UPDATE:
        update();
        return false;  // the panel re-sorts when the delegate influences the sort
    case EVT_LINE_EDIT_EDITING_FINISHED:
    case EVT_LINE_EDIT_FOCUS_OUT:
        // Only an open editor ends an edit: hiding it takes its focus, and the
        // line edit reports that loss (99, 102) after the edit already ended.
        if (auto* lineEdit = dynamic_cast<CBaseTableColumnLineeditDelegate*>(m_pWidgetDelegate);
            lineEdit && lineEdit->editor() && !lineEdit->editor()->isHidden()) {
            QString edited = lineEdit->getText();
            lineEdit->modifyValue(edited);
            const QString key = lineEdit->lastKey();
            // The text travels as a pointer to a local variable, so a receiver that needs it later
            // has to copy it during the call.
            deliverEvent(EVT_DELEGATE_LINE_EDIT_COMMITTED, 0, m_nColumnID, key, &edited);
            lineEdit->hideLineedit();
        }
        return true;
    case EVT_DOUBLE_SPIN_BOX_FOCUS_OUT:
    case EVT_DOUBLE_SPIN_BOX_RETURN:
    case EVT_DOUBLE_SPIN_BOX_ESCAPE:
        // The same check as for the line edit: once Return has hidden the spin box, a focus loss
        // that follows finds it hidden and commits nothing more.
        if (auto* spinBox = dynamic_cast<CBaseTableColumnDoubleSpinBoxDelegate*>(m_pWidgetDelegate);
            spinBox && spinBox->editor() && !spinBox->editor()->isHidden()) {
            QString edited = spinBox->getText();
            spinBox->modifyValue(edited);
            const QString key = spinBox->lastKey();
            // Escape takes the same steps as a commit, including modifyValue; a receiver can tell
            // the two apart by the event type.
            deliverEvent(type == EVT_DOUBLE_SPIN_BOX_ESCAPE ? EVT_DELEGATE_SPIN_BOX_ESCAPE
                                                            : EVT_DELEGATE_SPIN_BOX_COMMITTED,
                         0, m_nColumnID, key, &edited);
            spinBox->hideDoubleSpinBox();
        }
        return true;
    default:
        return IBaseTablePanelColumn::handleEvent(type, id, value, text, data);
    }
}

} // namespace UW
