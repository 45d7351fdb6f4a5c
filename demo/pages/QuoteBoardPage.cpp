/*
 * Feeds a table of 100,000 instruments from four threads and brings it up to date from a timer on
 * the GUI thread. The two sides meet in the model: feed() fetches a record by code, changes a copy
 * and hands it to updateData, while refresh() has the table take up what changed. Construction
 * order matters: the settings are read, the table is set up and filled, and only then do the
 * feeders start. Destruction stops the feeders first, then saves the layout and removes the table.
 */
#include "QuoteBoardPage.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSettings>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <random>

#include <boost/make_shared.hpp>

#include "CBaseHpfTablePanel.h"
#include "DemoFormat.h"
#include "DemoInstruments.h"
#include "DemoTablePage.h"
#include "DemoTables.h"
#include "EventTypes.h"
#include "GalleryPages.h"
#include "IBaseHighPerformanceTableModel.h"
#include "IBaseHpfTableData.h"
#include "QuoteBoardTable.h"

namespace {

using Page = CQuoteBoardPage;

const int kTableID = 1001;
const int kInstruments = 100000;
const int kFeeders = 4;
const char* const kLayoutKey = "quoteBoard/layout";
const char* const kLockedKey = "quoteBoard/layoutLocked";

// Titles and widths are both indexed by Page::EColumn, so a new column needs an entry at the same
// position in each. A forgotten one would compile, as a null title and a width of 0.
const char* const kTitles[Page::COL_COUNT] = {"代码", "名称", "最新", "涨跌", "涨跌幅", "成交量", "成交额", "买一", "卖一"};
const int kWidths[Page::COL_COUNT] = {80, 110, 90, 80, 90, 130, 120, 90, 90};

const QColor kRise(235, 70, 70);
const QColor kFall(40, 190, 100);
const QColor kFlat(200, 205, 215);

// One quote as a feeder saw it: records are never changed, a tick replaces
// the record of its code.
class CQuote : public UW::IBaseHpfTableData
{
public:
    QString getDisplayQString(int column) override
    {
        switch (column) {
        case Page::COL_CODE: return code;
        case Page::COL_NAME: return name;
        case Page::COL_CHANGE: return Demo::signedNumber(last - close);
        case Page::COL_CHANGE_PCT: return Demo::signedPercent(changePercent());
        case Page::COL_VOLUME: return Demo::groupedNumber(volume);
        case Page::COL_TURNOVER: return Demo::amountText(turnover);
        // Last, bid and ask have no display format of their own and use the two-decimal filter
        // text. That method calls back here only for code and name, which are answered above, so
        // the two cannot loop.
        default: return getFilterQString(column);
        }
    }
    // Range filters read the bare number.
    QString getFilterQString(int column) override
    {
        switch (column) {
        case Page::COL_CODE:
        case Page::COL_NAME: return getDisplayQString(column);
        case Page::COL_VOLUME: return QString::number(volume);
        case Page::COL_TURNOVER: return QString::number(turnover, 'f', 0);
        default: return QString::number(getDouble(column), 'f', 2);
        }
    }
    QString getQString(int column) override { return getDisplayQString(column); }
    int getInt(int) override { return int(volume); }
    double getDouble(int column) override
    {
        switch (column) {
        case Page::COL_CHANGE: return last - close;
        case Page::COL_CHANGE_PCT: return changePercent();
        case Page::COL_TURNOVER: return turnover;
        // Bid and ask are not stored but sit one cent either side of the last price: 10.00 gives
        // 9.99 and 10.01.
        case Page::COL_BID: return last - 0.01;
        case Page::COL_ASK: return last + 0.01;
        default: return last;
        }
    }
    // The column can be ignored: volume is the one column the model declares as LongLong.
    long long getLongLong(int) override { return volume; }
    const QColor* getColor(int column) override
    {
        // Last, change and change percent are coloured, and the range test needs them to stay
        // neighbours in EColumn. The pointers returned refer to constants of this file, so they
        // stay valid after a record is replaced.
        if (column < Page::COL_LAST || column > Page::COL_CHANGE_PCT)
            return nullptr;
        return last > close ? &kRise : (last < close ? &kFall : &kFlat);
    }
    // The key that feed() passes to getDataByKey, so it must be unique and stay the same in every
    // replacement record.
    QString getKey() override { return code; }

