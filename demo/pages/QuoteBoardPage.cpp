#include <QElapsedTimer>
#include <QLabel>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <random>
#include <thread>
#include <vector>

#include <boost/make_shared.hpp>

#include "CBaseHighPerformanceTable.h"
#include "CBaseHpfTablePanel.h"
#include "CEventDeliverer.h"
#include "DemoTheme.h"
#include "EventTypes.h"
#include "GalleryPages.h"
#include "IBaseHighPerformanceTableModel.h"
#include "IBaseHpfTableData.h"

namespace {

const int kTableID = 1001;
const int kInstruments = 100000;
const int kFeeders = 4;
const char* const kLayoutKey = "quoteBoard/layout";

enum EColumn
{
    COL_CODE,
    COL_NAME,
    COL_LAST,
    COL_CHANGE,
    COL_CHANGE_PCT,
    COL_VOLUME,
    COL_TURNOVER,
    COL_BID,
    COL_ASK,
    COL_COUNT
};

const char* const kTitles[COL_COUNT] = {"代码", "名称", "最新", "涨跌", "涨跌幅", "成交量", "成交额", "买一", "卖一"};
const int kWidths[COL_COUNT] = {80, 110, 80, 80, 80, 110, 130, 80, 80};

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
        case COL_CODE: return code;
        case COL_NAME: return name;
        case COL_LAST: return QString::number(last, 'f', 2);
        case COL_CHANGE: return QString::number(last - close, 'f', 2);
        case COL_CHANGE_PCT: return QString::number((last - close) / close * 100.0, 'f', 2) + QLatin1Char('%');
        case COL_VOLUME: return QString::number(volume);
        case COL_TURNOVER: return QString::number(turnover, 'f', 0);
        case COL_BID: return QString::number(last - 0.01, 'f', 2);
        case COL_ASK: return QString::number(last + 0.01, 'f', 2);
        default: return QString();
        }
    }
    // Range filters read the bare number.
    QString getFilterQString(int column) override
    {
        if (column == COL_CHANGE_PCT)
            return QString::number((last - close) / close * 100.0, 'f', 2);
        return getDisplayQString(column);
    }
    QString getQString(int column) override { return getDisplayQString(column); }
    int getInt(int) override { return int(volume); }
    double getDouble(int column) override
    {
        switch (column) {
        case COL_CHANGE: return last - close;
        case COL_CHANGE_PCT: return (last - close) / close * 100.0;
        case COL_TURNOVER: return turnover;
        case COL_BID: return last - 0.01;
        case COL_ASK: return last + 0.01;
        default: return last;
        }
    }
    long long getLongLong(int) override { return volume; }
    const QColor* getColor(int column) override
    {
        if (column < COL_LAST || column > COL_CHANGE_PCT)
            return nullptr;
        return last > close ? &kRise : (last < close ? &kFall : &kFlat);
    }
    QString getKey() override { return code; }

    QString code;
    QString name;
    double close = 0.0;
    double last = 0.0;
    long long volume = 0;
    double turnover = 0.0;
};
typedef boost::shared_ptr<CQuote> QuotePtr;

class CQuoteModel : public UW::IBaseHpfTableModel
{
public:
    int getColumnCount() override { return COL_COUNT; }
    QString getColumnHeader(int index) override
    {
        return index >= 0 && index < COL_COUNT ? QString::fromUtf8(kTitles[index]) : QString();
    }
    QVariant::Type getColumnDataType(int column) override
    {
        switch (column) {
        case COL_CODE:
        case COL_NAME: return QVariant::String;
        case COL_VOLUME: return QVariant::LongLong;
        default: return QVariant::Double;
        }
    }
    QString getStatColumnText(int) override { return QString(); }
    bool isColumnFlashChange(int column) override { return column == COL_LAST; }
    const QColor* getRowBackgroundColor(int) override { return nullptr; }
    tavvik::CFlags<tavvik::EFormatNumberFlag> getColumnFormatFlag(int) override { return {}; }
};

const char* const kNameParts[] = {"中国", "平安", "招商", "银行", "万科", "贵州", "茅台", "五粮", "长江", "电力",
                                  "海天", "格力", "美的", "华创", "北方", "证券", "科技", "医药", "能源", "汽车"};

QString nameOf(int i)
{
    if (i == 0)
        return QStringLiteral("中国平安");
    const int parts = int(sizeof(kNameParts) / sizeof(kNameParts[0]));
    return QString::fromUtf8(kNameParts[i % parts]) + QString::fromUtf8(kNameParts[(i / parts + 3) % parts]);
}

QString codeOf(int i)
{
    return i == 0 ? QStringLiteral("601318") : QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
}

// The page hosts a quote board fed by four threads; the table shows the
// model's rows every 100 ms.
class CQuoteBoardPage : public QWidget, public UW::CEventDeliverer
{
public:
    explicit CQuoteBoardPage(QWidget* parent) : QWidget(parent), UW::CEventDeliverer(nullptr)
    {
        setObjectName(QStringLiteral("quoteBoardPage"));
        setStyleSheet(QStringLiteral("#quoteBoardPage { background: %1; } QLabel { color: %2; }")
                          .arg(themeColor("clr_global_panel_bg").name(), themeColor("clr_text_default").name()));
        auto* heading = new QLabel(QStringLiteral("行情 Quote board"), this);
        heading->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold; color: %1;")
                                   .arg(themeColor("clr_text_highlight_default").name()));
        auto* intro = new QLabel(
            QStringLiteral("高性能表格：100000 只证券，四个行情线程持续推送。点击表头排序；表头筛选图标按值或区间筛选"
                           "（名称可输入拼音首字母，如 ZGPA）；右键菜单：定制列、导出、复制。"
                           "  High-performance table: 100,000 instruments from 4 feeder threads."),
            this);
        intro->setWordWrap(true);
        intro->setStyleSheet(QStringLiteral("color: %1;").arg(themeColor("clr_text_hint").name()));
        m_pStatus = new QLabel(this);

