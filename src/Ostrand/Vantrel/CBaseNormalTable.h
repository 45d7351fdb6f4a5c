#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <string>

#include "CBaseTableStatWidget.h"
#include "CFlags.h"
#include "CStatRowTableT.h"
#include "EAlign.h"
#include "EFormatNumberFlag.h"
#include "VantrelExport.h"

namespace UW {

class CBaseNormalTablePanel;
class CLineEdit;

// The table whose rows and cells live in its body: the host adds rows,
// receives their ids and sets typed values, keys, alignment, child widgets
// and edit rights per cell by row id and column id. Cells that outgrow
// their column ask for more width (BTF_AUTO_FIT_WIDTH); the totals row
// follows every column change and shows under the rows while there is more
// than one row (BTF_STAT_ROW).
//
// Filters: the table stores and shows the header's value and range filters
// and sends event 53 when they change, but hides no row itself; the host
// filters its rows on event 53.
//
// Flashes end only while the body is active: a host that does not put the
// table on a tab page (which activates its pages) calls setActive(true, false).
class VANTREL_EXPORT CBaseNormalTable : public CStatRowTableT<CBaseTableStatWidget>
{
    Q_OBJECT

public:
    using FormatFlags = tavvik::CFlags<tavvik::EFormatNumberFlag>;

    CBaseNormalTable(int tableID, QWidget* parent = nullptr, EBaseTableMenuFlags menuFlags = EBaseTableMenuFlags());
    ~CBaseNormalTable() override;

    // --- overrides of the frame ---
    void clear() override;
    void loadConfigStr(QString text) override;
    void setInnerEnabled(bool enabled) override;
    void setFlag(EBaseTableFlags flag) override;
    void setColumnCount(int count) override;
    void removeRow(int rowID) override;

    // --- rows (-1 or empty without a normal body) ---
    virtual int appendRow();
    int prependRow();
    // Any index: clamped into [0, rowCount()].
    int insertRow_byIndex(int index);
    int addRowBegin();
    void addRowEnd(bool append = true);
    QVector<int> setRowCount(int count);
    void removeSelectedRow();
    void relocateRow(int rowID);
    void resort();
    // Resets one column's cells in every row; rows and other columns stay.
    void clearColumn(int columnID);

    // --- cells (row id, column id; unknown ids do nothing) ---
    void setItemText(int rowID, int columnID, const QString& text, bool update = false);
    void setItemText(int rowID, int columnID, std::string text, bool update = false);
    void setItemInt(int rowID, int columnID, int value, FormatFlags flags = FormatFlags(), bool update = false);
    void setItemLonglong(int rowID, int columnID, long long value, FormatFlags flags = FormatFlags(),
                         bool update = false);
    void setItemDouble(int rowID, int columnID, double value, int decimals, FormatFlags flags = FormatFlags(),
                       bool update = false);
    void setItemPriceDouble(int rowID, int columnID, double price, double step, bool update = false);
    // "-" for the no-value largest double; the text is made with the percent
    // flag alone, the cell keeps the caller's flags.
    void setItemPercentage(int rowID, int columnID, double value, int decimals, FormatFlags flags = FormatFlags(),
                           bool update = false);
    void setItemTextFontKey(int rowID, int columnID, const char* key, bool update = false);
    // The widget leaves any other cell that held it; one the host deletes
    // or gives another parent leaves its cell.
    void setItemWidget(int rowID, int columnID, QWidget* widget, EAligns align, bool deleteOld = true);
    void setItemTextColorKey(int rowID, int columnID, const char* key, bool update = false);
    void setItemTextAlignment(int rowID, int columnID, EAligns align, bool update = false);
    void setItemBackgroundColorKey(int rowID, int columnID, const char* key, bool update = false);
    void setItemTextSpecialTagImg(int rowID, int columnID, QString image, QString text, bool update = false);
    void setItemEnabled(int rowID, int columnID, bool enabled);
    void setItemEditable(int rowID, int columnID, bool editable);
    QWidget* itemWidget(int rowID, int columnID);
    const QWidget* itemWidgetConst(int rowID, int columnID) const;
    void startEditItem(int rowID, int columnID);

    // --- column-wide and table-wide ---
    void setColumnEditable(int columnID, bool editable);
    // The column takes the line edit over.
    void setColumnEditor(int columnID, CLineEdit* editor);
    void setItemDblClickEnabled(int columnID, bool enabled);
    void setCompareData(int rowID, int columnID, double data);
    // Off: a widget leaving its cell (row removed, table cleared, replaced
    // without deleteOld) is handed back hidden and without a parent, for the
    // host to delete.
    void setAutoDeleteWidget(bool autoDelete);
    void setFlashOnlyUpdateBorderAndText();
    void updateContent();
    void qDebugInfo();
    // Adds (on) or removes (off) flags on the word of every int, long long
    // and double cell and sets each again with its own value.
    void setAllItemCellFlag(FormatFlags flags, bool on);
    CBaseNormalTablePanel* getPanel();
    const CBaseNormalTablePanel* getPanelConst() const;

    // --- totals row (column id; row 0) ---
    void setStatText(int columnID, QString text);
    void setStatTextAlignment(int columnID, EAligns align);
    void setStatTextColorKey(int columnID, const char* key);
    void setStatTextFontKey(int columnID, const char* key);
    void setStatColumnEditable(int columnID, bool editable);
    void setStatEditorItem(int columnID, CLineEdit* editor);
    void setStatColumnBoldFont(int columnID, bool bold);
    // Colour and font key of the title text.
    void setStatStatTextInfo(const char* colorKey, const char* fontKey);
    void setStatStatTextMargin(int margin);
    // Shows the totals row while BTF_STAT_ROW is set and there is more than
    // one row; with BTF_STAT_ROW_COUNT its title counts the rows.
    void setStatVisiable();

protected:
    void setFontSize(int pixelSize) override;
    int getBottomMargin() const override;
    void updateStatBoldFont() override;
    // A font key for the theme font of key at the table's font size.
    QByteArray getDefaultFontKey(QString key);

private:
    void afterRowCountChange();
};

} // namespace UW
