#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVector>

#include "EBaseTableCellFlag.h"
#include "EFormatNumberFlag.h"
#include "VantrelExport.h"

class QColor;
class QFont;
class QPainter;
class QRect;
class QStaticText;
class QWidget;

namespace UW {

// One cell of the normal table: the value the host set for one row of one
// column, its number-format word, the look its column attached to it, and
// the code that turns all this into text and pixels. Value setters report
// how the value changed so the column can flash it; compare() orders cells
// for sorting. Text is drawn glyph by glyph from the theme's static-text
// cache.
//
// Cells are held by value in their column's vector: copies, assignments
// and moves take every field.
class VANTREL_EXPORT CBaseNormalTablePanelCell
{
public:
    using FormatFlags = tavvik::CFlags<tavvik::EFormatNumberFlag>;

    explicit CBaseNormalTablePanelCell(int unused = -1);
    CBaseNormalTablePanelCell(const CBaseNormalTablePanelCell& other) = default;
    CBaseNormalTablePanelCell(CBaseNormalTablePanelCell&& other) noexcept = default;
    CBaseNormalTablePanelCell& operator=(const CBaseNormalTablePanelCell& other) = default;
    CBaseNormalTablePanelCell& operator=(CBaseNormalTablePanelCell&& other) noexcept = default;
    virtual ~CBaseNormalTablePanelCell();

    // --- values; each returns what the flash test saw (BTCBF_NONE without flash) ---
    // The word becomes flags with the decimals (0..15) in its low 16 bits.
    EBaseTableCellBgFlag setDouble(double value, int decimals, FormatFlags flags, bool flash);
    // The flags are added to the word; decimals and earlier flags stay.
    EBaseTableCellBgFlag setInt(int value, FormatFlags flags, bool flash);
    EBaseTableCellBgFlag setLonglong(long long value, FormatFlags flags, bool flash);
    // Stores the price with the decimals the step needs and no flags.
    EBaseTableCellBgFlag setPriceDouble(double price, double step, bool flash);
    // The word stays.
    EBaseTableCellBgFlag setText(const QString& text, bool flash);
    // Replaces the whole number-format word, decimals included, so flags
    // can be taken away again; the value stays (set it again to show it).
    void setDataFlag(FormatFlags word) { m_dataFlag = word; }

    QString getText() const;
    // The no-value sentinels INT_MAX, LLONG_MAX, DBL_MAX when the value does not convert.
    int getInt() const;
    long long getLonglong() const;
    double getDouble() const;
    QVariant::Type dataType() const { return m_value.type(); }
    FormatFlags dataFlag() const { return m_dataFlag; }
    const QVariant& value() const { return m_value; }

    // A sort key that takes precedence over the value; DBL_MAX: none.
    double getCompareData() const { return m_dCompareData; }
    void setCompareData(double data) { m_dCompareData = data; }
    // clockMSec of the last change a setter reported; 0: never.
    double updateTime() const { return m_dUpdateTime; }

    bool editable() const { return (m_cellFlag & BTCF_EDITABLE) != 0; }
    void setEditable(bool editable);
    bool isEnabled() const { return (m_cellFlag & BTCF_ENABLED) != 0; }
    // Also enables or disables the cell's widget.
    void setEnabled(bool enabled);
    void setBoldFont(bool bold) { m_bBoldFont = bold; }
    QString unitText() const { return m_qsUnitText; }
    void setUnitText(QString text) { m_qsUnitText = text; }
    void setUpdateBackgroundColorKey(const char* key);
    // Switches to the fixed-size font pair.
    void setFixFont();
    bool isFixFont() const { return m_bFixFont; }
    // The number font for a bold-digit cell while tables bold digits, else
    // the text font; theme fallbacks for fonts not set.
    const QFont* font() const;

    // Readies the cell for a reused row id: value, compare data, tags,
    // number-format word and look start as a new cell's, enabled again;
    // background, bold flag and unit stay (the column's). Unlike the old
    // rule, nothing of the row that had the id carries over.
    void reset();
    // Clears value, alignment and flash; fonts, colours and widget stay.
    void resetText();

    // > 0 when this cell sorts after other, < 0 before, 0 equal.
    int compare(const CBaseNormalTablePanelCell& other) const;
    // Whether the text reads as a number with at most one unit word.
    static bool isNumberString(const QString& text);

    void draw(QPainter* painter, const QRect* rect, int row, const char* textColorKey, const char* backgroundKey,
              bool drawTopLine, const char* topLineColorKey, int sortFlag) const;

    // --- written directly by the owning columns ---
    unsigned int m_cellFlag;            // EBaseTableCellFlag bits
    QPointer<QWidget> m_pWidget;        // shown in place of the text; a child of the column
    // EAlign bits. Text reads them the library's way: 0x1 left, 0x2 right,
    // 0x4 centred across; 0x20 puts the text on the cell's bottom, 0x80
    // centres it down, 0x40 is not read; hosts' stored settings rely on
    // this. Row numbers and widgets take Qt's meaning of the bits.
    int m_nAlign;
    double m_dCompareData;
    bool m_bFixFont;
    QString m_qsTagImage;               // theme pixmap drawn right of the text
    QString m_qsTagText;                // kept for the host, never read here
    const QColor* m_pTextColor;         // null: "clr_text_default"
    const QColor* m_pBackgroundColor;   // null: none
    const QFont* m_pFont;               // null: "fnt_table_text_default"
    const QFont* m_pNumberFont;         // null: "fnt_table_num_text_default"
    const QColor* m_pUpdateBgColor;     // flash background; null: no flash
    const QColor* m_pFlashTextColor;
    const QColor* m_pBorderColor;
    double m_dUpdateTime;
    QVariant m_value;
    FormatFlags m_dataFlag;             // decimals in the low 16 bits, format flags above
    QVector<const QStaticText*> m_staticTexts;  // one per UTF-16 unit of getText(); the theme's
    bool m_bBoldFont;
    QString m_qsUnitText;

protected:
    const QColor* color() const;
    void resetStaticTexts();
    void drawText(QPainter* painter, const QRect* rect, int row, const char* textColorKey) const;

private:
    // setInt and setLonglong; read gives the old value, T's maximum when none.
    template <class T>
    EBaseTableCellBgFlag setWholeNumber(T value, FormatFlags flags, bool flash,
                                        T (CBaseNormalTablePanelCell::*read)() const);
};

} // namespace UW
