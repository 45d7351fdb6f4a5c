// One repaint of a quote-board screen (12 columns, 37 rows) of the
// high-performance panel from its row model, against a QTableView painting
// the same texts from a QStandardItemModel. Both run in this process; the
// ratio is printed at the end.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>

#include <boost/make_shared.hpp>

#include <cstdio>
#include <memory>

#include "CBaseHpfTablePanel.h"
#include "CBaseTableHeader.h"
#include "IBaseHighPerformanceTableModel.h"
#include "IBaseHpfTableData.h"

namespace {

// Times repaints of the panel and of a QTableView whose cell texts both come from cellText.
// screen() builds each fixture once, on first use, and keeps it, so the registered benchmarks and
// the hand-timed runs in main share the same widgets. Every timed step goes through repaint(),
// which renders into an image in memory and then delivers the posted events, so no visible window
// is needed.
const int kColumns = 12;
const int kRows = 10000;
const int kRowHeight = 20;
// A row takes its 20 pixels plus one for the line, so 37 rows need 37 * 21 + 1 = 778 pixels.
const QSize kScreen(1220, 37 * (kRowHeight + 1) + 1);

// QApplication keeps references to argc and argv, hence the static storage. The platform variable
// has to be set before the constructor, which reads it.
QApplication* application()
{
    static int argc = 1;
    static char name[] = "bench_hpf_panel_paint";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return app;
}

// Depends only on row and column, so both sides get equal strings. Row 123 gives "600123" in
// column 0, 10.0 + 23 / 100.0 = "10.23" in column 2 and 4 - 3.5 = "0.50%" in column 3.
QString cellText(int row, int column)
{
    switch (column % 4) {
    case 0: return QString::number(600000 + row);
    case 1: return QStringLiteral("浦发银行");
    case 2: return QString::number(10.0 + row % 100 / 100.0, 'f', 2);
    default: return QStringLiteral("%1%").arg(row % 7 - 3.5, 0, 'f', 2);
    }
}

// Stores only the row number and formats on each call, so any text the panel requests while
// painting is built inside the timed region; the view's items hold finished strings.
class CQuoteRow : public UW::IBaseHpfTableData
{
public:
    explicit CQuoteRow(int row) : m_nRow(row) {}
    QString getDisplayQString(int column) override { return cellText(m_nRow, column); }
    QString getQString(int column) override { return cellText(m_nRow, column); }
    int getInt(int) override { return m_nRow; }
    double getDouble(int) override { return m_nRow; }
    long long getLongLong(int) override { return m_nRow; }
    // The pointer refers to a member, so it is valid only while this row lives.
    const QColor* getColor(int) override { return &m_color; }
    QString getKey() override { return QString::number(m_nRow); }

private:
    int m_nRow;
    QColor m_color = QColor(220, 220, 220);
};

class CQuoteModel : public UW::IBaseHpfTableModel
{
public:
    int getColumnCount() override { return kColumns; }
    QString getColumnHeader(int index) override { return QString::number(index); }
    QVariant::Type getColumnDataType(int) override { return QVariant::String; }
    QString getStatColumnText(int) override { return QString(); }
    bool isColumnFlashChange(int) override { return false; }
    const QColor* getRowBackgroundColor(int) override { return nullptr; }
    tavvik::CFlags<tavvik::EFormatNumberFlag> getColumnFormatFlag(int) override { return {}; }
};

struct CPanelScreen
{
    QWidget host;
    UW::CBaseTableHeader* header;
    UW::CBaseHpfTablePanel* panel;
    CQuoteModel model;

    CPanelScreen()
    {
        header = new UW::CBaseTableHeader(1, &host);
        panel = new UW::CBaseHpfTablePanel(1, header, &host);
        panel->setItemHeight(kRowHeight);
        panel->setSplitLine("clr_table_split_line", 1, nullptr, nullptr);
        // The header hands out the column id and the panel is given the same one, which ties the
        // two together.
        for (int c = 0; c < kColumns; ++c) {
            const int id = header->addColumn();
            header->setColumnWidth(id, 98);
            panel->addColumn(id);
        }
        for (int r = 0; r < kRows; ++r)
            model.addData(boost::make_shared<CQuoteRow>(r));
        // The model is filled first, so the 10,000 additions run with no panel attached.
        panel->setDataModel(&model);
        panel->updateTable();
        panel->resize(kScreen);
        panel->updateUi();
    }
};

struct CViewScreen
{
    QStandardItemModel model{kRows, kColumns};
    QTableView view;

    CViewScreen()
    {
        // The model takes ownership of the 120,000 items, so nothing here deletes them.
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                model.setItem(r, c, new QStandardItem(cellText(r, c)));
        view.setModel(&model);
        // 21 pixels match the panel's 20-pixel row plus its split line.
        view.verticalHeader()->setDefaultSectionSize(kRowHeight + 1);
        view.horizontalHeader()->setDefaultSectionSize(100);
        view.resize(kScreen);
    }
};

// Holds one instance per Screen type. application() must run first because a QWidget cannot be
// built without a QApplication; that object is not deleted, so it still exists when the static
// widgets are destroyed at exit.
template <class Screen>
Screen& screen()
{
    static std::unique_ptr<Screen> s;
    if (!s) {
        application();
        s.reset(new Screen);
    }
    return *s;
}

void repaint(QWidget* widget, QImage& image)
{
    image.fill(Qt::black);
    widget->render(&image);
    QCoreApplication::sendPostedEvents();  // the panel drops its slice here
}

void BM_HpfPanelRepaint(benchmark::State& state)
{
    CPanelScreen& s = screen<CPanelScreen>();
    // Allocated once outside the loop, so the timing covers filling and painting but not
    // allocation.
    QImage image(kScreen, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        repaint(s.panel, image);
}
BENCHMARK(BM_HpfPanelRepaint)->Unit(benchmark::kMillisecond);

// Renders the viewport rather than the view, which leaves headers and scroll bars out of the cost.
void BM_QTableViewRepaint(benchmark::State& state)
{
    CViewScreen& s = screen<CViewScreen>();
    QImage image(kScreen, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        repaint(s.view.viewport(), image);
}
BENCHMARK(BM_QTableViewRepaint)->Unit(benchmark::kMillisecond);

// The first repaint is untimed and absorbs one-off work. The result is milliseconds per repaint:
// 100,000,000 ns over 50 rounds gives 2.0. rounds must be above zero.
double timeRepaints(QWidget* widget, int rounds)
{
    QImage image(kScreen, QImage::Format_ARGB32_Premultiplied);
    repaint(widget, image);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        repaint(widget, image);
    return double(timer.nsecsElapsed()) / rounds / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    application();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // These timings run whatever benchmark filter was given, so the ratio is always printed; below
    // 1 means the panel was faster.
    const double panel = timeRepaints(screen<CPanelScreen>().panel, 50);
    const double view = timeRepaints(screen<CViewScreen>().view.viewport(), 50);
    std::printf("screen of %d cells: panel %.2f ms, QTableView %.2f ms, panel/QTableView %.2f\n", kColumns * 37,
                panel, view, view > 0 ? panel / view : 0.0);
    return 0;
}