    // Needs a close other than zero. A close of 10.00 and a last of 10.25 give 2.5.
    double changePercent() const { return (last - close) / close * 100.0; }

    QString code;
    QString name;
    double close = 0.0;
    double last = 0.0;
    long long volume = 0;
    double turnover = 0.0;
};
typedef boost::shared_ptr<CQuote> QuotePtr;

} // namespace

class CQuoteBoardModel : public UW::IBaseHpfTableModel
{
public:
    int getColumnCount() override { return Page::COL_COUNT; }
    QString getColumnHeader(int index) override
    {
        return index >= 0 && index < Page::COL_COUNT ? QString::fromUtf8(kTitles[index]) : QString();
    }
    QVariant::Type getColumnDataType(int column) override
    {
        switch (column) {
        case Page::COL_CODE:
        case Page::COL_NAME: return QVariant::String;
        case Page::COL_VOLUME: return QVariant::LongLong;
        default: return QVariant::Double;
        }
    }
    QString getStatColumnText(int) override { return QString(); }
    bool isColumnFlashChange(int column) override { return column == Page::COL_LAST; }
    const QColor* getRowBackgroundColor(int) override { return nullptr; }
    tavvik::CFlags<tavvik::EFormatNumberFlag> getColumnFormatFlag(int) override { return {}; }
};

CQuoteBoardPage::CQuoteBoardPage(QWidget* parent, std::unique_ptr<QSettings> settings)
    : QWidget(parent)
    , UW::CEventDeliverer(nullptr)
    , m_settings(settings ? std::move(settings) : std::make_unique<QSettings>())
    , m_model(std::make_unique<CQuoteBoardModel>())
{
    // What the last run left, read before the table is built: building it
    // announces layout changes of its own.
    const QString savedLayout = m_settings->value(QString::fromLatin1(kLayoutKey)).toString();
    const bool locked = m_settings->value(QString::fromLatin1(kLockedKey), false).toBool();

    setObjectName(QStringLiteral("quoteBoardPage"));
    m_pStatus = new QLabel(this);

    m_pTable = new CQuoteBoardTable(kTableID, this);
    m_pTable->setFlag(m_pTable->flag() | UW::BTF_STAT_ROW | UW::BTF_STAT_ROW_COUNT | UW::BTF_PLACEHOLDER_CELL);
    m_pTable->setItemHeight(24);
    m_pTable->setDataModel(m_model.get());
    m_pTable->setStatItemHeight(26);
    m_pTable->setStatStatTextInfo("clr_table_text_default", "fnt_table_number_default");
    for (int c = 0; c < COL_COUNT; ++c) {
        m_pTable->setColumnWidth(c, kWidths[c]);
        m_pTable->setColumnFilterable(c, true);
    }
    // From COL_LAST on the columns are numbers, which get a range filter and right alignment; text
    // columns must therefore stay ahead of it in EColumn.
    for (int c = COL_LAST; c < COL_COUNT; ++c) {
        m_pTable->addRangeFilterColumn(c, true);
        m_pTable->setItemTextAlignment(c, UW::EAligns(UW::AL_RIGHT | UW::AL_VCENTER), false);
    }
    m_pTable->setCodeadditionalinfo(COL_CODE, COL_NAME);
    m_pTable->setFlashChange();
    if (!savedLayout.isEmpty())
        m_pTable->loadConfigStr(savedLayout);
    // Comes after the default widths, so a saved layout overrides them; without one, refresh()
    // spreads the columns at its first visible tick.
    m_bFillPending = savedLayout.isEmpty();
    // The code stays at the left whatever an older layout said.
    m_pTable->setColumnLocked(COL_CODE, true);
    setLayoutLocked(locked);

    Demo::layOutTablePage(
        this, QStringLiteral("行情 Quote board"),
        QStringLiteral("高性能表格：100000 只证券，四个行情线程持续推送。点击表头排序；表头筛选图标按值或区间筛选"
                       "（名称可输入拼音首字母，如 ZGPA）；右键菜单：定制列、导出、复制、锁定布局。"
                       "  High-performance table: 100,000 instruments from 4 feeder threads."),
        m_pTable, {m_pStatus});

    // Filled before a feeder exists: feed() picks codes from the whole range and skips those the
    // model does not hold.
    loadInstruments();
    m_pTable->updateTable();
    for (int t = 0; t < kFeeders; ++t)
        m_feeders.emplace_back([this, t] { feed(t); });

    // As a child of the page the timer stops with it. It fires from the event loop, so refresh()
    // cannot run before the constructor has finished and m_clock is started.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] { refresh(); });
    timer->start(100);
    m_clock.start();
}

