#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "CEventDeliverer.h"

class QLabel;
class QSettings;
class CQuoteBoardModel;
class CQuoteBoardTable;

// The gallery's first page: a quote board of 100,000 instruments fed by
// four threads, shown every 100 ms. The layout (columns, widths, order,
// sort, the layout lock) is kept in the settings and read at the next start.
class CQuoteBoardPage : public QWidget, public UW::CEventDeliverer
{
public:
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

    // The page keeps its layout in settings (the application's own where null).
    explicit CQuoteBoardPage(QWidget* parent, std::unique_ptr<QSettings> settings = nullptr);
    ~CQuoteBoardPage() override;

    CQuoteBoardTable* table() const { return m_pTable; }
    QSettings* settings() const { return m_settings.get(); }
    // Ticks the feeders have sent since the page was built.
    long tickCount() const { return m_ticks.load(std::memory_order_relaxed); }
    // Paused feeders send nothing until resumed (a test holds the prices).
    void setFeedersPaused(bool paused) { m_bPaused.store(paused, std::memory_order_relaxed); }

protected:
    bool handleEvent(int type, int id, int value, QString text, void* data) override;

private:
    void loadInstruments();
    void feed(int seed);
    void refresh();
    void setLayoutLocked(bool locked);
    void saveLayout();

    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<CQuoteBoardModel> m_model;
    CQuoteBoardTable* m_pTable = nullptr;
    QLabel* m_pStatus = nullptr;
    // A first start spreads the columns over the table once it is on screen;
    // until then no layout is saved.
    bool m_bFillPending = false;
    std::vector<std::thread> m_feeders;
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bPaused{false};
    std::atomic<long> m_updates{0};
    std::atomic<long> m_ticks{0};
    QElapsedTimer m_clock;
    double m_paintMs = 0.0;
};