        m_pTable = new UW::CBaseHighPerformanceTable(kTableID, this, UW::EBaseTableMenuFlags(UW::BTMF_ALL));
        m_pTable->setFlag(m_pTable->flag() | UW::BTF_STAT_ROW | UW::BTF_STAT_ROW_COUNT);
        m_pTable->setItemHeight(24);
        m_pTable->setDataModel(&m_model);
        m_pTable->setStatItemHeight(26);
        m_pTable->setStatStatTextInfo("clr_table_text_default", "fnt_table_number_default");
        for (int c = 0; c < COL_COUNT; ++c)
            m_pTable->setColumnWidth(c, kWidths[c]);
        for (int c = COL_LAST; c < COL_COUNT; ++c) {
            m_pTable->addRangeFilterColumn(c, true);
            m_pTable->setItemTextAlignment(c, UW::EAligns(UW::AL_RIGHT | UW::AL_VCENTER), false);
        }
        m_pTable->setCodeadditionalinfo(COL_CODE, COL_NAME);
        m_pTable->setColumnLocked(COL_CODE, true);
        m_pTable->setFlashChange();
        const QString saved = QSettings().value(QString::fromLatin1(kLayoutKey)).toString();
        if (!saved.isEmpty())
            m_pTable->loadConfigStr(saved);

        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(16, 12, 16, 12);
        layout->setSpacing(8);
        layout->addWidget(heading);
        layout->addWidget(intro);
        layout->addWidget(m_pTable, 1);
        layout->addWidget(m_pStatus);

        loadInstruments();
        m_pTable->updateTable();
        for (int t = 0; t < kFeeders; ++t)
            m_feeders.emplace_back([this, t] { feed(t); });

        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] { refresh(); });
        timer->start(100);
        m_clock.start();
    }

    ~CQuoteBoardPage() override
    {
        m_bStop = true;
        for (std::thread& t : m_feeders)
            t.join();
        // The table leaves the model before the model goes.
        delete m_pTable;
    }

protected:
    bool handleEvent(int type, int, int, QString, void*) override
    {
        if (type == UW::EVT_TABLE_LAYOUT_CHANGED || type == UW::EVT_TABLE_PANEL_LAYOUT_CHANGED
            || type == UW::EVT_TABLE_COLUMN_DRAG_END || type == UW::EVT_TABLE_APPLY_COLUMN_CONFIG) {
            if (m_pTable)
                QSettings().setValue(QString::fromLatin1(kLayoutKey), m_pTable->saveConfigStr());
        }
        return true;
    }

private:
    void loadInstruments()
    {
        std::mt19937 rng(20261229);
        for (int i = 0; i < kInstruments; ++i) {
            QuotePtr q = boost::make_shared<CQuote>();
            q->code = codeOf(i);
            q->name = nameOf(i);
            q->close = 2.0 + (rng() % 20000) / 100.0;
            q->last = q->close;
            q->volume = rng() % 100000;
            q->turnover = q->volume * q->close * 100.0;
            m_model.addData(q);
        }
    }

    void feed(int seed)
    {
        std::mt19937 rng(seed + 1);
        while (!m_bStop.load(std::memory_order_relaxed)) {
            for (int i = 0; i < 50; ++i) {
                const int n = int(rng() % kInstruments);
                auto old = boost::static_pointer_cast<CQuote>(m_model.getDataByKey(codeOf(n)));
                if (!old)
                    continue;
                QuotePtr q = boost::make_shared<CQuote>(*old);
                const double step = (int(rng() % 21) - 10) / 100.0;
                q->last = std::max(0.01, std::min(q->close * 1.1, std::max(q->close * 0.9, q->last + step)));
                const int lot = int(rng() % 500);
                q->volume += lot;
                q->turnover += lot * q->last * 100.0;
                m_model.updateData(q);
                m_updates.fetch_add(1, std::memory_order_relaxed);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void refresh()
    {
        QElapsedTimer paint;
        paint.start();
        m_pTable->updateTable();
        if (isVisible())
            m_pTable->getPanel()->repaint();
        const double ms = paint.nsecsElapsed() / 1e6;
        m_paintMs = m_paintMs <= 0 ? ms : m_paintMs * 0.8 + ms * 0.2;
        if (m_clock.elapsed() >= 1000) {
            const double perSecond = m_updates.exchange(0) * 1000.0 / m_clock.restart();
            m_pStatus->setText(QStringLiteral("更新 %1 次/秒 · 刷新与绘制 %2 ms · 显示 %3 / %4 条")
                                   .arg(perSecond, 0, 'f', 0)
                                   .arg(m_paintMs, 0, 'f', 1)
                                   .arg(m_model.size())
                                   .arg(m_model.originalSize()));
        }
    }

    CQuoteModel m_model;
    UW::CBaseHighPerformanceTable* m_pTable = nullptr;
    QLabel* m_pStatus = nullptr;
    std::vector<std::thread> m_feeders;
    std::atomic<bool> m_bStop{false};
    std::atomic<long> m_updates{0};
    QElapsedTimer m_clock;
    double m_paintMs = 0.0;
};

} // namespace

QWidget* createQuoteBoardPage(QWidget* parent)
{
    return new CQuoteBoardPage(parent);
}
