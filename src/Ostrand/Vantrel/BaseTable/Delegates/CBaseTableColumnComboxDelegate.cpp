/*
 * Lets one shared combo box edit the rows of a column, each row holding its own item list. A press
 * copies the row's list into the editor and remembers the row's key; a choice then comes back
 * through the slot, which writes it to that remembered row and tells the host. Filling and
 * emptying the editor also change its index, so the slot has to tell these from a choice by the
 * fill flag and the editor's visibility. The rows, not the editor, hold the value that is painted
 * and returned.
 */
#include "CBaseTableColumnComboxDelegate.h"

#include <QAbstractItemView>
#include <QMouseEvent>

#include <algorithm>

#include "CComboBox.h"
#include "CSimpleText.h"
#include "DelegatePainting_p.h"
#include "EventTypes.h"

namespace UW {

CBaseTableColumnComboxDelegate::CBaseTableColumnComboxDelegate(int columnID, CEventDeliverer* parent)
    : QObject(nullptr)
    , CBaseTableColumnWidgetDelegate(columnID, parent)
    , m_pEditor(new CComboBox(0, nullptr))
{
    m_pEditor->clear();
    m_pEditor->hide();
    connect(m_pEditor.data(), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CBaseTableColumnComboxDelegate::slotIndexChanged);
}

CBaseTableColumnComboxDelegate::~CBaseTableColumnComboxDelegate()
{
    // An adopted editor belongs to its column, and stays there hidden, as
    // no row takes its text any more; one never adopted is ours.
    if (m_pEditor && m_pEditor->parent())
        m_pEditor->hide();
    else
        delete m_pEditor;
}

void CBaseTableColumnComboxDelegate::setItems(QString key, const QStringList& texts, const QVector<QVariant>& datas)
{
    if (key.isEmpty() || texts.isEmpty())
        return;
    ComboItem item;
    item.m_nIndex = 0;
    item.m_qsText = texts.first();
    item.m_items = texts;
    // Data that do not pair up with the texts give way to positions: three texts with two data get
    // 0, 1, 2.
    if (!datas.isEmpty() && datas.size() == texts.size()) {
        item.m_datas = datas;
    } else {
        item.m_datas.reserve(texts.size());
        for (int i = 0; i < texts.size(); ++i)
            item.m_datas.append(QVariant(i));
    }
    m_status.setValue(key, item);
}

void CBaseTableColumnComboxDelegate::setCurItem(QString key, QString text, int data)
{
    m_status.modifyAll([&](CDelegateKeyStateT<ComboItem>::Map& rows) {
        auto it = rows.find(key);
        if (it == rows.end())
            return;
        // The text wins over the data. With items A, B and data 0, 1, a call with text X and data
        // 1 finds no X, then picks index 1 and so B.
        int index = it->m_items.indexOf(text);
        if (index < 0 && data != -1)
            index = it->m_datas.indexOf(QVariant(data));
        if (index < 0) {
            rows.erase(it);  // shows nothing until setItems again
            return;
        }
        it->m_nIndex = index;
        it->m_qsText = it->m_items.at(index);
    });
}

void CBaseTableColumnComboxDelegate::hideCombox()
{
    if (m_pEditor && m_pEditor->isVisible()) {
        // Hidden before it is emptied, as the slot ignores index changes of an invisible editor.
        m_pEditor->hide();
        m_pEditor->clear();
    }
}

CComboBox* CBaseTableColumnComboxDelegate::editor() const
{
    return m_pEditor;
}

ComboItem CBaseTableColumnComboxDelegate::item(const QString& key) const
{
    return m_status.value(key);
}

void CBaseTableColumnComboxDelegate::setWidgetParent(QWidget* column)
{
    if (m_pEditor && column) {
        // From here on the column owns the editor, and the destructor no longer deletes it.
        m_pEditor->setParent(column);
        m_pEditor->hide();
    }
}

int CBaseTableColumnComboxDelegate::getAdjustedWidth() const
{
    const auto rows = m_status.values();
    if (rows.isEmpty())
        return 26;
    // The floor of 6 plus the 20 below gives the same 26 as a column without rows; a widest text
    // of 40 gives 60.
    int widest = 6;
    const QString font = QStringLiteral("fnt_table_text_default");
    for (const ComboItem& row : rows)
        for (const QString& text : row.m_items)
            widest = std::max(widest, CSimpleText::getSize(text, font).width());
    return widest + 20;
}

QString CBaseTableColumnComboxDelegate::getText(const QString& key)
{
    return m_status.read(key, [](const ComboItem* s) { return s ? s->m_qsText : QString(); });
}

QVariant CBaseTableColumnComboxDelegate::getItemData(const QString& key)
{
    return m_status.read(key, [](const ComboItem* s) { return s ? s->m_datas.value(s->m_nIndex) : QVariant(); });
}

void CBaseTableColumnComboxDelegate::clear()
{
    m_status.clear();
    hideCombox();
    m_qsLastKey.clear();
}

void CBaseTableColumnComboxDelegate::removeKey(const QString& key)
{
    m_status.remove(key);
}

void CBaseTableColumnComboxDelegate::handlePaint(const QString& key, QRect cell, QPainter* painter, bool)
{
    if (!painter || !m_status.contains(key))
        return;
    drawCentredCellText(painter, cell, getText(key), QStringLiteral("clr_text_default"), QStringLiteral("fnt_default"));
}

void CBaseTableColumnComboxDelegate::handlePress(const QString& key, QRect cell, QMouseEvent* event)
{
    if (!event || !m_pEditor)
        return;
    ComboItem row;
    if (!m_status.read(key, [&](const ComboItem* s) { return s ? (row = *s, true) : false; }))
        return;
    // An editor still open from an earlier press would otherwise pass the index changes of the
    // refill to the slot, which would write them to the row pressed before.
    m_bFilling = true;
    m_pEditor->clear();
    for (int i = 0; i < row.m_items.size(); ++i)
        m_pEditor->addItem(row.m_items.at(i), row.m_datas.value(i));
    m_pEditor->setCurrentIndex(m_pEditor->findText(row.m_qsText, Qt::MatchCaseSensitive));
    m_pEditor->setGeometry(cell);
    m_pEditor->show();
    m_qsLastKey = key;
    m_bFilling = false;
}

void CBaseTableColumnComboxDelegate::handleLeaveEvent(QEvent*)
{
    // Moving into the open list can also leave the column, and hiding the editor then would take
    // the list away before a choice.
    if (!m_pEditor || (m_pEditor->view() && m_pEditor->view()->isVisible()))
        return;
    // Hidden first, so emptying it is not taken for a choice.
    m_pEditor->hide();
    m_pEditor->clear();
}

void CBaseTableColumnComboxDelegate::slotIndexChanged(int)
{
    if (m_bFilling || !m_pEditor || !m_pEditor->isVisible())
        return;
    const int index = m_pEditor->currentIndex();
    const QString text = m_pEditor->currentText();
    const bool known = m_status.modify(m_qsLastKey, [&](ComboItem* s) {
        // The editor may still list an older set of items than the row.
        if (!s || index < 0 || index >= s->m_items.size())
            return false;
        s->m_nIndex = index;
        s->m_qsText = text;
        return true;
    });
    // Sent after the store call has returned, so a receiver that reads the row finds the new item;
    // a row removed while the editor was open sends nothing.
    if (known)
        deliverEvent(EVT_DELEGATE_COMBO_INDEX_CHANGED, 0, index, m_qsLastKey, nullptr);
}

} // namespace UW
