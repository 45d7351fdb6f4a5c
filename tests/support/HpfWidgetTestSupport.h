#pragma once

// Records, model, recorder and pixel helpers of the high-performance panel,
// column and totals-row tests.

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>

#include <atomic>

#include <boost/make_shared.hpp>

#include "CRecordingDeliverer.h"
#include "EventTypes.h"
#include "HpfTestRows.h"

namespace HpfWidgetTest {

const QColor kText(250, 20, 20);       // record text colour
const QColor kFlashText(20, 250, 20);  // "clr_table_falsh_text"
const QColor kOutline(20, 20, 250);    // "clr_table_highlight_border"
const QColor kIcon(250, 250, 0);       // the test icon
const QColor kBack(0, 0, 0);           // column background

// A row with per-column texts, units, icons and a flash flag; column ids as in HpfTest.
class CPaintRow : public HpfTest::CRow
{
public:
    explicit CPaintRow(const QString& key, const QString& text = QString()) : HpfTest::CRow(key, 0, 0.0, text) {}

    QString getDisplayUnit(int column) override { return m_units.value(column); }
    QString getItemIconKey(int column) const override { return m_icons.value(column); }
    QString getItemIconTip(int column) const override { return m_iconTips.value(column); }
    const QColor* getColor(int) override { return &kText; }
    bool isFlashChange(int column) const override { return m_flash.contains(column); }

    QHash<int, QString> m_units;
    QHash<int, QString> m_icons;
    QHash<int, QString> m_iconTips;
    QSet<int> m_flash;
};

typedef boost::shared_ptr<CPaintRow> PaintRowPtr;

inline PaintRowPtr paintRow(const QString& key, const QString& text = QString())
{
    return boost::make_shared<CPaintRow>(key, text);
}

// Counts the host slots painting asks per cell.
class CPaintModel : public HpfTest::CModel
{
public:
    CPaintModel() : HpfTest::CModel(true) {}
    const QColor* getRowBackgroundColor(int) override
    {
        ++rowBackgroundCalls;
        return nullptr;
    }
    QString getStatColumnText(int column) override { return statTexts.value(column); }

    std::atomic<int> rowBackgroundCalls{0};
    QHash<int, QString> statTexts;
};

// Records every event and the text an edit event points at while it is delivered.
class CEditRecorder : public VantrelTest::CRecordingWidget
{
public:
    QStringList editedTexts;

    bool handleEvent(int type, int id, int value, QString text, void* data) override
    {
        if ((type == UW::EVT_DELEGATE_LINE_EDIT_COMMITTED || type == UW::EVT_DELEGATE_SPIN_BOX_COMMITTED
             || type == UW::EVT_DELEGATE_SPIN_BOX_ESCAPE)
            && data)
            editedTexts << *static_cast<QString*>(data);
        return VantrelTest::CRecordingWidget::handleEvent(type, id, value, text, data);
    }
};

inline bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) < 60 && qAbs(a.green() - b.green()) < 60 && qAbs(a.blue() - b.blue()) < 60
           && (a.red() + a.green() + a.blue()) > 150;
}

// Bounding box of the pixels near a colour within an area of the image.
inline QRect inkBox(const QImage& image, const QColor& color, const QRect& area)
{
    QRect box;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (near(image.pixelColor(x, y), color))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace HpfWidgetTest