CQuoteBoardPage::~CQuoteBoardPage()
{
    // The feeders use m_model, so they must end before members are destroyed; destroying a
    // std::thread that was not joined would also terminate the program. The flag is read between
    // batches, so a join waits for at most the current 50 ticks and the short sleep.
    m_bStop = true;
    for (std::thread& t : m_feeders)
        t.join();
    // Needs the table, hence before the delete. Left to QWidget's destructor, the table would
    // outlive m_model, because members are destroyed before base classes.
    saveLayout();
    // The table leaves the model before the model goes.
    delete m_pTable;
}

bool CQuoteBoardPage::handleEvent(int type, int, int value, QString, void*)
{
    // m_pTable is still null while the table's own constructor runs, so an event sent from there
    // is passed over. The choice is stored here and not in setLayoutLocked, so applying the saved
    // lock at start writes nothing.
    if (type == UW::EVT_TABLE_LAYOUT_LOCK && m_pTable) {
        setLayoutLocked(value != 0);
        m_settings->setValue(QString::fromLatin1(kLockedKey), value != 0);
    }
    return true;
}

void CQuoteBoardPage::setLayoutLocked(bool locked)
{
    const UW::EBaseTableFlags layoutFlags = UW::BTF_COLUMN_MOVE | UW::BTF_COLUMN_RESIZE;
    // Touches just the move and resize bits; the other table flags keep their state.
    m_pTable->setFlag(locked ? m_pTable->flag() & ~layoutFlags : m_pTable->flag() | layoutFlags);
    // The argument is inverted: an unlocked layout passes true.
    m_pTable->updateLockStaus(!locked);
}

void CQuoteBoardPage::saveLayout()
{
    // Every change of columns, widths, order or sort reaches the string; the
    // settings are written only when it differs from what they hold. A board
    // never shown yet has no layout of its own to keep.
    if (m_bFillPending || !m_pTable)
        return;
    const QString layout = m_pTable->saveConfigStr();
    const QString key = QString::fromLatin1(kLayoutKey);
    // An empty string is never stored, so it cannot wipe out a layout kept earlier.
    if (!layout.isEmpty() && m_settings->value(key).toString() != layout)
        m_settings->setValue(key, layout);
}

void CQuoteBoardPage::loadInstruments()
{
    // The fixed seed repeats the same sequence of draws at every start.
    std::mt19937 rng(20261229);
    for (int i = 0; i < kInstruments; ++i) {
        const Demo::Instrument& instrument = Demo::instrument(i);
        QuotePtr q = boost::make_shared<CQuote>();
        q->code = instrument.code;
        q->name = instrument.name;
        // The last price is drawn in steps of 0.01 %: a draw of 450 means +150 steps or 1.5 %, so
        // a close of 20.00 gives 20.30.
        q->close = instrument.close;
        // The session so far: up to 3 % either way.
        q->last = std::max(0.01, std::round(q->close * (1.0 + (int(rng() % 601) - 300) / 10000.0) * 100.0) / 100.0);
        q->volume = 100 * (1 + rng() % 200000);
        // Values the volume at the mean of close and last: 1000 shares between 10.00 and 10.20
        // make 10,100.
        q->turnover = q->volume * (q->close + q->last) / 2.0;
        m_model->addData(q);
    }
}

void CQuoteBoardPage::feed(int seed)
{
    // A different seed for each thread, or all four would send the same ticks.
    std::mt19937 rng(seed + 1);
    while (!m_bStop.load(std::memory_order_relaxed)) {
        // Pausing only skips the batch; the thread keeps waking from its sleep, so it notices a
        // resume or a stop soon.
        for (int i = 0; i < 50 && !m_bPaused.load(std::memory_order_relaxed); ++i) {
            const QString& code = Demo::instrument(int(rng() % kInstruments)).code;
            // The unchecked downcast holds because loadInstruments and this method put nothing but
            // CQuote records into the model.
            auto old = boost::static_pointer_cast<CQuote>(m_model->getDataByKey(code));
            if (!old)
                continue;
            // Works on a copy, so whoever still holds the old pointer keeps a consistent record.
            QuotePtr q = boost::make_shared<CQuote>(*old);
            // A tick is -0.10 to +0.10. With a close of 10.00 and a last of 10.95, +0.10 would
            // reach 11.05 and is held at 11.00.
            const double tick = (int(rng() % 21) - 10) / 100.0;
            // Limits of ten percent around the close; prices stay in whole cents.
            const double last = std::min(q->close * 1.1, std::max(q->close * 0.9, q->last + tick));
            q->last = std::max(0.01, std::round(last * 100.0) / 100.0);
            const int lot = 100 * int(1 + rng() % 50);
            q->volume += lot;
            q->turnover += lot * q->last;
            m_model->updateData(q);
            // m_updates is reset for each rate shown, while m_ticks keeps the running total for
            // tickCount().
            m_updates.fetch_add(1, std::memory_order_relaxed);
            m_ticks.fetch_add(1, std::memory_order_relaxed);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void CQuoteBoardPage::refresh()
{
    QElapsedTimer paint;
    paint.start();
    m_pTable->updateTable();
    // Paint the rows that changed now, so that the figure includes their paint.
    if (isVisible())
        QCoreApplication::sendPostedEvents(window(), QEvent::UpdateRequest);
    const double ms = paint.nsecsElapsed() / 1e6;
    // A moving average that starts with the first measurement: 10 ms followed by 20 ms shows 12
    // ms.
    m_paintMs = m_paintMs <= 0 ? ms : m_paintMs * 0.8 + ms * 0.2;
    // The first tick on screen comes after the window's layout has settled.
    if (m_bFillPending && isVisible()) {
        // Cleared before saveLayout() below, which would otherwise return early, so the spread
        // widths can be saved in this same tick.
        m_bFillPending = false;
        Demo::spreadColumns(m_pTable, kWidths, COL_COUNT);
    }
    saveLayout();
    if (m_clock.elapsed() >= 1000) {
        // exchange reads and clears in one step, so no tick falls between two counts. Dividing by
        // the time really elapsed keeps the rate right when the timer is late: 5000 updates in
        // 1250 ms are 4000 a second.
        const double perSecond = m_updates.exchange(0) * 1000.0 / m_clock.restart();
        m_pStatus->setText(QStringLiteral("更新 %1 次/秒 · 刷新与绘制 %2 ms · 显示 %3 / %4 条")
                               .arg(perSecond, 0, 'f', 0)
                               .arg(m_paintMs, 0, 'f', 1)
                               .arg(m_model->size())
                               .arg(m_model->originalSize()));
    }
}

QWidget* createQuoteBoardPage(QWidget* parent)
{
    return new CQuoteBoardPage(parent);
}
